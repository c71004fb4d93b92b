#pragma once

// The engine's arithmetic and reduction steps, written once for two integer
// types: Integer (arbitrary precision) and Word, a 64-bit integer whose every
// operation checks for overflow. A run is tried on Words first; the first
// overflow throws WordOverflow and the run is repeated on Integers. Both types
// give exactly the same values wherever Word does not overflow.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/fraction.h"
#include "species/species_record.h"

namespace molvane::detail {

struct WordOverflow {};

class Word {
 public:
  Word() = default;                                      // left undefined, like a plain integer
  constexpr Word(std::int64_t value) : value_(value) {}  // NOLINT: implicit on purpose
  constexpr std::int64_t Value() const { return value_; }

  friend Word operator-(Word a, Word b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a.value_, b.value_, &r)) throw WordOverflow{};
    return r;
  }
  friend Word operator*(Word a, Word b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a.value_, b.value_, &r)) throw WordOverflow{};
    return r;
  }
  friend Word operator/(Word a, Word b) {
    if (b.value_ == 0 || (b.value_ == -1 && a.value_ == kMin)) throw WordOverflow{};
    return a.value_ / b.value_;
  }
  Word operator-() const {
    if (value_ == kMin) throw WordOverflow{};
    return -value_;
  }
  Word& operator/=(Word b) { return *this = *this / b; }
  friend bool operator==(Word a, Word b) = default;
  friend auto operator<=>(Word a, Word b) = default;

 private:
  static constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value_;
};

// Cells of a WordGrid hold nothing until cleared: a run clears only the
// cells it uses.
struct WordFraction {
  Word Numerator;
  Word Denominator;
};

// ---- integer helpers, overloaded for both types ----

inline bool IsZero(const Integer& x) {
  return x.is_zero();
}
inline bool IsZero(Word x) {
  return x.Value() == 0;
}
inline bool IsNegative(const Integer& x) {
  return x.sign() < 0;
}
inline bool IsNegative(Word x) {
  return x.Value() < 0;
}
inline bool IsOne(const Integer& x) {
  return x == 1;
}
inline bool IsOne(Word x) {
  return x.Value() == 1;
}
inline void Negate(Integer& x) {
  x.backend().negate();
}
inline void Negate(Word& x) {
  x = -x;
}

// Greatest common divisor of the magnitudes, both non-zero.
inline Integer Gcd(const Integer& a, const Integer& b) {
  return boost::multiprecision::gcd(a, b);  // works on magnitudes
}
inline Word Gcd(Word a, Word b) {
  auto magnitude = [](std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  };
  std::uint64_t u = magnitude(a.Value()), v = magnitude(b.Value());
  // Binary Euclid.
  const int shift = __builtin_ctzll(u | v);
  u >>= __builtin_ctzll(u);
  do {
    v >>= __builtin_ctzll(v);
    if (u > v) std::swap(u, v);
    v -= u;
  } while (v != 0);
  u <<= shift;
  if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    throw WordOverflow{};
  return static_cast<std::int64_t>(u);
}

inline Integer Abs(const Integer& x) {
  return abs(x);
}
inline Word Abs(Word x) {
  return IsNegative(x) ? -x : x;
}

// a div b, truncated; a zero divisor (only reachable through operands with a
// zero denominator, which the engine never makes) gives 0 instead of a trap.
template <class Int>
Int Quotient(const Int& a, const Int& b) {
  if constexpr (std::is_same_v<Int, Word>) {
    return a / b;  // throws on 0, and the Integer run takes over
  } else {
    if (IsZero(b)) return Int(0);
    return a / b;
  }
}

// ---- fraction operations ----

// The first multiple of the larger argument that the smaller one divides,
// found as larger × (|smaller| / gcd) instead of by search. The zero cases
// keep their fixed results: (0, 1) and (1, 0) give 1, any other zero 0.
template <class Int>
Int Lcm(const Int& a, const Int& b) {
  if (IsZero(a) || IsZero(b)) {
    const bool oneAndZero = (IsZero(a) && IsOne(b)) || (IsOne(a) && IsZero(b));
    return Int(oneAndZero ? 1 : 0);
  }
  const bool aLarger = !(a < b);
  const Int& larger = aLarger ? a : b;
  const Int& smaller = aLarger ? b : a;
  if (IsOne(smaller) || (smaller == Int(-1))) return larger;
  if (IsOne(larger)) return Abs(smaller);
  Int magnitude = Abs(smaller);
  magnitude /= Gcd(larger, magnitude);
  return larger * magnitude;
}

template <class F>
void NormalizeSign(F& f) {
  if (IsNegative(f.Denominator)) {
    Negate(f.Numerator);
    Negate(f.Denominator);
  }
}

// Lowest terms, positive denominator; a zero numerator or denominator keeps
// the pair (only the sign is normalised): 0/6 stays 0/6, 5/0 stays 5/0.
template <class F>
void ReduceInPlace(F& f) {
  if (IsOne(f.Denominator)) return;
  if (!IsZero(f.Numerator) && !IsZero(f.Denominator)) {
    auto g = Gcd(f.Numerator, f.Denominator);
    if (!IsOne(g)) {
      f.Numerator /= g;
      f.Denominator /= g;
    }
  }
  NormalizeSign(f);
}

