#include "tools/equation_forms.h"

namespace molvane {

namespace {

void AppendWorkingTerms(const std::vector<TWorkingTerm>& terms,
                        std::span<const TWorkingSpecies> species, std::vector<TTermTexts>& side) {
  for (const TWorkingTerm& term : terms) {
    const Integer magnitude = abs(term.Coefficient);
    side.push_back(TypedTerm(magnitude == 1 ? std::string() : magnitude.str(), term.Species,
                             species[static_cast<std::size_t>(term.Species)].Text));
  }
}

}  // namespace

TEquationTerms WorkingTerms(const TSidedEquation& equation,
                            std::span<const TWorkingSpecies> species) {
  TEquationTerms terms;
  AppendWorkingTerms(equation.Left, species, terms.Left);
  AppendWorkingTerms(equation.Right, species, terms.Right);
  return terms;
}

std::string FormattedEquation(const TBalanceResult& result, int e, TFormat format) {
  if (format == TFormat::Text) {
    std::string line;
    AppendEquationLine(line, result, e);
    return line;
  }
  return WriteEquationTerms(format, EquationTerms(result, e));
}

}  // namespace molvane
