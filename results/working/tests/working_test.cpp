// The working: its equations are exactly the road's, its check table holds,
// its row operations replayed give every matrix it shows, and each part says
// what a student needs (no equation, several, the medium that helps).
#include "results/working.h"
#include "results/working_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "checks/checks.h"
#include "checks/hard_set.h"
#include "checks/reactions_table.h"
#include "checks/species_fixture.h"
#include "engine/balance.h"
#include "results/balance_texts.h"
#include "results/entry.h"
#include "results/equation_terms.h"
#include "results/formats.h"
#include "results/media.h"
#include "species/typed_forms.h"
#include "species/validation.h"

namespace molvane {
namespace {

using Equations = std::vector<std::vector<Integer>>;

Equations RoadEquations(const SolutionSet& solutions, int n) {
  Equations equations;
  for (int e = 1; e <= solutions.Count; ++e) {
    std::vector<Integer>& row = equations.emplace_back();
    for (int j = 1; j <= n; ++j) row.push_back(solutions.Coefficient(e, j));
  }
  return equations;
}

template <class Section>
const Section* Find(const TWorking& working) {
  for (const TWorkingSection& section : working.Sections)
    if (const auto* found = std::get_if<Section>(&section)) return found;
  return nullptr;
}

TWorkingMatrix Replayed(TWorkingMatrix matrix, const TRowOperation& operation) {
  auto& row = matrix[static_cast<std::size_t>(operation.Row)];
  const auto& other = matrix[static_cast<std::size_t>(operation.Other)];
  switch (operation.Kind) {
    case TRowOperationKind::Swap:
      std::swap(row, matrix[static_cast<std::size_t>(operation.Other)]);
      break;
    case TRowOperationKind::Scale:
      for (Fraction& cell : row)
        cell = ReduceFraction(cell.Numerator * operation.Factor.Numerator,
                              cell.Denominator * operation.Factor.Denominator);
      break;
    case TRowOperationKind::AddMultiple: {
      const std::vector<Fraction> source = other;
      for (std::size_t j = 0; j < row.size(); ++j) {
        Fraction product = MultiplyFractions(operation.Factor, source[j]);
        product.Numerator = -product.Numerator;
        row[j] = SubtractFractions(row[j], product);
      }
      break;
    }
  }
  return matrix;
}

bool SameValues(const TWorkingMatrix& a, const TWorkingMatrix& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t r = 0; r < a.size(); ++r)
    for (std::size_t j = 0; j < a[r].size(); ++j)
      if (a[r][j].Numerator * b[r][j].Denominator != b[r][j].Numerator * a[r][j].Denominator)
        return false;
  return true;
}

// What must hold of every working, checked apart from how it was made: the
// road's equations, a check table that balances, row operations that give
// each matrix shown and end in reduced row-echelon form, and as many free
// species as independent equations. A set with an element in one species
// is refused: no equation is its answer, and those found are the engine's
// without the species that cannot take part.
std::string CheckWorking(const TSpeciesTable& table, int n, const TWorking& working) {
  const Equations& found = working.Refusal ? working.WithoutSpecies : working.Equations;
  if (working.Refusal && !working.Equations.empty()) return "a refused set has an answer";
  if (found != RoadEquations(BalanceSpecies(table, n), n)) return "not the road's equations";
  const auto* reduction = Find<TReductionSection>(working);
  const auto* free = Find<TFreeSpeciesSection>(working);
  if (reduction == nullptr || free == nullptr) return "no reduction";
  TWorkingMatrix matrix = reduction->Start;
  for (const TReductionStep& step : reduction->Steps) {
    matrix = Replayed(std::move(matrix), step.Operation);
    if (step.After && !SameValues(matrix, *step.After)) return "a matrix shown is not the replay";
  }
  if (!SameValues(matrix, reduction->Reduced)) return "the operations do not give the result";
  for (std::size_t r = 0; r < reduction->PivotColumns.size(); ++r) {
    const int p = reduction->PivotColumns[r];
    for (std::size_t i = 0; i < matrix.size(); ++i)
      if (reduction->Reduced[i][static_cast<std::size_t>(p)].Numerator != (i == r ? 1 : 0))
        return "not reduced at a pivot";
  }
  if (free->Solutions.size() != found.size()) return "free species and equations";
  const auto* check = Find<TCheckSection>(working);
  if (found.empty()) {
    if (check != nullptr || Find<TNoEquationSection>(working) == nullptr) return "no reason given";
    return "";
  }
  if (check == nullptr || check->Equations.size() != found.size()) return "no check";
  for (const TEquationCheck& equation : check->Equations)
    for (const TCheckRow& row : equation.Rows)
      if (row.Left != row.Right) return "the check does not hold for " + row.Row.Symbol;
  if (!CheckSolutionSet(table, n, BalanceSpecies(table, n)).empty()) return "road check";
  return "";
}

TEST(Working, SameEquationsAsTheRoadOverTheReactionsTable) {
  int checked = 0;
  for (const testdata::Reaction& reaction :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    if (!reaction.accepted) continue;
    SCOPED_TRACE(reaction.id);
    const int n = static_cast<int>(reaction.species.size());
    TSpeciesTable table;
    ASSERT_TRUE(ValidateSpeciesSet(reaction.species, n, table).Accepted);
    const TWorking working = ComputeWorking(table, n);
    ASSERT_EQ(CheckWorking(table, n, working), "");
    EXPECT_FALSE(WorkingDocumentText(MatrixDocument(working)).empty());
    ++checked;
  }
  EXPECT_GE(checked, 400);
}

// Random sets whose values cross each width of the engine: the working
// matches every width that holds the run.
TEST(Working, SameEquationsAsEveryWidthOnRandomSets) {
  const char* symbols[] = {"C", "H", "O", "N", "S", "Fe", "Cl", "Na", "K", "P", "Ca"};
  const int largest[] = {9, 999, 32767};
  std::mt19937 random(23);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int attempt = 0; attempt < 400; ++attempt) {
    const int n = uniform(2, 10), k = uniform(1, 11), top = largest[uniform(0, 2)];
    std::vector<std::string> texts;
    for (int j = 0; j < n; ++j) {
      std::string text;
      for (int e = 0; e < k; ++e)
        if (uniform(0, 2) == 0) text += symbols[e] + std::to_string(uniform(1, top));
      if (text.empty()) text = symbols[uniform(0, k - 1)];
      if (uniform(0, 3) == 0) text += uniform(0, 1) == 0 ? "+" : "-";
      texts.push_back(text);
    }
    SCOPED_TRACE(attempt);
    const TSpeciesTable table = testing::PlainTable(texts);
    const TWorking working = ComputeWorking(table, n);
    ASSERT_EQ(CheckWorking(table, n, working), "");
    for (const detail::Width width :
         {detail::Width::Words, detail::Width::DoubleWords, detail::Width::Integers}) {
      const std::optional<SolutionSet> run = detail::BalanceSpeciesIn(width, table, n);
      if (run) {
        ASSERT_EQ(RoadEquations(*run, n),
                  working.Refusal ? working.WithoutSpecies : working.Equations);
      }
    }
  }
}

