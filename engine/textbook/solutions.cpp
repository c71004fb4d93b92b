#include "textbook/solutions.h"

#include <array>

#include "fraction_ops.h"

namespace molvane {

using textbook::IsOne;
using textbook::IsZero;

int CountZeroRows(const CompositionMatrix& matrix, int componentCount, int speciesCount) {
  const int m = MatrixExtent(componentCount), n = MatrixExtent(speciesCount);
  int zero = 0;
  for (int r = 1; r <= m; ++r) {
    int s = 1;
    while (s <= n && IsZero(matrix.At(r, s).Numerator)) ++s;
    if (s > n) ++zero;
  }
  return zero;
}

int CountSolutions(const CompositionMatrix& matrix, int componentCount, int speciesCount) {
  const int m = MatrixExtent(componentCount), n = MatrixExtent(speciesCount);
  const int pivots = m - CountZeroRows(matrix, m, n);
  const int count = n - pivots;
  return (count <= 0 || count >= n) ? 0 : count;
}

void ExtractSolutions(const CompositionMatrix& matrix, FractionMatrix& coefficients, int count,
                      int componentCount, int speciesCount) {
  count = MatrixExtent(count);
  const int m = MatrixExtent(componentCount), n = MatrixExtent(speciesCount);
  // Free-species walk.
  std::array<int, kMatrixSize> freeSpecies{};
  int freeCount = 0;
  {
    int r = 1, s = 1;
    bool stopped = false;
    while (r <= m && !stopped && s <= kMatrixSize) {
      // Positions past the last species read as empty species.
      if (s <= n && !IsZero(matrix.At(r, s).Numerator)) {
        ++r;
        ++s;
      } else {
        freeSpecies[freeCount++] = s;
        ++s;
      }
      if (freeCount >= count) {
        stopped = true;
      } else if (r > m) {
        for (; s <= n && freeCount < kMatrixSize; ++s) freeSpecies[freeCount++] = s;
      }
    }
  }
  Fraction running, product;
  for (int e = 1; e <= count; ++e) {
    for (int i = 1; i <= count && i <= freeCount; ++i) {
      Fraction& parameter = coefficients.At(e, freeSpecies[i - 1]);
      parameter.Numerator = (i == e) ? 1 : 0;
      parameter.Denominator = 1;
    }
    for (int k = m; k >= 1; --k) {
      int p = 1;
      while (p <= n && !IsExactlyOne(matrix.At(k, p))) ++p;
      if (p >= n) continue;  // a zero row, or a pivot with nothing to its right
      // Minus the sum of cell × coefficient right of the pivot. A zero cell
      // leaves the running value (always in lowest terms) as it is.
      running.Numerator = 0;
      running.Denominator = 1;
      for (int t = p + 1; t <= n; ++t) {
        const Fraction& cell = matrix.At(k, t);
        const Integer& c = coefficients.At(e, t).Numerator;
        if (IsZero(cell.Numerator) || IsZero(c)) continue;
        product.Numerator = c * cell.Numerator;
        product.Denominator = cell.Denominator;
        textbook::SubtractInPlace(running, product);
      }
      coefficients.At(e, p) = running;
    }
  }
}

void ScaleSolutions(FractionMatrix& coefficients, int count, int speciesCount) {
  count = MatrixExtent(count);
  const int n = MatrixExtent(speciesCount);
  Integer l;
  for (int e = 1; e <= count; ++e) {
    l = 1;
    for (int j = 1; j <= n; ++j) {
      const Integer& d = coefficients.At(e, j).Denominator;
      if (!IsOne(d)) l = textbook::Lcm(l, d);
    }
    if (IsOne(l)) continue;
    for (int j = 1; j <= n; ++j) {
      Fraction& cell = coefficients.At(e, j);
      cell.Numerator *= textbook::Quotient(l, cell.Denominator);
      cell.Denominator = 1;
    }
  }
}

}  // namespace molvane
