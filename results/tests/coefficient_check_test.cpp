// The check of a student's coefficients: the verdict, the factor they share,
// the terms counted as 1, and every row's sums with the ones that differ.
#include "results/coefficient_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "checks/species_fixture.h"

namespace molvane {
namespace {

// A typed equation of plain formulas ("2 H2 + O2 = H2O"): its species, their
// sides and their coefficients as typed.
struct Typed {
  // The three lists run in parallel: entry i of each belongs to the i-th species, counted across
  // both sides.
  std::vector<std::string> Species;
  std::vector<TEquationSide> Sides;
  std::vector<TTypedCoefficient> Coefficients;
};

// Splits at single spaces and sorts the words by their first character. Words must be parted by
// exactly one space, with none at either end, because front() needs a word that is not empty. A
// "+" parts terms only when it stands alone, so the one in "Fe+3" stays in the formula.
Typed ReadTyped(std::string_view text) {
  Typed typed;
  TEquationSide side = TEquationSide::Left;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find(' ', begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(begin, end - begin);
    begin = end + 1;
    if (word == "+") continue;
    if (word == "=") {
      side = TEquationSide::Right;
      continue;
    }
    if (word.front() >= '0' && word.front() <= '9') {
      typed.Coefficients.push_back({Integer(std::string(word)), true});
      continue;
    }
    // Equal sizes mean no number came before this species, so a default entry holds its place. In
    // "2 H2 + O2" the 2 makes the sizes 1 and 0 at H2, which adds nothing; at O2 they are 1 and 1,
    // and the default goes in.
    if (typed.Coefficients.size() == typed.Species.size()) typed.Coefficients.emplace_back();
    typed.Species.emplace_back(word);
    typed.Sides.push_back(side);
  }
  return typed;
}

// A side without terms reads "0", not " = 0". Negative counts are bracketed, as in "1×(-1)", to
// keep the sign apart from the multiplication.
std::string SideText(const TSideSum& side) {
  if (side.Terms.empty()) return "0";
  std::string text;
  for (const TSumTerm& term : side.Terms) {
    if (!text.empty()) text += " + ";
    const std::string count = std::to_string(term.Count);
    text += term.Coefficient.str() + "×" + (term.Count < 0 ? "(" + count + ")" : count);
  }
  return text + " = " + side.Total.str();
}

// "H: 2×2 = 4 | 1×2 = 2", with "!" before a row whose totals differ.
std::vector<std::string> RowTexts(const TCoefficientCheck& check) {
  std::vector<std::string> texts;
  for (std::size_t r = 0; r < check.Rows.size(); ++r) {
    const TSumRow& row = check.Rows[r];
    const bool differs = std::find(check.Differing.begin(), check.Differing.end(),
                                   static_cast<int>(r)) != check.Differing.end();
    // Differing holds indices into Rows and must name exactly the rows whose totals are unequal.
    // Checking it here covers every case that is turned into text.
    EXPECT_EQ(differs, !row.Balanced());
    const std::string label = row.Row.Kind == TSumRowKind::Charge ? "charge" : row.Row.Symbol;
    texts.push_back((differs ? "!" : "") + label + ": " + SideText(row.Left) + " | " +
                    SideText(row.Right));
  }
  return texts;
}

struct Case {
  std::string_view Equation;
  TCoefficientVerdict Verdict;
  // The largest number that divides all the coefficients: 2 for 4, 2, 4, and 0 when all of them
  // are zero. It is reported even if the equation does not balance.
  int Factor;
  // Positions, from 0, of the species typed without a number; in "2 H2 + O2 = H2O" these are 1 and
  // 2.
  std::vector<int> Untyped;
  std::vector<std::string> Rows;
};

TEST(CoefficientCheck, VerdictFactorAndSumsOfEachRow) {
  using V = TCoefficientVerdict;
  // Rows are expected in order of first appearance, with the charge last. For permanganate that
  // gives Mn, O, Fe, H, charge, where the left charge is -1 + 10 + 8 = 17 and the right is 2 + 15
  // = 17.
  const Case cases[] = {
      {"2 H2 + O2 = H2O",
       V::DoNotBalance,
       1,
       {1, 2},
       {"!H: 2×2 = 4 | 1×2 = 2", "!O: 1×2 = 2 | 1×1 = 1"}},
      {"4 H2 + 2 O2 = 4 H2O",
       V::BalanceWithFactor,
       2,
       {},
       {"H: 4×2 = 8 | 4×2 = 8", "O: 2×2 = 4 | 4×1 = 4"}},
      {"2 H2 + O2 = 2 H2O", V::Balance, 1, {1}, {"H: 2×2 = 4 | 2×2 = 4", "O: 1×2 = 2 | 2×1 = 2"}},
      // A shared factor is not offered for coefficients that do not balance.
      {"2 H2 + 2 O2 = 2 H2O",
       V::DoNotBalance,
       2,
       {},
       {"H: 2×2 = 4 | 2×2 = 4", "!O: 2×2 = 4 | 2×1 = 2"}},
      {"H2 + O2 = 2 H2O",
       V::DoNotBalance,
       1,
       {0, 1},
       {"!H: 1×2 = 2 | 2×2 = 4", "O: 1×2 = 2 | 2×1 = 2"}},
      // Only the charge differs; then the charge balanced too.
      {"Fe+3 + Cu = Fe+2 + Cu+2",
       V::DoNotBalance,
       1,
       {0, 1, 2, 3},
       {"Fe: 1×1 = 1 | 1×1 = 1", "Cu: 1×1 = 1 | 1×1 = 1", "!charge: 1×3 = 3 | 1×2 + 1×2 = 4"}},
      {"2 Fe+3 + Cu = 2 Fe+2 + Cu+2",
       V::Balance,
       1,
       {1, 3},
       {"Fe: 2×1 = 2 | 2×1 = 2", "Cu: 1×1 = 1 | 1×1 = 1", "charge: 2×3 = 6 | 2×2 + 1×2 = 6"}},
      {"MnO4- + 5 Fe+2 + 8 H+ = Mn+2 + 5 Fe+3 + 4 H2O",
       V::Balance,
       1,
       {0, 3},
       {"Mn: 1×1 = 1 | 1×1 = 1", "O: 1×4 = 4 | 4×1 = 4", "Fe: 5×1 = 5 | 5×1 = 5",
        "H: 8×1 = 8 | 4×2 = 8", "charge: 1×(-1) + 5×2 + 8×1 = 17 | 1×2 + 5×3 = 17"}},
      // A species with no charge has no term in the charge row.
      {"2 Na + Cl2 = 2 Na+ + 2 Cl-",
       V::Balance,
       1,
       {1},
       {"Na: 2×1 = 2 | 2×1 = 2", "Cl: 1×2 = 2 | 2×1 = 2", "charge: 0 | 2×1 + 2×(-1) = 0"}},
      {"0 H2 + 0 O2 = 0 H2O", V::AllZero, 0, {}, {"H: 0 | 0", "O: 0 | 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Equation);
    const Typed typed = ReadTyped(c.Equation);
    const TSpeciesTable table = testing::PlainTable(typed.Species);
    // The table is built from typed.Species, so its columns line up with the sides and
    // coefficients passed beside it.
    const TCoefficientCheck check = CheckCoefficients(table, typed.Sides, typed.Coefficients);
    EXPECT_EQ(check.Verdict, c.Verdict);
    EXPECT_EQ(check.Factor, c.Factor);
    EXPECT_EQ(check.Untyped, c.Untyped);
    EXPECT_EQ(RowTexts(check), c.Rows);
  }
}

}  // namespace
}  // namespace molvane