// Ten species with 23-digit coefficients: the working is exact, folds its
// matrices and keeps every operation. Its time is measured, not asserted.
TEST(Working, HardTenSpeciesFoldedAndExact) {
  const int n = static_cast<int>(testdata::kHardTenSpecies.size());
  TSpeciesTable table;
  ASSERT_TRUE(ValidateSpeciesSet(testdata::kHardTenSpecies, n, table).Accepted);
  const auto start = std::chrono::steady_clock::now();
  const TWorking working = ComputeWorking(table, n);
  const std::string text = WorkingDocumentText(MatrixDocument(working));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  std::printf("hard ten-species working and text: %.3f ms\n",
              std::chrono::duration<double, std::milli>(elapsed).count());
  ASSERT_EQ(CheckWorking(table, n, working), "");
  const auto* reduction = Find<TReductionSection>(working);
  EXPECT_TRUE(reduction->Folded);
  EXPECT_GT(reduction->Steps.size(), static_cast<std::size_t>(n));
  EXPECT_NE(text.find("81079037824456333386210"), std::string::npos);
}

struct TextCase {
  TMedium medium;
  std::vector<std::string> species;
  std::vector<std::string> lines;  // each must appear in the text, in this order
};

TEST(WorkingText, EachPartInWords) {
  const TextCase cases[] = {
      {TMedium::Neutral,
       {"H2", "O2", "H2O"},
       {"Skeleton",
        "  a H2 + b O2 + c H2O = 0",
        "Atom inventory",
        "    H   2   0    2",
        "    O   0   2    1",
        "One equation per row\n",
        "  H: 2a + 2c = 0",
        "  O: 2b + c = 0",
        "Reduction",
        "  1. R1 := 1/2 R1",
        "  2. R2 := 1/2 R2",
        "Reduced row echelon form, its pivots marked:",
        "    R1  [1]    0    1",
        "    R2    0  [1]  1/2",
        "Free variables (columns without a pivot): c (H2O).",
        "Independent equations = species - rank = 3 - 2 = 1.",
        "  c = 1: a = -1 and b = -1/2.",
        "Times 2, the least common multiple of the denominators: a = -2, b = -1 and\n  c = 2.",
        "Their greatest common divisor is 1.",
        "2 H2 + O2 → 2 H2O",
        "Check",
        "  H: 2×2 = 4 | 2×2 = 4",
        "  O: 1×2 = 2 | 2×1 = 2"}},
      {TMedium::Acidic,
       {"MnO4-", "Fe+2", "Mn+2", "Fe+3"},
       {"a H+ and b H2O: given by the acidic medium.", "One equation per row",
        "  charge: a - c + 2d + 2e + 3f = 0", "8 H+ + MnO4- + 5 Fe+2 → 4 H2O + Mn+2 + 5 Fe+3",
        "  charge: 8×1 + 1×(-1) + 5×2 = 17 | 1×2 + 5×3 = 17",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text on two lines
        "Every element and the charge total the same on both sides, so the equation is\n  "
        "balanced."}},
      // A zero row moves down past the oxygen row.
      {TMedium::Neutral,
       {"NaCl", "O2", "NaClO3"},
       {"Rows as in the inventory: R1 Na, R2 Cl and R3 O.", "  1. R2 := R2 - R1",
        "  2. swap R2 and R3", "  3. R2 := 1/2 R2", "    R3  0  0    0",
        "2 NaCl + 3 O2 → 2 NaClO3"}},
      {TMedium::Neutral,
       {"CO", "CO2"},
       {"Independent equations = species - rank = 2 - 2 = 0.", "No equation",
        "  The only way to keep C and O balanced is to take none of each species:\n  a = b = 0."}},
      {TMedium::Neutral,
       {"C", "O2", "CO", "CO2"},
       {"  c = 1, the other free variables 0: a = -1, b = -1/2 and d = 0.", "2 C + O2 → 2 CO",
        "C + O2 → CO2", "Several equations",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text on two lines
        "This set holds 2 independent reactions: every balanced equation of these\n  species is "
        "a combination of them.",
        "One in which every species takes part: equation 1 + equation 2, divided by its",
        "  3 C + 2 O2 → 2 CO + CO2", "It is one of infinitely many"}},
      // Sums and differences are tried before multiples: here the sum leaves
      // a species out and the difference is the first to keep all six.
      {TMedium::Neutral,
       {"KClO3", "HCl", "KCl", "ClO2", "Cl2", "H2O"},
       {"One in which every species takes part: equation 1 - equation 2, divided by its",
        "  3 KCl + 4 ClO2 + H2O → 3 KClO3 + 2 HCl + Cl2"}},
      // The iron ions take part in no equation, so no combination has all five.
      {TMedium::Neutral,
       {"N2", "NO2", "N2O", "Fe+2", "Fe+3", "NO"},
       {"No combination has every species take part: Fe+2 and Fe+3 take part in none of\n  "
        "them."}},
  };
  for (const TextCase& c : cases) {
    const TBalanceResult result = BalanceTexts(c.medium, c.species);
    ASSERT_TRUE(result.Accepted) << c.species[0];
    const TWorking working = ComputeWorking(result.Species, result.SpeciesCount, c.medium);
    ASSERT_EQ(CheckWorking(result.Species, result.SpeciesCount, working), "") << c.species[0];
    const std::string text = WorkingDocumentText(MatrixDocument(working));
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      const std::size_t found = text.find(line, at);
      ASSERT_NE(found, std::string::npos) << line << "\n" << text;
      at = found + line.size();
    }
  }
}