template <class F>
void MultiplyInto(F& out, const F& x, const F& y) {
  out.Numerator = x.Numerator * y.Numerator;
  out.Denominator = x.Denominator * y.Denominator;
  NormalizeSign(out);
}

// dividend ÷ divisor.
template <class F>
void DivideInto(F& out, const F& divisor, const F& dividend) {
  out.Numerator = dividend.Numerator * divisor.Denominator;
  out.Denominator = dividend.Denominator * divisor.Numerator;
  NormalizeSign(out);
}

// y := y − t over the least common multiple of the denominators; zero as 0/1,
// then reduced.
template <class F>
void SubtractInPlace(F& y, const F& t) {
  if (IsOne(y.Denominator) && IsOne(t.Denominator)) {
    y.Numerator = y.Numerator - t.Numerator;  // L is 1, nothing to reduce
    return;
  }
  auto l = Lcm(t.Denominator, y.Denominator);
  y.Numerator = Quotient(l, y.Denominator) * y.Numerator - Quotient(l, t.Denominator) * t.Numerator;
  y.Denominator = std::move(l);
  NormalizeSign(y);
  if (IsZero(y.Numerator)) y.Denominator = 1;
  ReduceInPlace(y);
}

// ---- grids ----

class WordGrid {
 public:
  WordFraction& At(int row, int column) { return cells_[(row - 1) * kGrid + (column - 1)]; }
  const WordFraction& At(int row, int column) const {
    return cells_[(row - 1) * kGrid + (column - 1)];
  }
  // Rows 1..rows, columns 1..columns become 0/1.
  void ClearBlock(int rows, int columns) {
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) At(r, c) = {0, 1};
  }

 private:
  static constexpr int kGrid = 15;
  std::array<WordFraction, kGrid * kGrid> cells_;
};

inline int ClampCount(int value, int highest) {
  return std::clamp(value, 0, highest);
}

// The integer composition as built, kept for the check of the results.
struct Composition {
  int Rows = 0;
  int Columns = 0;
  std::array<std::array<std::int32_t, 15>, 15> Cells;  // [row - 1][column - 1], m × n in use
};

// Fills rows 1..m, columns 1..n of a matrix whose cells are all 0/1 and
// returns m; returns 0 and leaves the matrix cleared when the set has more
// distinct elements than the rows hold (validation refuses such a set).
template <class Grid>
int BuildMatrixT(Grid& matrix, const TSpeciesTable& table, int speciesCount) {
  const int n = ClampCount(speciesCount, kMaxSpecies);
  std::array<const std::string*, kMaxSetElements> labels{};
  int elements = 0;
  for (int j = 1; j <= n; ++j) {
    const TSpeciesRecord& record = table[j - 1];
    matrix.At(1, j).Numerator = record.Charge;
    const int slots = ClampCount(record.ElementCount, kSlotCount);
    for (int e = 0; e < slots; ++e) {
      const std::string& symbol = record.ElementSymbol[e];
      int k = 0;
      while (k < elements && *labels[k] != symbol) ++k;
      if (k == elements) {
        if (elements == kMaxSetElements) {
          for (int row = 1; row <= elements + 1; ++row)
            for (int column = 1; column <= j; ++column) matrix.At(row, column).Numerator = 0;
          return 0;
        }
        labels[elements++] = &symbol;
      }
      matrix.At(k + 2, j).Numerator = record.ElementQuantity[e];
    }
  }
  return n == 0 ? 0 : elements + 1;  // denominators are already 1
}

template <class Grid>
void SwapRowsT(Grid& matrix, int a, int b, int n) {
  if (a == b) return;
  for (int j = 1; j <= n; ++j) {
    auto& x = matrix.At(a, j);
    auto& y = matrix.At(b, j);
    std::swap(x.Numerator, y.Numerator);
    std::swap(x.Denominator, y.Denominator);
  }
}

// Row-echelon form: the first non-zero cell of a column (from the current
// row down) is its pivot, whatever its size; the rows below lose that column.
template <class Grid>
void ForwardEliminateT(Grid& matrix, int row, int column, int m, int n) {
  using F = std::remove_reference_t<decltype(matrix.At(1, 1))>;
  F factor, product;
  int r = std::max(row, 1), c = std::max(column, 1);
  while (r <= m && c <= n) {
    int k = r;
    while (k <= m && IsZero(matrix.At(k, c).Numerator)) ++k;
    if (k > m) {
      ++c;  // no pivot in this column; the same row tries the next one
      continue;
    }
    SwapRowsT(matrix, r, k, n);
    const F& pivot = matrix.At(r, c);
    for (int j = r + 1; j <= m; ++j) {
      F& lead = matrix.At(j, c);
      if (IsZero(lead.Numerator)) continue;
      DivideInto(factor, pivot, lead);
      lead.Numerator = 0;
      lead.Denominator = 1;
      for (int s = c + 1; s <= n; ++s) {
        const F& above = matrix.At(r, s);
        // Every zero here is 0/1, and a zero product leaves a cell as it is.
        if (IsZero(above.Numerator)) continue;
        MultiplyInto(product, above, factor);
        SubtractInPlace(matrix.At(j, s), product);
      }
    }
    ++r;
    ++c;
  }
}

