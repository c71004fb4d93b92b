#pragma once

// A whole equation's typed sides kept (results/balance_texts.h,
// TTypedSides): the engine's independent equations replaced by the one
// balanced equation that keeps them, or word of why there is none.

#include <vector>

#include "engine/solutions.h"
#include "results/balance_texts.h"
#include "species/species_record.h"

namespace molvane {

// Species 0..count-1 of table: those before firstTyped are the medium's
// (either side), those from firstTyped up to firstRight the left side's,
// the rest the right side's. solutions holds at least one equation.
void KeepTypedSides(const TSpeciesTable& table, int count, int firstTyped, int firstRight,
                    SolutionSet& solutions, TTypedSides& outcome,
                    std::vector<TSideChange>& changes);

}  // namespace molvane
