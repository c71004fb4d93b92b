#pragma once

#include <array>

#include "engine/fraction.h"
#include "species/species_record.h"

namespace molvane {

inline constexpr int kGridSize = 15;

// A fixed 15 × 15 grid of fractions, addressed 1-based as the algorithms
// count: At(row, column). All cells start at 0/1.
class FractionGrid {
 public:
  Fraction& At(int row, int column) { return cells_[Index(row, column)]; }
  const Fraction& At(int row, int column) const { return cells_[Index(row, column)]; }
  void Clear();

 private:
  static int Index(int row, int column) { return (row - 1) * kGridSize + (column - 1); }
  std::array<Fraction, kGridSize * kGridSize> cells_{};
};

// Row 1 the charge, rows 2..m the distinct elements in order of first
// appearance; column j is species j.
using CompositionMatrix = FractionGrid;

// Fills rows 1..m, columns 1..speciesCount of a cleared matrix; returns m.
int BuildMatrix(CompositionMatrix& matrix, const TSpeciesTable& table, int speciesCount);

void SwapRows(CompositionMatrix& matrix, int a, int b, int speciesCount);
void ForwardEliminate(CompositionMatrix& matrix, int row, int column, int componentCount,
                      int speciesCount);
void NormalizeRows(CompositionMatrix& matrix, int componentCount, int speciesCount);
void BackSubstitute(CompositionMatrix& matrix, int row, int column, int componentCount,
                    int speciesCount);

}  // namespace molvane
