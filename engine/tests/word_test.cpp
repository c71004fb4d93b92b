// The checked integers at their edges: every result that does not fit is
// caught (WordOverflow), never wrapped, and everything that fits is exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/exact_quotient.h"
#include "engine/wide.h"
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
  for (const Edge& edge : edges) EXPECT_THROW(edge.operation(), WordOverflow) << edge.name;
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

TEST(Wide, EveryOverflowIsCaught) {
  const Int128 one = 1;
  const std::function<Int128()> edges[] = {
      [] { return (Wide(kInt128Min) / Wide(-1)).Value(); },
      [] { return (-Wide(kInt128Min)).Value(); },
      [] { return Gcd(Wide(kInt128Min), Wide(kInt128Min)).Value(); },
      [] { return (Wide(kInt128Max) * Wide(2)).Value(); },
      [=] { return (Wide(one << 64) * Wide(one << 64)).Value(); },
      [] { return (Wide(kInt128Min) - Wide(1)).Value(); },
      [] { return (Wide(kInt128Max) - Wide(-1)).Value(); },
  };
  for (std::size_t i = 0; i < std::size(edges); ++i) EXPECT_THROW(edges[i](), WordOverflow) << i;
  EXPECT_EQ(Gcd(Wide(kInt128Min), Wide(one << 100)).Value(), one << 100);
}

TEST(Int256, ExactProductsAndCaughtSums) {
  const Int256 square = MultiplyWide(kInt128Min, kInt128Min);  // 2^254
  EXPECT_EQ(square, (Int256{0, UInt128{1} << 126}));
  EXPECT_EQ(MultiplyWide(kInt128Max, -1), Negated(MultiplyWide(kInt128Max, 1)));
  EXPECT_EQ(MultiplyWide(-3, 5) + MultiplyWide(3, 5), Int256{});
  EXPECT_EQ(ShiftRight(MultiplyWide(-8, 1), 2), MultiplyWide(-2, 1));
  EXPECT_THROW(square + square, WordOverflow);  // 2^255
  EXPECT_THROW(Negated(square) - square - square, WordOverflow);
}

// (p·x − l·y) / d on each width: exact when the quotient fits, caught when
// it does not, also when the products alone would pass the width.
TEST(EliminateStep, ExactQuotientOrCaughtOverflow) {
  Word x = kMax;
  EliminateStep(x, Word(kMax), Word(kMax), Word(kMax - 1), Prepare(Word(kMax)), NoScratch{});
  EXPECT_EQ(x.Value(), 1);  // (MAX² − MAX·(MAX − 1)) / MAX
  x = 6;
  EliminateStep(x, Word(-4), Word(3), Word(2), Prepare(Word(-6)), NoScratch{});
  EXPECT_EQ(x.Value(), 5);  // (−24 − 6) / −6
  x = kMax;
  EXPECT_THROW(EliminateStep(x, Word(4), Word(0), Word(0), Prepare(Word(2)), NoScratch{}),
               WordOverflow);
  x = kMin;
  EXPECT_THROW(EliminateStep(x, Word(1), Word(0), Word(0), Prepare(Word(-1)), NoScratch{}),
               WordOverflow);

  Wide w = kInt128Max;
  EliminateStep(w, Wide(kInt128Max), Wide(kInt128Max), Wide(kInt128Max - 1),
                Prepare(Wide(kInt128Max)), NoScratch{});
  EXPECT_EQ(w.Value(), 1);
  w = kInt128Max;
  EXPECT_THROW(EliminateStep(w, Wide(4), Wide(0), Wide(0), Prepare(Wide(2)), NoScratch{}),
               WordOverflow);
  w = 12;
  EliminateStep(w, Wide(kInt128Min), Wide(0), Wide(0), Prepare(Wide(kInt128Min)), NoScratch{});
  EXPECT_EQ(w.Value(), 12);
}

}  // namespace
}  // namespace molvane::detail
