#pragma once

// How BalanceSpecies picks the width of its run, and an entry that takes one
// width on purpose, so that the tests can compare the widths with each other.

#include <optional>

#include "engine/atom_counts.h"
#include "engine/solutions.h"
#include "species/species_record.h"

namespace molvane::detail {

// The integer type a run computes in: Word, DoubleWord or Integer.
enum class Width { Words, DoubleWords, Integers };

// The narrowest width that holds every value the run can meet. Each value is
// a minor of the counts (or a sum of products of two, before its exact
// division), and no minor exceeds the product of its columns' lengths
// (Hadamard's bound), so the width follows from the counts alone.
Width WidthFor(const AtomCounts& counts);

// The run on one width; nothing when a value does not fit it.
std::optional<SolutionSet> BalanceSpeciesIn(Width width, const TSpeciesTable& table,
                                            int speciesCount);

}  // namespace molvane::detail
