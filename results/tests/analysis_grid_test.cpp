#include "results/analysis_grid.h"

#include <gtest/gtest.h>

#include <memory>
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

std::unique_ptr<TGridData> GridFor(const std::vector<std::string>& texts) {
  auto grid = std::make_unique<TGridData>();
  BuildGridCells(*grid, texts, ParsedTable(texts), static_cast<int>(texts.size()));
  return grid;
}

using Row = std::array<std::string, kGridColumns>;

TEST(AnalysisGridTest, WorkedExample) {
  const auto grid = GridFor({"H2O", "NaCl"});

  EXPECT_EQ(grid->RowCount, 11);
  EXPECT_EQ(grid->Cells[0], (Row{"", "", "Molecular", "Element", "", ""}));
  EXPECT_EQ(grid->Cells[1], (Row{"Species", "Charge", "Weight", "Symbol", "Quantity", "Name"}));
  EXPECT_EQ(grid->Cells[2], (Row{"H2O", "0", "18.0178", "H", "2", "Hydrogen"}));
  EXPECT_EQ(grid->Cells[3], (Row{" ", " ", " ", "O", "1", "Oxygen"}));
  EXPECT_EQ(grid->Cells[4], (Row{"NaCl", "0", "58.4429", "Na", "1", "Sodium"}));
  EXPECT_EQ(grid->Cells[5], (Row{" ", " ", " ", "Cl", "1", "Chlorine"}));
  for (int row = 6; row < kGridRowsAtCreation; ++row) {
    EXPECT_EQ(grid->Cells[row], (Row{" ", " ", " ", " ", " ", " "})) << row;
  }
}

TEST(AnalysisGridTest, ChargesAndLargeWeights) {
  const auto grid = GridFor({"(CO3)-2", "Fe+2", "Lr200"});
  EXPECT_EQ(grid->Cells[2], (Row{"(CO3)-2", "-2", "60.0079", "C", "1", "Carbon"}));
  EXPECT_EQ(grid->Cells[4], (Row{"Fe+2", "2", "55.8470", "Fe", "1", "Iron"}));
  EXPECT_EQ(grid->Cells[5], (Row{"Lr200", "0", "52000.0000", "Lr", "200", "Lawrencium"}));
  EXPECT_EQ(grid->RowCount, 11);
}

TEST(AnalysisGridTest, RowCountFollowsTheRowsInUse) {
  const std::string tenElements = "HLiBeBCNOFNaMg";
  const struct {
    std::vector<std::string> texts;
    int rowCount;
  } cases[] = {
      {{"H2", "O2"}, 11},
      {{"K4[Fe(CN)6].3H2O", "CuSO4.5H2O", "H2O"}, 14},
      {std::vector<std::string>(10, tenElements), 102},
  };
  for (const auto& c : cases) {
    const auto grid = GridFor(c.texts);
    EXPECT_EQ(grid->RowCount, c.rowCount) << c.texts[0];
  }
  const auto full = GridFor(std::vector<std::string>(10, tenElements));
  EXPECT_EQ(full->Cells[92], (Row{tenElements, "0", full->Cells[2][2], "H", "1", "Hydrogen"}));
  EXPECT_EQ(full->Cells[101], (Row{" ", " ", " ", "Mg", "1", "Magnesium"}));
  EXPECT_EQ(full->Cells[102][3], " ");
}

TEST(AnalysisGridTest, ANewSetLeavesNoOldText) {
  auto grid = std::make_unique<TGridData>();
  grid->Cells[0][0] = "kept";
  grid->Cells[119][5] = "old";
  const std::vector<std::string> many(10, "HLiBeBCNOFNaMg");
  BuildGridCells(*grid, many, ParsedTable(many), 10);
  const std::vector<std::string> few{"Na", "Cl2"};
  BuildGridCells(*grid, few, ParsedTable(few), 2);
  EXPECT_EQ(grid->RowCount, 11);
  EXPECT_EQ(grid->Cells[3], (Row{"Cl2", "0", "70.9059", "Cl", "2", "Chlorine"}));
  for (int row = 4; row < kGridRowsAtCreation; ++row) {
    EXPECT_EQ(grid->Cells[row], (Row{" ", " ", " ", " ", " ", " "})) << row;
  }
  // Row 0 holds only its two headers; the rest of it is not touched.
  EXPECT_EQ(grid->Cells[0], (Row{"kept", "", "Molecular", "Element", "", ""}));
}

}  // namespace
}  // namespace molvane
