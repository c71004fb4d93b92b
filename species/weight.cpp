#include "species/weight.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace molvane {

namespace {

using Wide = unsigned __int128;

constexpr int kBits = TWeight::kBits;
constexpr Wide kTop = Wide{1} << kBits;  // one past the largest significand

// A value before it is stored: its signed significand and exponent.
struct TParts {
  std::int64_t Significand = 0;
  int Exponent = 0;
};

int BitLength(std::uint64_t value) {
  return 64 - std::countl_zero(value);
}

int BitLength(Wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return BitLength(static_cast<std::uint64_t>(value));
}

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                   : static_cast<std::uint64_t>(value);
}

template <typename Magnitude>
TParts Signed(bool negative, Magnitude magnitude, int exponent) {
  const auto significand = static_cast<std::int64_t>(magnitude);
  return {negative ? -significand : significand, exponent};
}

// magnitude × 2^exponent rounded to kBits significant bits, to nearest with
// halves away from zero (rounding the magnitude half up does exactly that).
// On 64-bit words when the magnitude fits them, with the same result.
template <typename Magnitude>
TParts RoundMagnitude(bool negative, Magnitude magnitude, int exponent) {
  if (magnitude == 0) return {};
  const int length = BitLength(magnitude);
  if (length < kBits)
    return Signed(negative, magnitude << (kBits - length), exponent - (kBits - length));
  const TWeight rounded = TWeight::Rounded(magnitude, exponent, length);
  return Signed(negative, rounded.Significand(), rounded.Exponent());
}

TParts Round(bool negative, Wide magnitude, int exponent) {
  if ((magnitude >> 64) == 0) {
    return RoundMagnitude(negative, static_cast<std::uint64_t>(magnitude), exponent);
  }
  return RoundMagnitude(negative, magnitude, exponent);
}

// numerator / denominator rounded to kBits bits; both below 2^64, the
// denominator not zero.
TParts RoundQuotient(bool negative, std::uint64_t numerator, std::uint64_t denominator) {
  if (numerator == 0) return {};
  // Chosen so that the quotient lies in [2^(kBits-1), 2^(kBits+1)).
  int exponent = BitLength(numerator) - BitLength(denominator) - kBits;
  Wide num = numerator;
  Wide den = denominator;
  if (exponent < 0) {
    num <<= -exponent;
  } else {
    den <<= exponent;
  }
  Wide quotient = num / den;
  const Wide remainder = num % den;
  if (quotient >= kTop) {
    // One bit too many: it is the rounding bit, and the remainder lies below
    // it, so it alone decides.
    const bool up = (quotient & 1) != 0;
    quotient = (quotient >> 1) + (up ? 1 : 0);
    ++exponent;
  } else if (2 * remainder >= den) {
    ++quotient;
  }
  if (quotient == kTop) {
    quotient >>= 1;
    ++exponent;
  }
  return Signed(negative, quotient, exponent);
}

}  // namespace

TWeight TWeight::FromDecimal(std::string_view text) {
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint64_t digits = 0;
  std::uint64_t scale = 1;
  int count = 0;
  bool point = false;
  constexpr int kMaxDigits = 19;  // 10^19 still fits 64 bits
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') throw std::invalid_argument("not a decimal number");
    if (++count > kMaxDigits) throw std::invalid_argument("too many digits for a weight");
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (point) scale *= 10;
  }
  if (count == 0) throw std::invalid_argument("not a decimal number");
  const TParts parts = RoundQuotient(negative, digits, scale);
  TWeight weight;
  weight.significand_ = parts.Significand;
  weight.exponent_ = parts.Exponent;
  return weight;
}

TWeight TWeight::FromInteger(std::int64_t value) {
  const TParts parts = Round(value < 0, Magnitude(value), 0);
  TWeight weight;
  weight.significand_ = parts.Significand;
  weight.exponent_ = parts.Exponent;
  return weight;
}

