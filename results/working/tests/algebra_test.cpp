// The algebraic method: the letters, the equations of each row, the
// coefficient set to 1, the order of substitution, the systems it cannot
// avoid and the whole numbers, by hand for the classroom cases and against
// the road over the reactions table.
#include "results/algebra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "checks/hard_set.h"
#include "checks/reactions_table.h"
#include "checks/species_fixture.h"
#include "engine/solutions.h"
#include "results/balance_texts.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

// Letters holds an offset from 'a' for each species index, so 0 gives "a" and 3 gives "d". The
// letter need not follow the species' position: in the acidic permanganate case H2O is the second
// species but its letter is d.
std::string Letter(const TAlgebra& algebra, int species) {
  return std::string(1,
                     static_cast<char>('a' + algebra.Letters[static_cast<std::size_t>(species)]));
}

// The charge row is told by its Kind, so its Symbol is not read.
std::string Label(const TSumRowLabel& row) {
  return row.Kind == TSumRowKind::Charge ? "charge" : row.Symbol;
}

// A whole value is written without its denominator, so the expected steps read "b = 5" and "f =
// 5/2".
std::string FractionText(const Fraction& f) {
  return f.Denominator == 1 ? f.Numerator.str() : f.Numerator.str() + "/" + f.Denominator.str();
}

// Writes one side as a signed sum such as "a - b + 2c". A side with no terms becomes "0", as in
// "H: 2a + 2b = 0".
std::string SideText(const TAlgebra& algebra, const std::vector<TAlgebraTerm>& terms) {
  if (terms.empty()) return "0";
  std::string text;
  for (const TAlgebraTerm& term : terms) {
    // The sign is written apart from the size, and a size of 1 is left out: a count of -1 on b
    // after another term gives " - b".
    const int magnitude = std::abs(term.Count);
    if (!text.empty()) text += term.Count < 0 ? " - " : " + ";
    // This has to follow the separator above. Were it first, the "-" would make the text non-empty
    // and a leading negative term would come out as "- - a".
    if (text.empty() && term.Count < 0) text += "-";
    text += (magnitude == 1 ? "" : std::to_string(magnitude)) + Letter(algebra, term.Species);
  }
  return text;
}

// "H: 2a = 2c".
std::vector<std::string> EquationTexts(const TAlgebra& algebra) {
  std::vector<std::string> texts;
  for (const TAlgebraEquation& equation : algebra.Equations)
    texts.push_back(Label(equation.Row) + ": " + SideText(algebra, equation.Left) + " = " +
                    SideText(algebra, equation.Right));
  return texts;
}

// "O: b = 5" for a substitution, "{Fe, charge}: c = 5, f = 5" for a system.
std::vector<std::string> StepTexts(const TAlgebra& algebra) {
  std::vector<std::string> texts;
  for (const TAlgebraStep& step : algebra.Steps) {
    std::string text;
    // Rows are listed in the order the step holds them, so the expected strings fix that order
    // too.
    for (int e : step.Equations)
      text +=
          (text.empty() ? "" : ", ") + Label(algebra.Equations[static_cast<std::size_t>(e)].Row);
    if (step.Kind == TAlgebraStepKind::System) text = "{" + text + "}";
    text += ":";
    // Unknowns and Values run in parallel: the value at i belongs to the unknown at i.
    for (std::size_t i = 0; i < step.Unknowns.size(); ++i)
      text += (i == 0 ? " " : ", ") + Letter(algebra, step.Unknowns[i]) + " = " +
              FractionText(step.Values[i]);
    texts.push_back(text);
  }
  return texts;
}

// Counts keep their sign, giving "1×-1" for a negative charge. The total is printed as the result
// holds it, not added up again here, so a wrong total shows as a mismatch.
std::string SumText(const TSideSum& side) {
  std::string text;
  for (const TSumTerm& term : side.Terms)
    text += (text.empty() ? "" : " + ") + term.Coefficient.str() + "×" + std::to_string(term.Count);
  return (text.empty() ? "0" : text) + " = " + side.Total.str();
}

std::vector<std::string> CheckTexts(const TAlgebra& algebra) {
  std::vector<std::string> texts;
  for (const TSumRow& row : algebra.Check)
    texts.push_back(Label(row.Row) + ": " + SumText(row.Left) + " | " + SumText(row.Right));
  return texts;
}

