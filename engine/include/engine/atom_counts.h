#pragma once

// The composition of a set as the engine's run starts from it.

#include <array>
#include <cstdint>

#include "species/species_record.h"

namespace molvane {

// Row 1 the charge, rows 2..m the distinct elements in order of first
// appearance; column j is species j.
struct AtomCounts {
  int Rows = 0;
  int Columns = 0;
  // [row - 1][column - 1]; only Rows × Columns cells are written.
  std::array<std::array<std::int32_t, kMaxSpecies>, 1 + kMaxSetElements> Cells;
  // No written cell has a larger magnitude (0 when none is written).
  std::int64_t Largest = 0;
};

// Fills counts from species 1..speciesCount, telling elements apart by their
// atomic numbers, and returns the row count m (also in counts.Rows). Returns
// 0 for no species, and when the set has more distinct elements than the
// rows hold (validation refuses such a set).
int CountAtoms(AtomCounts& counts, const TSpeciesTable& table, int speciesCount);

}  // namespace molvane
