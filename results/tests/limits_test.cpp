// BalanceTexts at each limit and one past it: the species it reads with and
// without a medium, and the per-species and per-set limits of typed texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/balance_texts.h"
#include "species/species_codes.h"

namespace molvane {
namespace {

// Ten species of hydrogen and oxygen that balance together.
const std::vector<std::string> kTen{"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"};

// The medium's species count among the ten; a text past the tenth species,
// which alone would be refused, is not read.
TEST(BalanceLimits, ReadsTenSpeciesInAllAndNoMore) {
  const std::vector<std::string> eight(kTen.begin(), kTen.begin() + kMaxSpecies - 2);
  std::vector<std::string> eleven = kTen, nine = eight;
  eleven.push_back("Xx");
  nine.push_back("Xx");
  const struct {
    TMedium medium;
    const std::vector<std::string>& texts;
    const char* tenth;
  } cases[] = {
      {TMedium::Neutral, kTen, "H2O3"},
      {TMedium::Neutral, eleven, "H2O3"},
      {TMedium::Acidic, eight, "HO"},
      {TMedium::Basic, nine, "HO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.size());
    const TBalanceResult result = BalanceTexts(c.medium, c.texts);
    EXPECT_EQ(result.SpeciesCount, kMaxSpecies);
    EXPECT_EQ(result.Boxes[kMaxSpecies - 1].Text, c.tenth);
    EXPECT_EQ(result.Accepted, c.medium == TMedium::Neutral);  // H+ or OH- is alone charged
    for (const TBoxVerdict& box : result.Boxes) EXPECT_NE(box.Code, kCodeUnknownElement);
  }
}

struct TypedLimitCase {
  std::vector<std::string> texts;
  std::vector<int> codes;
  std::vector<std::string> equations;  // "left= right", as the pages join them
};

// The limits of one species and one set, met by texts as typed and shown
// as typed in the equations.
TEST(BalanceLimits, TypedTextsAtEachLimitAndOnePast) {
  const TypedLimitCase cases[] = {
      {{"H₃₂₇₆₇", "H2"}, {0, 0}, {"2 H₃₂₇₆₇ = 32767 H2 "}},
      {{"H₃₂₇₆₈", "H2"}, {kCodeQuantityTooLarge, 0}, {}},
      {{"H₃₂₇₆₆H", "H₂"}, {0, 0}, {"2 H₃₂₇₆₆H = 32767 H₂ "}},
      {{"H₃₂₇₆₇H", "H₂"}, {kCodeQuantityTooLarge, 0}, {}},
      {{"(H₇)₄₆₈₁", "H2"}, {0, 0}, {"2 (H₇)₄₆₈₁ = 32767 H2 "}},
      {{"((H₂)₁₂₈)₁₂₈", "H2"}, {kCodeQuantityTooLarge, 0}, {}},
      {{"H⁹⁹⁺", "H⁻", "H"}, {0, 0, 0}, {"H⁹⁹⁺ + 99 H⁻ = 100 H "}},
      {{"H¹⁰⁰⁺", "H⁻", "H"}, {kCodeChargeRange, 0, 0}, {}},
      {{"H^99+", "H⁻", "H"}, {0, 0, 0}, {"H^99+ + 99 H⁻ = 100 H "}},
      {{"H^100+", "H⁻", "H"}, {kCodeChargeRange, 0, 0}, {}},
      {{"H+50+49", "H⁻", "H"}, {0, 0, 0}, {"H+50+49 + 99 H⁻ = 100 H "}},
      {{"H+50+50", "H⁻", "H"}, {kCodeChargeRange, 0, 0}, {}},
      {{"HHHHHHHHHH", "H₂"}, {0, 0}, {"HHHHHHHHHH = 5 H₂ "}},
      {{"HHHHHHHHHHH", "H₂"}, {kCodeTooManyElements, 0}, {}},
      {{"HLiBeBCN", "OFNaMgAl", "HLiBeOFNa", "BCNMgAl(s)"},
       {0, 0, 0, 0},
       {"HLiBeBCN + OFNaMgAl = HLiBeOFNa + BCNMgAl(s) "}},
      {{"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi(s)"},
       {0, kCodeTooManySetElements, 0, 0},
       {}},
  };
  for (const TypedLimitCase& c : cases) {
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, c.texts);
    const int n = static_cast<int>(c.texts.size());
    ASSERT_EQ(result.SpeciesCount, n);
    std::vector<int> codes;
    for (int i = 0; i < n; ++i) codes.push_back(result.Boxes[i].Code);
    EXPECT_EQ(codes, c.codes) << c.texts[0];
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(result.Boxes[i].Message, SpeciesErrorMessage(c.codes[i])) << c.texts[i];
    }
    std::vector<std::string> equations;
    for (const TEquationText& e : result.Equations) equations.push_back(e.Left + "= " + e.Right);
    EXPECT_EQ(equations, c.equations) << c.texts[0];
  }
}

}  // namespace
}  // namespace molvane
