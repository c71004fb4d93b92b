/*
 * Checks how an equation is chosen for species typed on given sides. Choose is the common path:
 * BalanceTexts finds the solutions, their records give the oxidation numbers, and ChooseTypedSides
 * picks one equation from both. Fixed examples pin the verdict and coefficients, while the table
 * and random tests have ExpectSound recompute what any choice must satisfy. Sides, numbers and
 * coefficients share one species order, with negative coefficients on the left; species positions
 * in the results count from 1.
 */
#include "redox/typed_sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "checks/hard_set.h"
#include "checks/reactions_table.h"
#include "redox/redox_analysis.h"
#include "redox_sets.h"

namespace molvane {
namespace {

using testing::Balances;
using testing::NumbersOf;
using testing::ReadTyped;
using testing::TTypedEquation;
using testing::TypedOrderText;

// Keeps the input and the engine's result beside the choice, because the checks need them: the
// typed sides to compare signs, the species records to add up atoms and charge.
struct TChosen {
  TTypedEquation Typed;
  TBalanceResult Result;
  TSidesChoice Choice;
};

// The numbers come from the records of the balanced result, so balancing has to run first. Only
// the texts and sides of the typed equation are used; its coefficients play no part in the choice.
TChosen Choose(const TTypedEquation& typed) {
  TChosen chosen{typed, BalanceTexts(TMedium::Neutral, typed.Texts), {}};
  const std::vector<TOxidationNumbers> numbers = NumbersOf(chosen.Result);
  chosen.Choice = ChooseTypedSides(typed.Sides, numbers, chosen.Result.Solutions);
  return chosen;
}

// The test is strict, so a typed species with coefficient 0 fails on either side. A side of Either
// accepts any coefficient, zero included.
bool KeepsTypedSides(const TTypedEquation& typed, const std::vector<Integer>& c) {
  for (std::size_t j = 0; j < typed.Sides.size(); ++j) {
    if (typed.Sides[j] == TTypedSide::Left && c[j] >= 0) return false;
    if (typed.Sides[j] == TTypedSide::Right && c[j] <= 0) return false;
  }
  return true;
}

struct TTextbookCase {
  // Typed without coefficients; the answer lists the same species in the same order, with a
  // coefficient of 1 left out as TypedOrderText does.
  const char* Typed;
  const char* Answer;
  // Pairs of element and oxidation number whose atom counts differ between the sides. Two separate
  // couples give 4, while a disproportionation gives 3, since both products share the starting
  // number.
  int DifferingPairs;
};

class TypedSidesTextbookTest : public ::testing::TestWithParam<TTextbookCase> {};

// Only the redox couples change: the textbook's equation, typed sides kept.
TEST_P(TypedSidesTextbookTest, ChoosesTheTextbookEquation) {
  const TTextbookCase& c = GetParam();
  const TChosen chosen = Choose(ReadTyped(c.Typed));
  // Stops the case here, because without an equation the coefficients are empty and TypedOrderText
  // would index past their end.
  ASSERT_EQ(chosen.Result.Status, TBalanceStatus::Balanced) << c.Typed;
  EXPECT_EQ(chosen.Choice.Verdict, TSidesVerdict::One) << c.Typed;
  EXPECT_EQ(TypedOrderText(chosen.Typed, chosen.Choice.Coefficients), c.Answer);
  EXPECT_EQ(chosen.Choice.DifferingPairs, c.DifferingPairs) << c.Typed;
  EXPECT_TRUE(Balances(chosen.Result, chosen.Choice.Coefficients)) << c.Typed;
}

// These sets can have more than one balanced equation, since H2O2 can also decompose by itself.
// Adding 2 H2O2 = 2 H2O + O2 to the acidic permanganate answer gives 2 MnO4- + 7 H2O2 + 6 H+ = 2
// Mn+2 + 6 O2 + 10 H2O, which balances too. There O -2 goes from 8 atoms to 10, a fifth differing
// pair, so the answer with 4 is preferred.
INSTANTIATE_TEST_SUITE_P(
    HydrogenPeroxide, TypedSidesTextbookTest,
    ::testing::Values(
        // Permanganate: molecular, acidic, basic.
        TTextbookCase{"KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O",
                      "2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O", 4},
        TTextbookCase{"MnO4- + H2O2 + H+ = Mn+2 + O2 + H2O",
                      "2 MnO4- + 5 H2O2 + 6 H+ = 2 Mn+2 + 5 O2 + 8 H2O", 4},
        TTextbookCase{"MnO4- + H2O2 = MnO2 + O2 + H2O + OH-",
                      "2 MnO4- + 3 H2O2 = 2 MnO2 + 3 O2 + 2 H2O + 2 OH-", 4},
        TTextbookCase{"KMnO4 + H2O2 = MnO2 + O2 + KOH + H2O",
                      "2 KMnO4 + 3 H2O2 = 2 MnO2 + 3 O2 + 2 KOH + 2 H2O", 4},
        // Dichromate and chromium(III) in base.
        TTextbookCase{"Cr2O7-2 + H2O2 + H+ = Cr+3 + O2 + H2O",
                      "Cr2O7-2 + 3 H2O2 + 8 H+ = 2 Cr+3 + 3 O2 + 7 H2O", 4},
        TTextbookCase{"K2Cr2O7 + H2O2 + H2SO4 = K2SO4 + Cr2(SO4)3 + O2 + H2O",
                      "K2Cr2O7 + 3 H2O2 + 4 H2SO4 = K2SO4 + Cr2(SO4)3 + 3 O2 + 7 H2O", 4},
        TTextbookCase{"Cr(OH)3 + H2O2 + OH- = CrO4-2 + H2O",
                      "2 Cr(OH)3 + 3 H2O2 + 4 OH- = 2 CrO4-2 + 8 H2O", 4},
        // Hypochlorite, silver oxide, manganese and lead dioxide, iodate.
        TTextbookCase{"ClO- + H2O2 = Cl- + O2 + H2O", "ClO- + H2O2 = Cl- + O2 + H2O", 4},
        TTextbookCase{"NaClO + H2O2 = NaCl + O2 + H2O", "NaClO + H2O2 = NaCl + O2 + H2O", 4},
        TTextbookCase{"Ag2O + H2O2 = Ag + O2 + H2O", "Ag2O + H2O2 = 2 Ag + O2 + H2O", 4},
        TTextbookCase{"MnO2 + H2O2 + H2SO4 = MnSO4 + O2 + H2O",
                      "MnO2 + H2O2 + H2SO4 = MnSO4 + O2 + 2 H2O", 4},
        TTextbookCase{"MnO2 + H2O2 + H+ = Mn+2 + O2 + H2O",
                      "MnO2 + H2O2 + 2 H+ = Mn+2 + O2 + 2 H2O", 4},
        TTextbookCase{"PbO2 + H2O2 + HNO3 = Pb(NO3)2 + O2 + H2O",
                      "PbO2 + H2O2 + 2 HNO3 = Pb(NO3)2 + O2 + 2 H2O", 4},
        TTextbookCase{"IO3- + H2O2 + H+ = I2 + O2 + H2O",
                      "2 IO3- + 5 H2O2 + 2 H+ = I2 + 5 O2 + 6 H2O", 4},
        TTextbookCase{"IO3- + H2O2 = I- + O2 + H2O", "IO3- + 3 H2O2 = I- + 3 O2 + 3 H2O", 4},
        TTextbookCase{"KIO3 + H2O2 + H2SO4 = I2 + O2 + K2SO4 + H2O",
                      "2 KIO3 + 5 H2O2 + H2SO4 = I2 + 5 O2 + K2SO4 + 6 H2O", 4}));

// Cl2 in base changes only Cl 0, -1 and +5, hence 3 pairs; H2 + O2 changes H 0 and +1 and O 0 and
// -2, hence 4.
INSTANTIATE_TEST_SUITE_P(
    OtherRedox, TypedSidesTextbookTest,
    ::testing::Values(TTextbookCase{"KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2",
                                    "2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2", 4},
                      TTextbookCase{"Cl2 + OH- = Cl- + ClO3- + H2O",
                                    "3 Cl2 + 6 OH- = 5 Cl- + ClO3- + 3 H2O", 3},
                      TTextbookCase{"H2O2 = H2O + O2", "2 H2O2 = 2 H2O + O2", 3},
                      TTextbookCase{"H2 + O2 = H2O", "2 H2 + O2 = 2 H2O", 4}));

// The medium's species may stand on either side, or not at all.
TEST(TypedSidesTest, MediumSpeciesTakeEitherSide) {
  TTypedEquation typed = ReadTyped("H+ + H2O + MnO4- + H2O2 = Mn+2 + O2");
  // ReadTyped can only give Left or Right, so the free species are set afterwards; Either puts no
  // condition on a coefficient's sign.
  typed.Sides[0] = TTypedSide::Either;
  typed.Sides[1] = TTypedSide::Either;
  const TChosen chosen = Choose(typed);
  ASSERT_EQ(chosen.Choice.Verdict, TSidesVerdict::One);
  // H2O was written on the left but comes out at +8, a product, and H+ at -6 is used up.
  const std::vector<Integer> expected{-6, 8, -2, -5, 2, 5};
  EXPECT_EQ(chosen.Choice.Coefficients, expected);
}

TEST(TypedSidesTest, SaysWhenSeveralRemain) {
  // The NO/NO2 ratio depends on the acid's concentration.
  const TChosen copper = Choose(ReadTyped("Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O"));
  EXPECT_EQ(copper.Choice.Verdict, TSidesVerdict::Several);
  // Freedom is the dimension of the best subspace. Cu + 4 HNO3 giving 2 NO2 and 3 Cu + 8 HNO3
  // giving 2 NO mix in any positive ratio. Using just one of them would leave NO or NO2 at zero,
  // which breaks the typed sides, so both dimensions remain.
  EXPECT_EQ(copper.Choice.Freedom, 2);
  // Several still comes with one definite equation, which has to be as valid as a unique one.
  EXPECT_TRUE(KeepsTypedSides(copper.Typed, copper.Choice.Coefficients));
  EXPECT_TRUE(Balances(copper.Result, copper.Choice.Coefficients));
  // Two ways to burn carbon, each as good as the other.
  const TChosen carbon = Choose(ReadTyped("C + O2 = CO + CO2"));
  EXPECT_EQ(carbon.Choice.Verdict, TSidesVerdict::Several);
  EXPECT_TRUE(KeepsTypedSides(carbon.Typed, carbon.Choice.Coefficients));
}

TEST(TypedSidesTest, SaysWhichSpeciesChangedSides) {
  struct TMovedCase {
    const char* Typed;
    // Positions of the species expected on the other side; an empty list marks the case where no
    // equation is expected at all.
    std::vector<int> Changed;
    const char* Balanced;
  };
  // The fewest moves win. For H2 + H2O = O2, moving H2 alone gives 2 H2O = 2 H2 + O2, whereas the
  // reverse reaction would move both H2O and O2. TypedOrderText leaves a moved species in its
  // typed place and marks it with "?".
  for (const TMovedCase& c : {TMovedCase{"H2 + H2O = O2", {1}, "? 2 H2 + 2 H2O = O2"},
                              TMovedCase{"H2O + O2 = H2", {2}, "2 H2O + ? O2 = 2 H2"},
                              TMovedCase{"NaCl = Na + Cl2 + Na2O", {}, ""}}) {
    const TChosen chosen = Choose(ReadTyped(c.Typed));
    if (c.Changed.empty()) {
      // O occurs only in Na2O, so no equation can use that species. The expected verdict is
      // NoEquation with no coefficients, not None with an absent species.
      EXPECT_EQ(chosen.Choice.Verdict, TSidesVerdict::NoEquation) << c.Typed;
      EXPECT_TRUE(chosen.Choice.Coefficients.empty());
      continue;
    }
    EXPECT_EQ(chosen.Choice.Verdict, TSidesVerdict::None) << c.Typed;
    EXPECT_EQ(chosen.Choice.ChangedSides, c.Changed) << c.Typed;
    EXPECT_EQ(TypedOrderText(chosen.Typed, chosen.Choice.Coefficients), c.Balanced);
    EXPECT_TRUE(Balances(chosen.Result, chosen.Choice.Coefficients)) << c.Typed;
  }
}

// Both lists must have the same length and order. A sign of 0 would become Right, not Either, so
// callers pass only nonzero signs. The coefficients stay empty because Choose does not read them.
TTypedEquation WithSides(const std::vector<std::string>& species, const std::vector<int>& signs) {
  TTypedEquation typed;
  typed.Texts = species;
  for (const int sign : signs)
    typed.Sides.push_back(sign < 0 ? TTypedSide::Left : TTypedSide::Right);
  return typed;
}

// Coefficients past 64 bits: the choice is made again on Integers.
TEST(TypedSidesTest, ChoosesPastSixtyFourBits) {
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, testdata::kHardTenSpecies);
  ASSERT_EQ(result.Solutions.Count, 1);
  std::vector<Integer> engine;
  std::vector<int> signs;
  for (int j = 1; j <= result.SpeciesCount; ++j) {
    engine.push_back(result.Solutions.Coefficient(1, j));
    signs.push_back(result.Solutions.Sign(1, j));
  }
  // Without a coefficient this large the 64-bit pass could succeed and the repeat on Integers
  // would go untested.
  ASSERT_GT(*std::max_element(engine.begin(), engine.end()), Integer(1) << 64);
  // Typed with the signs of the only equation, so exactly that equation has to come back.
  TChosen chosen = Choose(WithSides(testdata::kHardTenSpecies, signs));
  EXPECT_EQ(chosen.Choice.Verdict, TSidesVerdict::One);
  EXPECT_EQ(chosen.Choice.Coefficients, engine);
  // Puts the fourth species on the wrong side. Moving it back is the smallest change, so the same
  // equation returns, now with position 4 reported as changed.
  signs[3] = -signs[3];
  chosen = Choose(WithSides(testdata::kHardTenSpecies, signs));
  EXPECT_EQ(chosen.Choice.Verdict, TSidesVerdict::None);
  EXPECT_EQ(chosen.Choice.ChangedSides, std::vector<int>{4});
  EXPECT_EQ(chosen.Choice.Coefficients, engine);
}

// What every choice holds to: the equation balances every element and the
// charge, is coprime, and keeps the typed sides unless it says which moved.
void ExpectSound(const TChosen& chosen, const std::string& name) {
  const TSidesChoice& choice = chosen.Choice;
  // With no solutions there are no coefficients to check, so the verdict is all that can be
  // tested.
  if (chosen.Result.Solutions.Count == 0) {
    EXPECT_EQ(choice.Verdict, TSidesVerdict::NoEquation) << name;
    return;
  }
  ASSERT_NE(choice.Verdict, TSidesVerdict::NoEquation) << name;
  EXPECT_TRUE(Balances(chosen.Result, choice.Coefficients)) << name;
  const std::vector<TOxidationNumbers> numbers = NumbersOf(chosen.Result);
  // Counted afresh from the coefficients, while the search derives its figure from the pairs that
  // are equal throughout a subspace; the two must agree.
  EXPECT_EQ(choice.DifferingPairs, CountDifferingPairs(numbers, choice.Coefficients)) << name;
  if (choice.Verdict != TSidesVerdict::None) {
    EXPECT_TRUE(KeepsTypedSides(chosen.Typed, choice.Coefficients)) << name;
    return;
  }
  std::vector<int> changed;
  std::vector<int> absent;
  // Rebuilds both lists from the coefficients. A side other than Right is taken as left, so this
  // holds only for equations without Either, such as those from WithSides. A zero coefficient
  // counts as absent, not as moved.
  for (std::size_t j = 0; j < chosen.Typed.Sides.size(); ++j) {
    const Integer& c = choice.Coefficients[j];
    if (c == 0) {
      absent.push_back(static_cast<int>(j) + 1);
    } else if ((c > 0) != (chosen.Typed.Sides[j] == TTypedSide::Right)) {
      changed.push_back(static_cast<int>(j) + 1);
    }
  }
  EXPECT_EQ(choice.ChangedSides, changed) << name;
  EXPECT_EQ(choice.Absent, absent) << name;
  // A None verdict has to name at least one species as its reason.
  EXPECT_FALSE(changed.empty() && absent.empty()) << name;
}

// Over the reaction table: typed as its one equation, that equation comes
// back; typed as a combination of its equations, some equation keeps the
// sides; typed at random, whatever comes back holds.
TEST(TypedSidesTest, HoldsOverTheReactionTable) {
  // A fixed seed makes the draws repeat, so a failing row can be run again.
  std::mt19937 random(25);
  int compared = 0;
  for (const testdata::Reaction& row :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    if (!row.accepted || row.species.size() > kMaxSpecies) continue;
    const std::size_t n = row.species.size();
    // A species with coefficient 0 belongs to no side, so such rows cannot be typed as their own
    // equation.
    if (row.nullity == 1 && std::none_of(row.primitive.begin(), row.primitive.end(),
                                         [](const std::string& c) { return c == "0"; })) {
      std::vector<int> signs;
      std::vector<Integer> primitive;
      for (const std::string& c : row.primitive) {
        primitive.emplace_back(c);
        signs.push_back(c[0] == '-' ? -1 : 1);
      }
      const TChosen chosen = Choose(WithSides(row.species, signs));
      EXPECT_EQ(chosen.Choice.Verdict, TSidesVerdict::One) << row.id;
      // Signs are compared too: the typed sides settle which of the equation and its negative
      // comes back.
      EXPECT_EQ(chosen.Choice.Coefficients, primitive) << row.id;
      ++compared;
    }
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, row.species);
    // Adds the solutions with random weights from 1 to 4. The sum is itself a balanced equation,
    // so typing its signs guarantees that some equation keeps the sides, though the choice may be
    // a different one.
    if (result.Solutions.Count > 1) {
      std::uniform_int_distribution<int> weight(1, 4);
      std::vector<Integer> c(n);
      for (int e = 1; e <= result.Solutions.Count; ++e) {
        const int w = weight(random);
        for (std::size_t j = 0; j < n; ++j)
          c[j] += w * result.Solutions.Coefficient(e, static_cast<int>(j) + 1);
      }
      // Solutions of opposite sign can cancel, as 2 * -3 + 3 * 2 = 0 does, and a zero has no side
      // to type.
      if (std::none_of(c.begin(), c.end(), [](const Integer& x) { return x == 0; })) {
        std::vector<int> signs;
        signs.reserve(n);
        for (const Integer& x : c) signs.push_back(x < 0 ? -1 : 1);
        const TChosen chosen = Choose(WithSides(row.species, signs));
        EXPECT_NE(chosen.Choice.Verdict, TSidesVerdict::None) << row.id;
        ExpectSound(chosen, row.id);
      }
    }
    // A coin toss per species often gives sides that no equation fits, which exercises the reports
    // of moved and absent species.
    std::vector<int> signs;
    std::bernoulli_distribution left(0.5);
    for (std::size_t j = 0; j < n; ++j) signs.push_back(left(random) ? -1 : 1);
    ExpectSound(Choose(WithSides(row.species, signs)), row.id + " at random");
  }
  // Guards against passing with hardly any rows compared, for instance if the table were read as
  // nearly empty.
  EXPECT_GT(compared, 100);
}