std::vector<std::string> CoefficientTexts(const TAlgebra& algebra) {
  std::vector<std::string> texts;
  for (const Integer& c : algebra.Coefficients) texts.push_back(c.str());
  return texts;
}

// One hand-worked case. Its strings are written exactly as the helpers above render them, and the
// vectors are compared whole, so the order of rows and steps is part of what is tested.
struct Case {
  std::string_view Name;
  TMedium Medium;
  // A whole equation (its typed sides) or species (the solution's sides).
  std::string_view Given;
  std::vector<std::string> Equations;
  std::string One;  // its letter
  std::vector<std::string> Steps;
  // The factor that clears the fractions in Steps: 5/2 needs 2, while 8/3, 2/3 and 4/3 need 3.
  int Multiplier;
  std::vector<std::string> Coefficients;  // in the order given
  // Indices of species, not letters: {1} is the second species given.
  std::vector<int> OtherSide;
  std::vector<std::string> Check;  // empty: not compared
};

// A balanced set with one side for each of its species, which is what SolveByAlgebra takes.
struct Prepared {
  TBalanceResult Result;
  std::vector<TEquationSide> Sides;
};

// Tries the text as a typed equation first. If that reading is not accepted, the text is split
// into species at its spaces and the sides come from the solution.
Prepared Prepare(TMedium medium, std::string_view given) {
  Prepared prepared;
  const TEquationReading reading = ReadEquation(given);
  std::vector<std::string> species = reading.Species;
  if (!reading.Accepted()) {
    species.clear();
    std::size_t begin = 0;
    while (begin < given.size()) {
      // For the last word find returns npos, which min clamps to the length; begin then passes the
      // end and stops the loop. With "CO CO2" the words end at 2 and 6, and begin goes 0, 3, 7.
      // Two spaces in a row would add an empty species.
      std::size_t end = std::min(given.find(' ', begin), given.size());
      species.emplace_back(given.substr(begin, end - begin));
      begin = end + 1;
    }
  }
  prepared.Result = BalanceTexts(medium, species);
  // Taken from the result because a medium adds species of its own: four species given in acid
  // become six columns.
  const int n = prepared.Result.SpeciesCount;
  if (reading.Accepted()) {
    // Column j is taken to be the j-th typed species. That holds for the neutral cases, where no
    // medium's species come in front; a typed equation in acid or base would shift the columns
    // against LeftCount.
    for (int j = 0; j < n; ++j)
      prepared.Sides.push_back(j < reading.LeftCount ? TEquationSide::Left : TEquationSide::Right);
  } else {
    prepared.Sides = SolutionSides(prepared.Result.Solutions, n);
  }
  return prepared;
}

