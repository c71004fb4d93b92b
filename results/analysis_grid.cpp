#include "results/analysis_grid.h"

#include <algorithm>

#include "results/text.h"

namespace molvane {

void BuildGridCells(TGridData& grid, std::span<const std::string> boxTexts,
                    const TSpeciesTable& table, int speciesCount) {
  const int n =
      std::clamp(speciesCount, 0, std::min(kMaxSpecies, static_cast<int>(boxTexts.size())));
  std::size_t rows = 0;
  for (int s = 0; s < n; ++s) rows += static_cast<std::size_t>(SlotsInUse(table[s]));
  grid.Rows.resize(rows);

  std::size_t row = 0;
  for (int s = 0; s < n; ++s) {
    const TSpeciesRecord& record = table[s];
    const int elements = SlotsInUse(record);
    for (int m = 0; m < elements; ++m, ++row) {
      TGridRow& cells = grid.Rows[row];
      if (m == 0) {
        cells[0] = boxTexts[static_cast<std::size_t>(s)];
        cells[1] = IntegerText(record.Charge);
        cells[2] = FormatWeight(record.MolecularWeight);
      } else {
        for (int column = 0; column < 3; ++column) cells[static_cast<std::size_t>(column)].clear();
      }
      cells[3] = record.ElementSymbol[m];
      cells[4] = IntegerText(record.ElementQuantity[m]);
      cells[5] = record.ElementName[m];
    }
  }
}

}  // namespace molvane
