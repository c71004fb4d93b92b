// The checked integers at their edges: every result that does not fit is
// caught (WidthOverflow), never wrapped, and everything that fits is exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/double_word.h"
#include "engine/product_sums.h"
#include "engine/word.h"

namespace molvane::detail {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct Edge {
  const char* name;
  std::function<std::int64_t()> operation;
};

TEST(Word, EveryOverflowIsCaught) {
  const Edge edges[] = {
      {"INT64_MIN / -1", [] { return (Word(kMin) / Word(-1)).Value(); }},
      {"x / 0", [] { return (Word(5) / Word(0)).Value(); }},
      {"-INT64_MIN", [] { return (-Word(kMin)).Value(); }},
      {"|INT64_MIN|", [] { return Abs(Word(kMin)).Value(); }},
      {"gcd of 2^63", [] { return Gcd(Word(kMin), Word(kMin)).Value(); }},
      {"INT64_MAX × 2", [] { return (Word(kMax) * Word(2)).Value(); }},
      {"INT64_MIN × -1", [] { return (Word(kMin) * Word(-1)).Value(); }},
      {"2^32 × 2^32", [] { return (Word(INT64_C(1) << 32) * Word(INT64_C(1) << 32)).Value(); }},
      {"INT64_MIN - 1", [] { return (Word(kMin) - Word(1)).Value(); }},
      {"INT64_MAX - -1 (a sum)", [] { return (Word(kMax) - Word(-1)).Value(); }},
      {"0 - INT64_MIN", [] { return (Word(0) - Word(kMin)).Value(); }},
  };
  for (const Edge& edge : edges) EXPECT_THROW(edge.operation(), WidthOverflow) << edge.name;
}

TEST(Word, ExactUpToTheEdges) {
  EXPECT_EQ((Word(-(INT64_C(1) << 32)) * Word(INT64_C(1) << 31)).Value(), kMin);
  EXPECT_EQ((Word(-1) - Word(kMax)).Value(), kMin);
  EXPECT_EQ((Word(kMin) / Word(1)).Value(), kMin);
  EXPECT_EQ((-Word(kMax)).Value(), -kMax);
  EXPECT_EQ(Gcd(Word(kMin), Word(INT64_C(1) << 62)).Value(), INT64_C(1) << 62);
  EXPECT_EQ(Gcd(Word(-12), Word(18)).Value(), 6);
  EXPECT_EQ(Gcd(Word(kMax), Word(kMax)).Value(), kMax);
}

TEST(DoubleWord, EveryOverflowIsCaught) {
  const Int128 one = 1;
  const std::function<Int128()> edges[] = {
      [] { return (DoubleWord(kInt128Min) / DoubleWord(-1)).Value(); },
      [] { return (-DoubleWord(kInt128Min)).Value(); },
      [] { return Gcd(DoubleWord(kInt128Min), DoubleWord(kInt128Min)).Value(); },
      [] { return (DoubleWord(kInt128Max) * DoubleWord(2)).Value(); },
      [=] { return (DoubleWord(one << 64) * DoubleWord(one << 64)).Value(); },
      [] { return (DoubleWord(kInt128Min) - DoubleWord(1)).Value(); },
      [] { return (DoubleWord(kInt128Max) - DoubleWord(-1)).Value(); },
  };
  for (std::size_t i = 0; i < std::size(edges); ++i) EXPECT_THROW(edges[i](), WidthOverflow) << i;
  EXPECT_EQ(Gcd(DoubleWord(kInt128Min), DoubleWord(one << 100)).Value(), one << 100);
}

TEST(Int256, ExactProductsAndCaughtSums) {
  const Int256 square = FullProduct(kInt128Min, kInt128Min);  // 2^254
  EXPECT_EQ(square, (Int256{0, UInt128{1} << 126}));
  EXPECT_EQ(FullProduct(kInt128Max, -1), Negated(FullProduct(kInt128Max, 1)));
  EXPECT_EQ(FullProduct(-3, 5) + FullProduct(3, 5), Int256{});
  EXPECT_EQ(ShiftRight(FullProduct(-8, 1), 2), FullProduct(-2, 1));
  EXPECT_THROW(square + square, WidthOverflow);  // 2^255
  EXPECT_THROW(Negated(square) - square - square, WidthOverflow);
}

// Exact quotients of sums of products on each width: exact when the quotient
// fits, caught when it does not, also where the products alone pass the width.
template <class Int>
Int Quotient(Int p, Int x, Int l, Int y, Int d) {
  ProductSum<Int> sum;
  sum.Set(p, x);
  sum.Subtract(l, y);
  Int out = 0;
  sum.Quotient(out, ProductSum<Int>::Prepare(d));
  return out;
}

TEST(ProductSum, ExactQuotientOrCaughtOverflow) {
  // (MAX² − MAX·(MAX − 1)) / MAX
  EXPECT_EQ(Quotient<Word>(kMax, kMax, kMax, kMax - 1, kMax).Value(), 1);
  EXPECT_EQ(Quotient<Word>(-4, 6, 3, 2, -6).Value(), 5);  // (−24 − 6) / −6
  EXPECT_EQ(Quotient<Word>(kMin, 2, 0, 0, 4).Value(), kMin / 2);
  EXPECT_THROW(Quotient<Word>(4, kMax, 0, 0, 2), WidthOverflow);
  EXPECT_THROW(Quotient<Word>(1, kMin, 0, 0, -1), WidthOverflow);
  EXPECT_THROW(Quotient<Word>(1, 7, 0, 0, 2), WidthOverflow);  // not exact

  EXPECT_EQ(
      Quotient<DoubleWord>(kInt128Max, kInt128Max, kInt128Max, kInt128Max - 1, kInt128Max).Value(),
      1);
  EXPECT_EQ(Quotient<DoubleWord>(12, kInt128Min, 0, 0, kInt128Min).Value(), 12);
  EXPECT_EQ(Quotient<DoubleWord>(-4, 6, 3, 2, -6).Value(), 5);
  EXPECT_THROW(Quotient<DoubleWord>(4, kInt128Max, 0, 0, 2), WidthOverflow);
  EXPECT_THROW(Quotient<DoubleWord>(1, kInt128Min, 0, 0, -1), WidthOverflow);

  ProductSum<Word> sum;
  sum.Set(kMin, kMin);  // 2^126
  EXPECT_THROW(sum.Add(kMin, kMin), WidthOverflow);
  sum.Set(kMin, kMax);
  sum.Subtract(kMin, kMin);  // −2^127 + 2^63
  EXPECT_THROW(sum.Subtract(kMin, kMin), WidthOverflow);
  ProductSum<DoubleWord> doubleWords;
  doubleWords.Set(kInt128Min, kInt128Min);  // 2^254
  EXPECT_THROW(doubleWords.Add(kInt128Min, kInt128Min), WidthOverflow);
}

}  // namespace
}  // namespace molvane::detail
