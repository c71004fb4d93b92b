#pragma once

// An equation's terms with their texts, read here for every writer of
// equations (the text line, the result pages, the typeset forms, the
// worksheet), so that a term's species is looked up in one place.

#include <string>
#include <string_view>
#include <vector>

#include "results/balance_texts.h"
#include "results/equation_text.h"
#include "results/formats.h"
#include "species/species_record.h"

namespace molvane {

// One term as the writers read it.
struct TTermTexts {
  std::string Coefficient;  // decimal digits; "" for 1, which is not written
  int Species = 0;          // from 0 (see TTerm)
  std::string Typed;        // the species as typed, as the text form writes it
  std::string Plain;        // its plain reading, which the typeset forms write

  TTermView View() const { return {Coefficient, Plain, Typed}; }
};

struct TEquationTerms {
  std::vector<TTermTexts> Left;
  std::vector<TTermTexts> Right;
};

// A term of the coefficient's digits ("" for 1) and a species (from 0) as
// typed.
TTermTexts TypedTerm(std::string coefficient, int species, std::string_view typed);

// The typed text of species `species` (from 0) of the table.
const std::string& SpeciesTyped(const TSpeciesTable& table, int species);

// Species `species` of the table as a term with the coefficient's digits
// ("" for 1).
TTermTexts SpeciesTerm(const TSpeciesTable& table, int species, std::string coefficient);

// Every term of the equation, its species named by the table.
TEquationTerms EquationTerms(const TEquation& equation, const TSpeciesTable& table);
// Equation e (from 1) of the result.
TEquationTerms EquationTerms(const TBalanceResult& result, int e);

// The terms as one equation in the form (WriteEquation).
std::string WriteEquationTerms(TFormat format, const TEquationTerms& terms);

}  // namespace molvane
