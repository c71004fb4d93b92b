#include "results/analysis_grid.h"

#include <algorithm>

#include "results/text.h"
#include "results/words.h"

namespace molvane {

namespace {

constexpr int kLeastRowCount = 11;

// Most cells are already clear from the last call; leave those alone.
void ClearCell(std::string& cell) {
  if (cell.size() != 1 || cell[0] != ' ') cell.assign(1, ' ');
}

}  // namespace

void BuildGridCells(TGridData& grid, std::span<const std::string> boxTexts,
                    const TSpeciesTable& table, int speciesCount) {
  for (int row = 1; row < kGridRowsAtCreation; ++row) {
    for (std::string& cell : grid.Cells[row]) ClearCell(cell);
  }

  const int n =
      std::clamp(speciesCount, 0, std::min(kMaxSpecies, static_cast<int>(boxTexts.size())));
  int row = kGridFixedRows;
  for (int s = 0; s < n && row < kGridRowsAtCreation; ++s) {
    const TSpeciesRecord& record = table[s];
    auto& first = grid.Cells[row];
    first[0] = boxTexts[s];
    first[1] = IntegerText(record.Charge);
    first[2] = FormatWeight(record.MolecularWeight);
    const int elements = SlotsInUse(record);
    for (int m = 0; m < elements && row < kGridRowsAtCreation; ++m, ++row) {
      auto& cells = grid.Cells[row];
      cells[3] = record.ElementSymbol[m];
      cells[4] = IntegerText(record.ElementQuantity[m]);
      cells[5] = record.ElementName[m];
    }
  }
  grid.RowCount = std::max(row, kLeastRowCount);

  // Headers last, rewritten on every call, in the catalogue's English; the
  // other cells of row 0 are left as they are.
  for (int heading = 0; heading < kGridFixedRows; ++heading) {
    for (int column = 0; column < kGridColumns; ++column) {
      const std::string_view words = GridHeadingWords(heading, column).English;
      if (!words.empty()) grid.Cells[heading][column] = words;
    }
  }
}

}  // namespace molvane