TEST(TypedSidesTest, HoldsOverRandomSets) {
  // Families of species that share their elements, so that most draws balance.
  const std::vector<std::vector<std::string>> pools{
      {"H2", "O2", "H2O", "H2O2", "O3", "H+", "OH-"},
      {"KMnO4", "H2O2", "H2SO4", "K2SO4", "MnSO4", "O2", "H2O", "MnO2", "KOH", "SO2"},
      {"Fe", "FeO", "Fe2O3", "Fe3O4", "O2", "CO", "CO2", "C"},
      {"Cu", "HNO3", "Cu(NO3)2", "NO", "NO2", "N2O", "H2O", "N2", "NH3", "NH4NO3"},
      {"MnO4-", "Mn+2", "H+", "OH-", "H2O", "Fe+2", "Fe+3", "MnO2", "O2", "H2O2"},
      {"Cl2", "OH-", "Cl-", "ClO-", "ClO3-", "H2O", "H+", "HCl", "ClO2"}};
  std::mt19937 random(2027);
  std::bernoulli_distribution left(0.5);
  int balanced = 0;
  for (int trial = 0; trial < 600; ++trial) {
    // The pools take turns, so each of the six gets 100 of the 600 trials.
    std::vector<std::string> species = pools[static_cast<std::size_t>(trial) % pools.size()];
    // Shuffling a copy and cutting it short draws species without repeats. The size is capped by
    // the pool's, since a longer resize would add empty texts.
    std::shuffle(species.begin(), species.end(), random);
    std::uniform_int_distribution<std::size_t> size(3, std::min<std::size_t>(7, species.size()));
    species.resize(size(random));
    std::vector<int> signs;
    for (std::size_t j = 0; j < species.size(); ++j) signs.push_back(left(random) ? -1 : 1);
    const TChosen chosen = Choose(WithSides(species, signs));
    // Sets the engine ends with another status are skipped. Those without an equation are still
    // checked but do not count as balanced.
    if (chosen.Result.Status != TBalanceStatus::Balanced &&
        chosen.Result.Status != TBalanceStatus::NoEquation)
      continue;
    if (chosen.Result.Status == TBalanceStatus::Balanced) ++balanced;
    std::string name;
    for (const std::string& s : species) name += s + " ";
    ExpectSound(chosen, name);
  }
  // Makes sure that enough draws had an equation for the checks on coefficients to mean something.
  EXPECT_GT(balanced, 100);
}

}  // namespace
}  // namespace molvane
