#pragma once

// The engine's own run, written once for its three widths (Word, Wide,
// Integer): fraction-free Gauss-Jordan elimination of the atom counts, then
// one primitive integer equation per species without a pivot.
//
// After the pivot of step k, every cell is a minor of the counts and every
// pivot equals the latest one, D. The reduced row-echelon form is this
// matrix over D, so the equation of free species f has D at f, minus the
// cell of f at each pivot column, and 0 at the other free species; divided
// by its gcd and signed so that f is positive, it is exactly the equation
// the textbook steps give (scaled to integers, with f's coefficient
// positive). No fraction is ever formed, and each cell update divides once.

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "engine/exact_quotient.h"
#include "engine/matrix.h"
#include "engine/solutions.h"

namespace molvane::detail {

inline constexpr int kCountRows = 1 + kMaxSetElements;

template <class Int>
using CellsOf = std::array<std::array<Int, kMaxSpecies>, kCountRows>;

// The equations as found, equation e at row e - 1.
template <class Int>
struct Equations {
  int Count = 0;
  std::array<std::array<Int, kMaxSpecies>, kMaxEquations> Coefficients;
};

template <class Int>
void LoadCounts(CellsOf<Int>& cells, const AtomCounts& counts) {
  for (int r = 0; r < counts.Rows; ++r)
    for (int j = 0; j < counts.Columns; ++j) cells[r][j] = Int(counts.Cells[r][j]);
}

// Reduces rows 0..m-1, columns 0..n-1 in place; returns the rank and fills
// pivotColumns[0..rank-1] and the last pivot.
template <class Int>
int ReduceFractionFree(CellsOf<Int>& cells, int m, int n, std::array<int, kCountRows>& pivotColumns,
                       Int& last) {
  auto scratch = ScratchFor(Int(0));
  Int previous(1);
  auto divisor = Prepare(previous);
  int rank = 0;
  for (int c = 0; c < n && rank < m; ++c) {
    int k = rank;
    while (k < m && IsZero(cells[k][c])) ++k;
    if (k == m) continue;  // no pivot in this column
    if (k != rank) std::swap(cells[k], cells[rank]);
    const auto& pivotRow = cells[rank];
    const Int& pivot = pivotRow[c];
    const bool scaled = !(pivot == previous);
    for (int i = 0; i < m; ++i) {
      if (i == rank) continue;
      auto& row = cells[i];
      const bool leads = !IsZero(row[c]);
      if (!leads && !scaled) continue;  // p·x / d is x
      for (int j = 0; j < n; ++j) {
        if (j == c || (IsZero(row[j]) && (!leads || IsZero(pivotRow[j])))) continue;
        EliminateStep(row[j], pivot, row[c], pivotRow[j], divisor, scratch);
      }
      row[c] = Int(0);
    }
    previous = pivot;
    divisor = Prepare(previous);
    pivotColumns[rank++] = c;
  }
  last = previous;
  return rank;
}

// The equations of reduced cells: none when no column has a pivot.
template <class Int>
void ExtractEquations(const CellsOf<Int>& cells, int n, int rank,
                      const std::array<int, kCountRows>& pivotColumns, const Int& last,
                      Equations<Int>& equations) {
  equations.Count = rank == 0 ? 0 : n - rank;
  if (equations.Count == 0) return;
  std::array<bool, kMaxSpecies> pivot{};
  for (int i = 0; i < rank; ++i) pivot[pivotColumns[i]] = true;
  int e = 0;
  for (int f = 0; f < n; ++f) {
    if (pivot[f]) continue;
    auto& equation = equations.Coefficients[e++];
    for (int j = 0; j < n; ++j) equation[j] = Int(0);
    equation[f] = last;
    for (int i = 0; i < rank; ++i) {
      equation[pivotColumns[i]] = cells[i][f];
      Negate(equation[pivotColumns[i]]);
    }
    Int divisor = Abs(last);
    for (int j = 0; j < n && !IsOne(divisor); ++j)
      if (!IsZero(equation[j])) divisor = Gcd(divisor, equation[j]);
    if (IsNegative(last)) Negate(divisor);
    if (IsOne(divisor)) continue;
    for (int j = 0; j < n; ++j)
      if (!IsZero(equation[j])) equation[j] /= divisor;
  }
}

// Sums of coefficient × count: wide enough for any equation of each width.
inline void AddProduct(Int128& sum, Word c, std::int32_t q) {
  sum += static_cast<Int128>(c.Value()) * q;
}
inline void AddProduct(Int256& sum, Wide c, std::int32_t q) {
  sum = sum + MultiplyWide(c.Value(), q);
}
inline void AddProduct(Integer& sum, const Integer& c, std::int32_t q) {
  sum += c * q;
}
inline bool IsZero(const Int256& x) {
  return x.Low == 0 && x.High == 0;
}
inline bool IsZero(Int128 x) {
  return x == 0;
}
template <class Int>
using SumOf = std::conditional_t<std::is_same_v<Int, Word>, Int128,
                                 std::conditional_t<std::is_same_v<Int, Wide>, Int256, Integer>>;

// Every equation balances the charge and each element of the counts.
template <class Int>
bool Balances(const AtomCounts& counts, const Equations<Int>& equations) {
  for (int e = 0; e < equations.Count; ++e)
    for (int k = 0; k < counts.Rows; ++k) {
      SumOf<Int> sum{};
      for (int j = 0; j < counts.Columns; ++j)
        if (counts.Cells[k][j] != 0)
          AddProduct(sum, equations.Coefficients[e][j], counts.Cells[k][j]);
      if (!IsZero(sum)) return false;
    }
  return true;
}

// Runs the counts through one width; throws WordOverflow when a value does
// not fit it.
template <class Int>
void SolveCounts(const AtomCounts& counts, Equations<Int>& equations) {
  CellsOf<Int> cells;
  LoadCounts(cells, counts);
  std::array<int, kCountRows> pivotColumns{};
  Int last(1);
  const int rank = ReduceFractionFree(cells, counts.Rows, counts.Columns, pivotColumns, last);
  ExtractEquations(cells, counts.Columns, rank, pivotColumns, last, equations);
}

}  // namespace molvane::detail
