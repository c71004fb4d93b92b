#include "engine/fraction.h"

#include <gtest/gtest.h>

#include <string>

namespace molvane {
namespace {

Integer Big(const char* digits) {
  return Integer(digits);
}

std::string Text(const Fraction& f) {
  return f.Numerator.str() + "/" + f.Denominator.str();
}

TEST(LeastCommonMultiple, MatchesTheSearchOfMultiples) {
  struct Case {
    Integer a, b, expected;
  };
  const Case cases[] = {
      {4, 6, 12},
      {6, 4, 12},
      {5, 1, 5},
      {1, 5, 5},
      {1, 1, 1},
      {0, 1, 1},
      {1, 0, 1},
      {0, 0, 0},
      {12, 18, 36},
      {7, 7, 7},
      {9, 3, 9},
      // Far beyond 64 bits, where a search of multiples would never end.
      {Big("340282366920938463463374607431768211456"), Big("18446744073709551616"),
       Big("340282366920938463463374607431768211456")},
      {Big("18446744073709551617"), Big("18446744073709551615"),
       Big("340282366920938463463374607431768211455")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LeastCommonMultiple(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(LeastCommonMultiple, ZeroWithAnythingButOneIsZeroAndNeverTraps) {
  EXPECT_EQ(LeastCommonMultiple(0, 5), 0);
  EXPECT_EQ(LeastCommonMultiple(7, 0), 0);
}

TEST(ReduceFraction, LowestTermsAndThePositiveDenominator) {
  struct Case {
    Integer n, d;
    const char* expected;
  };
  const Case cases[] = {
      {6, 4, "3/2"},
      {-6, 4, "-3/2"},
      {6, -4, "-3/2"},
      {7, 7, "1/1"},
      {0, 6, "0/6"},
      {0, -6, "0/6"},
      {5, 0, "5/0"},
      {1, 1, "1/1"},
      {-6, -4, "3/2"},
      {12, 1, "12/1"},
      {Big("36893488147419103232"), Big("-55340232221128654848"), "-2/3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(ReduceFraction(c.n, c.d)), c.expected) << c.n << "/" << c.d;
}

TEST(FractionOperations, ProductsAndQuotientsAreSignNormalisedButNotReduced) {
  struct Case {
    const char* name;
    Fraction result;
    const char* expected;
  };
  const Case cases[] = {
      {"2/3 divides 4/5", DivideFractions({2, 3}, {4, 5}), "12/10"},
      {"-1/2 times 3/-4", MultiplyFractions({-1, 2}, {3, -4}), "3/8"},
      {"2/4 times 2/1", MultiplyFractions({2, 4}, {2, 1}), "4/4"},
      {"-2/3 divides 1/3", DivideFractions({-2, 3}, {1, 3}), "-3/6"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.result), c.expected) << c.name;
}

TEST(SubtractFractions, ReducedDifferenceWithZeroAsZeroOverOne) {
  struct Case {
    Fraction y, t;
    const char* expected;
  };
  const Case cases[] = {
      {{1, 2}, {1, 3}, "1/6"},
      {{1, 2}, {1, 2}, "0/1"},
      {{3, 1}, {1, 2}, "5/2"},
      {{1, 4}, {1, 1}, "-3/4"},
      {{5, 1}, {2, 1}, "3/1"},
      {{0, 6}, {0, 4}, "0/1"},
      {{3, 4}, {1, 12}, "2/3"},
      {{-1, 6}, {1, 10}, "-4/15"},
      {{Big("18446744073709551617"), 1}, {1, 1}, "18446744073709551616/1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(SubtractFractions(c.y, c.t)), c.expected) << Text(c.y) << " - " << Text(c.t);
}

TEST(SubtractFractions, OperandsOverZeroDoNotTrap) {
  // Never made by the engine; the call must simply return.
  SubtractFractions({1, 0}, {1, 3});
  SubtractFractions({1, 3}, {2, 0});
}

}  // namespace
}  // namespace molvane
