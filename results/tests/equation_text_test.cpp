#include "results/equation_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "results/balance_texts.h"
#include "results/equation_terms.h"

namespace molvane {
namespace {

TSpeciesTable TableOf(const std::vector<std::string>& texts) {
  TSpeciesTable table;
  for (std::size_t j = 0; j < texts.size(); ++j) table[j].SpeciesText = texts[j];
  return table;
}

SolutionSet SolutionsOf(const std::vector<std::vector<Integer>>& equations) {
  SolutionSet solutions;
  solutions.Count = static_cast<std::int16_t>(equations.size());
  for (std::size_t e = 0; e < equations.size(); ++e)
    for (std::size_t j = 0; j < equations[e].size(); ++j)
      solutions.SetCoefficient(static_cast<int>(e + 1), static_cast<int>(j + 1), equations[e][j]);
  return solutions;
}

// The terms of each equation, up to nine, read as the road reads them, and
// their sides written as the window asks for them; the line writer must
// write what the sides join to.
void WriteEquations(SolutionSet solutions, const TSpeciesTable& table, int n,
                    std::vector<TEquationText>& held) {
  const int count = std::min<int>(solutions.Count, kMaxEquations);
  held.resize(static_cast<std::size_t>(count));
  for (int e = 1; e <= count; ++e) {
    TEquation equation;
    ReadTerms(solutions, e, n, equation);
    TEquationText& sides = held[static_cast<std::size_t>(e - 1)];
    WritePageSides(equation, table, sides);
    std::string line;
    AppendEquationLine(line, equation, table);
    EXPECT_EQ(line, EquationLine(sides));
  }
}

std::vector<TEquationText> WriteEquations(const SolutionSet& solutions, const TSpeciesTable& table,
                                          int n) {
  std::vector<TEquationText> equations;
  WriteEquations(solutions, table, n, equations);
  return equations;
}

struct Case {
  std::vector<Integer> coefficients;
  const char* left;
  const char* right;
};

TEST(EquationWriters, SidesFollowTheSignsInEntryOrder) {
  const TSpeciesTable table = TableOf({"H2", "O2", "H2O", "H2O2"});
  const Case cases[] = {
      {{-2, -1, 2, 0}, "2 H2 + O2 ", "2 H2O "},
      {{0, -1, -2, 2}, "O2 + 2 H2O ", "2 H2O2 "},
      {{-1, -1, 0, 1}, "H2 + O2 ", "H2O2 "},
      {{2, 1, -2, 0}, "2 H2O ", "2 H2 + O2 "},
      // Zeros first, in the middle and last leave no stray "+ ".
      {{0, 3, 0, -1}, "H2O2 ", "3 O2 "},
      {{1, 0, 0, 0}, "", "H2 "},
      {{0, 0, 0, 0}, "", ""},
      // All the digits, far beyond 32 and 64 bits.
      {{Integer("-123456789012345678901234567890"), 1, Integer("98765432109876543210"), 0},
       "123456789012345678901234567890 H2 ",
       "O2 + 98765432109876543210 H2O "},
      {{-2147483648LL, 0, 4294967296LL, 0}, "2147483648 H2 ", "4294967296 H2O "},
  };
  for (const Case& c : cases) {
    const std::vector<TEquationText> equations =
        WriteEquations(SolutionsOf({c.coefficients}), table, 4);
    ASSERT_EQ(equations.size(), 1u);
    EXPECT_EQ(equations[0].Left, c.left);
    EXPECT_EQ(equations[0].Right, c.right);
  }
}

TEST(EquationWriters, OneEntryPerEquationUpToNine) {
  const TSpeciesTable table = TableOf({"H2", "O2", "H2O", "H2O2"});
  EXPECT_TRUE(WriteEquations(SolutionSet{}, table, 4).empty());

  std::vector<std::vector<Integer>> many;
  for (int e = 1; e <= 11; ++e) many.push_back({-e, 0, 0, 1});
  const std::vector<TEquationText> equations = WriteEquations(SolutionsOf(many), table, 4);
  ASSERT_EQ(equations.size(), 9u);
  EXPECT_EQ(equations[0].Left, "H2 ");
  EXPECT_EQ(equations[8].Left, "9 H2 ");
  EXPECT_EQ(equations[8].Right, "H2O2 ");
}

// Writing over equations already held gives what a fresh vector gets: no
// term, side or entry of the earlier ones is left.
TEST(EquationWriters, WritingOverHeldEquationsLeavesNothingOfThem) {
  const std::string longName(40, 'C');
  const TSpeciesTable table = TableOf({"H2", "O2", "H2O", longName});
  std::vector<std::vector<Integer>> many;
  for (int e = 1; e <= 11; ++e) many.push_back({-e, -1, 2, e});
  const std::vector<std::vector<Integer>> sets[] = {many, {{-2, -1, 2, 0}}, {}, {{0, 1, 0, -1}}};
  std::vector<TEquationText> held;
  for (const auto& equations : sets) {
    const SolutionSet solutions = SolutionsOf(equations);
    WriteEquations(solutions, table, 4, held);
    const std::vector<TEquationText> fresh = WriteEquations(solutions, table, 4);
    ASSERT_EQ(held.size(), fresh.size());
    for (std::size_t e = 0; e < fresh.size(); ++e) {
      EXPECT_EQ(held[e].Left, fresh[e].Left);
      EXPECT_EQ(held[e].Right, fresh[e].Right);
    }
  }
}

TEST(EquationWriters, LongSidesAreNeverCut) {
  const std::string a(60, 'A'), b(60, 'B'), c(60, 'C'), d(60, 'D'), e(60, 'E');
  const TSpeciesTable table = TableOf({a, b, c, d, e, "X"});
  const std::vector<TEquationText> equations =
      WriteEquations(SolutionsOf({{-1, -12, -1, -1, -1, 5}}), table, 6);
  ASSERT_EQ(equations.size(), 1u);
  EXPECT_EQ(equations[0].Left, a + " + 12 " + b + " + " + c + " + " + d + " + " + e + " ");
  EXPECT_EQ(equations[0].Left.size(), 316u);
  EXPECT_EQ(equations[0].Right, "5 X ");

  // Sides longer than the usual, past a few hundred characters.
  const std::string f(300, 'F'), g(300, 'G');
  const std::vector<TEquationText> longer = WriteEquations(
      SolutionsOf({{-3, -1, 0, 0, 0, 0, 2, 7}}), TableOf({f, g, c, d, e, "X", f, g}), 8);
  ASSERT_EQ(longer.size(), 1u);
  EXPECT_EQ(longer[0].Left, "3 " + f + " + " + g + " ");
  EXPECT_EQ(longer[0].Right, "2 " + f + " + 7 " + g + " ");
}

TEST(EquationLine, JoinsTheTrimmedSidesWithAnEqualsSign) {
  const struct {
    TEquationText Equation;
    const char* Line;
  } cases[] = {
      {{"2 H2 + O2 ", "2 H2O "}, "2 H2 + O2 = 2 H2O"},
      {{"8 H+ + MnO4- + 5 Fe+2 ", "4 H2O + Mn+2 + 5 Fe+3 "},
       "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3"},
      // Only the outer spaces go; a side already trimmed stays as it is.
      {{"  2 O  ", "O2"}, "2 O = O2"},
      {{"", "H2 "}, " = H2"},
  };
  for (const auto& c : cases) EXPECT_EQ(EquationLine(c.Equation), c.Line);
  // The sides written from terms give the line molvane-balance prints.
  const TSpeciesTable table = TableOf({"H2", "O2", "H2O"});
  EXPECT_EQ(EquationLine(WriteEquations(SolutionsOf({{-2, -1, 2}}), table, 3)[0]),
            "2 H2 + O2 = 2 H2O");
}

// Every writer reads a result's terms from one reading: the coefficient's
// digits ("" for 1), the species' index from 0 (the medium's species first),
// the text as typed and its plain reading. The text form of those terms is
// the line the road writes.
TEST(EquationTerms, HoldEachTermsCoefficientSpeciesAndTexts) {
  struct TTermCase {
    const char* Coefficient;
    int Species;
    const char* Typed;
    const char* Plain;
  };
  const struct {
    TMedium Medium;
    std::vector<std::string> Texts;
    std::vector<TTermCase> Left, Right;
  } cases[] = {
      {TMedium::Neutral,
       {"CuSO₄·5H₂O", "CuSO₄", "H₂O"},
       {{"", 0, "CuSO₄·5H₂O", "CuSO4.5H2O"}},
       {{"", 1, "CuSO₄", "CuSO4"}, {"5", 2, "H₂O", "H2O"}}},
      {TMedium::Acidic,
       {"MnO4-", "Fe+2", "Mn+2", "Fe+3"},
       {{"8", 0, "H+", "H+"}, {"", 2, "MnO4-", "MnO4-"}, {"5", 3, "Fe+2", "Fe+2"}},
       {{"4", 1, "H2O", "H2O"}, {"", 4, "Mn+2", "Mn+2"}, {"5", 5, "Fe+3", "Fe+3"}}},
  };
  for (const auto& c : cases) {
    const TBalanceResult result = BalanceTexts(c.Medium, c.Texts);
    ASSERT_EQ(result.Equations().size(), 1u) << c.Texts[0];
    const TEquationTerms terms = EquationTerms(result, 1);
    auto expect = [&](const std::vector<TTermTexts>& got, const std::vector<TTermCase>& want) {
      ASSERT_EQ(got.size(), want.size()) << c.Texts[0];
      for (std::size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(got[t].Coefficient, want[t].Coefficient) << t;
        EXPECT_EQ(got[t].Species, want[t].Species) << t;
        EXPECT_EQ(got[t].Typed, want[t].Typed) << t;
        EXPECT_EQ(got[t].Plain, want[t].Plain) << t;
      }
    };
    expect(terms.Left, c.Left);
    expect(terms.Right, c.Right);
    std::string line;
    AppendEquationLine(line, result, 1);
    EXPECT_EQ(WriteEquationTerms(TFormat::Text, terms), line);
  }
}

}  // namespace
}  // namespace molvane
