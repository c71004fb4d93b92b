// The road on a reused result allocates nothing once it has run, for the
// window's boxes and the command line's arguments, up to the equations'
// lines: the common request has no time for the heap. (A box the parser
// refuses is looked at for a hint, which may take some.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/allocation_count.h"
#include "results/balance_texts.h"

namespace molvane {
namespace {

TEST(RoadAllocationTest, AReusedResultAllocatesNothing) {
  const std::vector<std::vector<std::string>> sets = {
      {"MnO4-", "Fe+2", "Mn+2", "Fe+3"},
      {"C2H4", "C3H6", "CH2", "C4H8"},
      {"H2O", "H2O2"},
      {"H2", "H2"},
      {"CuSO₄·5H₂O", "CuSO₄", "H₂O"},
      {"Fe3+", "Fe2+", "Fe2O3", "O2"},
  };
  for (const TGivenAs givenAs : {TGivenAs::Boxes, TGivenAs::Arguments}) {
    TBalanceResult result;
    std::string lines;
    auto run = [&](const std::vector<std::string>& set) {
      BalanceTexts({.Medium = TMedium::Acidic, .Texts = set, .GivenAs = givenAs}, result);
      lines.clear();
      for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
        AppendEquationLine(lines, result, e);
      }
    };
    for (const auto& set : sets) run(set);  // the storage every set needs
    testing::StartCountingAllocations();
    for (const auto& set : sets) run(set);
    EXPECT_EQ(testing::StopCountingAllocations(), 0);
  }
}

// The pages' sides written again into the sides they were written into.
TEST(RoadAllocationTest, SidesWrittenOverAllocateNothing) {
  const std::vector<std::string> set{"C2H4", "C3H6", "CH2", "C4H8", "C5H10"};
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, set);
  std::vector<TEquationText> sides;
  WritePageSides(result, sides);
  testing::StartCountingAllocations();
  WritePageSides(result, sides);
  EXPECT_EQ(testing::StopCountingAllocations(), 0);
  EXPECT_EQ(sides.size(), 4u);
}

}  // namespace
}  // namespace molvane
