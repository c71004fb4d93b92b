// Property test over random accepted species sets: every equation balances
// exactly with coprime coefficients, and there are as many independent
// equations as the null space of the composition has dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "engine/solutions.h"
#include "species/validation.h"

namespace molvane {
namespace {

const std::vector<std::string> kSymbols = {"H",  "C",  "N",  "O",  "F",  "Na", "Mg", "Al",
                                           "Si", "P",  "S",  "Cl", "K",  "Ca", "Fe", "Cu",
                                           "Zn", "Br", "Ag", "I",  "Ba", "Pb", "U",  "Co"};

// Texts of one random set: every element in two species or more, small
// subscripts mostly and now and then a large one, and either no charge or
// charges on two species or more.
std::vector<std::string> RandomSet(std::mt19937& random) {
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const int n = uniform(2, 10);
  const int k = uniform(1, std::min(11, n + 3));
  std::vector<std::string> elements = kSymbols;
  std::shuffle(elements.begin(), elements.end(), random);
  elements.resize(static_cast<std::size_t>(k));

  std::vector<std::vector<int>> quantity(static_cast<std::size_t>(n),
                                         std::vector<int>(elements.size()));
  auto subscript = [&] {
    const int kind = uniform(1, 20);
    return kind == 1 ? uniform(10, 999) : kind == 2 ? uniform(10, 40) : uniform(1, 9);
  };
  for (std::size_t e = 0; e < elements.size(); ++e) {
    const int holders = uniform(2, std::max(2, n / 2 + 1));
    for (int h = 0; h < holders; ++h)
      quantity[static_cast<std::size_t>(uniform(0, n - 1))][e] = subscript();
  }
  std::vector<int> charge(static_cast<std::size_t>(n));
  if (uniform(1, 3) == 1)
    for (int c = uniform(2, n); c > 0; --c) {
      int value = uniform(-3, 3);
      charge[static_cast<std::size_t>(uniform(0, n - 1))] = value == 0 ? 1 : value;
    }

  std::vector<std::string> texts;
  for (int j = 0; j < n; ++j) {
    std::string text;
    for (std::size_t e = 0; e < elements.size(); ++e) {
      const int q = quantity[static_cast<std::size_t>(j)][e];
      if (q == 0) continue;
      text += elements[e];
      if (q > 1 || uniform(1, 4) == 1) text += std::to_string(q);
    }
    if (text.empty()) text = elements[static_cast<std::size_t>(uniform(0, k - 1))];
    const int c = charge[static_cast<std::size_t>(j)];
    if (c != 0) text += (c > 0 ? "+" : "-") + (std::abs(c) > 1 ? std::to_string(std::abs(c)) : "");
    texts.push_back(text);
  }
  return texts;
}

TEST(RandomSets, BalancedCoprimeAndAsManyAsTheNullSpace) {
  std::mt19937 random(20240611);
  int accepted = 0, withEquations = 0;
  std::vector<int> byCount(10);
  for (int attempt = 0; attempt < 6000; ++attempt) {
    const std::vector<std::string> texts = RandomSet(random);
    const int n = static_cast<int>(texts.size());
    TSpeciesTable table;
    if (!ValidateSpeciesSet(texts, n, table).Accepted) continue;
    ++accepted;
    std::string set;
    for (const std::string& text : texts) set += text + " ";
    SCOPED_TRACE(set);

    const SolutionSet solutions = BalanceSpecies(table, n);
    ASSERT_EQ(solutions.Count, ExpectedEquationCount(CompositionRows(table, n), n));
    // Balanced, coprime, independent equations, checked apart from the engine.
    ASSERT_EQ(CheckSolutionSet(table, n, solutions), "");
    ASSERT_EQ(CheckSolutionSet(table, n, solutions), "");
    withEquations += solutions.Count > 0;
    ++byCount[static_cast<std::size_t>(solutions.Count)];
  }
  // The generator must keep reaching the interesting cases.
  EXPECT_GE(accepted, 1000);
  EXPECT_GE(withEquations, accepted / 3);
  for (int count = 1; count <= 5; ++count)
    EXPECT_GT(byCount[static_cast<std::size_t>(count)], 0) << count;
}

}  // namespace
}  // namespace molvane
