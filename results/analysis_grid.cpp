#include "results/analysis_grid.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "results/text.h"
#include "results/words.h"

namespace molvane {

namespace {

constexpr int kLeastRowCount = 11;

// Most cells are already clear from the last call; leave those alone.
void ClearCell(std::string& cell) {
  if (cell.size() != 1 || cell[0] != ' ') cell.assign(1, ' ');
}

struct THeading {
  std::size_t Row = 0;
  std::size_t Column = 0;
  std::string_view English;
};

// The cells that have a heading, looked up once.
const std::vector<THeading>& Headings() {
  static const std::vector<THeading> headings = [] {
    std::vector<THeading> found;
    for (int row = 0; row < kGridFixedRows; ++row) {
      for (int column = 0; column < kGridColumns; ++column) {
        const std::string_view english = GridHeadingWords(row, column).English;
        if (!english.empty()) {
          found.push_back(
              {static_cast<std::size_t>(row), static_cast<std::size_t>(column), english});
        }
      }
    }
    return found;
  }();
  return headings;
}

}  // namespace

void BuildGridCells(TGridData& grid, std::span<const std::string> boxTexts,
                    const TSpeciesTable& table, int speciesCount) {
  // Rows past those the last call wrote are clear already.
  const int written = std::clamp(grid.RowsWritten, 1, kGridRowsAtCreation);
  for (int row = 1; row < written; ++row) {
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
  grid.RowsWritten = std::min(row + 1, kGridRowsAtCreation);  // with a row begun, if any

  // Headers last, rewritten on every call, in the catalogue's English; the
  // other cells of row 0 are left as they are.
  for (const THeading& heading : Headings()) {
    grid.Cells[heading.Row][heading.Column].assign(heading.English);
  }
}

}  // namespace molvane
