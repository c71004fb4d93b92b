#include "textbook/matrix.h"

#include <utility>

#include "engine/atom_counts.h"
#include "fraction_ops.h"

namespace molvane {

using textbook::IsZero;

int BuildMatrix(CompositionMatrix& matrix, const TSpeciesTable& table, int speciesCount) {
  AtomCounts counts;
  const int m = CountAtoms(counts, table, speciesCount);
  for (int r = 1; r <= m; ++r)
    for (int j = 1; j <= counts.Columns; ++j)
      matrix.At(r, j).Numerator = counts.Cells[r - 1][j - 1];  // denominators are already 1
  return m;
}

void SwapRows(CompositionMatrix& matrix, int a, int b, int speciesCount) {
  if (a < 1 || b < 1 || a > kMatrixSize || b > kMatrixSize || a == b) return;
  const int n = MatrixExtent(speciesCount);
  for (int j = 1; j <= n; ++j) {
    Fraction& x = matrix.At(a, j);
    Fraction& y = matrix.At(b, j);
    x.Numerator.swap(y.Numerator);
    x.Denominator.swap(y.Denominator);
  }
}

void ForwardEliminate(CompositionMatrix& matrix, int row, int column, int componentCount,
                      int speciesCount) {
  const int m = MatrixExtent(componentCount), n = MatrixExtent(speciesCount);
  Fraction factor, product;
  int r = std::max(row, 1), c = std::max(column, 1);
  while (r <= m && c <= n) {
    int k = r;
    while (k <= m && IsZero(matrix.At(k, c).Numerator)) ++k;
    if (k > m) {
      ++c;  // no pivot in this column; the same row tries the next one
      continue;
    }
    SwapRows(matrix, r, k, n);
    const Fraction& pivot = matrix.At(r, c);
    for (int j = r + 1; j <= m; ++j) {
      Fraction& lead = matrix.At(j, c);
      if (IsZero(lead.Numerator)) continue;
      textbook::DivideInto(factor, pivot, lead);
      lead.Numerator = 0;
      lead.Denominator = 1;
      for (int s = c + 1; s <= n; ++s) {
        const Fraction& above = matrix.At(r, s);
        // Every zero here is 0/1, and a zero product leaves a cell as it is.
        if (IsZero(above.Numerator)) continue;
        textbook::MultiplyInto(product, above, factor);
        textbook::SubtractInPlace(matrix.At(j, s), product);
      }
    }
    ++r;
    ++c;
  }
}

void NormalizeRows(CompositionMatrix& matrix, int componentCount, int speciesCount) {
  const int m = MatrixExtent(componentCount), n = MatrixExtent(speciesCount);
  for (int r = 1; r <= m; ++r) {
    int s = 1;
    while (s <= n && IsZero(matrix.At(r, s).Numerator)) ++s;
    if (s > n) continue;
    Fraction& lead = matrix.At(r, s);
    if (IsExactlyOne(lead)) continue;  // nothing changes
    const Fraction pivot = lead;
    lead.Numerator = 1;
    lead.Denominator = 1;
    for (int t = s + 1; t <= n; ++t) {
      Fraction& cell = matrix.At(r, t);
      cell.Numerator *= pivot.Denominator;
      cell.Denominator *= pivot.Numerator;
      textbook::NormalizeSign(cell);
      textbook::ReduceInPlace(cell);
    }
  }
}

void BackSubstitute(CompositionMatrix& matrix, int row, int column, int componentCount,
                    int speciesCount) {
  const int m = MatrixExtent(componentCount), n = MatrixExtent(speciesCount);
  Fraction product;
  int r = std::min(row, m);
  int bound = column;
  while (r >= 2 && bound >= 1) {
    int s = 0;
    while (r >= 2) {
      s = 1;
      while (s <= n && !IsExactlyOne(matrix.At(r, s))) ++s;
      if (s <= n) break;
      --r;
    }
    if (r < 2) return;
    for (int k = r - 1; k >= 1; --k) {
      Fraction& above = matrix.At(k, s);
      if (IsZero(above.Numerator)) continue;
      const Fraction factor = std::exchange(above, Fraction{});
      for (int t = s + 1; t <= n; ++t) {
        Fraction& cell = matrix.At(k, t);
        const Fraction& below = matrix.At(r, t);
        if (IsZero(below.Numerator)) {
          // What the subtraction of a zero product gives: the cell, reduced.
          if (IsZero(cell.Numerator)) cell.Denominator = 1;
          continue;
        }
        textbook::MultiplyInto(product, below, factor);
        textbook::SubtractInPlace(cell, product);
      }
    }
    --r;
    bound = s - 1;
  }
}

}  // namespace molvane
