#pragma once

#include <string>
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

// The sides of equations 1..min(Count, 9), written from the species texts.
std::vector<TEquationText> WriteEquations(const SolutionSet& solutions, const TSpeciesTable& table,
                                          int speciesCount);

}  // namespace molvane
