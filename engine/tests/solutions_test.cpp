#include "engine/solutions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "checks/hard_set.h"
#include "checks/matrix_text.h"
#include "checks/species_fixture.h"
#include "species/element_index.h"
#include "textbook/solutions.h"

namespace molvane {
namespace {

using testing::FractionText;
using testing::PlainTable;

using Equations = std::vector<std::vector<std::string>>;

Equations EquationsOf(const SolutionSet& solutions, int n) {
  Equations equations;
  for (int e = 1; e <= solutions.Count; ++e) {
    std::vector<std::string> coefficients;
    for (int j = 1; j <= n; ++j) coefficients.push_back(solutions.CoefficientText(e, j));
    equations.push_back(coefficients);
  }
  return equations;
}

// Rows 1..count of coefficients made by the steps, as EquationsOf reads a result.
Equations EquationsOf(const FractionMatrix& coefficients, int count, int n) {
  Equations equations;
  for (int e = 1; e <= count; ++e) {
    std::vector<std::string> row;
    for (int j = 1; j <= n; ++j) row.push_back(FractionText(coefficients.At(e, j)));
    equations.push_back(row);
  }
  return equations;
}

struct BalanceCase {
  std::vector<std::string> species;
  Equations equations;
};

TEST(BalanceSpecies, EveryIndependentEquation) {
  const BalanceCase cases[] = {
      {{"H2", "O2", "H2O"}, {{"-2", "-1", "2"}}},
      {{"H2O", "H2", "O2"}, {{"-2", "2", "1"}}},
      {{"H2", "O2", "H2O", "H2O2"}, {{"-2", "-1", "2", "0"}, {"-1", "-1", "0", "1"}}},
      {{"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"}, {{"-8", "4", "-1", "-5", "1", "5"}}},
      {{"C2H4", "C3H6", "CH2", "C4H8"},
       {{"-3", "2", "0", "0"}, {"-1", "0", "2", "0"}, {"-2", "0", "0", "1"}}},
      // The iron ions take no part.
      {{"N2", "NO2", "N2O", "Fe+2", "Fe+3"}, {{"-3", "-2", "4", "0", "0"}}},
      {{"Na", "Cl2", "NaCl"}, {{"-2", "-1", "2"}}},
      {{"Na+", "Cl-", "NaCl"}, {{"-1", "-1", "1"}}},
      // Every species has a pivot: nothing balances.
      {{"H2O", "H2O2"}, {}},
      {{"NaCl", "Na2O", "Cl2O"}, {}},
      {{"H0", "H0O0", "O0"}, {}},
  };
  for (const BalanceCase& c : cases) {
    const TSpeciesTable table = PlainTable(c.species);
    const int n = static_cast<int>(c.species.size());
    const SolutionSet solutions = BalanceSpecies(table, n);
    EXPECT_EQ(EquationsOf(solutions, n), c.equations) << c.species[0];
    EXPECT_EQ(CheckSolutionSet(table, n, solutions), "") << c.species[0];
  }
}

TEST(BalanceSpecies, NineEquationsFromTheTenOxygens) {
  std::vector<std::string> species{"O"};
  for (int k = 2; k <= 10; ++k) species.push_back("O" + std::to_string(k));
  Equations expected;
  for (int e = 1; e <= 9; ++e) {
    std::vector<std::string> coefficients(10, "0");
    coefficients[0] = std::to_string(-(e + 1));
    coefficients[static_cast<std::size_t>(e)] = "1";
    expected.push_back(coefficients);
  }
  EXPECT_EQ(EquationsOf(BalanceSpecies(PlainTable(species), 10), 10), expected);
}

TEST(BalanceSpecies, ExactPastSixtyFourBits) {
  const TSpeciesTable table = PlainTable(testdata::kHardTenSpecies);
  CompositionMatrix matrix;
  const int m = BuildMatrix(matrix, table, 10);
  ASSERT_EQ(m, 12);
  unsigned widest = 0;
  auto measure = [&] {
    for (int r = 1; r <= m; ++r)
      for (int j = 1; j <= 10; ++j) {
        const Fraction& f = matrix.At(r, j);
        if (!f.Numerator.is_zero()) widest = std::max(widest, msb(abs(f.Numerator)) + 1);
        widest = std::max(widest, msb(f.Denominator) + 1);
      }
  };
  ForwardEliminate(matrix, 1, 1, m, 10);
  measure();
  NormalizeRows(matrix, m, 10);
  measure();
  EXPECT_GT(widest, 64u);

  const SolutionSet solutions = BalanceSpecies(table, 10);
  const Equations expected = {{"-81079037824456333386210", "-31473260942947276984086",
                               "43943004728909138717794", "44870453587843982845592",
                               "-30027596712296114496114", "-74739160268696684925664",
                               "79542035694013683127788", "-1503486150779132386810",
                               "-6048669044415776294557", "80154333798521715759486"}};
  EXPECT_EQ(EquationsOf(solutions, 10), expected);
  EXPECT_EQ(CheckSolutionSet(table, 10, solutions), "");
}

TEST(BalanceSpecies, OutsideTheDataModelGivesNoEquation) {
  // Twelve distinct elements (validation refuses them) and bad counts.
  const TSpeciesTable twelve = PlainTable({"HHeLiBeBC", "NOFNeNaMg", "HHeLiBeBCNOFNeNaMg"});
  EXPECT_EQ(BalanceSpecies(twelve, 3).Count, 0);
  const TSpeciesTable water = PlainTable({"H2", "O2", "H2O"});
  EXPECT_EQ(BalanceSpecies(water, 0).Count, 0);
  EXPECT_EQ(BalanceSpecies(water, -4).Count, 0);
  EXPECT_EQ(BalanceSpecies(water, 99).Count, 0);
}

// BalanceSpecies runs on machine words while the values fit; the steps run
// on Integers throughout. Both must give the same equations, also for sets
// whose words overflow part of the way through.
TEST(BalanceSpecies, SameResultAsTheStepsOnIntegers) {
  const char* symbols[] = {"C", "H", "O", "N", "S", "Fe", "Cl", "Na", "K", "P", "Ca"};
  std::mt19937 random(7);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  int overflowing = 0;
  for (int attempt = 0; attempt < 3000; ++attempt) {
    const int n = uniform(2, 10), k = uniform(1, 11), largest = uniform(0, 2) == 0 ? 999 : 9;
    TSpeciesTable table;
    for (int j = 0; j < n; ++j) {
      TSpeciesRecord& record = table[static_cast<std::size_t>(j)];
      for (int e = 0; e < k; ++e)
        if (uniform(0, 2) == 0) {
          record.ElementSymbol[static_cast<std::size_t>(record.ElementCount)] = symbols[e];
          record.ElementNumber[static_cast<std::size_t>(record.ElementCount)] =
              static_cast<std::uint8_t>(ElementNumber(symbols[e]));
          record.ElementQuantity[static_cast<std::size_t>(record.ElementCount++)] =
              uniform(1, largest);
        }
      if (uniform(0, 3) == 0) record.Charge = static_cast<std::int16_t>(uniform(-3, 3));
    }
    CompositionMatrix matrix;
    const int m = BuildMatrix(matrix, table, n);
    ForwardEliminate(matrix, 1, 1, m, n);
    NormalizeRows(matrix, m, n);
    BackSubstitute(matrix, m, n, m, n);
    for (int r = 1; r <= m; ++r)
      for (int j = 1; j <= n; ++j)
        if (msb(abs(matrix.At(r, j).Numerator) + 1) >= 63 || msb(matrix.At(r, j).Denominator) >= 63)
          ++overflowing;
    const int count = CountSolutions(matrix, m, n);
    FractionMatrix coefficients;
    if (count > 0) {
      ExtractSolutions(matrix, coefficients, count, m, n);
      ScaleSolutions(coefficients, count, n);
    }
    const SolutionSet solutions = BalanceSpecies(table, n);
    ASSERT_EQ(EquationsOf(solutions, n), EquationsOf(coefficients, count, n)) << attempt;
    ASSERT_EQ(CheckSolutionSet(table, n, solutions), "") << attempt;
  }
  EXPECT_GT(overflowing, 0);
}

// Coefficients are held as words until one passes 64 bits; every accessor
// reads the same value either way.
TEST(SolutionSet, AccessorsReadWordsAndIntegersAlike) {
  struct Case {
    Integer value;
    int sign;
    const char* text;
    const char* magnitude;
  };
  const Case cases[] = {
      {0, 0, "0", "0"},
      {-7, -1, "-7", "7"},
      {Integer(INT64_MIN), -1, "-9223372036854775808", "9223372036854775808"},
      {Integer(INT64_MAX), 1, "9223372036854775807", "9223372036854775807"},
      {Integer("-9223372036854775809"), -1, "-9223372036854775809", "9223372036854775809"},
      {Integer("81079037824456333386210"), 1, "81079037824456333386210", "81079037824456333386210"},
  };
  for (bool past64 : {false, true}) {
    SolutionSet solutions;
    solutions.Count = 1;
    if (past64) solutions.SetCoefficient(2, 1, Integer("36893488147419103232"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const int j = static_cast<int>(i) + 1;
      solutions.SetCoefficient(1, j, cases[i].value);
      EXPECT_EQ(solutions.Coefficient(1, j), cases[i].value) << cases[i].text;
      EXPECT_EQ(solutions.Sign(1, j), cases[i].sign) << cases[i].text;
      EXPECT_EQ(solutions.CoefficientText(1, j), cases[i].text);
      EXPECT_EQ(solutions.MagnitudeText(1, j), cases[i].magnitude);
    }
    // Words written before the first value past 64 bits keep their values.
    for (std::size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(solutions.Coefficient(1, static_cast<int>(i) + 1), cases[i].value);
    EXPECT_EQ(solutions.Coefficient(0, 1), 0) << "outside the equations";
    EXPECT_EQ(solutions.Coefficient(1, kMaxSpecies + 1), 0) << "outside the species";
  }
}

}  // namespace
}  // namespace molvane
