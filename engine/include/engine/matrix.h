#pragma once

// The composition of a set as the engine reduces it, and the textbook steps
// of that reduction on exact fractions.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/fraction.h"
#include "species/species_record.h"

namespace molvane {

// Rows and columns of a FractionMatrix.
inline constexpr int kMatrixSize = 15;

// A row or column count held to 0..kMatrixSize.
inline int MatrixExtent(int count) {
  return std::clamp(count, 0, kMatrixSize);
}

// A fixed 15 × 15 matrix of fractions, addressed 1-based as the algorithms
// count: At(row, column). All cells start at 0/1.
class FractionMatrix {
 public:
  Fraction& At(int row, int column) { return cells_[Index(row, column)]; }
  const Fraction& At(int row, int column) const { return cells_[Index(row, column)]; }
  void Clear();

 private:
  static int Index(int row, int column) { return (row - 1) * kMatrixSize + (column - 1); }
  std::array<Fraction, kMatrixSize * kMatrixSize> cells_{};
};

// Row 1 the charge, rows 2..m the distinct elements in order of first
// appearance; column j is species j.
using CompositionMatrix = FractionMatrix;

// The same rows and columns as plain integers: what the engine's own run
// starts from and what its results are checked against.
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

// Fills rows 1..m, columns 1..speciesCount of a cleared matrix with the atom
// counts over 1; returns m (0 leaves the matrix cleared).
int BuildMatrix(CompositionMatrix& matrix, const TSpeciesTable& table, int speciesCount);

void SwapRows(CompositionMatrix& matrix, int a, int b, int speciesCount);
// Row-echelon form: the first non-zero cell of a column (from the current
// row down) is its pivot, whatever its size; the rows below lose that column.
void ForwardEliminate(CompositionMatrix& matrix, int row, int column, int componentCount,
                      int speciesCount);
// Each row divided by its leading cell, so that every pivot is 1.
void NormalizeRows(CompositionMatrix& matrix, int componentCount, int speciesCount);
// Clears the cells above each leading 1, from the bottom row up.
void BackSubstitute(CompositionMatrix& matrix, int row, int column, int componentCount,
                    int speciesCount);

}  // namespace molvane
