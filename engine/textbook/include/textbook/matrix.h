#pragma once

// The textbook steps of the reduction, on exact fractions: the composition
// matrix and its reduced row-echelon form, as a student works them. Not on
// the road (BalanceSpecies runs fraction-free, engine/fraction_free.h); the
// tests hold the engine to these steps, and the working shows them.

#include <algorithm>
#include <array>

#include "species/species_record.h"
#include "textbook/fraction.h"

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

 private:
  static int Index(int row, int column) { return (row - 1) * kMatrixSize + (column - 1); }
  std::array<Fraction, kMatrixSize * kMatrixSize> cells_{};
};

// Row 1 the charge, rows 2..m the distinct elements in order of first
// appearance; column j is species j.
using CompositionMatrix = FractionMatrix;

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