// Another medium is offered only for a set with a charged species: adding
// H+ or OH- to an uncharged set that has no equation is no answer.
TEST(WorkingText, NoMediumOfferedForAnUnchargedSet) {
  const std::vector<std::vector<std::string>> sets = {{"CuSO4.5H2O", "CuSO4.3H2O"}, {"CO", "CO2"}};
  for (const std::vector<std::string>& texts : sets) {
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, texts);
    ASSERT_TRUE(result.Accepted) << texts[0];
    const TWorking working = ComputeWorking(result.Species, result.SpeciesCount);
    const auto* none = Find<TNoEquationSection>(working);
    ASSERT_NE(none, nullptr) << texts[0];
    EXPECT_TRUE(none->Media.empty()) << texts[0];
    EXPECT_EQ(WorkingDocumentText(MatrixDocument(working)).find("solution:"), std::string::npos)
        << texts[0];
  }
}

// A neutral set refused only because oxygen and manganese are each held by
// one species: the working says which species cannot take part, why nothing
// is left, and gives the road's own equations in acidic and basic solution.
TEST(WorkingText, NoEquationNamesTheMediumThatBalances) {
  const std::vector<std::string> texts = {"MnO4-", "Fe+2", "Mn+2", "Fe+3"};
  TSpeciesTable table;
  ValidateSpeciesSet(texts, 4, table);
  const TWorking working = ComputeWorking(table, 4);
  ASSERT_TRUE(working.Equations.empty());
  const auto* none = Find<TNoEquationSection>(working);
  ASSERT_NE(none, nullptr);
  ASSERT_EQ(none->Exclusions.size(), 2u);
  EXPECT_EQ(none->Exclusions[0].Row.Symbol, "O");
  EXPECT_EQ(none->Exclusions[0].Species, 0);
  EXPECT_EQ(none->Exclusions[1].Species, 2);
  EXPECT_EQ(none->Remaining, (std::vector<int>{1, 3}));
  ASSERT_EQ(none->Media.size(), 2u);
  for (const TMediumEquations& medium : none->Media) {
    const TBalanceResult road = BalanceTexts(medium.Medium, texts);
    ASSERT_EQ(road.Equations().size(), 1u);
    ASSERT_EQ(medium.Equations.size(), 1u);
    std::string line;
    for (const auto& [side, terms] :
         {std::pair{0, &medium.Equations[0].Left}, std::pair{1, &medium.Equations[0].Right}}) {
      if (side == 1) line += "= ";
      for (std::size_t t = 0; t < terms->size(); ++t) {
        if (t > 0) line += "+ ";
        const TWorkingTerm& term = (*terms)[t];
        if (term.Coefficient != 1) line += term.Coefficient.str() + " ";
        line += medium.Species[static_cast<std::size_t>(term.Species)].Text + " ";
      }
    }
    line.pop_back();
    std::string roadLine;
    AppendEquationLine(roadLine, road, 1);
    EXPECT_EQ(line, roadLine);
  }
  const std::string text = WorkingDocumentText(MatrixDocument(working));
  for (const char* expected :
       {"O appears only in MnO4-, so MnO4- cannot take part.",
        "Without MnO4-, Mn appears only in Mn+2, so Mn+2 cannot take part.",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text on two lines
        "Without MnO4- and Mn+2, the only way to keep Fe and the charge balanced is to\n  take "
        "none of each species: b = d = 0.",
        "In acidic solution: 8 H+ + MnO4- + 5 Fe+2 → 4 H2O + Mn+2 + 5 Fe+3",
        "In basic solution: 4 H2O + MnO4- + 5 Fe+2 → 8 OH- + Mn+2 + 5 Fe+3"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// What a working says beyond the answer, one line a fact: why a refused set
// is refused and its equations without the species that cannot take part,
// each medium's, water's and the one added species' equations, and the
// species that take no part.
std::vector<std::string> Digest(const TWorking& working) {
  std::vector<std::string> lines;
  auto equation = [](const TSidedEquation& sided, const std::vector<TWorkingSpecies>& species) {
    return WriteEquationTerms(TFormat::Text, WorkingTerms(sided, species));
  };
  auto texts = [&](const std::vector<int>& species) {
    std::string text;
    for (int j : species)
      text += (text.empty() ? "" : ", ") + working.Species[static_cast<std::size_t>(j)].Text;
    return text;
  };
  std::vector<int> refused;
  if (working.Refusal) {
    for (const TUnsharedSpecies& unshared : working.Refusal->Unshared) {
      std::string elements;
      for (const std::string& element : unshared.Elements)
        elements += (elements.empty() ? "" : " ") + element;
      lines.push_back("refused: " + texts({unshared.Species}) + " (" + elements + ")");
      refused.push_back(unshared.Species);
    }
  }
  for (const TWorkingSection& section : working.Sections) {
    if (const auto* whole = std::get_if<TWholeNumbersSection>(&section)) {
      for (const TScaling& scaling : whole->Equations)
        if (!whole->Without.empty())
          lines.push_back("without " + texts(whole->Without) + ": " +
                          equation(scaling.Equation, working.Species));
      if (!whole->TakingNoPart.empty()) lines.push_back("no part: " + texts(whole->TakingNoPart));
    }
    if (const auto* none = std::get_if<TNoEquationSection>(&section)) {
      for (const TMediumEquations& medium : none->Media)
        for (const TSidedEquation& sided : medium.Equations)
          lines.push_back(std::string(medium.Medium == TMedium::Acidic ? "acidic: " : "basic: ") +
                          equation(sided, medium.Species));
      for (const auto& [name, added] :
           {std::pair{"water", &none->WithWater}, std::pair{"added", &none->OneAddition}})
        if (*added)
          for (const TSidedEquation& sided : (*added)->Equations)
            lines.push_back(std::string(name) + " " + (*added)->Added + ": " +
                            equation(sided, (*added)->Species));
    }
  }
  return lines;
}

struct FaultCase {
  const char* name;
  TMedium medium;
  std::vector<std::string> species;
  std::vector<std::string> digest;
  std::vector<std::string> text;  // each in the text, in this order
};

TEST(WorkingFaults, EachFaultMendedInTheData) {
  const FaultCase cases[] = {
      {"refused: the equation is the set's without NaCl",
       TMedium::Neutral,
       {"H2", "O2", "H2O", "NaCl"},
       {"refused: NaCl (Na Cl)", "without NaCl: 2 H2 + O2 = 2 H2O"},
       {"Why the set is refused\n  Na and Cl are only in NaCl.\n  So NaCl cannot take part, and "
        "the set is refused.",
        "Whole numbers\n  Of the set without NaCl:", "Check\n  Of the set without NaCl:"}},
      {"media: the H2O of the set is the medium's, not given twice",
       TMedium::Neutral,
       {"MnO4-", "Mn+2", "H2O", "O2"},
       {"refused: H2O (H)", "acidic: 12 H+ + 4 MnO4- = 6 H2O + 4 Mn+2 + 5 O2",
        "basic: 6 H2O + 4 MnO4- = 12 OH- + 4 Mn+2 + 5 O2"},
       {"H is only in H2O."}},
      {"media: an equation of the medium's ions alone is left out",
       TMedium::Neutral,
       {"H3O+", "Cl-", "HCl"},
       {"refused: H3O+ (O)", "acidic: H+ + Cl- = HCl", "basic: H2O + Cl- = OH- + HCl"},
       {"In acidic solution: H+ + Cl- → HCl\n"}},
      {"media: none where the medium's own road refuses the set",
       TMedium::Neutral,
       {"Fe2O3", "B+", "Fe+2", "O2"},
       {"refused: B+ (B)"},
       {"B is only in B+."}},
      {"water: an uncharged set that balances once H2O is added",
       TMedium::Neutral,
       {"Cu", "HNO3", "Cu(NO3)2", "NO"},
       {"refused: HNO3 (H)", "water H2O: 3 Cu + 8 HNO3 = 3 Cu(NO3)2 + 2 NO + 4 H2O"},
       {"The set holds no charged species; with H2O added it balances:",
        "  With H2O: 3 Cu + 8 HNO3 → 3 Cu(NO3)2 + 2 NO + 4 H2O"}},
      {"one addition: CO and CO2 lack O2",
       TMedium::Neutral,
       {"CO", "CO2"},
       {"added O2: 2 CO2 = 2 CO + O2"},
       {"Of H2O, O2, H2, H+, OH- and CO2, only O2 added makes it balance:",
        "  With O2: 2 CO2 → 2 CO + O2"}},
      {"one addition: none named when several balance", TMedium::Neutral, {"H2O2", "H2O"}, {}, {}},
      {"no part: a real reaction's species in no equation",
       TMedium::Neutral,
       {"C21H36N7O16P3S", "C3H4O3", "H2O", "C5H8O3", "C24H38N7O18P3S"},
       {"no part: C5H8O3"},
       {"  d = 0: C5H8O3 takes no part."}},
      {"no part: two ions that cannot balance each other",
       TMedium::Neutral,
       {"H2", "O2", "H2O", "Fe+2", "Fe+3"},
       {"no part: Fe+2, Fe+3"},
       {"  d = e = 0: Fe+2 and Fe+3 take no part."}},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBalanceResult result = BalanceTexts(c.medium, c.species);
    const TWorking working = ComputeWorking(result.Species, result.SpeciesCount, c.medium);
    ASSERT_EQ(CheckWorking(result.Species, result.SpeciesCount, working), "");
    EXPECT_EQ(working.Refusal.has_value(), !result.Accepted);
    EXPECT_EQ(Digest(working), c.digest);
    const std::string text = WorkingDocumentText(MatrixDocument(working));
    std::size_t at = 0;
    for (const std::string& line : c.text) {
      const std::size_t found = text.find(line, at);
      ASSERT_NE(found, std::string::npos) << line << "\n" << text;
      at = found + line.size();
    }
  }
}

// Signed coefficients, negative on the left, as the road holds them.
std::vector<Integer> Signed(const TSidedEquation& equation, std::size_t n) {
  std::vector<Integer> coefficients(n, 0);
  for (const TWorkingTerm& term : equation.Left)
    coefficients[static_cast<std::size_t>(term.Species)] = -term.Coefficient;
  for (const TWorkingTerm& term : equation.Right)
    coefficients[static_cast<std::size_t>(term.Species)] = term.Coefficient;
  return coefficients;
}

// A suggestion is the road's own: the set it names, given to BalanceTexts in
// its medium, is accepted and balanced, each equation offered is one of the
// road's, a species of the set itself takes part in it, and no species is
// given twice.
std::string CheckSuggestion(TMedium medium, const std::vector<TWorkingSpecies>& species,
                            const std::vector<TSidedEquation>& equations) {
  std::vector<std::string> given, texts;
  for (const TWorkingSpecies& s : species) {
    if (std::find(given.begin(), given.end(), PlainReading(s.Text)) != given.end())
      return s.Text + " given twice";
    given.push_back(PlainReading(s.Text));
    if (!s.FromMedium) texts.push_back(s.Text);
  }
  const TBalanceResult road = BalanceTexts(medium, texts);
  if (road.Status != TBalanceStatus::Balanced) return "the road does not balance it";
  const Equations roadEquations = RoadEquations(road.Solutions, road.SpeciesCount);
  for (const TSidedEquation& equation : equations) {
    const std::vector<Integer> coefficients = Signed(equation, species.size());
    if (std::find(roadEquations.begin(), roadEquations.end(), coefficients) == roadEquations.end())
      return "an equation that is not the road's";
    bool own = false;
    for (std::size_t j = 0; j < species.size(); ++j)
      own = own || (!species[j].FromMedium && coefficients[j] != 0);
    if (!own) return "an equation of the medium's species alone";
  }
  return "";
}

// Over the reactions table, each set and each set with one species left out
// (so that many have no equation), in every medium: a refused set's working
// gives no equation as its answer and names exactly the species the road
// refuses, and every medium, water or species it suggests is the road's own.
TEST(WorkingFaults, RefusalsAndSuggestionsAgreeWithTheRoadOverTheReactionsTable) {
  int refused = 0, suggestions = 0;
  for (const testdata::Reaction& reaction :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    std::vector<std::vector<std::string>> sets{reaction.species};
    for (std::size_t left = 0; reaction.species.size() > 2 && left < reaction.species.size();
         ++left) {
      std::vector<std::string>& set = sets.emplace_back(reaction.species);
      set.erase(set.begin() + static_cast<std::ptrdiff_t>(left));
    }
    for (const std::vector<std::string>& set : sets) {
      for (const TMedium medium : {TMedium::Neutral, TMedium::Acidic, TMedium::Basic}) {
        const TBalanceResult result = BalanceTexts(medium, set);
        if (!HasWorking(result)) continue;
        SCOPED_TRACE(reaction.id + " " + std::string(MediumName(medium)) + " " +
                     std::to_string(set.size()));
        const TWorking working = ComputeWorking(result.Species, result.SpeciesCount, medium);
        ASSERT_EQ(working.Refusal.has_value(), !result.Accepted);
        if (working.Refusal) {
          ++refused;
          EXPECT_TRUE(working.Equations.empty());
          std::vector<int> named, codes;
          for (const TUnsharedSpecies& unshared : working.Refusal->Unshared)
            named.push_back(unshared.Species);
          for (int j = 0; j < result.SpeciesCount; ++j)
            if (result.Boxes[static_cast<std::size_t>(j)].Code == TSpeciesCode::Unshared)
              codes.push_back(j);
          EXPECT_EQ(named, codes);
        }
        const auto* none = Find<TNoEquationSection>(working);
        if (none == nullptr) continue;
        for (const TMediumEquations& with : none->Media) {
          ++suggestions;
          EXPECT_EQ(CheckSuggestion(with.Medium, with.Species, with.Equations), "");
        }
        for (const auto* added : {&none->WithWater, &none->OneAddition}) {
          if (!*added) continue;
          ++suggestions;
          EXPECT_EQ(CheckSuggestion(medium, (*added)->Species, (*added)->Equations), "");
        }
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(suggestions, 0);
}

// The rule the window calls too: a species of the set that the medium brings
// (however written) is the medium's, so the road is given the rest; an
// uncharged set has no medium; an added species already there adds nothing.
TEST(MediaThatBalance, GivesTheSetAsTheMediumsRoadTakesIt) {
  const struct {
    std::vector<std::string> texts;
    std::vector<std::string> acidic, basic;  // the texts given after the medium's; empty: none
  } cases[] = {
      {{"MnO4-", "Mn+2", "H2O", "O2"}, {"MnO4-", "Mn+2", "O2"}, {"MnO4-", "Mn+2", "O2"}},
      {{"MnO4-", "Mn+2", "HO-", "HCl", "Cl2"},
       {"MnO4-", "Mn+2", "HO-", "HCl", "Cl2"},
       {"MnO4-", "Mn+2", "HCl", "Cl2"}},
      {{"CO", "CO2"}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.front());
    std::vector<std::string> acidic, basic;
    for (const TBalancedWith& with : MediaThatBalance(c.texts)) {
      EXPECT_EQ(with.MediumSpeciesCount, 2);
      EXPECT_EQ(with.Added, -1);
      EXPECT_FALSE(with.Equations.empty());
      (with.Medium == TMedium::Acidic ? acidic : basic) = with.Texts;
    }
    EXPECT_EQ(acidic, c.acidic);
    EXPECT_EQ(basic, c.basic);
  }
  const std::vector<std::string> peroxide{"H2O2", "H2O"};
  EXPECT_FALSE(BalancedWithAdded(TMedium::Neutral, peroxide, "H2O").has_value());
  EXPECT_FALSE(BalancedWithAdded(TMedium::Acidic, peroxide, "H+").has_value());
  for (const char* added : {"O2", "H2"}) {
    const std::optional<TBalancedWith> with = BalancedWithAdded(TMedium::Neutral, peroxide, added);
    ASSERT_TRUE(with.has_value()) << added;
    EXPECT_EQ(with->Species[static_cast<std::size_t>(with->Added)], added);
  }
}

}  // namespace
}  // namespace molvane
