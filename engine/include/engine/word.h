#pragma once

// Checked integers: every operation checks for overflow and throws
// WidthOverflow instead of wrapping, so wherever nothing throws a computation
// gives exactly the value the same computation on Integers does. Word is the
// 64-bit one, the engine's common width; double_word.h adds the 128-bit
// DoubleWord.

#include <cstdint>
#include <utility>

namespace molvane::detail {

// A value does not fit the width of the run (Words or DoubleWords); the run
// is repeated on a wider one.
struct WidthOverflow {};

using Int128 = __int128;
using UInt128 = unsigned __int128;

template <class Signed, class Unsigned>
class Checked {
 public:
  static constexpr Signed kMax = static_cast<Signed>(~Unsigned{0} >> 1);
  static constexpr Signed kMin = -kMax - 1;

  Checked() = default;                                // left undefined, like a plain integer
  constexpr Checked(Signed value) : value_(value) {}  // NOLINT: implicit on purpose
  constexpr Signed Value() const { return value_; }

  friend Checked operator-(Checked a, Checked b) {
    Signed r;
    if (__builtin_sub_overflow(a.value_, b.value_, &r)) throw WidthOverflow{};
    return r;
  }
  friend Checked operator*(Checked a, Checked b) {
    Signed r;
    if (__builtin_mul_overflow(a.value_, b.value_, &r)) throw WidthOverflow{};
    return r;
  }
  // Truncated; a zero divisor throws as well.
  friend Checked operator/(Checked a, Checked b) {
    if (b.value_ == 0 || (b.value_ == -1 && a.value_ == kMin)) throw WidthOverflow{};
    return a.value_ / b.value_;
  }
  Checked operator-() const {
    if (value_ == kMin) throw WidthOverflow{};
    return -value_;
  }
  Checked& operator/=(Checked b) { return *this = *this / b; }
  friend bool operator==(Checked a, Checked b) = default;
  friend auto operator<=>(Checked a, Checked b) = default;

 private:
  Signed value_;
};

using Word = Checked<std::int64_t, std::uint64_t>;

// Trailing zero bits of a non-zero value.
inline int TrailingZeros(std::uint64_t v) {
  return __builtin_ctzll(v);
}
inline int TrailingZeros(UInt128 v) {
  const auto low = static_cast<std::uint64_t>(v);
  return low != 0 ? __builtin_ctzll(low)
                  : 64 + __builtin_ctzll(static_cast<std::uint64_t>(v >> 64));
}

// The integer vocabulary the engine's templates use, for checked integers;
// integer.h has the same names for Integer.
template <class S, class U>
bool IsZero(Checked<S, U> x) {
  return x.Value() == 0;
}
template <class S, class U>
bool IsNegative(Checked<S, U> x) {
  return x.Value() < 0;
}
template <class S, class U>
bool IsOne(Checked<S, U> x) {
  return x.Value() == 1;
}
template <class S, class U>
void Negate(Checked<S, U>& x) {
  x = -x;
}
template <class S, class U>
Checked<S, U> Abs(Checked<S, U> x) {
  return IsNegative(x) ? -x : x;
}

// Greatest common divisor of the magnitudes, both non-zero; a result of
// 2^(bits − 1) does not fit and throws.
template <class S, class U>
Checked<S, U> Gcd(Checked<S, U> a, Checked<S, U> b) {
  auto magnitude = [](S v) { return v < 0 ? U{0} - static_cast<U>(v) : static_cast<U>(v); };
  U u = magnitude(a.Value()), v = magnitude(b.Value());
  // Binary Euclid.
  const int shift = TrailingZeros(u | v);
  u >>= TrailingZeros(u);
  do {
    v >>= TrailingZeros(v);
    if (u > v) std::swap(u, v);
    v -= u;
  } while (v != 0);
  u <<= shift;
  if (u > static_cast<U>(Checked<S, U>::kMax)) throw WidthOverflow{};
  return static_cast<S>(u);
}

}  // namespace molvane::detail
