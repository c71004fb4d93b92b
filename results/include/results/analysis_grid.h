#pragma once

#include <array>
#include <span>
#include <string>

#include "species/species_record.h"

namespace molvane {

inline constexpr int kGridColumns = 6;
inline constexpr int kGridRowsAtCreation = 120;
inline constexpr int kGridFixedRows = 2;

// The cells of the species-analysis grid: row 0 and 1 are the headers, the
// body starts at row 2. A cleared cell holds a single space.
struct TGridData {
  int RowCount = kGridRowsAtCreation;
  std::array<std::array<std::string, kGridColumns>, kGridRowsAtCreation> Cells{};
  // Rows 1 to RowsWritten - 1 may hold text; the rows after them are clear
  // (every row, before the first call).
  int RowsWritten = kGridRowsAtCreation;
};

// What the analysis grid shows for an accepted set: clears rows 1..119,
// writes one row per element of species 1..speciesCount (formula, charge and
// weight on the species' first row), sets the row count (never below 11)
// and writes the headers last. boxTexts holds at least speciesCount texts.
void BuildGridCells(TGridData& grid, std::span<const std::string> boxTexts,
                    const TSpeciesTable& table, int speciesCount);

}  // namespace molvane
