#include "tools/equation_forms.h"

#include "species/typed_forms.h"

namespace molvane {

namespace {

std::vector<TTermView> Views(const std::vector<TFormTerm>& terms) {
  std::vector<TTermView> views;
  views.reserve(terms.size());
  for (const TFormTerm& term : terms) views.push_back(term.View());
  return views;
}

void AppendWorkingTerms(const std::vector<TWorkingTerm>& terms,
                        std::span<const TWorkingSpecies> species, std::vector<TFormTerm>& side) {
  for (const TWorkingTerm& term : terms) {
    const Integer magnitude = abs(term.Coefficient);
    side.push_back(FormTerm(magnitude == 1 ? std::string() : magnitude.str(),
                            species[static_cast<std::size_t>(term.Species)].Text));
  }
}

}  // namespace

TFormTerm FormTerm(std::string coefficient, std::string_view typed) {
  return {std::move(coefficient), PlainReading(typed), std::string(typed)};
}

TFormSides ResultSides(const TBalanceResult& result, int e) {
  const TEquation& equation = result.Equations()[static_cast<std::size_t>(e - 1)];
  TFormSides sides;
  auto add = [&](std::span<const TTerm> terms, std::vector<TFormTerm>& side) {
    for (const TTerm& term : terms) {
      std::string digits;
      AppendCoefficient(digits, equation, term);
      if (digits == "1") digits.clear();
      side.push_back(
          FormTerm(std::move(digits),
                   result.Species[static_cast<std::size_t>(term.Species - 1)].SpeciesText));
    }
  };
  add(equation.Left(), sides.Left);
  add(equation.Right(), sides.Right);
  return sides;
}

TFormSides WorkingSides(const TSidedEquation& equation, std::span<const TWorkingSpecies> species) {
  TFormSides sides;
  AppendWorkingTerms(equation.Left, species, sides.Left);
  AppendWorkingTerms(equation.Right, species, sides.Right);
  return sides;
}

std::string WriteSides(TFormat format, const TFormSides& sides) {
  const std::vector<TTermView> left = Views(sides.Left), right = Views(sides.Right);
  return WriteEquation(format, left, right);
}

std::string FormattedEquation(const TBalanceResult& result, int e, TFormat format) {
  if (format == TFormat::Text) {
    std::string line;
    AppendEquationLine(line, result, e);
    return line;
  }
  return WriteSides(format, ResultSides(result, e));
}

}  // namespace molvane
