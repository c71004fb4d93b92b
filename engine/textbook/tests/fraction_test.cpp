// The textbook's fraction operations: the in-place forms the steps use and
// the functions of values, also past 64 bits.
#include "textbook/fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fraction_ops.h"

namespace molvane::textbook {
namespace {

Fraction Make(std::int64_t numerator, std::int64_t denominator) {
  return Fraction{Integer(numerator), Integer(denominator)};
}
std::string Text(const Fraction& f) {
  return f.Numerator.str() + "/" + f.Denominator.str();
}

TEST(FractionOperations, LeastCommonMultipleMatchesTheSearchOfMultiples) {
  struct Case {
    std::int64_t a, b, expected;
  };
  const Case cases[] = {
      {4, 6, 12}, {6, 4, 12}, {5, 1, 5}, {1, 5, 5},    {1, 1, 1}, {0, 1, 1}, {1, 0, 1},
      {0, 0, 0},  {0, 5, 0},  {7, 0, 0}, {12, 18, 36}, {7, 7, 7}, {9, 3, 9}, {-1, 4, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lcm(Integer(c.a), Integer(c.b)).str(), std::to_string(c.expected))
        << c.a << ", " << c.b;
}

TEST(FractionOperations, ReduceGivesLowestTermsAndThePositiveDenominator) {
  struct Case {
    std::int64_t n, d;
    const char* expected;
  };
  const Case cases[] = {
      {6, 4, "3/2"},  {-6, 4, "-3/2"}, {6, -4, "-3/2"}, {7, 7, "1/1"},   {0, 6, "0/6"},
      {0, -6, "0/6"}, {5, 0, "5/0"},   {1, 1, "1/1"},   {-6, -4, "3/2"}, {12, 1, "12/1"},
  };
  for (const Case& c : cases) {
    auto f = Make(c.n, c.d);
    ReduceInPlace(f);
    EXPECT_EQ(Text(f), c.expected) << c.n << "/" << c.d;
  }
}

TEST(FractionOperations, ProductsAndQuotientsAreSignNormalisedButNotReduced) {
  struct Case {
    const char* name;
    bool divide;
    std::int64_t xn, xd, yn, yd;
    const char* expected;
  };
  const Case cases[] = {
      {"2/3 divides 4/5", true, 2, 3, 4, 5, "12/10"},
      {"-1/2 times 3/-4", false, -1, 2, 3, -4, "3/8"},
      {"2/4 times 2/1", false, 2, 4, 2, 1, "4/4"},
      {"-2/3 divides 1/3", true, -2, 3, 1, 3, "-3/6"},
  };
  for (const Case& c : cases) {
    Fraction out;
    const auto x = Make(c.xn, c.xd), y = Make(c.yn, c.yd);
    if (c.divide) {
      DivideInto(out, x, y);
    } else {
      MultiplyInto(out, x, y);
    }
    EXPECT_EQ(Text(out), c.expected) << c.name;
  }
}

TEST(FractionOperations, SubtractGivesTheReducedDifferenceWithZeroAsZeroOverOne) {
  struct Case {
    std::int64_t yn, yd, tn, td;
    const char* expected;
  };
  const Case cases[] = {
      {1, 2, 1, 3, "1/6"}, {1, 2, 1, 2, "0/1"}, {3, 1, 1, 2, "5/2"},  {1, 4, 1, 1, "-3/4"},
      {5, 1, 2, 1, "3/1"}, {0, 6, 0, 4, "0/1"}, {3, 4, 1, 12, "2/3"}, {-1, 6, 1, 10, "-4/15"},
  };
  for (const Case& c : cases) {
    auto y = Make(c.yn, c.yd);
    SubtractInPlace(y, Make(c.tn, c.td));
    EXPECT_EQ(Text(y), c.expected) << c.yn << "/" << c.yd << " - " << c.tn << "/" << c.td;
  }
}

// Never made by the steps: the call must not trap, whatever value it gives.
TEST(FractionOperations, OperandsOverZeroDoNotTrap) {
  auto y = Make(1, 0);
  auto z = Make(1, 3);
  SubtractInPlace(y, Make(1, 3));
  SubtractInPlace(z, Make(2, 0));
  EXPECT_EQ(Quotient(Integer(5), Integer(0)), 0);
}

Integer Big(const char* digits) {
  return Integer(digits);
}

TEST(FractionFunctions, ExactPastSixtyFourBits) {
  EXPECT_EQ(LeastCommonMultiple(Big("340282366920938463463374607431768211456"),
                                Big("18446744073709551616")),
            Big("340282366920938463463374607431768211456"));
  EXPECT_EQ(LeastCommonMultiple(Big("18446744073709551617"), Big("18446744073709551615")),
            Big("340282366920938463463374607431768211455"));
  EXPECT_EQ(Text(ReduceFraction(Big("36893488147419103232"), Big("-55340232221128654848"))),
            "-2/3");
  EXPECT_EQ(Text(SubtractFractions({Big("18446744073709551617"), 1}, {1, 1})),
            "18446744073709551616/1");
  EXPECT_EQ(Text(MultiplyFractions({Big("18446744073709551616"), 3}, {-1, 2})),
            "-18446744073709551616/6");
  EXPECT_EQ(Text(DivideFractions({2, 3}, {Big("18446744073709551616"), 1})),
            "55340232221128654848/2");
}

}  // namespace
}  // namespace molvane::textbook
