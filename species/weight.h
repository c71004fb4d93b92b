#pragma once

#include <cstdint>
#include <string_view>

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

  friend TWeight operator+(TWeight a, TWeight b);
  friend TWeight operator-(TWeight a, TWeight b);
  friend TWeight operator*(TWeight a, TWeight b);
  friend bool operator==(TWeight a, TWeight b) = default;
  // The weight times a count, rounded once: the same as
  // *this * FromInteger(count), without building the count's weight.
  TWeight Times(std::int64_t count) const;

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
  std::int64_t significand_ = 0;
  int exponent_ = 0;
};

}  // namespace molvane
