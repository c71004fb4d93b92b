#pragma once

// Word: a 64-bit integer whose every operation checks for overflow and throws
// WordOverflow instead of wrapping. Wherever no operation throws, a Word
// computation gives exactly the value the same computation on Integers does.

#include <cstdint>
#include <limits>
#include <utility>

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
  // Truncated; a zero divisor throws as well.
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

// The integer vocabulary the engine's templates use, for Words; the same
// names are overloaded for Integer (fraction_ops.h) and Wide (wide.h).
inline bool IsZero(Word x) {
  return x.Value() == 0;
}
inline bool IsNegative(Word x) {
  return x.Value() < 0;
}
inline bool IsOne(Word x) {
  return x.Value() == 1;
}
inline void Negate(Word& x) {
  x = -x;
}
inline Word Abs(Word x) {
  return IsNegative(x) ? -x : x;
}

// Greatest common divisor of the magnitudes, both non-zero; a result of 2^63
// does not fit and throws.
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

}  // namespace molvane::detail
