/*
 * Checks the redox analysis on equations typed with their balanced coefficients. ReadTyped splits
 * an equation into texts and signed coefficients, OxidationNumbers reads each text, and both lists
 * go to AnalyseRedox or OxidationNumberMethod in the same species order. Coefficients on the left
 * are negative, which tells used atoms from formed ones. Helpers turn the changes and roles into
 * short texts to compare with the expected ones.
 */
#include "redox/redox_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "redox_sets.h"

namespace molvane {
namespace {

using testing::ReadTyped;
using testing::SymbolOf;
using testing::TTypedEquation;

// Several states are joined by a slash in the order given, so Cl formed at -1 and +5 reads "-1/+5"
// and the order is part of what the tests compare.
std::string NumbersText(const std::vector<TStateAtoms>& states) {
  std::string text;
  for (const TStateAtoms& state : states) {
    if (!text.empty()) text += '/';
    text += SignedRationalText(state.Number);
  }
  return text;
}

// "Mn +7>+2, O -1>0": each changing element, its used and formed numbers.
std::string ChangesText(const TRedoxAnalysis& analysis) {
  std::string text;
  for (const TElementChange& change : analysis.Changes) {
    if (!text.empty()) text += ", ";
    text += SymbolOf(change.Element) + " " + NumbersText(change.Used) + ">" +
            NumbersText(change.Formed);
  }
  return text;
}

// The typed species with one of the roles, joined by spaces.
std::string WithRole(const TTypedEquation& typed, const TRedoxAnalysis& analysis, TRedoxRole role) {
  std::string text;
  for (std::size_t j = 0; j < typed.Texts.size(); ++j) {
    const TRedoxRole held = analysis.Roles[j];
    // A species that is both agents answers to either agent role: in 3 Cl2 + 6 OH- the Cl2 is
    // listed as oxidising and again as reducing.
    if (held == role || (held == TRedoxRole::BothAgents && role != TRedoxRole::Product)) {
      if (!text.empty()) text += ' ';
      text += typed.Texts[j];
    }
  }
  return text;
}

struct TAnalysisCase {
  const char* Equation;
  const char* Changes;
  // Electrons moved in the whole equation as written, not per formula unit: 2 Mn falling by 5 and
  // 10 O rising by 1 both give 10. Zero also means that the equation must not count as redox.
  int Electrons;
  bool Disproportionation;
  bool Comproportionation;
  const char* Oxidising;
  const char* Reducing;
};

class RedoxAnalysisTest : public ::testing::TestWithParam<TAnalysisCase> {};

TEST_P(RedoxAnalysisTest, NamesTheTransfer) {
  const TAnalysisCase& c = GetParam();
  const TTypedEquation typed = ReadTyped(c.Equation);
  std::vector<TOxidationNumbers> numbers;
  for (const std::string& text : typed.Texts) numbers.push_back(OxidationNumbers(text));
  const TRedoxAnalysis analysis = AnalyseRedox(numbers, typed.Coefficients);
  EXPECT_EQ(ChangesText(analysis), c.Changes);
  // Lost and gained are held to the same number, so a case also fails when the two sums disagree.
  EXPECT_EQ(analysis.Lost, c.Electrons);
  EXPECT_EQ(analysis.Gained, c.Electrons);
  EXPECT_EQ(analysis.IsRedox(), c.Electrons != 0);
  EXPECT_EQ(analysis.Disproportionation, c.Disproportionation);
  EXPECT_EQ(analysis.Comproportionation, c.Comproportionation);
  EXPECT_EQ(WithRole(typed, analysis, TRedoxRole::OxidisingAgent), c.Oxidising);
  EXPECT_EQ(WithRole(typed, analysis, TRedoxRole::ReducingAgent), c.Reducing);
}

// Fractional averages count too: the three Fe of Fe3O4 at +8/3 take up 8 electrons, which 4 CO
// give at 2 each.
INSTANTIATE_TEST_SUITE_P(
    Textbook, RedoxAnalysisTest,
    ::testing::Values(
        TAnalysisCase{"2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O",
                      "Mn +7>+2, O -1>0", 10, false, false, "KMnO4", "H2O2"},
        TAnalysisCase{"8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3", "Mn +7>+2, Fe +2>+3", 5,
                      false, false, "MnO4-", "Fe+2"},
        TAnalysisCase{"Cu + 4 HNO3 = Cu(NO3)2 + 2 NO2 + 2 H2O", "Cu 0>+2, N +5>+4", 2, false, false,
                      "HNO3", "Cu"},
        TAnalysisCase{"Fe3O4 + 4 CO = 3 Fe + 4 CO2", "Fe +8/3>0, C +2>+4", 8, false, false, "Fe3O4",
                      "CO"},
        // Disproportionation and comproportionation.
        TAnalysisCase{"3 Cl2 + 6 OH- = 5 Cl- + ClO3- + 3 H2O", "Cl 0>-1/+5", 5, true, false, "Cl2",
                      "Cl2"},
        TAnalysisCase{"2 H2O2 = 2 H2O + O2", "O -1>-2/0", 2, true, false, "H2O2", "H2O2"},
        TAnalysisCase{"5 Br- + BrO3- + 6 H+ = 3 Br2 + 3 H2O", "Br -1/+5>0", 5, false, true, "BrO3-",
                      "Br-"},
        TAnalysisCase{"NH4NO3 = N2O + 2 H2O", "N -3/+5>+1", 4, false, true, "NH4NO3", "NH4NO3"},
        // No number changes.
        TAnalysisCase{"HCl + NaOH = NaCl + H2O", "", 0, false, false, "", ""}));

TEST(RedoxAnalysisTest, ProductsAndSpectators) {
  const TTypedEquation typed =
      ReadTyped("2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O");
  std::vector<TOxidationNumbers> numbers;
  for (const std::string& text : typed.Texts) numbers.push_back(OxidationNumbers(text));
  const TRedoxAnalysis analysis = AnalyseRedox(numbers, typed.Coefficients);
  // In species order. H2O has no role although O changes elsewhere, because its O -2 only carries
  // over: 20 such atoms stand on each side.
  const std::vector<TRedoxRole> roles{
      TRedoxRole::OxidisingAgent, TRedoxRole::ReducingAgent, TRedoxRole::None, TRedoxRole::None,
      TRedoxRole::Product,        TRedoxRole::Product,       TRedoxRole::None};
  EXPECT_EQ(analysis.Roles, roles);
  // Pairs of element and number whose atom counts differ between the sides: Mn +7, Mn +2, O -1 and
  // O 0.
  EXPECT_EQ(analysis.DifferingPairs, 4);
  EXPECT_EQ(CountDifferingPairs(numbers, typed.Coefficients), 4);
}

// The agents' changes per formula unit, their lcm and the factors; the
// remaining elements by inspection may add more of an agent (HCl, HNO3).
TEST(RedoxAnalysisTest, OxidationNumberMethod) {
  struct TMethodCase {
    const char* Equation;
    bool Done;
    const char* Reducing;
    // Per formula unit: H2O2 has two O rising by 1, so 2, against 5 for KMnO4; the lcm 10 then
    // gives the factors 5 and 2.
    int Increase;
    const char* Oxidising;
    int Decrease;
    int Lcm;
  };
  for (const TMethodCase& c :
       {TMethodCase{"2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O", true, "H2O2", 2,
                    "KMnO4", 5, 10},
        TMethodCase{"2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2", true, "HCl", 1, "KMnO4",
                    5, 5},
        TMethodCase{"Cu + 4 HNO3 = Cu(NO3)2 + 2 NO2 + 2 H2O", true, "Cu", 2, "HNO3", 1, 2},
        TMethodCase{"Fe3O4 + 4 CO = 3 Fe + 4 CO2", true, "CO", 2, "Fe3O4", 8, 8},
        TMethodCase{"3 Cl2 + 6 OH- = 5 Cl- + ClO3- + 3 H2O", false, "", 0, "", 0, 0},
        TMethodCase{"HCl + NaOH = NaCl + H2O", false, "", 0, "", 0, 0}}) {
    const TTypedEquation typed = ReadTyped(c.Equation);
    std::vector<TOxidationNumbers> numbers;
    for (const std::string& text : typed.Texts) numbers.push_back(OxidationNumbers(text));
    const TOxidationNumberMethod method = OxidationNumberMethod(numbers, typed.Coefficients);
    EXPECT_EQ(method.Done, c.Done) << c.Equation;
    // A disproportionation or an equation without changes gives no pair of agents to look up, so
    // the other fields are not read.
    if (!c.Done) continue;
    // Agents are species positions counted from 1.
    EXPECT_EQ(typed.Texts[static_cast<std::size_t>(method.ReducingAgent - 1)], c.Reducing);
    EXPECT_EQ(typed.Texts[static_cast<std::size_t>(method.OxidisingAgent - 1)], c.Oxidising);
    EXPECT_EQ(method.Increase, c.Increase) << c.Equation;
    EXPECT_EQ(method.Decrease, c.Decrease) << c.Equation;
    EXPECT_EQ(method.Lcm, c.Lcm) << c.Equation;
    // For Cu and HNO3 the factors are 1 and 2, while the equation has 4 HNO3: the other two only
    // supply nitrate.
    EXPECT_EQ(method.ReducingFactor * method.Increase, method.Lcm);
    EXPECT_EQ(method.OxidisingFactor * method.Decrease, method.Lcm);
  }
}

}  // namespace
}  // namespace molvane
