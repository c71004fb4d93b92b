// A whole equation through the entry keeps its typed sides: textbook
// equations, the ratio that is not fixed, species that change sides, and
// the reactions table typed with the sides of a combination of its
// equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "checks/reactions_table.h"
#include "results/entry.h"
#include "results/words.h"
#include "species/element_table.h"

namespace molvane {
namespace {

// Equation numbers start at 1. The line break goes in front of each equation after the first, so
// the text has no trailing newline and compares directly with the expected Lines of a case.
std::string Lines(const TBalanceResult& result) {
  std::string lines;
  for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
    if (e > 1) lines += '\n';
    AppendEquationLine(lines, result, e);
  }
  return lines;
}

// Equation e balances every element and the charge, counted over the
// records, and its coefficients have no common factor.
::testing::AssertionResult Balances(const TBalanceResult& result, int e) {
  // Coefficients are signed, negative on the left and positive on the right, so a plain sum over
  // the species is zero when the sides agree. For 2 H2O2 = 2 H2O + O2, hydrogen gives -4 + 4 and
  // oxygen -4 + 2 + 2.
  Integer charge = 0;
  // Starting from 0 works because gcd(0, c) is the size of c, and a zero coefficient leaves the
  // divisor as it was. If all coefficients were zero it would stay 0 and fail the last check.
  Integer divisor = 0;
  // Indexed by element number, which starts at 1, so slot 0 stays unused and the size needs the
  // extra one.
  std::vector<Integer> atoms(kElementCount + 1);
  for (int j = 0; j < result.SpeciesCount; ++j) {
    const TSpeciesRecord& record = result.Species[static_cast<std::size_t>(j)];
    const Integer c = result.Solutions.Coefficient(e, j + 1);
    charge += c * record.Charge;
    divisor = boost::multiprecision::gcd(divisor, c);
    for (int k = 0; k < SlotsInUse(record); ++k) {
      atoms[static_cast<std::size_t>(record.ElementNumber[static_cast<std::size_t>(k)])] +=
          c * record.ElementQuantity[static_cast<std::size_t>(k)];
    }
  }
  if (charge != 0) return ::testing::AssertionFailure() << "the charge is off by " << charge;
  for (int z = 1; z <= kElementCount; ++z) {
    if (atoms[static_cast<std::size_t>(z)] != 0)
      return ::testing::AssertionFailure() << "element " << z << " is off";
  }
  // A multiple such as 4 H2O2 = 4 H2O + 2 O2 passes the sums above, but its divisor is 2, so it is
  // caught here.
  if (divisor != 1) return ::testing::AssertionFailure() << "common factor " << divisor;
  return ::testing::AssertionSuccess();
}

// One whole equation and what balancing must give for it. Lines and Notes are compared exactly,
// order included, so an empty Notes means that no note may appear.
struct TWholeCase {
  // Becomes the test's name once its punctuation and spaces turn into underscores, so it must
  // still differ from the other names after that.
  const char* Name;
  // An acidic or basic medium can bring in species the text leaves out: MnO4- + H2O2 = Mn+2 + O2
  // gains 6 H+ on the left and 8 H2O on the right.
  TMedium Medium;
  const char* Equation;
  TTypedSides Sides;
  const char* Lines;  // every equation shown, one a line
  std::vector<std::string> Notes;
};

// clang-format off
const TWholeCase kWholeCases[] = {
    {"permanganate and peroxide, molecular", TMedium::Neutral,
     "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O", TTypedSides::Kept,
     "2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O", {}},
    {"permanganate and peroxide, acidic medium", TMedium::Acidic,
     "MnO4- + H2O2 = Mn+2 + O2", TTypedSides::Kept,
     "6 H+ + 2 MnO4- + 5 H2O2 = 8 H2O + 2 Mn+2 + 5 O2", {}},
    {"permanganate and peroxide, basic", TMedium::Neutral,
     "MnO4- + H2O2 = MnO2 + O2 + H2O + OH-", TTypedSides::Kept,
     "2 MnO4- + 3 H2O2 = 2 MnO2 + 3 O2 + 2 H2O + 2 OH-", {}},
    {"permanganate and peroxide, basic medium", TMedium::Basic,
     "MnO4- + H2O2 = MnO2 + O2", TTypedSides::Kept,
     "2 MnO4- + 3 H2O2 = 2 OH- + 2 H2O + 2 MnO2 + 3 O2", {}},
    {"chromium(III) in basic medium, one equation", TMedium::Basic,
     "Cr(OH)3 + H2O2 = CrO4-2", TTypedSides::Unchanged,
     "4 OH- + 2 Cr(OH)3 + 3 H2O2 = 8 H2O + 2 CrO4-2", {}},
    {"dichromate and peroxide, acidic medium", TMedium::Acidic,
     "Cr2O7-2 + H2O2 = Cr+3 + O2", TTypedSides::Kept,
     "8 H+ + Cr2O7-2 + 3 H2O2 = 7 H2O + 2 Cr+3 + 3 O2", {}},
    {"dichromate and peroxide", TMedium::Neutral,
     "K2Cr2O7 + H2O2 + H2SO4 = K2SO4 + Cr2(SO4)3 + O2 + H2O", TTypedSides::Kept,
     "K2Cr2O7 + 3 H2O2 + 4 H2SO4 = K2SO4 + Cr2(SO4)3 + 3 O2 + 7 H2O", {}},
    {"a decomposition, its one equation as typed", TMedium::Neutral,
     "H2O2 = H2O + O2", TTypedSides::Unchanged, "2 H2O2 = 2 H2O + O2", {}},
    {"copper and nitric acid to NO and NO2", TMedium::Neutral,
     "Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O", TTypedSides::RatioNotFixed,
     "Cu(NO3)2 + 2 NO = Cu + 4 NO2\n3 Cu + 8 HNO3 = 3 Cu(NO3)2 + 2 NO + 4 H2O",
     {"more than one balanced equation keeps the sides as typed: their ratio is not fixed (it "
      "depends on the conditions), so none of the equations is the answer on its own"}},
    {"hydrogen typed as a reactant it cannot be", TMedium::Neutral,
     "H2 + H2O = O2", TTypedSides::NotKept, "2 H2O = 2 H2 + O2",
     {"no balanced equation keeps every species on the side it is typed on",
      "H2 is formed, not used up"}},
    {"one equation read the other way", TMedium::Neutral,
     "H2O + O2 = H2", TTypedSides::NotKept, "2 H2O = O2 + 2 H2",
     {"no balanced equation keeps every species on the side it is typed on",
      "O2 is formed, not used up"}},
    {"hydrogen typed as a product it cannot be", TMedium::Neutral,
     "O2 = H2O + H2", TTypedSides::NotKept, "O2 + 2 H2 = 2 H2O",
     {"no balanced equation keeps every species on the side it is typed on",
      "H2 is used up, not formed"}},
    {"an ordinary equation", TMedium::Neutral,
     "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2", TTypedSides::Unchanged,
     "2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2", {}},
};
// clang-format on

void PrintTo(const TWholeCase& c, std::ostream* out) {
  *out << c.Equation;
}

// Holds no state. The plain TESTs below share the suite name without using this class; the
// parameterized cases are registered under the Textbook prefix, which keeps them apart.
class WholeEquationTest : public ::testing::TestWithParam<TWholeCase> {};

// Balances the same text as a result, as JSON, and with Every set, then once more as separate
// species, so that the four answers can be held against each other.
TEST_P(WholeEquationTest, KeepsTheTypedSides) {
  const TWholeCase& c = GetParam();
  TBalanceResult result;
  Balance({.Medium = c.Medium, .Texts = {c.Equation}}, result);
  ASSERT_EQ(result.Status, TBalanceStatus::Balanced);
  EXPECT_EQ(result.Sides, c.Sides);
  EXPECT_EQ(Lines(result), c.Lines);
  std::vector<std::string> notes;
  for (const TReadingNote& note : result.Notes) notes.push_back(NoteText(note));
  EXPECT_EQ(notes, c.Notes);
  for (int e = 1; e <= result.Solutions.Count; ++e) EXPECT_TRUE(Balances(result, e));
  // Without one equation chosen, the equations are every independent one.
  if (c.Sides != TTypedSides::Kept) {
    // An empty string means the set passed. A kept equation is left out because it may be one
    // choice among many: the molecular permanganate case has 7 species and 5 elements, hence at
    // least 2 independent equations, yet shows one.
    EXPECT_EQ(CheckSolutionSet(result.Species, result.SpeciesCount, result.Solutions), "");
  }

  // The JSON names what became of the sides only where the rule changed
  // something or has a note.
  const nlohmann::json json =
      nlohmann::json::parse(BalanceJson({.Medium = c.Medium, .Texts = {c.Equation}}));
  // Indexed by the enumerator's numeric value, so the order here must follow the declaration of
  // TTypedSides. The empty entry stands for Unchanged, which takes the other branch.
  const char* const names[] = {"", "kept", "ratio_not_fixed", "not_kept"};
  if (c.Sides == TTypedSides::Unchanged) {
    EXPECT_FALSE(json.contains("typed_sides"));
  } else {
    EXPECT_EQ(json["typed_sides"], names[static_cast<int>(c.Sides)]);
  }
  EXPECT_EQ(json.contains("changed_sides"), c.Sides == TTypedSides::NotKept);

  // --every and the species given apart give every independent equation.
  TBalanceResult every;
  Balance({.Medium = c.Medium, .Texts = {c.Equation}, .Every = true}, every);
  EXPECT_EQ(every.Sides, TTypedSides::Unchanged);
  TEntryRequest apart{.Medium = c.Medium, .Texts = {}};
  // The species read from the equation are passed as separate texts, with no equals sign, so this
  // request has no typed sides to keep.
  apart.Texts.assign(every.Given().begin(), every.Given().end());
  TBalanceResult separate;
  Balance(apart, separate);
  EXPECT_EQ(Lines(every), Lines(separate));
  EXPECT_TRUE(separate.Notes.empty());
  EXPECT_EQ(separate.Sides, TTypedSides::Unchanged);
}

INSTANTIATE_TEST_SUITE_P(Textbook, WholeEquationTest, ::testing::ValuesIn(kWholeCases),
                         [](const ::testing::TestParamInfo<TWholeCase>& each) {
                           std::string name = each.param.Name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique. "chromium(III) in basic medium, one
                           // equation" becomes "chromium_III__in_basic_medium__one_equation".
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return name;
                         });

// The balanced form is 2 H2O = 2 H2 + O2, so H2 alone moves, and H2O and O2 must not be listed.
// Species are numbered from 1 in the order typed.
TEST(WholeEquationTest, ChangedSidesInTheJson) {
  const nlohmann::json json = nlohmann::json::parse(BalanceJson({.Texts = {"H2 + H2O = O2"}}));
  EXPECT_EQ(
      json["changed_sides"],
      nlohmann::json::parse(R"([{"species":1,"text":"H2","typed":"left","balanced":"right"}])"));
}

// The redox keys of the working: the oxidation numbers as exact fractions,
// the electrons and the half-reactions of the one equation.
TEST(WholeEquationTest, StepsHoldTheRedoxOfTheOneEquation) {
  const nlohmann::json magnetite = nlohmann::json::parse(
      BalanceJson({.Texts = {"Fe3O4 + CO = FeO + CO2"}, .Steps = true}))["steps"];
  ASSERT_TRUE(magnetite.contains("oxidation_numbers"));
  // Four oxygens at -2 make -8, which three irons share as +8, giving 8/3 each. No single atom has
  // that number, hence the average flag.
  EXPECT_EQ(magnetite["oxidation_numbers"][0]["elements"][0]["number"], "8/3");
  EXPECT_EQ(magnetite["oxidation_numbers"][0]["elements"][0]["average"], true);

  const nlohmann::json acidic = nlohmann::json::parse(BalanceJson(
      {.Medium = TMedium::Acidic, .Texts = {"MnO4- + H2O2 = Mn+2 + O2"}, .Steps = true}))["steps"];
  // Five H2O2 lose 2 electrons each and two MnO4- gain 5 each, so both totals are 10, the least
  // common multiple of 2 and 5.
  EXPECT_EQ(acidic["electrons"]["lost"], "10");
  EXPECT_EQ(acidic["electrons"]["gained"], "10");
  const nlohmann::json& halves = acidic["half_reactions"];
  EXPECT_EQ(halves["status"], "done");
  EXPECT_EQ(halves["electron_lcm"], 10);
  // The second half is the reduction. Its charges agree at +2: -1 + 8 - 5 on the left, and Mn+2 on
  // the right.
  EXPECT_EQ(halves["halves"][1]["charge_balanced"],
            nlohmann::json::parse(
                R"({"left":[[1,"MnO4-"],[8,"H+"],[5,"e-"]],"right":[[1,"Mn+2"],[4,"H2O"]]})"));
  // Twice the reduction takes 16 H+ and five times the oxidation releases 10, which leaves 6 on
  // the left.
  EXPECT_EQ(halves["cancelled"]["left"],
            nlohmann::json::parse(R"([[5,"H2O2"],[6,"H+"],[2,"MnO4-"]])"));

  // Not redox, or several equations: no redox keys.
  for (const char* text : {"NaOH + HCl = NaCl + H2O", "Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O"}) {
    const nlohmann::json steps =
        nlohmann::json::parse(BalanceJson({.Texts = {text}, .Steps = true}))["steps"];
    EXPECT_FALSE(steps.contains("oxidation_numbers")) << text;
    EXPECT_FALSE(steps.contains("half_reactions")) << text;
  }
}

// Every reaction of the table typed as a whole equation with the sides of a
// combination of its equations in which every species takes part: some
// equation keeps those sides, so the answer is the one chosen, balanced with
// every species on its side, or every independent equation when their ratio
// is not fixed.
TEST(WholeEquationTest, KeepsTheSidesOverTheReactionsTable) {
  // The fixed seed makes runs repeatable with one standard library. Another library may draw
  // different weights, so the checks must hold for any of them.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> weight(1, 3);
  int kept = 0;
  // Both results are reused from row to row, so the checks rely on Balance replacing what the
  // previous row left.
  TBalanceResult apart;
  TBalanceResult whole;
  for (const testdata::Reaction& row :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    if (!row.accepted) continue;
    Balance({.Texts = row.species}, apart);
    if (apart.Status != TBalanceStatus::Balanced) continue;
    const int n = apart.SpeciesCount;
    std::vector<Integer> c(static_cast<std::size_t>(n));
    for (int e = 1; e <= apart.Solutions.Count; ++e) {
      const int w = weight(random);
      for (int j = 0; j < n; ++j) c[j] += w * apart.Solutions.Coefficient(e, j + 1);
    }
    // Positive weights can still cancel a species out, and a zero coefficient gives it no side to
    // be typed on.
    if (std::any_of(c.begin(), c.end(), [](const Integer& x) { return x == 0; })) continue;
    std::string sides[2];
    // Follows the order of the typed equation, left species first, not the order of the row.
    // Coefficients 2, -2, 1 for H2O, H2O2, O2 give "H2O2 = H2O + O2" and true, false, false.
    std::vector<bool> left;
    for (int j = 0; j < n; ++j) {
      std::string& side = sides[c[j] < 0 ? 0 : 1];
      if (!side.empty()) side += " + ";
      side += row.species[static_cast<std::size_t>(j)];
    }
    for (int j = 0; j < n; ++j) {
      if (c[j] < 0) left.push_back(true);
    }
    for (int j = 0; j < n; ++j) {
      if (c[j] > 0) left.push_back(false);
    }
    const std::string equation = sides[0] + " = " + sides[1];
    Balance({.Texts = {equation}}, whole);
    ASSERT_EQ(whole.Status, TBalanceStatus::Balanced) << equation;
    // The combination that set the sides is itself a balanced equation keeping them, so NotKept
    // would be a wrong answer.
    EXPECT_NE(whole.Sides, TTypedSides::NotKept) << equation;
    if (whole.Sides == TTypedSides::RatioNotFixed) {
      EXPECT_EQ(CheckSolutionSet(whole.Species, n, whole.Solutions), "") << equation;
      continue;
    }
    ASSERT_EQ(whole.Solutions.Count, 1) << equation;
    EXPECT_TRUE(Balances(whole, 1)) << equation;
    for (int j = 0; j < n; ++j) {
      // A sign of 0 fails too, so the chosen equation must use all the species.
      EXPECT_EQ(whole.Solutions.Sign(1, j + 1), left[static_cast<std::size_t>(j)] ? -1 : 1)
          << equation << ": species " << j + 1;
    }
    ++kept;
  }
  // Guards against a pass with hardly any rows compared, since the loop skips rows on several
  // conditions.
  EXPECT_GT(kept, 300);
}

}  // namespace
}  // namespace molvane
