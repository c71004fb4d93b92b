// The fraction operations on both integer types: the same tables give the
// same results on Integers and on checked Words, and the public functions
// (on Integers) hold past 64 bits.
#include "engine/fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/fraction_ops.h"

namespace molvane {
namespace {

using detail::Word;
using detail::WordFraction;
using detail::WordOverflow;

std::string Text(const Integer& x) {
  return x.str();
}
std::string Text(Word x) {
  return std::to_string(x.Value());
}

// The fraction type of each integer type.
template <class Int>
struct FractionOf {
  using Type = Fraction;
};
template <>
struct FractionOf<Word> {
  using Type = WordFraction;
};

template <class Int>
class FractionOperations : public ::testing::Test {
 protected:
  using F = typename FractionOf<Int>::Type;
  static F Make(std::int64_t numerator, std::int64_t denominator) {
    return F{Int(numerator), Int(denominator)};
  }
  static std::string Text(const F& f) {
    return molvane::Text(f.Numerator) + "/" + molvane::Text(f.Denominator);
  }
};
using IntegerTypes = ::testing::Types<Integer, Word>;
TYPED_TEST_SUITE(FractionOperations, IntegerTypes);

TYPED_TEST(FractionOperations, LeastCommonMultipleMatchesTheSearchOfMultiples) {
  struct Case {
    std::int64_t a, b, expected;
  };
  const Case cases[] = {
      {4, 6, 12}, {6, 4, 12}, {5, 1, 5}, {1, 5, 5},    {1, 1, 1}, {0, 1, 1}, {1, 0, 1},
      {0, 0, 0},  {0, 5, 0},  {7, 0, 0}, {12, 18, 36}, {7, 7, 7}, {9, 3, 9}, {-1, 4, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(detail::Lcm(TypeParam(c.a), TypeParam(c.b))), std::to_string(c.expected))
        << c.a << ", " << c.b;
}

TYPED_TEST(FractionOperations, ReduceGivesLowestTermsAndThePositiveDenominator) {
  struct Case {
    std::int64_t n, d;
    const char* expected;
  };
  const Case cases[] = {
      {6, 4, "3/2"},  {-6, 4, "-3/2"}, {6, -4, "-3/2"}, {7, 7, "1/1"},   {0, 6, "0/6"},
      {0, -6, "0/6"}, {5, 0, "5/0"},   {1, 1, "1/1"},   {-6, -4, "3/2"}, {12, 1, "12/1"},
  };
  for (const Case& c : cases) {
    auto f = this->Make(c.n, c.d);
    detail::ReduceInPlace(f);
    EXPECT_EQ(this->Text(f), c.expected) << c.n << "/" << c.d;
  }
}

TYPED_TEST(FractionOperations, ProductsAndQuotientsAreSignNormalisedButNotReduced) {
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
    typename TestFixture::F out;
    const auto x = this->Make(c.xn, c.xd), y = this->Make(c.yn, c.yd);
    if (c.divide) {
      detail::DivideInto(out, x, y);
    } else {
      detail::MultiplyInto(out, x, y);
    }
    EXPECT_EQ(this->Text(out), c.expected) << c.name;
  }
}

TYPED_TEST(FractionOperations, SubtractGivesTheReducedDifferenceWithZeroAsZeroOverOne) {
  struct Case {
    std::int64_t yn, yd, tn, td;
    const char* expected;
  };
  const Case cases[] = {
      {1, 2, 1, 3, "1/6"}, {1, 2, 1, 2, "0/1"}, {3, 1, 1, 2, "5/2"},  {1, 4, 1, 1, "-3/4"},
      {5, 1, 2, 1, "3/1"}, {0, 6, 0, 4, "0/1"}, {3, 4, 1, 12, "2/3"}, {-1, 6, 1, 10, "-4/15"},
  };
  for (const Case& c : cases) {
    auto y = this->Make(c.yn, c.yd);
    detail::SubtractInPlace(y, this->Make(c.tn, c.td));
    EXPECT_EQ(this->Text(y), c.expected) << c.yn << "/" << c.yd << " - " << c.tn << "/" << c.td;
  }
}

// Never made by the engine: the call must not trap. Integers give some
// value, Words throw like every other value they cannot give.
TYPED_TEST(FractionOperations, OperandsOverZeroDoNotTrap) {
  auto y = this->Make(1, 0);
  auto z = this->Make(1, 3);
  if constexpr (std::is_same_v<TypeParam, Word>) {
    EXPECT_THROW(detail::SubtractInPlace(y, this->Make(1, 3)), WordOverflow);
    EXPECT_THROW(detail::SubtractInPlace(z, this->Make(2, 0)), WordOverflow);
  } else {
    detail::SubtractInPlace(y, this->Make(1, 3));
    detail::SubtractInPlace(z, this->Make(2, 0));
  }
}

// Where Word values would pass 64 bits, the operation throws; the same
// operation on Integers gives the exact value.
TEST(WordFractions, ThrowWhereIntegersPassSixtyFourBits) {
  const std::int64_t big = INT64_C(3037000501);  // big × (big − 1) passes 2^63
  const WordFraction x{big, 1}, y{1, big};
  WordFraction out;
  EXPECT_THROW(detail::MultiplyInto(out, x, x), WordOverflow);
  EXPECT_THROW(detail::MultiplyInto(out, y, y), WordOverflow);
  WordFraction near{1, big};
  EXPECT_THROW(detail::SubtractInPlace(near, WordFraction{1, big - 1}), WordOverflow);
  Fraction exact{1, big};
  detail::SubtractInPlace(exact, Fraction{1, big - 1});
  EXPECT_EQ(exact.Numerator, -1);
  EXPECT_EQ(exact.Denominator, Integer(big) * (big - 1));
}

Integer Big(const char* digits) {
  return Integer(digits);
}

std::string Text(const Fraction& f) {
  return f.Numerator.str() + "/" + f.Denominator.str();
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
}  // namespace molvane
