#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "species/species_record.h"

namespace molvane {

inline constexpr int kGridColumns = 6;
// The columns that hold the species' formula and the element's name.
inline constexpr int kGridSpeciesColumn = 0;
inline constexpr int kGridNameColumn = 5;
// The words over each column stand in two lines (GridHeadingWords).
inline constexpr int kGridHeadingLines = 2;

// One row of the species-analysis grid, its cells in column order: the
// species as typed, its charge and its molecular weight (on the species'
// first row only, empty on the others), then one element's symbol,
// quantity and name.
using TGridRow = std::array<std::string, kGridColumns>;

// The grid's rows: one per element of each species, species by species.
struct TGridData {
  std::vector<TGridRow> Rows;
};

// What the analysis grid shows for an accepted set, written over grid (its
// storage is kept): the rows of species 1..speciesCount. boxTexts holds at
// least speciesCount texts.
void BuildGridCells(TGridData& grid, std::span<const std::string> boxTexts,
                    const TSpeciesTable& table, int speciesCount);

}  // namespace molvane
