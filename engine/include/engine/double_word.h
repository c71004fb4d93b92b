#pragma once

// DoubleWord: the engine's middle width, a checked 128-bit integer (word.h),
// and Int256, which holds the exact product of two DoubleWords (and sums of
// such products), so that a fraction-free step can multiply before it divides.

#include <cstdint>

#include "engine/word.h"

namespace molvane::detail {

using DoubleWord = Checked<Int128, UInt128>;

inline constexpr Int128 kInt128Max = DoubleWord::kMax;
inline constexpr Int128 kInt128Min = DoubleWord::kMin;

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
inline Int256 FullProduct(Int128 a, Int128 b) {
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
  if (IsNegative(a) == IsNegative(b) && IsNegative(sum) != IsNegative(a)) throw WidthOverflow{};
  return sum;
}

inline Int256 operator-(const Int256& a, const Int256& b) {
  const Int256 difference{a.Low - b.Low, a.High - b.High - (a.Low < b.Low ? 1 : 0)};
  if (IsNegative(a) != IsNegative(b) && IsNegative(difference) != IsNegative(a))
    throw WidthOverflow{};
  return difference;
}

// Arithmetic shift right by 0..127 bits.
inline Int256 ShiftRight(const Int256& x, int bits) {
  if (bits == 0) return x;
  return {(x.Low >> bits) | (x.High << (128 - bits)),
          static_cast<UInt128>(static_cast<Int128>(x.High) >> bits)};
}

}  // namespace molvane::detail
