#include "results/balance_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "species/species_codes.h"

namespace molvane {
namespace {

struct TypedCase {
  std::vector<std::string> texts;
  std::vector<int> codes;
  std::vector<std::string> equations;  // "left= right", as the pages join them
};

std::vector<std::string> EquationsOf(const TBalanceResult& result) {
  std::vector<std::string> out;
  for (const TEquationText& e : result.Equations) out.push_back(e.Left + "= " + e.Right);
  return out;
}

// Typed forms are read as plain notation and shown as typed, in the records,
// the box verdicts and the equations.
TEST(BalanceTextsTest, ReadsTypedFormsAndShowsThemAsTyped) {
  const TypedCase cases[] = {
      {{"CuSO₄·5H₂O", "CuSO₄", "H₂O"}, {0, 0, 0}, {"CuSO₄·5H₂O = CuSO₄ + 5 H₂O "}},
      {{"H₂", "O₂", "H₂O"}, {0, 0, 0}, {"2 H₂ + O₂ = 2 H₂O "}},
      {{"Fe2O3", "Fe³⁺", "Fe²⁺", "O2"}, {0, 0, 0, 0}, {"2 Fe2O3 + 8 Fe³⁺ = 12 Fe²⁺ + 3 O2 "}},
      {{"NaCl(aq)", "Na^+", "Cl^-"}, {0, 0, 0}, {"NaCl(aq) = Na^+ + Cl^- "}},
      // Duplicates are found on the plain reading; the later box is marked.
      {{"H₂O", "H2O", "H2"}, {0, kCodeDuplicate, 0}, {}},
      {{"H2O(l)", "H2O", "H₂O"}, {0, kCodeDuplicate, kCodeDuplicate}, {}},
      {{"S(S)", "S(s)"}, {0, 0}, {"S(S) = 2 S(s) "}},
      {{"H₂O", "H2O(AQ)", "H2"}, {0, kCodeUnknownElement, 0}, {}},
      {{"H₂O²", "H2", "O2"}, {kCodeInvalidCharacter, 0, 0}, {}},
  };
  for (const TypedCase& c : cases) {
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, c.texts);
    const int n = static_cast<int>(c.texts.size());
    ASSERT_EQ(result.SpeciesCount, n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(result.Boxes[i].Code, c.codes[i]) << c.texts[i];
      EXPECT_EQ(result.Boxes[i].Text, c.texts[i]);
      EXPECT_EQ(result.Species[i].SpeciesText, c.texts[i]);
    }
    EXPECT_EQ(EquationsOf(result), c.equations) << c.texts[0];
  }
}

TEST(BalanceTextsTest, TheAnalysisGridShowsTypedTexts) {
  const std::vector<std::string> texts{"H₂", "O₂", "H₂O"};
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, texts, true);
  ASSERT_TRUE(result.Accepted);
  // One row per element, the formula on each species' first row.
  EXPECT_EQ(result.Grid.Cells[kGridFixedRows][0], "H₂");
  EXPECT_EQ(result.Grid.Cells[kGridFixedRows + 1][0], "O₂");
  EXPECT_EQ(result.Grid.Cells[kGridFixedRows + 2][0], "H₂O");
}

TEST(BalanceTextsTest, EveryBoxGetsItsNote) {
  const std::vector<std::string> texts{"Fe2O3", "Fe3+", "Fe2+", "O2"};
  const TBalanceResult result = BalanceTexts(TMedium::Acidic, texts);
  ASSERT_EQ(result.SpeciesCount, 6);
  // The medium's H+ and H2O first; the reading of Fe3+ stays Fe3 with +1.
  EXPECT_EQ(result.Boxes[0].Note, "");
  EXPECT_EQ(result.Boxes[2].Note, "");
  EXPECT_EQ(result.Boxes[3].Note,
            "Fe3+ is read as Fe₃ with charge +1; for the ion write Fe+3 or Fe³⁺");
  EXPECT_EQ(result.Boxes[4].Note,
            "Fe2+ is read as Fe₂ with charge +1; for the ion write Fe+2 or Fe²⁺");
  EXPECT_EQ(result.Species[3].ElementQuantity[0], 3);
  EXPECT_EQ(result.Species[3].Charge, 1);
  // Refused boxes get theirs too; boxes past the count get none.
  const std::vector<std::string> refused{"O2-", "Xx", "O2-"};
  const TBalanceResult second = BalanceTexts(TMedium::Neutral, refused);
  EXPECT_EQ(second.Boxes[2].Code, kCodeDuplicate);
  EXPECT_NE(second.Boxes[2].Note, "");
  EXPECT_EQ(second.Boxes[3].Note, "");
}

}  // namespace
}  // namespace molvane
