// BalanceTexts at each limit and one past it: the species it reads with and
// without a medium, and the per-species and per-set limits of typed texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/balance_texts.h"
#include "species/species_codes.h"

namespace molvane {
namespace {

using enum TSpeciesCode;

// Ten species of hydrogen and oxygen that balance together.
const std::vector<std::string> kTen{"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"};

// The medium's species count among the ten; a set of more is refused for
// its shape before any text is read.
TEST(BalanceLimits, ReadsTenSpeciesInAllAndRefusesMore) {
  const std::vector<std::string> eight(kTen.begin(), kTen.begin() + kMaxSpecies - 2);
  std::vector<std::string> eleven = kTen, nine = eight;
  eleven.push_back("H3O2");
  nine.push_back("H3O2");
  const struct {
    TMedium medium;
    const std::vector<std::string>& texts;
    TBalanceStatus status;
  } cases[] = {
      {TMedium::Neutral, kTen, TBalanceStatus::Balanced},
      {TMedium::Neutral, eleven, TBalanceStatus::Refused},
      {TMedium::Acidic, eight, TBalanceStatus::Rejected},  // H+ is alone charged
      {TMedium::Basic, nine, TBalanceStatus::Refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.size());
    const TBalanceResult result = BalanceTexts(c.medium, c.texts);
    EXPECT_EQ(result.Status, c.status);
    if (c.status == TBalanceStatus::Refused) {
      EXPECT_EQ(result.Shape.Code, TShapeCode::TooMany);
      EXPECT_EQ(result.SpeciesCount, 0);
      EXPECT_TRUE(result.Equations().empty());
      continue;
    }
    EXPECT_EQ(result.SpeciesCount, kMaxSpecies);
    EXPECT_EQ(result.Boxes[kMaxSpecies - 1].Text, c.texts.back());
  }
}

struct TypedLimitCase {
  std::vector<std::string> texts;
  std::vector<TSpeciesCode> codes;
  std::vector<std::string> equations;  // "left= right", as the pages join them
};

// The limits of one species and one set, met by texts as typed and shown
// as typed in the equations.
TEST(BalanceLimits, TypedTextsAtEachLimitAndOnePast) {
  const TypedLimitCase cases[] = {
      {{"H₃₂₇₆₇", "H2"}, {Accepted, Accepted}, {"2 H₃₂₇₆₇ = 32767 H2 "}},
      {{"H₃₂₇₆₈", "H2"}, {QuantityTooLarge, Accepted}, {}},
      {{"H₃₂₇₆₆H", "H₂"}, {Accepted, Accepted}, {"2 H₃₂₇₆₆H = 32767 H₂ "}},
      {{"H₃₂₇₆₇H", "H₂"}, {QuantityTooLarge, Accepted}, {}},
      {{"(H₇)₄₆₈₁", "H2"}, {Accepted, Accepted}, {"2 (H₇)₄₆₈₁ = 32767 H2 "}},
      {{"((H₂)₁₂₈)₁₂₈", "H2"}, {QuantityTooLarge, Accepted}, {}},
      {{"H⁹⁹⁺", "H⁻", "H"}, {Accepted, Accepted, Accepted}, {"H⁹⁹⁺ + 99 H⁻ = 100 H "}},
      {{"H¹⁰⁰⁺", "H⁻", "H"}, {ChargeRange, Accepted, Accepted}, {}},
      {{"H^99+", "H⁻", "H"}, {Accepted, Accepted, Accepted}, {"H^99+ + 99 H⁻ = 100 H "}},
      {{"H^100+", "H⁻", "H"}, {ChargeRange, Accepted, Accepted}, {}},
      {{"H+50+49", "H⁻", "H"}, {Accepted, Accepted, Accepted}, {"H+50+49 + 99 H⁻ = 100 H "}},
      {{"H+50+50", "H⁻", "H"}, {ChargeRange, Accepted, Accepted}, {}},
      {{"HHHHHHHHHH", "H₂"}, {Accepted, Accepted}, {"HHHHHHHHHH = 5 H₂ "}},
      {{"HHHHHHHHHHH", "H₂"}, {TooManyElements, Accepted}, {}},
      {{"HLiBeBCN", "OFNaMgAl", "HLiBeOFNa", "BCNMgAl(s)"},
       {Accepted, Accepted, Accepted, Accepted},
       {"HLiBeBCN + OFNaMgAl = HLiBeOFNa + BCNMgAl(s) "}},
      {{"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi(s)"},
       {Accepted, TooManySetElements, Accepted, Accepted},
       {}},
  };
  for (const TypedLimitCase& c : cases) {
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, c.texts);
    const int n = static_cast<int>(c.texts.size());
    ASSERT_EQ(result.SpeciesCount, n);
    std::vector<TSpeciesCode> codes;
    codes.reserve(c.texts.size());
    for (int i = 0; i < n; ++i) codes.push_back(result.Boxes[i].Code);
    EXPECT_EQ(codes, c.codes) << c.texts[0];
    std::vector<std::string> equations;
    for (const TEquationText& e : PageSides(result)) equations.push_back(e.Left + "= " + e.Right);
    EXPECT_EQ(equations, c.equations) << c.texts[0];
  }
}

}  // namespace
}  // namespace molvane
