#include "engine/atom_counts.h"

#include <algorithm>
#include <cstdlib>

#include "species/element_table.h"

namespace molvane {

int CountAtoms(AtomCounts& counts, const TSpeciesTable& table, int speciesCount) {
  const int n = std::clamp(speciesCount, 0, kMaxSpecies);
  // Row of each atomic number met so far, 0 for none yet (row 0 is the charge).
  std::array<std::uint8_t, kElementCount + 1> rowOf{};
  int rows = 1;
  std::int64_t largest = 0;
  counts.Rows = 0;
  counts.Columns = n;
  for (int j = 0; j < n; ++j) {
    const TSpeciesRecord& record = table[j];
    counts.Cells[0][j] = record.Charge;
    largest = std::max<std::int64_t>(largest, std::abs(record.Charge));
    const int slots = SlotsInUse(record);
    for (int e = 0; e < slots; ++e) {
      std::uint8_t& row = rowOf[std::min<int>(record.ElementNumber[e], kElementCount)];
      if (row == 0) {
        if (rows == 1 + kMaxSetElements) return 0;
        row = static_cast<std::uint8_t>(rows++);
        counts.Cells[row].fill(0);
      }
      counts.Cells[row][j] = record.ElementQuantity[e];
      largest = std::max(largest, std::abs(std::int64_t{record.ElementQuantity[e]}));
    }
  }
  counts.Largest = largest;
  counts.Rows = n == 0 ? 0 : rows;
  return counts.Rows;
}

}  // namespace molvane
