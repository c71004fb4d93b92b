/*
 * Turns a balanced equation into term texts for each side, and writes those in a chosen format. A
 * term starts as a coefficient and a species index; the index is looked up in the table for the
 * typed text, which is stored with its plain reading.
 */
#include "results/equation_terms.h"

#include <span>

#include "species/typed_forms.h"

namespace molvane {

namespace {

void AppendTerms(const TEquation& equation, std::span<const TTerm> terms,
                 const TSpeciesTable& table, std::vector<TTermTexts>& side) {
  side.reserve(terms.size());
  for (const TTerm& term : terms) {
    std::string digits;
    // A coefficient of 1 leaves the digits empty, so O2 does not become 1 O2. Word is compared
    // only when InWord holds.
    if (!(term.Coefficient.InWord && term.Coefficient.Word == 1)) {
      AppendCoefficient(digits, equation, term);
    }
    side.push_back(SpeciesTerm(table, term.Species, std::move(digits)));
  }
}

std::vector<TTermView> Views(const std::vector<TTermTexts>& terms) {
  std::vector<TTermView> views;
  views.reserve(terms.size());
  for (const TTermTexts& term : terms) views.push_back(term.View());
  return views;
}

}  // namespace

// The species index is used as it stands, from 0, unlike the equation number e below.
const std::string& SpeciesTyped(const TSpeciesTable& table, int species) {
  return table[static_cast<std::size_t>(species)].SpeciesText;
}

TTermTexts TypedTerm(std::string coefficient, int species, std::string_view typed) {
  return {std::move(coefficient), species, std::string(typed), PlainReading(typed)};
}

TTermTexts SpeciesTerm(const TSpeciesTable& table, int species, std::string coefficient) {
  return TypedTerm(std::move(coefficient), species, SpeciesTyped(table, species));
}

TEquationTerms EquationTerms(const TEquation& equation, const TSpeciesTable& table) {
  TEquationTerms terms;
  AppendTerms(equation, equation.Left(), table, terms.Left);
  AppendTerms(equation, equation.Right(), table, terms.Right);
  return terms;
}

// Equation numbers start at 1, so e = 1 reads element 0, and 0 is not a valid number.
TEquationTerms EquationTerms(const TBalanceResult& result, int e) {
  return EquationTerms(result.Equations()[static_cast<std::size_t>(e - 1)], result.Species);
}

std::string WriteEquationTerms(TFormat format, const TEquationTerms& terms) {
  const std::vector<TTermView> left = Views(terms.Left), right = Views(terms.Right);
  return WriteEquation(format, left, right);
}

}  // namespace molvane
