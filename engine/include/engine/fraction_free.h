#pragma once

// The engine's own run, written once for its three widths (Word,
// DoubleWord, Integer): fraction-free (Bareiss) elimination of the atom counts to an
// echelon form, then one primitive integer equation per species without a
// pivot, by back substitution.
//
// After the pivot of step k, every cell below it is a minor of the counts and
// the last pivot D is the determinant of the pivot columns. The equation of a
// free species f that has D at f and 0 at the other free species has, by
// Cramer's rule, a minor at every pivot column, so each back-substitution
// step divides exactly. Divided by its gcd and signed so that f is positive,
// it is exactly the equation the textbook steps give: the reduced form, and
// with it the null-space basis they scale, is unique. No fraction is formed,
// and each cell update divides once.

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "engine/atom_counts.h"
#include "engine/product_sums.h"
#include "engine/solutions.h"

namespace molvane::detail {

inline constexpr int kCountRows = 1 + kMaxSetElements;

// DoubleWords and Integers skip the products of zero cells; Words compute them,
// since a branch on the data costs more than a 64-bit product.
template <class Int>
inline constexpr bool kSkipsZeros = !std::is_same_v<Int, Word>;

template <class Int>
struct Echelon {
  int Rows = 0;
  int Columns = 0;
  std::array<std::array<Int, kMaxSpecies>, kCountRows> Cells;
  int Rank = 0;
  std::array<int, kCountRows> PivotColumns;
  std::array<typename ProductSum<Int>::Divisor, kCountRows> Pivots;
  Int Last;  // the last pivot, 1 when there is none
};

// The equations as found, equation e at row e - 1.
template <class Int>
struct Equations {
  int Count = 0;
  std::array<std::array<Int, kMaxSpecies>, kMaxEquations> Coefficients;
};

// The rows of the counts that are not all zero (no other row changes the
// equations).
template <class Int>
void LoadCounts(Echelon<Int>& echelon, const AtomCounts& counts) {
  echelon.Rows = 0;
  echelon.Columns = counts.Columns;
  for (int r = 0; r < counts.Rows; ++r) {
    auto& cells = echelon.Cells[echelon.Rows];
    bool any = false;
    for (int j = 0; j < counts.Columns; ++j) {
      any |= counts.Cells[r][j] != 0;
      cells[j] = Int(counts.Cells[r][j]);
    }
    echelon.Rows += any ? 1 : 0;
  }
}

// Row-echelon form: the first non-zero cell of a column (from the current row
// down) is its pivot; the rows below lose that column and are rescaled so
// that the previous pivot divides every cell.
template <class Int>
void EliminateForward(Echelon<Int>& echelon) {
  auto& cells = echelon.Cells;
  const int m = echelon.Rows, n = echelon.Columns;
  ProductSum<Int> sum;
  Int last(1);
  auto previous = ProductSum<Int>::Prepare(last);
  int rank = 0;
  for (int c = 0; c < n && rank < m; ++c) {
    int k = rank;
    while (k < m && IsZero(cells[k][c])) ++k;
    if (k == m) continue;  // no pivot in this column
    if (k != rank) std::swap(cells[k], cells[rank]);
    const auto& pivotRow = cells[rank];
    const Int& pivot = pivotRow[c];
    const bool scaled = !(pivot == last);
    for (int i = rank + 1; i < m; ++i) {
      auto& row = cells[i];
      const bool leads = !IsZero(row[c]);
      if (!leads && !scaled) continue;  // p·x / d is x
      for (int j = c + 1; j < n; ++j) {
        if constexpr (kSkipsZeros<Int>) {
          if (IsZero(row[j]) && (!leads || IsZero(pivotRow[j]))) continue;
        }
        sum.Set(pivot, row[j]);
        if (leads) sum.Subtract(row[c], pivotRow[j]);
        sum.Quotient(row[j], previous);
      }
      row[c] = Int(0);
    }
    last = pivot;
    previous = ProductSum<Int>::Prepare(last);
    echelon.Pivots[rank] = previous;
    echelon.PivotColumns[rank++] = c;
  }
  echelon.Rank = rank;
  echelon.Last = last;
}

// One equation per species without a pivot, none when no column has one.
template <class Int>
void SolveEchelon(const Echelon<Int>& echelon, Equations<Int>& equations) {
  const int n = echelon.Columns, rank = echelon.Rank;
  equations.Count = rank == 0 ? 0 : n - rank;
  if (equations.Count == 0) return;
  std::array<bool, kMaxSpecies> pivot{};
  for (int k = 0; k < rank; ++k) pivot[echelon.PivotColumns[k]] = true;
  ProductSum<Int> sum;
  int e = 0;
  for (int f = 0; f < n; ++f) {
    if (pivot[f]) continue;
    auto& x = equations.Coefficients[e++];
    for (int j = 0; j < n; ++j) x[j] = Int(0);
    x[f] = echelon.Last;
    for (int k = rank - 1; k >= 0; --k) {
      const int p = echelon.PivotColumns[k];
      const auto& row = echelon.Cells[k];
      sum.Clear();
      for (int j = p + 1; j < n; ++j) {
        if constexpr (kSkipsZeros<Int>) {
          if (IsZero(row[j]) || IsZero(x[j])) continue;
        }
        sum.Add(row[j], x[j]);
      }
      sum.Quotient(x[p], echelon.Pivots[k]);
      Negate(x[p]);
    }
    Int divisor = Abs(echelon.Last);
    for (int j = 0; j < n && !IsOne(divisor); ++j)
      if (!IsZero(x[j]) && j != f) divisor = Gcd(divisor, x[j]);
    if (IsNegative(echelon.Last)) Negate(divisor);
    if (IsOne(divisor)) continue;
    const auto exact = ProductSum<Int>::Prepare(divisor);
    for (int j = 0; j < n; ++j) {
      sum.Set(x[j], Int(1));
      sum.Quotient(x[j], exact);
    }
  }
}

// Every equation balances the charge and each element of the counts.
template <class Int>
bool Balances(const AtomCounts& counts, const Equations<Int>& equations) {
  ProductSum<Int> sum;
  for (int e = 0; e < equations.Count; ++e)
    for (int k = 0; k < counts.Rows; ++k) {
      sum.Clear();
      for (int j = 0; j < counts.Columns; ++j)
        sum.AddCount(equations.Coefficients[e][j], counts.Cells[k][j]);
      if (!sum.IsZero()) return false;
    }
  return true;
}

// Runs the counts through one width; throws WidthOverflow when a value does
// not fit it.
template <class Int>
void SolveCounts(const AtomCounts& counts, Equations<Int>& equations) {
  Echelon<Int> echelon;
  LoadCounts(echelon, counts);
  EliminateForward(echelon);
  SolveEchelon(echelon, equations);
}

}  // namespace molvane::detail
