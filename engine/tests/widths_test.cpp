// The engine's three widths (Words, DoubleWords, Integers) give the same equations
// on random sets whose values cross each boundary, and the width chosen from
// the counts always holds the whole run.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "engine/balance.h"
#include "species/element_index.h"
#include "species/validation.h"

namespace molvane {
namespace {

using detail::Width;

std::vector<std::string> Equations(const SolutionSet& solutions, int n) {
  std::vector<std::string> rows;
  for (int e = 1; e <= solutions.Count; ++e) {
    std::string row;
    for (int j = 1; j <= n; ++j) row += solutions.CoefficientText(e, j) + " ";
    rows.push_back(row);
  }
  return rows;
}

TEST(Widths, SameEquationsOnEveryWidthThatHoldsTheSet) {
  const char* symbols[] = {"C", "H", "O", "N", "S", "Fe", "Cl", "Na", "K", "P", "Ca"};
  const int largest[] = {9, 999, 32767};
  std::mt19937 random(11);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<int> chosen(3);
  int onlyIntegers = 0, onlyDoubleWordsAndIntegers = 0;
  for (int attempt = 0; attempt < 1500; ++attempt) {
    const int n = uniform(2, 10), k = uniform(1, 11), top = largest[uniform(0, 2)];
    TSpeciesTable table;
    for (int j = 0; j < n; ++j) {
      TSpeciesRecord& record = table[static_cast<std::size_t>(j)];
      for (int e = 0; e < k; ++e)
        if (uniform(0, 2) == 0) {
          const auto slot = static_cast<std::size_t>(record.ElementCount++);
          record.ElementSymbol[slot] = symbols[e];
          record.ElementNumber[slot] = static_cast<std::uint8_t>(ElementNumber(symbols[e]));
          record.ElementQuantity[slot] = uniform(1, top);
        }
      if (uniform(0, 3) == 0) record.Charge = static_cast<std::int16_t>(uniform(-3, 3));
    }
    SCOPED_TRACE(attempt);
    AtomCounts counts;
    ASSERT_GT(CountAtoms(counts, table, n), 0);
    const Width width = detail::WidthFor(counts);
    ++chosen[static_cast<std::size_t>(width)];

    const std::optional<SolutionSet> integers = detail::BalanceSpeciesIn(Width::Integers, table, n);
    ASSERT_TRUE(integers.has_value());
    ASSERT_EQ(CheckSolutionSet(table, n, *integers), "");
    const std::vector<std::string> expected = Equations(*integers, n);
    EXPECT_EQ(Equations(BalanceSpecies(table, n), n), expected);
    const std::optional<SolutionSet> words = detail::BalanceSpeciesIn(Width::Words, table, n);
    const std::optional<SolutionSet> doubleWords =
        detail::BalanceSpeciesIn(Width::DoubleWords, table, n);
    // The chosen width and every wider one hold the run.
    ASSERT_TRUE(words.has_value() || width != Width::Words);
    ASSERT_TRUE(doubleWords.has_value() || width == Width::Integers);
    if (words) {
      EXPECT_EQ(Equations(*words, n), expected);
    }
    if (doubleWords) {
      EXPECT_EQ(Equations(*doubleWords, n), expected);
    }
    onlyDoubleWordsAndIntegers += !words && doubleWords;
    onlyIntegers += !words && !doubleWords;
  }
  // Every width is chosen, and sets pass each boundary for real.
  for (int count : chosen) EXPECT_GT(count, 50);
  EXPECT_GT(onlyDoubleWordsAndIntegers, 0);
  EXPECT_GT(onlyIntegers, 0);
}

// A chain whose coefficients pass 2^63: on Words the last sum of products
// fits its 128 bits but not the word its exact quotient by 1 goes to, and the
// counts' bound puts the set past Words before the run starts.
TEST(Widths, ChainPastSixtyFourBitsLeavesWords) {
  const std::vector<std::string> texts = {"H",       "H32767O", "O32767N", "N32767C",
                                          "C32767S", "S10P",    "P"};
  const int n = static_cast<int>(texts.size());
  TSpeciesTable table;
  ASSERT_TRUE(ValidateSpeciesSet(texts, n, table).Accepted);
  AtomCounts counts;
  ASSERT_GT(CountAtoms(counts, table, n), 0);
  EXPECT_EQ(detail::WidthFor(counts), Width::DoubleWords);
  EXPECT_FALSE(detail::BalanceSpeciesIn(Width::Words, table, n).has_value());
  const std::optional<SolutionSet> doubleWords =
      detail::BalanceSpeciesIn(Width::DoubleWords, table, n);
  ASSERT_TRUE(doubleWords.has_value());
  EXPECT_EQ(CheckSolutionSet(table, n, *doubleWords), "");
  EXPECT_EQ(doubleWords->CoefficientText(1, 1), "11527807735608115210");
}

}  // namespace
}  // namespace molvane
