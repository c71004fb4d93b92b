#include "species/weight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace molvane {
namespace {

constexpr std::int64_t kTwo39 = std::int64_t{1} << 39;
constexpr std::int64_t kTwo40 = std::int64_t{1} << 40;

TWeight Int(std::int64_t value) {
  return TWeight::FromInteger(value);
}
TWeight Dec(const char* text) {
  return TWeight::FromDecimal(text);
}

struct WeightCase {
  const char* name;
  TWeight value;
  double held;  // exact: 40 bits fit a double
};

// Expected values worked out apart, with exact fractions. The halfway cases
// tell "halves away from zero" from "halves to even".
const WeightCase kWeightCases[] = {
    {"tenth is the nearest value", Dec("0.1"), std::ldexp(879609302221.0, -43)},
    {"hydrogen", Dec("1.0094"), std::ldexp(554923518539.0, -39)},
    {"oxygen", Dec("15.999"), std::ldexp(1099442908299.0, -36)},
    {"cobalt", Dec("58.933"), std::ldexp(1012461230621.0, -34)},
    {"whole decimal", Dec("260"), 260.0},
    {"tiny decimal", Dec("0.0000001"), std::ldexp(922337203685.0, -63)},
    // Through a double this would round to 2^40 + 1, a halfway point, and
    // then up; the decimal itself lies below that point.
    {"decimal not rounded twice", Dec("1099511627776.999999"), std::ldexp(1.0, 40)},
    {"halfway decimal rounds away", Dec("1099511627777"), double(kTwo40 + 2)},
    {"halfway negative decimal rounds away", Dec("-1099511627777"), -double(kTwo40 + 2)},
    {"halfway integer rounds away", Int(kTwo40 + 5), double(kTwo40 + 6)},
    {"halfway sum rounds away", Int(kTwo39) + Dec("0.5"), double(kTwo39 + 1)},
    {"halfway negative sum rounds away", Int(-kTwo39) - Dec("0.5"), -double(kTwo39 + 1)},
    {"halfway difference rounds away", Int(kTwo40) - Dec("1.5"), double(kTwo40 - 1)},
    {"halfway product rounds away", Int((1 << 20) + 1) * Int((1 << 20) + 1),
     double(kTwo40 + (1 << 21) + 2)},
    {"negative product", Int(-3) * Dec("0.5"), -1.5},
    {"far smaller addend is lost", Int(std::int64_t{1} << 60) + Int(1), std::ldexp(1.0, 60)},
    {"far smaller subtrahend below a power of two", Int(kTwo39) - Dec("0.0000001"), double(kTwo39)},
    {"exact difference", Dec("31.998") - Dec("0.998"), 31.0},
    {"oxygen doubled", Int(2) * Dec("15.999"), 31.997999999992317},
    // An 80-bit product, and one that needs a word once the zeros are gone.
    {"product of two odd significands", Dec("15.999") * Dec("1.0094"),
     std::ldexp(554888835819.0, -35)},
    {"product of a count and an odd significand", Int(32767) * Dec("1.0094"),
     std::ldexp(554906583617.0, -24)},
    {"difference to zero", Dec("15.999") - Dec("15.999"), 0.0},
};

TEST(WeightTest, ArithmeticRoundsToFortyBits) {
  for (const WeightCase& c : kWeightCases) {
    EXPECT_EQ(c.value.ToDouble(), c.held) << c.name;
    if (!c.value.IsZero()) {
      const std::int64_t magnitude = std::llabs(c.value.Significand());
      EXPECT_GE(magnitude, kTwo39) << c.name;
      EXPECT_LT(magnitude, kTwo40) << c.name;
    }
  }
}

// The element masses take the one-word product; it must round exactly as the
// product with the count's weight does, on both sides of its bound.
TEST(WeightTest, TimesACountIsTheProductWithItsWeight) {
  const TWeight weights[] = {Dec("1.0094"),   Dec("15.999"),  Dec("260"),         Dec("0.0000001"),
                             Int(kTwo40 - 1), Dec("-58.933"), Int((1 << 20) + 1), TWeight()};
  const std::int64_t counts[] = {0,
                                 1,
                                 2,
                                 3,
                                 7,
                                 1000,
                                 32767,
                                 -5,
                                 (1 << 20) + 1,
                                 (1 << 23) - 1,
                                 1 << 23,
                                 kTwo40 + 5,
                                 -(kTwo40 + 3)};
  for (const TWeight& weight : weights) {
    for (const std::int64_t count : counts) {
      EXPECT_EQ(weight.Times(count), weight * Int(count)) << weight.ToDouble() << " x " << count;
    }
  }
}

TEST(WeightTest, ZeroHasOneForm) {
  EXPECT_EQ(Int(0), TWeight());
  EXPECT_EQ(Dec("0.000"), TWeight());
  EXPECT_EQ(Dec("7.25") - Dec("7.25"), TWeight());
  EXPECT_EQ(TWeight() * Dec("3.5"), TWeight());
  EXPECT_TRUE((Int(5) - Int(5)).IsZero());
}

TEST(WeightTest, TruncatesTowardZero) {
  const struct {
    TWeight value;
    std::int64_t whole;
  } cases[] = {
      {Dec("31.998"), 31}, {Dec("-2.5"), -2},
      {Dec("0.75"), 0},    {Int(0), 0},
      {Int(32768), 32768}, {Int(std::int64_t{1} << 50), std::int64_t{1} << 50},
      {Dec("260"), 260},   {Dec("1099511627776.999999"), kTwo40},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Truncate(), c.whole) << c.value.ToDouble();
}

TEST(WeightTest, RejectsTextThatIsNotADecimal) {
  for (const char* text : {"", ".", "1.2.3", "12a", "1e5", "12345678901234567890"}) {
    EXPECT_THROW(TWeight::FromDecimal(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace molvane