template <class Grid>
void NormalizeRowsT(Grid& matrix, int m, int n) {
  for (int r = 1; r <= m; ++r) {
    int s = 1;
    while (s <= n && IsZero(matrix.At(r, s).Numerator)) ++s;
    if (s > n) continue;
    auto& lead = matrix.At(r, s);
    if (IsOne(lead.Numerator) && IsOne(lead.Denominator)) continue;  // nothing changes
    auto pivotNumerator = lead.Numerator;
    auto pivotDenominator = lead.Denominator;
    lead.Numerator = 1;
    lead.Denominator = 1;
    for (int t = s + 1; t <= n; ++t) {
      auto& cell = matrix.At(r, t);
      cell.Numerator = cell.Numerator * pivotDenominator;
      cell.Denominator = cell.Denominator * pivotNumerator;
      NormalizeSign(cell);
      ReduceInPlace(cell);
    }
  }
}

template <class F>
bool IsExactlyOne(const F& f) {
  return IsOne(f.Numerator) && IsOne(f.Denominator);
}

// Clears the cells above each leading 1, from the bottom row up.
template <class Grid>
void BackSubstituteT(Grid& matrix, int row, int column, int m, int n) {
  using F = std::remove_reference_t<decltype(matrix.At(1, 1))>;
  F product;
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
      F& above = matrix.At(k, s);
      if (IsZero(above.Numerator)) continue;
      F factor = std::move(above);
      above.Numerator = 0;
      above.Denominator = 1;
      for (int t = s + 1; t <= n; ++t) {
        F& cell = matrix.At(k, t);
        const F& below = matrix.At(r, t);
        if (IsZero(below.Numerator)) {
          // What the subtraction of a zero product gives: the cell, reduced.
          if (IsZero(cell.Numerator)) cell.Denominator = 1;
          continue;
        }
        MultiplyInto(product, below, factor);
        SubtractInPlace(cell, product);
      }
    }
    --r;
    bound = s - 1;
  }
}

template <class Grid>
int CountZeroRowsT(const Grid& matrix, int m, int n) {
  int zero = 0;
  for (int r = 1; r <= m; ++r) {
    int s = 1;
    while (s <= n && IsZero(matrix.At(r, s).Numerator)) ++s;
    if (s > n) ++zero;
  }
  return zero;
}

// One equation per species without a pivot: n − p; none when no species has
// a pivot (or the matrix is not reduced and the figure makes no sense).
template <class Grid>
int CountSolutionsT(const Grid& matrix, int m, int n) {
  const int pivots = m - CountZeroRowsT(matrix, m, n);
  const int count = n - pivots;
  return (count <= 0 || count >= n) ? 0 : count;
}

template <class Grid>
void ExtractSolutionsT(const Grid& matrix, Grid& coefficients, int count, int m, int n) {
  using F = std::remove_cvref_t<decltype(matrix.At(1, 1))>;
  constexpr int kGrid = 15;
  // Free-species walk.
  std::array<int, kGrid> freeSpecies{};
  int freeCount = 0;
  {
    int r = 1, s = 1;
    bool stopped = false;
    while (r <= m && !stopped && s <= kGrid) {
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
        for (; s <= n && freeCount < kGrid; ++s) freeSpecies[freeCount++] = s;
      }
    }
  }
  F running, product;
  for (int e = 1; e <= count; ++e) {
    for (int i = 1; i <= count && i <= freeCount; ++i) {
      F& parameter = coefficients.At(e, freeSpecies[i - 1]);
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
        const F& cell = matrix.At(k, t);
        const auto& c = coefficients.At(e, t).Numerator;
        if (IsZero(cell.Numerator) || IsZero(c)) continue;
        product.Numerator = c * cell.Numerator;
        product.Denominator = cell.Denominator;
        SubtractInPlace(running, product);
      }
      coefficients.At(e, p) = running;
    }
  }
}

template <class Grid>
void ScaleSolutionsT(Grid& coefficients, int count, int n) {
  for (int e = 1; e <= count; ++e) {
    auto l = decltype(coefficients.At(1, 1).Denominator)(1);
    for (int j = 1; j <= n; ++j) {
      const auto& d = coefficients.At(e, j).Denominator;
      if (!IsOne(d)) l = Lcm(l, d);
    }
    if (IsOne(l)) continue;
    for (int j = 1; j <= n; ++j) {
      auto& cell = coefficients.At(e, j);
      cell.Numerator = cell.Numerator * Quotient(l, cell.Denominator);
      cell.Denominator = 1;
    }
  }
}

}  // namespace molvane::detail
