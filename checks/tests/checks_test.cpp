// The independent checks must themselves catch what they are there to catch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "checks/checks.h"
#include "species/element_table.h"
#include "species/parser.h"

namespace molvane {
namespace {

// Only what the composition rows read: symbols, quantities and the charge.
TSpeciesRecord Species(std::vector<std::pair<std::string, int>> elements, int charge = 0) {
  TSpeciesRecord record;
  record.ElementCount = static_cast<std::int16_t>(elements.size());
  record.Charge = static_cast<std::int16_t>(charge);
  for (std::size_t k = 0; k < elements.size(); ++k) {
    record.ElementSymbol[k] = elements[k].first;
    record.ElementQuantity[k] = elements[k].second;
  }
  return record;
}

SolutionSet Solutions(const std::vector<std::vector<CheckInteger>>& equations) {
  SolutionSet solutions;
  solutions.Count = static_cast<std::int16_t>(equations.size());
  for (std::size_t e = 0; e < equations.size(); ++e) {
    for (std::size_t j = 0; j < equations[e].size(); ++j) {
      solutions.SetCoefficient(static_cast<int>(e) + 1, static_cast<int>(j) + 1, equations[e][j]);
    }
  }
  return solutions;
}

void ExpectFailure(const std::string& failure, const std::string& part) {
  if (part.empty()) {
    EXPECT_EQ(failure, "");
  } else {
    EXPECT_NE(failure.find(part), std::string::npos) << "got \"" << failure << "\"";
  }
}

const CheckInteger kHuge("1000000000000000000000000000");  // 10^27, past 2^64

TEST(ChecksTest, IntegerRank) {
  const struct {
    IntegerMatrix rows;
    int rank;
  } cases[] = {
      {{}, 0},
      {{{0, 0, 0}, {0, 0, 0}}, 0},
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 3},
      {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2},
      {{{0, 1, 2}, {0, 2, 4}, {0, 3, 7}}, 2},  // first column skipped
      {{{0, 2, 1}, {2, 0, 2}, {0, 0, 0}}, 2},  // rows q, H, O of H2, O2, H2O
      {{{kHuge, 3}, {kHuge * 7, 21}}, 1},
      {{{kHuge, 1}, {1, kHuge}}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerRank(c.rows), c.rank);
}

TEST(ChecksTest, CountIsTheNullSpaceOrZeroWithoutAPivot) {
  TSpeciesTable water{Species({{"H", 2}}), Species({{"O", 2}}), Species({{"H", 2}, {"O", 1}})};
  EXPECT_EQ(ExpectedEquationCount(CompositionRows(water, 3), 3), 1);
  TSpeciesTable nothing{Species({{"H", 0}}), Species({{"H", 0}})};
  EXPECT_EQ(ExpectedEquationCount(CompositionRows(nothing, 2), 2), 0);
  TSpeciesTable ions{Species({{"Fe", 1}}, 2), Species({{"Fe", 1}}, 3)};
  EXPECT_EQ(ExpectedEquationCount(CompositionRows(ions, 2), 2), 0);
}

TEST(ChecksTest, SolutionSetFaultsAreFound) {
  // H2, O2, H2O, H2O2: two independent equations.
  const TSpeciesTable table{Species({{"H", 2}}), Species({{"O", 2}}), Species({{"H", 2}, {"O", 1}}),
                            Species({{"H", 2}, {"O", 2}})};
  const struct {
    std::vector<std::vector<CheckInteger>> equations;
    std::string failure;
  } cases[] = {
      {{{-2, -1, 2, 0}, {-1, -1, 0, 1}}, ""},
      {{{0, -1, -2, 2}, {-1, -1, 0, 1}}, ""},
      {{{-2, -1, 2, 0}}, "count 1, the null space has 2"},
      {{{-2, -1, 2, 0}, {-1, -2, 0, 1}}, "equation 2: O is off by -2"},
      {{{-2, -1, 2, 0}, {-1, -1, 1, 1}}, "equation 2: H is off by 2"},
      {{{-4, -2, 4, 0}, {-1, -1, 0, 1}}, "equation 1: coefficients share the factor 2"},
      {{{-2, -1, 2, 0}, {2, 1, -2, 0}}, "not independent"},
      {{{0, 0, 0, 0}, {-1, -1, 0, 1}}, "equation 1: every coefficient is 0"},
      {{{-2, -1, 2, 0}, {-1, -1, 0, 1}, {0, 0, 0, 0}}, "count 3"},
  };
  for (const auto& c : cases)
    ExpectFailure(CheckSolutionSet(table, 4, Solutions(c.equations)), c.failure);

  const TSpeciesTable charged{Species({{"Fe", 1}}, 2), Species({{"Fe", 1}}, 3),
                              Species({{"Ce", 1}}, 4), Species({{"Ce", 1}}, 3)};
  ExpectFailure(CheckSolutionSet(charged, 4, Solutions({{-1, 1, -1, 1}})), "");
  ExpectFailure(CheckSolutionSet(charged, 4, Solutions({{-1, 1, 1, -1}})), "charge is off by 2");
}

TEST(ChecksTest, ExpectedEquationTexts) {
  const std::vector<std::string> texts{"H2", "O2", "H2O", "H2O2"};
  const struct {
    std::vector<CheckInteger> coefficients;
    std::string left, right;
  } cases[] = {
      {{-2, -1, 2, 0}, "2 H2 + O2 ", "2 H2O "},
      {{0, -1, -2, 2}, "O2 + 2 H2O ", "2 H2O2 "},
      {{-1, -1, 0, 1}, "H2 + O2 ", "H2O2 "},
      {{2, 1, -2, 0}, "2 H2O ", "2 H2 + O2 "},
      {{0, 0, 0, 0}, "", ""},
      {{-kHuge, 0, 0, 1}, "1000000000000000000000000000 H2 ", "H2O2 "},
  };
  for (const auto& c : cases) {
    const std::vector<TEquationText> sides =
        ExpectedEquationTexts(Solutions({c.coefficients}), texts);
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(sides[0].Left, c.left);
    EXPECT_EQ(sides[0].Right, c.right);
  }
}

TEST(ChecksTest, RecordFaultsAreFound) {
  TSpeciesRecord water;
  ParseSpecies("H2O", water);
  const ElementTable& elements = BuildElementTable();
  const TWeight oxygen = elements.AtomicWeight[8];

  const struct {
    std::function<void(TSpeciesRecord&)> tamper;
    std::string failure;
  } cases[] = {
      {[](TSpeciesRecord&) {}, ""},
      {[](TSpeciesRecord& r) { r.ErrorCode = TSpeciesCode::UnmatchedBrackets; }, "code 3"},
      {[](TSpeciesRecord& r) { r.ElementCount = 0; }, "element count 0"},
      {[](TSpeciesRecord& r) { r.ElementSymbol[1] = "H"; }, "slot 2 repeats \"H\""},
      {[](TSpeciesRecord& r) { r.ElementSymbol[1] = "Xx"; }, "slot 2 holds \"Xx\", not an element"},
      {[](TSpeciesRecord& r) { r.ElementName[0] = "Hydrogenium"; }, "slot 1 name"},
      {[](TSpeciesRecord& r) { r.ElementQuantity[0] = 40000; }, "slot 1 quantity 40000"},
      {[](TSpeciesRecord& r) { r.Charge = 100; }, "charge 100"},
      {[&](TSpeciesRecord& r) { r.ElementWeight[1] = oxygen + oxygen; }, "slot 2 mass"},
      {[](TSpeciesRecord& r) { r.MolecularWeight = TWeight::FromInteger(18); }, "molecular weight"},
      {[](TSpeciesRecord& r) { r.ElementQuantity[5] = 2; }, "slot 6 past the last in use"},
      {[](TSpeciesRecord& r) { r.ElementSymbol[2] = "O"; }, "slot 3 past the last in use"},
  };
  for (const auto& c : cases) {
    TSpeciesRecord record = water;
    c.tamper(record);
    ExpectFailure(CheckAcceptedRecord(record), c.failure);
  }
  ExpectFailure(CheckAcceptedRecord(water, 1), "slot 1 shared flag 0");
}

}  // namespace
}  // namespace molvane
