#include "textbook/matrix.h"
#include "textbook/solutions.h"

#include <gtest/gtest.h>

#include <vector>

#include "checks/matrix_text.h"
#include "checks/species_fixture.h"

namespace molvane {
namespace {

using testing::MatrixText;
using testing::PlainTable;

struct BuildCase {
  std::vector<std::string_view> species;
  int components;
  const char* matrix;
};

TEST(BuildMatrix, ChargeRowThenElementsInOrderOfFirstAppearance) {
  const BuildCase cases[] = {
      {{"H2", "O2", "H2O"}, 3, "0, 0, 0; 2, 0, 2; 0, 2, 1"},
      {{"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"},
       5,
       "1, 0, -1, 2, 2, 3; 1, 2, 0, 0, 0, 0; 0, 1, 4, 0, 0, 0; 0, 0, 1, 0, 1, 0; 0, 0, 0, 1, 0, 1"},
      // Cl is met first, whatever the atomic numbers.
      {{"Cl2", "NaCl", "Na"}, 3, "0, 0, 0; 2, 1, 0; 0, 1, 1"},
      // Co is one element, C and O two others.
      {{"CoO", "Co", "CO2", "C"}, 4, "0, 0, 0, 0; 1, 1, 0, 0; 1, 0, 2, 0; 0, 0, 1, 1"},
      {{"H0", "H2"}, 2, "0, 0; 0, 2"},
      // Eleven distinct elements fill every row.
      {{"HHeLiBeBC", "NOFNeNa", "HHeLiBeBCNOFNeNa"},
       12,
       "0, 0, 0; 1, 0, 1; 1, 0, 1; 1, 0, 1; 1, 0, 1; 1, 0, 1; 1, 0, 1; 0, 1, 1; 0, 1, 1; 0, 1, 1; "
       "0, 1, 1; 0, 1, 1"},
  };
  for (const BuildCase& c : cases) {
    const TSpeciesTable table = PlainTable(c.species);
    const int n = static_cast<int>(c.species.size());
    CompositionMatrix matrix;
    EXPECT_EQ(BuildMatrix(matrix, table, n), c.components) << c.matrix;
    EXPECT_EQ(MatrixText(matrix, c.components, n), c.matrix);
    for (int r = 1; r <= kMatrixSize; ++r)
      for (int j = 1; j <= kMatrixSize; ++j)
        if (r > c.components || j > n) {
          EXPECT_EQ(matrix.At(r, j).Numerator, 0) << r << ", " << j;
          EXPECT_EQ(matrix.At(r, j).Denominator, 1) << r << ", " << j;
        }
  }
}

TEST(BuildMatrix, RefusesATwelfthDistinctElement) {
  const TSpeciesTable table = PlainTable({"HHeLiBeBC", "NOFNeNaMg", "HHeLiBeBCNOFNeNaMg"});
  CompositionMatrix matrix;
  EXPECT_EQ(BuildMatrix(matrix, table, 3), 0);
  EXPECT_EQ(MatrixText(matrix, kMatrixSize, kMatrixSize), MatrixText(CompositionMatrix{}, 15, 15));
}

TEST(SwapRows, ExchangesOnlyTheSpeciesColumns) {
  CompositionMatrix matrix;
  for (int r = 1; r <= 3; ++r)
    for (int j = 1; j <= 3; ++j) matrix.At(r, j) = {r * 10 + j, r};
  SwapRows(matrix, 1, 3, 2);
  EXPECT_EQ(MatrixText(matrix, 3, 3), "31/3, 32/3, 13; 21/2, 22/2, 23/2; 11, 12, 33/3");
  SwapRows(matrix, 2, 2, 3);
  EXPECT_EQ(MatrixText(matrix, 3, 3), "31/3, 32/3, 13; 21/2, 22/2, 23/2; 11, 12, 33/3");
}

struct ReductionCase {
  std::vector<std::string_view> species;
  const char* forward;
  const char* normalized;
  const char* reduced;
};

TEST(RowReduction, MatrixAfterEachStep) {
  const ReductionCase cases[] = {
      // The H row is swapped up past the charge row, the zero row ends at the bottom.
      {{"H2", "O2", "H2O"},
       "2, 0, 2; 0, 2, 1; 0, 0, 0",
       "1, 0/2, 1; 0, 1, 1/2; 0, 0, 0",
       "1, 0/2, 1; 0, 1, 1/2; 0, 0, 0"},
      {{"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"},
       "1, 0, -1, 2, 2, 3; 0, 2, 1, -2, -2, -3; 0, 0, 7/2, 1, 1, 3/2; 0, 0, 0, -2/7, 5/7, -3/7; "
       "0, 0, 0, 0, 5/2, -1/2",
       "1, 0, -1, 2, 2, 3; 0, 1, 1/2, -1, -1, -3/2; 0, 0, 1, 2/7, 2/7, 3/7; "
       "0, 0, 0, 1, -5/2, 3/2; 0, 0, 0, 0, 1, -1/5",
       "1, 0, 0, 0, 0, 8/5; 0, 1, 0, 0, 0, -4/5; 0, 0, 1, 0, 0, 1/5; 0, 0, 0, 1, 0, 1; "
       "0, 0, 0, 0, 1, -1/5"},
      {{"C2H4", "C3H6", "CH2", "C4H8"},
       "2, 3, 1, 4; 0, 0, 0, 0; 0, 0, 0, 0",
       "1, 3/2, 1/2, 2; 0, 0, 0, 0; 0, 0, 0, 0",
       "1, 3/2, 1/2, 2; 0, 0, 0, 0; 0, 0, 0, 0"},
      // Column 3 has no pivot and keeps the row; the last pivot is in the last column.
      {{"N2", "NO2", "N2O", "Fe+2", "Fe+3"},
       "2, 1, 2, 0, 0; 0, 2, 1, 0, 0; 0, 0, 0, 2, 3; 0, 0, 0, 0, -1/2",
       "1, 1/2, 1, 0/2, 0/2; 0, 1, 1/2, 0/2, 0/2; 0, 0, 0, 1, 3/2; 0, 0, 0, 0, 1",
       "1, 0, 3/4, 0, 0; 0, 1, 1/2, 0/2, 0/2; 0, 0, 0, 1, 0; 0, 0, 0, 0, 1"},
      // A negative pivot.
      {{"OH-", "H2O", "O2"},
       "-1, 0, 0; 0, 1, 2; 0, 0, -4",
       "1, 0, 0; 0, 1, 2; 0, 0, 1",
       "1, 0, 0; 0, 1, 0; 0, 0, 1"},
  };
  for (const ReductionCase& c : cases) {
    const TSpeciesTable table = PlainTable(c.species);
    const int n = static_cast<int>(c.species.size());
    CompositionMatrix matrix;
    const int m = BuildMatrix(matrix, table, n);
    ForwardEliminate(matrix, 1, 1, m, n);
    EXPECT_EQ(MatrixText(matrix, m, n), c.forward);
    NormalizeRows(matrix, m, n);
    EXPECT_EQ(MatrixText(matrix, m, n), c.normalized);
    BackSubstitute(matrix, m, n, m, n);
    EXPECT_EQ(MatrixText(matrix, m, n), c.reduced);
  }
}

struct StepsCase {
  std::vector<std::string> species;
  int zeroRows;
  int count;
  const char* fractional;  // solutions 1..count, one per row
  const char* scaled;
};

TEST(Solutions, CountExtractAndScale) {
  const StepsCase cases[] = {
      {{"H2", "O2", "H2O"}, 1, 1, "-1, -1/2, 1", "-2, -1, 2"},
      {{"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"},
       0,
       1,
       "-8/5, 4/5, -1/5, -1, 1/5, 1",
       "-8, 4, -1, -5, 1, 5"},
      {{"H2", "O2", "H2O", "H2O2"},
       1,
       2,
       "-1, -1/2, 1, 0; -1, -1, 0, 1",
       "-2, -1, 2, 0; -1, -1, 0, 1"},
      // Three species without a pivot: three equations.
      {{"C2H4", "C3H6", "CH2", "C4H8"},
       2,
       3,
       "-3/2, 1, 0, 0; -1/2, 0, 1, 0; -2, 0, 0, 1",
       "-3, 2, 0, 0; -1, 0, 2, 0; -2, 0, 0, 1"},
  };
  for (const StepsCase& c : cases) {
    const TSpeciesTable table = PlainTable(c.species);
    const int n = static_cast<int>(c.species.size());
    CompositionMatrix matrix;
    const int m = BuildMatrix(matrix, table, n);
    ForwardEliminate(matrix, 1, 1, m, n);
    NormalizeRows(matrix, m, n);
    BackSubstitute(matrix, m, n, m, n);
    EXPECT_EQ(CountZeroRows(matrix, m, n), c.zeroRows) << c.scaled;
    ASSERT_EQ(CountSolutions(matrix, m, n), c.count) << c.scaled;
    FractionMatrix coefficients;
    ExtractSolutions(matrix, coefficients, c.count, m, n);
    EXPECT_EQ(MatrixText(coefficients, c.count, n), c.fractional);
    ScaleSolutions(coefficients, c.count, n);
    EXPECT_EQ(MatrixText(coefficients, c.count, n), c.scaled);
  }
}

}  // namespace
}  // namespace molvane
