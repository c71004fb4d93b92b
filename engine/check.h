#pragma once

#include "engine/solutions.h"
#include "species/species_record.h"

namespace molvane {

// Whether equations 1..Count of a result are sound for species
// 1..speciesCount: coefficients without a common factor, and every element
// and the charge summing to exactly zero. Built from the records alone,
// independently of the engine's own matrix.
bool SolutionsHold(const TSpeciesTable& table, int speciesCount, const SolutionSet& solutions);

}  // namespace molvane