namespace {

// The sum of a and b, a with the larger exponent, b's exponent given: on a
// word type that holds a's magnitude shifted by the gap plus b's.
template <typename Word>
TParts AddShifted(std::int64_t a, std::int64_t b, int gap, int exponent) {
  const Word larger = Word{Magnitude(a)} << gap;
  const Word smaller = Magnitude(b);
  const bool aNegative = a < 0;
  const bool bNegative = b < 0;
  if (aNegative == bNegative) return RoundMagnitude(aNegative, larger + smaller, exponent);
  if (larger >= smaller) return RoundMagnitude(aNegative, larger - smaller, exponent);
  return RoundMagnitude(bNegative, smaller - larger, exponent);
}

}  // namespace

TWeight TWeight::Sum(TWeight a, TWeight b) {
  if (a.significand_ == 0) return b;
  if (b.significand_ == 0) return a;
  // Normalised significands: the larger exponent holds the larger magnitude.
  if (a.exponent_ < b.exponent_) std::swap(a, b);
  const int gap = a.exponent_ - b.exponent_;
  // Past this gap b is far below half a unit of a's last place, also when a
  // is a power of two and b is subtracted.
  if (gap > 64) return a;
  const TParts parts =
      gap <= kOneWordGap
          ? AddShifted<std::uint64_t>(a.significand_, b.significand_, gap, b.exponent_)
          : AddShifted<Wide>(a.significand_, b.significand_, gap, b.exponent_);
  TWeight sum;
  sum.significand_ = parts.Significand;
  sum.exponent_ = parts.Exponent;
  return sum;
}

TWeight operator-(TWeight a, TWeight b) {
  b.significand_ = -b.significand_;
  if (b.significand_ == 0) b.exponent_ = 0;
  return a + b;
}

TWeight operator*(TWeight a, TWeight b) {
  std::uint64_t x = Magnitude(a.significand_);
  std::uint64_t y = Magnitude(b.significand_);
  int exponent = a.exponent_ + b.exponent_;
  // Without their trailing zeros (an integer's significand has many) the
  // factors give the same product, often within one word.
  if (x != 0 && y != 0) {
    const int xZeros = std::countr_zero(x);
    const int yZeros = std::countr_zero(y);
    x >>= xZeros;
    y >>= yZeros;
    exponent += xZeros + yZeros;
  }
  const Wide product = Wide{x} * y;
  const TParts parts = Round((a.significand_ < 0) != (b.significand_ < 0), product, exponent);
  TWeight result;
  result.significand_ = parts.Significand;
  result.exponent_ = parts.Exponent;
  return result;
}

TWeight TWeight::TimesAnyCount(std::int64_t count) const {
  const std::uint64_t magnitude = Magnitude(count);
  if (magnitude >= static_cast<std::uint64_t>(kOneWordCount)) return *this * FromInteger(count);
  const TParts parts = RoundMagnitude((significand_ < 0) != (count < 0),
                                      Magnitude(significand_) * magnitude, exponent_);
  TWeight result;
  result.significand_ = parts.Significand;
  result.exponent_ = parts.Exponent;
  return result;
}

std::int64_t TWeight::Truncate() const {
  if (significand_ == 0) return 0;
  const std::uint64_t magnitude = Magnitude(significand_);
  std::uint64_t whole = 0;
  if (exponent_ >= 0) {
    // Saturates where the value no longer fits 63 bits.
    whole = exponent_ > 63 - kBits ? std::uint64_t{std::numeric_limits<std::int64_t>::max()}
                                   : magnitude << exponent_;
  } else if (exponent_ > -64) {
    whole = magnitude >> -exponent_;
  }
  const auto value = static_cast<std::int64_t>(whole);
  return significand_ < 0 ? -value : value;
}

double TWeight::ToDouble() const {
  return std::ldexp(static_cast<double>(significand_), exponent_);
}

}  // namespace molvane
