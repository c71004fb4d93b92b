#include "engine/matrix.h"

#include "engine/exact.h"

namespace molvane {

namespace {
int Rows(int count) {
  return detail::ClampCount(count, kGridSize);
}
int Columns(int count) {
  return detail::ClampCount(count, kGridSize);
}
}  // namespace

void FractionGrid::Clear() {
  for (Fraction& cell : cells_) {
    cell.Numerator = 0;
    cell.Denominator = 1;
  }
}

int BuildMatrix(CompositionMatrix& matrix, const TSpeciesTable& table, int speciesCount) {
  return detail::BuildMatrixT(matrix, table, speciesCount);
}

void SwapRows(CompositionMatrix& matrix, int a, int b, int speciesCount) {
  if (a < 1 || b < 1 || a > kGridSize || b > kGridSize) return;
  detail::SwapRowsT(matrix, a, b, Columns(speciesCount));
}

void ForwardEliminate(CompositionMatrix& matrix, int row, int column, int componentCount,
                      int speciesCount) {
  detail::ForwardEliminateT(matrix, row, column, Rows(componentCount), Columns(speciesCount));
}

void NormalizeRows(CompositionMatrix& matrix, int componentCount, int speciesCount) {
  detail::NormalizeRowsT(matrix, Rows(componentCount), Columns(speciesCount));
}

void BackSubstitute(CompositionMatrix& matrix, int row, int column, int componentCount,
                    int speciesCount) {
  detail::BackSubstituteT(matrix, row, column, Rows(componentCount), Columns(speciesCount));
}

}  // namespace molvane
