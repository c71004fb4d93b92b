#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions.h"
#include "species/species_record.h"

namespace molvane {

// One equation as the result pages show it: each side's terms joined by
// "+ ", each term ending in one space ("2 H2 + O2 ", "2 H2O ").
struct TEquationText {
  std::string Left;
  std::string Right;
};

// The sides of equations 1..min(Count, kMaxEquations), written from the
// species texts.
std::vector<TEquationText> WriteEquations(const SolutionSet& solutions, const TSpeciesTable& table,
                                          int speciesCount);
// The same into equations, which ends with one entry per equation; the texts
// it already holds are written over, keeping their storage, so a result
// reused from request to request takes nothing new from the heap.
void WriteEquations(const SolutionSet& solutions, const TSpeciesTable& table, int speciesCount,
                    std::vector<TEquationText>& equations);

// One equation on one line, as it is copied from the result pages and
// printed by molvane-balance: both sides without their outer spaces, " = "
// between them ("2 H2 + O2 = 2 H2O").
std::string EquationLine(const TEquationText& equation);

}  // namespace molvane
