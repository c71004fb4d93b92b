/*
 * Checks the splitting of redox equations into an oxidation and a reduction half. Each test reads
 * a typed equation, balances its species and passes them with their oxidation numbers and the
 * typed coefficients to HalfReactions. Results are compared as text, so the expected strings fix
 * the order of terms as well as their amounts. One test adds the halves back up to the equation,
 * one follows a basic reduction step by step, and one covers equations that yield no halves.
 */
#include "redox/half_reactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "redox_sets.h"

namespace molvane {
namespace {

using testing::NumbersOf;
using testing::ReadTyped;
using testing::TTypedEquation;

// Species counts from 1 into the typed texts. The fixed spellings of the medium's terms have to
// match the typed ones, because the sum in GiveTheEquationBack is looked up by text.
std::string TermText(const TTypedEquation& typed, const THalfTerm& term) {
  switch (term.Kind) {
    case THalfTermKind::Species:
      return typed.Texts[static_cast<std::size_t>(term.Species - 1)];
    case THalfTermKind::Water:
      return "H2O";
    case THalfTermKind::Hydron:
      return "H+";
    case THalfTermKind::Hydroxide:
      return "OH-";
    case THalfTermKind::Electron:
      return "e-";
  }
  return "";
}

// "MnO4- + 8 H+ + 5 e- = Mn+2 + 4 H2O", the terms in their order.
std::string HalfText(const TTypedEquation& typed, const THalfEquation& equation) {
  std::string sides[2];
  for (const THalfTerm& term : equation) {
    // Negative coefficients belong on the left, the same sign rule as in the equation's own
    // coefficients.
    std::string& side = sides[term.Coefficient < 0 ? 0 : 1];
    if (!side.empty()) side += " + ";
    const Integer magnitude = abs(term.Coefficient);
    if (magnitude != 1) side += magnitude.str() + " ";
    side += TermText(typed, term);
  }
  return sides[0] + " = " + sides[1];
}

// Oxidation and Reduction are the halves after charge balancing but before multiplying; Lcm is the
// electron count both reach once multiplied.
struct THalfCase {
  const char* Equation;
  THalfMedium Medium;
  const char* Oxidation;
  const char* Reduction;
  int Lcm;
};

class HalfReactionsTest : public ::testing::TestWithParam<THalfCase> {};

// Each half balanced step by step; multiplied, added and cancelled they give
// the equation back.
TEST_P(HalfReactionsTest, GiveTheEquationBack) {
  const THalfCase& c = GetParam();
  const TTypedEquation typed = ReadTyped(c.Equation);
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
  ASSERT_TRUE(result.Accepted) << c.Equation;
  const THalfReactions halves =
      HalfReactions(result.Species, NumbersOf(result), typed.Coefficients, c.Medium);
  ASSERT_EQ(halves.Status, THalfStatus::Done) << c.Equation;
  // Has to stop the test on failure, since both halves are indexed next.
  ASSERT_EQ(halves.Halves.size(), 2U);
  EXPECT_TRUE(halves.Halves[0].Oxidation);
  EXPECT_EQ(HalfText(typed, halves.Halves[0].ChargeBalanced), c.Oxidation);
  EXPECT_EQ(HalfText(typed, halves.Halves[1].ChargeBalanced), c.Reduction);
  EXPECT_EQ(halves.ElectronLcm, c.Lcm);
  // Both halves must move equally many electrons: for MnO4- with H2O2 in acid, 5 * 2 and 2 * 5
  // both give 10.
  for (const THalfReaction& half : halves.Halves)
    EXPECT_EQ(half.Electrons * half.Multiplier, halves.ElectronLcm);
  // The cancelled sum, the medium's terms read as the set's species.
  std::vector<Integer> sum(typed.Texts.size());
  for (const THalfTerm& term : halves.Cancelled) {
    std::string text = TermText(typed, term);
    ASSERT_NE(text, "e-") << c.Equation;
    // Looking up by text puts water from the medium and a typed H2O into the same entry.
    const auto at = std::find(typed.Texts.begin(), typed.Texts.end(), text);
    ASSERT_NE(at, typed.Texts.end()) << text;
    sum[static_cast<std::size_t>(at - typed.Texts.begin())] += term.Coefficient;
  }
  // Signs count too, and a typed species absent from the cancelled terms stays at zero and fails
  // here.
  EXPECT_EQ(sum, typed.Coefficients) << c.Equation;
}

// Some sums also need a common factor removed. For 3 Cl2 + 6 OH- the multipliers 1 and 5 give 6
// Cl2 + 12 OH- = 10 Cl- + 2 ClO3- + 6 H2O, twice the typed equation.
INSTANTIATE_TEST_SUITE_P(
    IonElectron, HalfReactionsTest,
    ::testing::Values(
        THalfCase{"8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3", THalfMedium::Acidic,
                  "Fe+2 = Fe+3 + e-", "MnO4- + 8 H+ + 5 e- = Mn+2 + 4 H2O", 5},
        THalfCase{"2 MnO4- + 5 H2O2 + 6 H+ = 2 Mn+2 + 5 O2 + 8 H2O", THalfMedium::Acidic,
                  "H2O2 = O2 + 2 H+ + 2 e-", "MnO4- + 8 H+ + 5 e- = Mn+2 + 4 H2O", 10},
        THalfCase{"Cr2O7-2 + 6 Fe+2 + 14 H+ = 2 Cr+3 + 6 Fe+3 + 7 H2O", THalfMedium::Acidic,
                  "Fe+2 = Fe+3 + e-", "Cr2O7-2 + 14 H+ + 6 e- = 2 Cr+3 + 7 H2O", 6},
        THalfCase{"5 Br- + BrO3- + 6 H+ = 3 Br2 + 3 H2O", THalfMedium::Acidic, "2 Br- = Br2 + 2 e-",
                  "2 BrO3- + 12 H+ + 10 e- = Br2 + 6 H2O", 10},
        // The net ionic equations of halide salts and acids.
        THalfCase{"2 MnO4- + 16 H+ + 10 Cl- = 2 Mn+2 + 5 Cl2 + 8 H2O", THalfMedium::Acidic,
                  "2 Cl- = Cl2 + 2 e-", "MnO4- + 8 H+ + 5 e- = Mn+2 + 4 H2O", 10},
        THalfCase{"MnO2 + 4 H+ + 2 Cl- = Mn+2 + Cl2 + 2 H2O", THalfMedium::Acidic,
                  "2 Cl- = Cl2 + 2 e-", "MnO2 + 4 H+ + 2 e- = Mn+2 + 2 H2O", 2},
        THalfCase{"2 Fe+3 + 2 I- = 2 Fe+2 + I2", THalfMedium::Acidic, "2 I- = I2 + 2 e-",
                  "Fe+3 + e- = Fe+2", 2},
        // Water formed from the peroxide is the reduction's own product.
        THalfCase{"2 H2O2 = 2 H2O + O2", THalfMedium::Acidic, "H2O2 = O2 + 2 H+ + 2 e-",
                  "H2O2 + 2 H+ + 2 e- = 2 H2O", 2},
        // Basic: H+ neutralised by OH-.
        THalfCase{"2 MnO4- + 3 H2O2 = 2 MnO2 + 3 O2 + 2 H2O + 2 OH-", THalfMedium::Basic,
                  "H2O2 + 2 OH- = O2 + 2 H2O + 2 e-", "MnO4- + 2 H2O + 3 e- = MnO2 + 4 OH-", 6},
        THalfCase{"3 Cl2 + 6 OH- = 5 Cl- + ClO3- + 3 H2O", THalfMedium::Basic,
                  "Cl2 + 12 OH- = 2 ClO3- + 6 H2O + 10 e-", "Cl2 + 2 e- = 2 Cl-", 10}));

TEST(HalfReactionsTest, ShowsEveryStep) {
  const TTypedEquation typed = ReadTyped("2 MnO4- + 3 H2O2 = 2 MnO2 + 3 O2 + 2 H2O + 2 OH-");
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
  const THalfReactions halves =
      HalfReactions(result.Species, NumbersOf(result), typed.Coefficients, THalfMedium::Basic);
  ASSERT_EQ(halves.Status, THalfStatus::Done);
  const THalfReaction& reduction = halves.Halves[1];
  EXPECT_EQ(HalfText(typed, reduction.Skeleton), "MnO4- = MnO2");
  // Same as the skeleton, because one Mn already stands on each side.
  EXPECT_EQ(HalfText(typed, reduction.ElementsBalanced), "MnO4- = MnO2");
  // Four O on the left against two in MnO2 call for two waters on the right.
  EXPECT_EQ(HalfText(typed, reduction.OxygenBalanced), "MnO4- = MnO2 + 2 H2O");
  // Those two waters bring four H, matched by 4 H+ on the left.
  EXPECT_EQ(HalfText(typed, reduction.HydrogenBalanced), "MnO4- + 4 H+ = MnO2 + 2 H2O");
  // As many OH- as there are H+ go on both sides, which keeps the half balanced.
  EXPECT_EQ(HalfText(typed, reduction.HydroxideAdded),
            "MnO4- + 4 H+ + 4 OH- = MnO2 + 2 H2O + 4 OH-");
  // 4 H+ and 4 OH- become 4 H2O, and the two waters on the right cancel against them, leaving two
  // on the left.
  EXPECT_EQ(HalfText(typed, reduction.Neutralised), "MnO4- + 2 H2O = MnO2 + 4 OH-");
  // The charge is -1 on the left and -4 on the right, so three electrons go on the left.
  EXPECT_EQ(HalfText(typed, reduction.ChargeBalanced), "MnO4- + 2 H2O + 3 e- = MnO2 + 4 OH-");
  EXPECT_EQ(reduction.Multiplier, 2);
  // The oxidation times 3 and the reduction times 2, oxidation first on each side. Nothing is
  // cancelled yet, so water, OH- and electrons still stand on both sides.
  EXPECT_EQ(HalfText(typed, halves.Added),
            "3 H2O2 + 6 OH- + 2 MnO4- + 4 H2O + 6 e- = 3 O2 + 6 H2O + 6 e- + 2 MnO2 + 8 OH-");
}

TEST(HalfReactionsTest, SaysWhenTheMethodDoesNotApply) {
  struct TCase {
    const char* Equation;
    THalfStatus Status;
  };
  // In the first equation no element changes its number, so there is nothing to split.
  for (const TCase& c : {TCase{"HCl + NaOH = NaCl + H2O", THalfStatus::NotRedox},
                         // K and S are in neither half: a molecular equation.
                         TCase{"2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O",
                               THalfStatus::CannotSplit}}) {
    const TTypedEquation typed = ReadTyped(c.Equation);
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, typed.Texts);
    const THalfReactions halves =
        HalfReactions(result.Species, NumbersOf(result), typed.Coefficients, THalfMedium::Acidic);
    EXPECT_EQ(halves.Status, c.Status) << c.Equation;
    // A status other than Done must come with no halves, not with partly balanced ones.
    EXPECT_TRUE(halves.Halves.empty()) << c.Equation;
  }
}

}  // namespace
}  // namespace molvane
