#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

namespace molvane {

// Binary floating point with a 40-bit significand: the format every atomic
// weight, element mass and molecular weight is held in. A value is exactly
// significand × 2^exponent; every sum and product is formed exactly and then
// rounded to 40 bits, to nearest, halves away from zero. The last bits show
// in the analysis grid (O2 is held as 31.997999999992317 and shows 31.9979),
// which is why this is not a double.
class TWeight {
 public:
  static constexpr int kBits = 40;

  constexpr TWeight() = default;

  // The representable value nearest to a decimal such as "1.0094" or "260".
  static TWeight FromDecimal(std::string_view text);
  static TWeight FromInteger(std::int64_t value);

  // Two positive weights whose exact sum one word holds, as the element
  // masses of a species are summed, are added here; the rest by Sum.
  friend TWeight operator+(TWeight a, TWeight b) {
    if (a.significand_ > 0 && b.significand_ > 0) {
      if (a.exponent_ < b.exponent_) std::swap(a, b);
      const int gap = a.exponent_ - b.exponent_;
      if (gap <= kOneWordGap) {
        return RoundedWord((static_cast<std::uint64_t>(a.significand_) << gap) +
                               static_cast<std::uint64_t>(b.significand_),
                           b.exponent_);
      }
    }
    return Sum(a, b);
  }
  friend TWeight operator-(TWeight a, TWeight b);
  friend TWeight operator*(TWeight a, TWeight b);
  friend bool operator==(TWeight a, TWeight b) = default;
  // The weight times a count, rounded once: the same as
  // *this * FromInteger(count), without building the count's weight. A
  // positive weight times a positive count within one word, as an element's
  // mass is formed, is taken here; the rest by TimesAnyCount.
  TWeight Times(std::int64_t count) const {
    if (significand_ > 0 && count > 0 && count < kOneWordCount) {
      return RoundedWord(
          static_cast<std::uint64_t>(significand_) * static_cast<std::uint64_t>(count), exponent_);
    }
    return TimesAnyCount(count);
  }

  // The weight nearest to magnitude × 2^exponent, halves up, for an unsigned
  // magnitude of length bits, at least kBits: the one rounding every sum and
  // product goes through.
  template <typename Magnitude>
  static constexpr TWeight Rounded(Magnitude magnitude, int exponent, int length) {
    const int drop = length - kBits;
    Magnitude kept = magnitude >> drop;
    if (drop > 0 && ((magnitude >> (drop - 1)) & 1) != 0) ++kept;
    if ((kept >> kBits) != 0) {  // rounded up to 2^kBits
      kept >>= 1;
      ++exponent;
    }
    TWeight weight;
    weight.significand_ = static_cast<std::int64_t>(kept);
    weight.exponent_ = exponent + drop;
    return weight;
  }

  // Integer part, truncated toward zero.
  std::int64_t Truncate() const;
  // Exact: 40 significant bits fit in a double.
  double ToDouble() const;
  bool IsZero() const { return significand_ == 0; }
  bool IsNegative() const { return significand_ < 0; }

  // 0, or a magnitude in [2^39, 2^40).
  std::int64_t Significand() const { return significand_; }
  int Exponent() const { return exponent_; }

 private:
  // Up to this exponent gap the exact sum of two weights stays below 2^64.
  static constexpr int kOneWordGap = 63 - kBits;
  // Below this count the exact product with a weight stays below 2^63.
  static constexpr std::int64_t kOneWordCount = std::int64_t{1} << (63 - kBits);

  // A magnitude of at least kBits bits, held in one word.
  static constexpr TWeight RoundedWord(std::uint64_t magnitude, int exponent) {
    return Rounded(magnitude, exponent, 64 - std::countl_zero(magnitude));
  }
  static TWeight Sum(TWeight a, TWeight b);
  TWeight TimesAnyCount(std::int64_t count) const;

  std::int64_t significand_ = 0;
  int exponent_ = 0;
};

}  // namespace molvane