TEST(Algebra, ClassroomCases) {
  // Each case can be followed by hand. For propane with a = 1, C gives c = 3, H gives 8 = 2d and
  // so d = 4, and O gives 2b = 6 + 4 and so b = 5. For copper with c = 1, the N and H rows give d
  // = b - 2 and e = b/2; put into 3b = 6 + d + e they give b = 8/3.
  const Case cases[] = {
      {"propane",
       TMedium::Neutral,
       "C3H8 + O2 = CO2 + H2O",
       {"C: 3a = c", "H: 8a = 2d", "O: 2b = 2c + d"},
       "a",
       {"C: c = 3", "H: d = 4", "O: b = 5"},
       1,
       {"1", "5", "3", "4"},
       {},
       {"C: 1×3 = 3 | 3×1 = 3", "H: 1×8 = 8 | 4×2 = 8", "O: 5×2 = 10 | 3×2 + 4×1 = 10"}},
      // The solution's sides, the medium's species first; the charge leaves
      // two unknowns with the iron, solved together.
      {"permanganate and iron(II), acidic",
       TMedium::Acidic,
       "MnO4- Fe+2 Mn+2 Fe+3",
       {"H: a = 2d", "O: 4b = d", "Mn: b = e", "Fe: c = f", "charge: a - b + 2c = 2e + 3f"},
       "b",
       {"O: d = 4", "H: a = 8", "Mn: e = 1", "{Fe, charge}: c = 5, f = 5"},
       1,
       {"8", "4", "1", "5", "1", "5"},
       {},
       {"H: 8×1 = 8 | 4×2 = 8", "O: 1×4 = 4 | 4×1 = 4", "Mn: 1×1 = 1 | 1×1 = 1",
        "Fe: 5×1 = 5 | 5×1 = 5", "charge: 8×1 + 1×-1 + 5×2 = 17 | 1×2 + 5×3 = 17"}},
      // A fraction, cleared by 2.
      {"permanganate and hydrochloric acid",
       TMedium::Neutral,
       "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2",
       {"K: a = c", "Mn: a = d", "O: 4a = e", "H: b = 2e", "Cl: b = c + 2d + 2f"},
       "a",
       {"K: c = 1", "Mn: d = 1", "O: e = 4", "H: b = 8", "Cl: f = 5/2"},
       2,
       {"2", "16", "2", "2", "8", "5"},
       {},
       {}},
      // Substitution stalls after Cu: three equations in three unknowns.
      {"copper and nitric acid",
       TMedium::Neutral,
       "Cu + HNO3 = Cu(NO3)2 + NO + H2O",
       {"Cu: a = c", "H: b = 2e", "N: b = 2c + d", "O: 3b = 6c + d + e"},
       "c",
       {"Cu: a = 1", "{H, N, O}: b = 8/3, d = 2/3, e = 4/3"},
       3,
       {"3", "8", "3", "2", "4"},
       {},
       {}},
      // H2 typed on the wrong side: its coefficient comes out negative, and the
      // check puts it where it belongs.
      {"a species on the wrong side",
       TMedium::Neutral,
       "H2O + H2 = O2",
       {"H: 2a + 2b = 0", "O: a = 2c"},
       "a",
       {"H: b = -1", "O: c = 1/2"},
       2,
       {"2", "-2", "1"},
       {1},
       {"H: 2×2 = 4 | 2×2 = 4", "O: 2×1 = 2 | 1×2 = 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Prepared prepared = Prepare(c.Medium, c.Given);
    ASSERT_TRUE(prepared.Result.Accepted);
    const std::optional<TAlgebra> algebra = SolveByAlgebra(prepared.Result.Species, prepared.Sides);
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(algebra.has_value());
    EXPECT_EQ(EquationTexts(*algebra), c.Equations);
    // One is a species index, so it is turned into its letter before comparing.
    EXPECT_EQ(Letter(*algebra, algebra->One), c.One);
    EXPECT_EQ(StepTexts(*algebra), c.Steps);
    EXPECT_EQ(algebra->Multiplier, c.Multiplier);
    EXPECT_EQ(CoefficientTexts(*algebra), c.Coefficients);
    EXPECT_EQ(algebra->OtherSide, c.OtherSide);
    if (!c.Check.empty()) {
      EXPECT_EQ(CheckTexts(*algebra), c.Check);
    }
  }
}

// The first set has only the zero solution: a + b = 0 for C and a + 2b = 0 for O. The second has
// four species and two rows, hence two independent equations. The method must decline both by
// returning no value.
TEST(Algebra, OnlyForOneIndependentEquation) {
  for (const std::string_view given : {"CO CO2", "C O2 CO CO2"}) {
    SCOPED_TRACE(given);
    const Prepared prepared = Prepare(TMedium::Neutral, given);
    ASSERT_TRUE(prepared.Result.Accepted);
    EXPECT_FALSE(SolveByAlgebra(prepared.Result.Species, prepared.Sides).has_value());
  }
}

// Σ left − Σ right of an equation at the given values.
Fraction Difference(const TAlgebraEquation& equation, const std::vector<Fraction>& values) {
  // Starts from 0/1 and stays exact throughout. Callers test the numerator alone, since a fraction
  // is zero exactly when its numerator is.
  Fraction sum{0, 1};
  auto add = [&](const TAlgebraTerm& term, int sign) {
    const Fraction& v = values[static_cast<std::size_t>(term.Species)];
    // Adds sign × count × value by subtracting its negative. For propane's O row at a = 1, b = 5,
    // c = 3, d = 4 the sum goes 10, 4, 0.
    sum = SubtractFractions(sum, {-sign * term.Count * v.Numerator, v.Denominator});
  };
  for (const TAlgebraTerm& term : equation.Left) add(term, 1);
  for (const TAlgebraTerm& term : equation.Right) add(term, -1);
  return sum;
}

// What must hold of every run, checked apart from how it was made.
std::string CheckAlgebra(const TAlgebra& algebra) {
  const std::size_t n = algebra.Sides.size();
  // Follows the substitution as a reader would: at the start only the species set to 1 is known,
  // and each step adds its own unknowns.
  std::vector<bool> known(n);
  known[static_cast<std::size_t>(algebra.One)] = true;
  if (!IsExactlyOne(algebra.Values[static_cast<std::size_t>(algebra.One)])) return "one is not 1";
  for (const TAlgebraStep& step : algebra.Steps) {
    const bool system = step.Kind == TAlgebraStepKind::System;
    // Comes first because the checks below index Values by the position of the unknown.
    if (step.Unknowns.size() != step.Equations.size() || step.Values.size() != step.Unknowns.size())
      return "unknowns, equations and values differ in number";
    // Checks both ways: a substitution with several unknowns fails, and so does a system with
    // fewer than two.
    if (system != (step.Unknowns.size() > 1)) return "more than one unknown in a substitution";
    for (std::size_t i = 0; i < step.Unknowns.size(); ++i) {
      const auto u = static_cast<std::size_t>(step.Unknowns[i]);
      if (known[u]) return "an unknown found twice";
      known[u] = true;
      const Fraction& v = algebra.Values[u];
      // Numerators and denominators are compared directly, so the step and the result must hold
      // the same form of the fraction, not just equal values.
      if (v.Numerator != step.Values[i].Numerator || v.Denominator != step.Values[i].Denominator)
        return "a step's value is not the result's";
    }
    if (!system) {
      const Fraction& v = step.Values.front();
      const Fraction rest = MultiplyFractions({step.Factor, 1}, v);
      // Cross-multiplied, so neither fraction has to be in lowest terms: 10/2 would match 5/1.
      if (rest.Numerator * step.Rest.Denominator != step.Rest.Numerator * rest.Denominator)
        return "factor × value is not the rest";
    }
    // Runs after all the step's unknowns are marked known, because the equations of a system share
    // them. Any letter still unknown here means the step was taken too early.
    for (int e : step.Equations) {
      const TAlgebraEquation& equation = algebra.Equations[static_cast<std::size_t>(e)];
      for (const auto* side : {&equation.Left, &equation.Right})
        for (const TAlgebraTerm& term : *side)
          if (!known[static_cast<std::size_t>(term.Species)]) return "unknowns left in a step";
      if (Difference(equation, algebra.Values).Numerator != 0) return "a step's equation fails";
    }
  }
  // Species that take no part count as well: each must have been found, with the value 0.
  if (std::find(known.begin(), known.end(), false) != known.end()) return "an unknown not found";
  // Covers every equation, including redundant ones that no step used.
  for (const TAlgebraEquation& equation : algebra.Equations)
    if (Difference(equation, algebra.Values).Numerator != 0) return "an equation fails";
  for (const TSumRow& row : algebra.Check)
    if (!row.Balanced()) return "the check fails for " + Label(row.Row);
  return "";
}

// The method on the sides the road's equation gives: its checks hold, its
// coefficients are the road's, and none is on the wrong side. Counts the
// systems it solved into systems.
std::string AgainstTheRoad(const TSpeciesTable& table, const SolutionSet& road, int n,
                           int& systems) {
  // The sides come from the road's own solution, which is why an entry in OtherSide further down
  // counts as a failure.
  const std::optional<TAlgebra> algebra = SolveByAlgebra(table, SolutionSides(road, n));
  if (!algebra) return "no method";
  if (std::string fault = CheckAlgebra(*algebra); !fault.empty()) return fault;
  for (int j = 0; j < n; ++j) {
    const Integer& c = algebra->Coefficients[static_cast<std::size_t>(j)];
    const bool left = algebra->Sides[static_cast<std::size_t>(j)] == TEquationSide::Left;
    // The road writes left-hand species as negative and right-hand ones as positive, while the
    // method gives positive numbers on the proper side, so the left ones are negated first.
    // Coefficient counts equations and species from 1, hence j + 1.
    if ((left ? Integer(-c) : c) != road.Coefficient(1, j + 1)) return "not the road's equation";
    const bool noPart =
        std::find(algebra->NoPart.begin(), algebra->NoPart.end(), j) != algebra->NoPart.end();
    // Works both ways: a zero coefficient must be listed in NoPart, and a listed species must have
    // a zero coefficient.
    if (noPart != (c == 0)) return "a species taking no part is not named";
  }
  if (!algebra->OtherSide.empty()) return "a species on the wrong side";
  // Adds to the caller's running total; a run that failed above has returned before reaching this.
  for (const TAlgebraStep& step : algebra->Steps)
    systems += step.Kind == TAlgebraStepKind::System ? 1 : 0;
  return "";
}

TEST(Algebra, TheRoadsEquationOverTheReactionsTable) {
  int checked = 0;
  int systems = 0;
  for (const testdata::Reaction& reaction :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    // Nullity 1 means one independent equation, the case in which the method gives an answer.
    if (!reaction.accepted || reaction.nullity != 1) continue;
    SCOPED_TRACE(reaction.id);
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, reaction.species);
    ASSERT_TRUE(result.Accepted);
    // The helper returns the reason as text, so a failure prints what went wrong instead of a bare
    // false.
    ASSERT_EQ(AgainstTheRoad(result.Species, result.Solutions, result.SpeciesCount, systems), "");
    ++checked;
  }
  // Keeps the test from passing on an empty table or one where nearly every row is skipped.
  EXPECT_GE(checked, 380);
  EXPECT_GT(systems, 0);
}

// The hard ten-species set (23-digit coefficients) and random sets of up to
// ten species and eleven elements with large subscripts, where systems of
// several equations come up.
TEST(Algebra, TheRoadsEquationOnLargeSets) {
  int systems = 0;
  {
    const TBalanceResult hard = BalanceTexts(TMedium::Neutral, testdata::kHardTenSpecies);
    ASSERT_TRUE(hard.Accepted);
    ASSERT_EQ(AgainstTheRoad(hard.Species, hard.Solutions, hard.SpeciesCount, systems), "");
  }
  const char* symbols[] = {"C", "H", "O", "N", "S", "Fe", "Cl", "Na", "K", "P", "Ca"};
  // A fixed seed repeats the generator's sequence from run to run. The standard leaves the
  // algorithm of uniform_int_distribution open, so another library may draw different sets; the
  // bounds at the end are therefore loose.
  std::mt19937 random(41);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  int checked = 0;
  for (int attempt = 0; attempt < 400; ++attempt) {
    const int n = uniform(3, 10);
    // With fewer elements than species the element rows alone leave a nonzero solution; the charge
    // row can still take it away.
    const int k = uniform(1, std::min(n - 1, 11));
    std::vector<std::string> texts;
    for (int j = 0; j < n; ++j) {
      std::string text;
      // Each element enters with a chance of one in three, with a subscript from 1 to 999.
      for (int e = 0; e < k; ++e)
        if (uniform(0, 2) == 0) text += symbols[e] + std::to_string(uniform(1, 999));
      // A formula may have drawn no element at all; one bare symbol keeps it from being empty.
      if (text.empty()) text = symbols[uniform(0, k - 1)];
      // About one species in four gets a single charge, which brings the charge row into play.
      if (uniform(0, 3) == 0) text += uniform(0, 1) == 0 ? "+" : "-";
      texts.push_back(text);
    }
    const TSpeciesTable table = testing::PlainTable(texts);
    const SolutionSet road = BalanceSpecies(table, n);
    // Sets with no equation or several are skipped, not failed; the count after the loop makes
    // sure enough remain.
    if (road.Count != 1) continue;
    SCOPED_TRACE(attempt);
    ASSERT_EQ(AgainstTheRoad(table, road, n, systems), "");
    ++checked;
  }
  EXPECT_GT(checked, 50);
  // Shows that the sets reached the system steps and not just plain substitution.
  EXPECT_GT(systems, 0);
}

}  // namespace
}  // namespace molvane
