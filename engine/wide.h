#pragma once

// Wide: the engine's middle width, a 128-bit integer whose every operation
// checks for overflow and throws WordOverflow, like Word does at 64 bits.
// Int256 holds the exact product of two Wides (and sums of such products),
// so that a fraction-free step can multiply before it divides.

#include <cstdint>
#include <utility>

#include "engine/word.h"

namespace molvane::detail {

using Int128 = __int128;
using UInt128 = unsigned __int128;

inline constexpr Int128 kInt128Max = static_cast<Int128>(~UInt128{0} >> 1);
inline constexpr Int128 kInt128Min = -kInt128Max - 1;

class Wide {
 public:
  Wide() = default;                                // left undefined, like a plain integer
  constexpr Wide(Int128 value) : value_(value) {}  // NOLINT: implicit on purpose
  constexpr Int128 Value() const { return value_; }

  friend Wide operator-(Wide a, Wide b) {
    Int128 r;
    if (__builtin_sub_overflow(a.value_, b.value_, &r)) throw WordOverflow{};
    return r;
  }
  friend Wide operator*(Wide a, Wide b) {
    Int128 r;
    if (__builtin_mul_overflow(a.value_, b.value_, &r)) throw WordOverflow{};
    return r;
  }
  // Truncated; a zero divisor throws as well.
  friend Wide operator/(Wide a, Wide b) {
    if (b.value_ == 0 || (b.value_ == -1 && a.value_ == kInt128Min)) throw WordOverflow{};
    return a.value_ / b.value_;
  }
  Wide operator-() const {
    if (value_ == kInt128Min) throw WordOverflow{};
    return -value_;
  }
  Wide& operator/=(Wide b) { return *this = *this / b; }
  friend bool operator==(Wide a, Wide b) = default;
  friend auto operator<=>(Wide a, Wide b) = default;

 private:
  Int128 value_;
};

inline bool IsZero(Wide x) {
  return x.Value() == 0;
}
inline bool IsNegative(Wide x) {
  return x.Value() < 0;
}
inline bool IsOne(Wide x) {
  return x.Value() == 1;
}
inline void Negate(Wide& x) {
  x = -x;
}
inline Wide Abs(Wide x) {
  return IsNegative(x) ? -x : x;
}

inline UInt128 Magnitude(Int128 v) {
  return v < 0 ? UInt128{0} - static_cast<UInt128>(v) : static_cast<UInt128>(v);
}

// Trailing zero bits of a non-zero value.
inline int TrailingZeros(UInt128 v) {
  const auto low = static_cast<std::uint64_t>(v);
  return low != 0 ? __builtin_ctzll(low)
                  : 64 + __builtin_ctzll(static_cast<std::uint64_t>(v >> 64));
}

// Greatest common divisor of the magnitudes, both non-zero; 2^127 throws.
inline Wide Gcd(Wide a, Wide b) {
  UInt128 u = Magnitude(a.Value()), v = Magnitude(b.Value());
  const int shift = TrailingZeros(u | v);
  u >>= TrailingZeros(u);
  do {
    v >>= TrailingZeros(v);
    if (u > v) std::swap(u, v);
    v -= u;
  } while (v != 0);
  u <<= shift;
  if (u > static_cast<UInt128>(kInt128Max)) throw WordOverflow{};
  return static_cast<Int128>(u);
}

// A 256-bit two's-complement integer: High holds the upper 128 bits.
struct Int256 {
  UInt128 Low = 0;
  UInt128 High = 0;
  friend bool operator==(const Int256&, const Int256&) = default;
};

inline bool IsNegative(const Int256& x) {
  return static_cast<Int128>(x.High) < 0;
}

inline Int256 Negated(const Int256& x) {
  const UInt128 low = ~x.Low + 1;
  return {low, ~x.High + (low == 0 ? 1 : 0)};
}

// The exact product: the unsigned product of the two's-complement patterns,
// less b · 2^128 when a is negative and a · 2^128 when b is (no branch on
// the signs, which the engine's data would make hard to predict).
inline Int256 MultiplyWide(Int128 a, Int128 b) {
  constexpr UInt128 kLowHalf = ~std::uint64_t{0};
  const auto x = static_cast<UInt128>(a), y = static_cast<UInt128>(b);
  const UInt128 x0 = x & kLowHalf, x1 = x >> 64, y0 = y & kLowHalf, y1 = y >> 64;
  const UInt128 p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
  const UInt128 middle = (p00 >> 64) + (p01 & kLowHalf) + (p10 & kLowHalf);
  const UInt128 signA = static_cast<UInt128>(a >> 127), signB = static_cast<UInt128>(b >> 127);
  return {(p00 & kLowHalf) | (middle << 64),
          p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64) - (y & signA) - (x & signB)};
}

inline Int256 operator+(const Int256& a, const Int256& b) {
  const UInt128 low = a.Low + b.Low;
  const Int256 sum{low, a.High + b.High + (low < a.Low ? 1 : 0)};
  if (IsNegative(a) == IsNegative(b) && IsNegative(sum) != IsNegative(a)) throw WordOverflow{};
  return sum;
}

inline Int256 operator-(const Int256& a, const Int256& b) {
  const Int256 difference{a.Low - b.Low, a.High - b.High - (a.Low < b.Low ? 1 : 0)};
  if (IsNegative(a) != IsNegative(b) && IsNegative(difference) != IsNegative(a))
    throw WordOverflow{};
  return difference;
}

// Arithmetic shift right by 0..127 bits.
inline Int256 ShiftRight(const Int256& x, int bits) {
  if (bits == 0) return x;
  return {(x.Low >> bits) | (x.High << (128 - bits)),
          static_cast<UInt128>(static_cast<Int128>(x.High) >> bits)};
}

}  // namespace molvane::detail
