#include "results/analysis_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "species/parser.h"

namespace molvane {
namespace {

// Records parsed one by one, as the grid needs them; the set need not pass.
TSpeciesTable ParsedTable(const std::vector<std::string>& texts) {
  TSpeciesTable table;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ParseSpecies(texts[i], table[i]);
  }
  return table;
}

TGridData GridFor(const std::vector<std::string>& texts) {
  TGridData grid;
  BuildGridCells(grid, texts, ParsedTable(texts), static_cast<int>(texts.size()));
  return grid;
}

using Rows = std::vector<TGridRow>;

TEST(AnalysisGridTest, WorkedExample) {
  EXPECT_EQ(GridFor({"H2O", "NaCl"}).Rows, (Rows{{"H2O", "0", "18.0178", "H", "2", "Hydrogen"},
                                                 {"", "", "", "O", "1", "Oxygen"},
                                                 {"NaCl", "0", "58.4429", "Na", "1", "Sodium"},
                                                 {"", "", "", "Cl", "1", "Chlorine"}}));
}

TEST(AnalysisGridTest, ChargesAndLargeWeights) {
  const TGridData grid = GridFor({"(CO3)-2", "Fe+2", "Lr200"});
  ASSERT_EQ(grid.Rows.size(), 4u);
  EXPECT_EQ(grid.Rows[0], (TGridRow{"(CO3)-2", "-2", "60.0079", "C", "1", "Carbon"}));
  EXPECT_EQ(grid.Rows[2], (TGridRow{"Fe+2", "2", "55.8470", "Fe", "1", "Iron"}));
  EXPECT_EQ(grid.Rows[3], (TGridRow{"Lr200", "0", "52000.0000", "Lr", "200", "Lawrencium"}));
}

TEST(AnalysisGridTest, OneRowPerElementOfEachSpecies) {
  const std::string tenElements = "HLiBeBCNOFNaMg";
  const struct {
    std::vector<std::string> texts;
    std::size_t rows;
  } cases[] = {
      {{"H2", "O2"}, 2},
      {{"K4[Fe(CN)6].3H2O", "CuSO4.5H2O", "H2O"}, 12},
      {std::vector<std::string>(10, tenElements), 100},
  };
  for (const auto& c : cases) EXPECT_EQ(GridFor(c.texts).Rows.size(), c.rows) << c.texts[0];
  const TGridData full = GridFor(std::vector<std::string>(10, tenElements));
  EXPECT_EQ(full.Rows[90], (TGridRow{tenElements, "0", full.Rows[0][2], "H", "1", "Hydrogen"}));
  EXPECT_EQ(full.Rows[99], (TGridRow{"", "", "", "Mg", "1", "Magnesium"}));
}

TEST(AnalysisGridTest, ANewSetLeavesNoOldText) {
  TGridData grid;
  const std::vector<std::string> many(10, "HLiBeBCNOFNaMg");
  BuildGridCells(grid, many, ParsedTable(many), 10);
  const std::vector<std::string> few{"Na", "Cl2"};
  BuildGridCells(grid, few, ParsedTable(few), 2);
  EXPECT_EQ(grid.Rows, (Rows{{"Na", "0", "22.9899", "Na", "1", "Sodium"},
                             {"Cl2", "0", "70.9059", "Cl", "2", "Chlorine"}}));
}

}  // namespace
}  // namespace molvane
