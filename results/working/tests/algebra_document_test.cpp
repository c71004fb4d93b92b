// The algebraic method's document: its sections and the letters, numbers and
// signs of its lines for the classroom cases, and over the reactions table
// that its equation is the road's, its coefficients positive and its check
// balanced.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "checks/hard_set.h"
#include "checks/reactions_table.h"
#include "engine/solutions.h"
#include "results/algebra.h"
#include "results/balance_texts.h"
#include "results/working.h"
#include "results/working_document.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

using Kind = TDocumentSectionKind;

// A line of mathematics as compact text: `3a`, `5×2`, `a C3H8 + b O2 → c CO2`.
std::string Text(const TWorkingDocument& document, const TMath& math) {
  std::string text;
  for (std::size_t i = 0; i < math.size(); ++i) {
    const TMathToken& token = math[i];
    const bool beforeFormula = i + 1 < math.size() && math[i + 1].Kind == TMathKind::Formula;
    switch (token.Kind) {
      case TMathKind::Number:
        text += token.Whole.str() + (beforeFormula ? " " : "");
        break;
      case TMathKind::Fraction:
        text += token.Value.Numerator.str();
        if (token.Value.Denominator != 1) text += "/" + token.Value.Denominator.str();
        break;
      case TMathKind::Letter:
        text +=
            document.Letters.at(static_cast<std::size_t>(token.Index)) + (beforeFormula ? " " : "");
        break;
      case TMathKind::Formula:
        text += document.Species.at(static_cast<std::size_t>(token.Index));
        break;
      case TMathKind::Element:
        text += token.Symbol;
        break;
      case TMathKind::Charge:
        text += "charge";
        break;
      case TMathKind::Plus:
        text += " + ";
        break;
      case TMathKind::Minus:
        text += " - ";
        break;
      case TMathKind::Times:
        if (i + 1 < math.size() && math[i + 1].Kind != TMathKind::Letter) text += "×";
        break;
      case TMathKind::Equals:
        text += " = ";
        break;
      case TMathKind::Arrow:
        text += " → ";
        break;
      case TMathKind::Bar:
        text += " | ";
        break;
      case TMathKind::Colon:
        text += ": ";
        break;
      case TMathKind::Open:
        text += "(";
        break;
      case TMathKind::Close:
        text += ")";
        break;
      default:
        text += "?";
        break;
    }
  }
  return text;
}

std::vector<Kind> Kinds(const TWorkingDocument& document) {
  std::vector<Kind> kinds;
  for (const TDocumentSection& section : document.Sections) kinds.push_back(section.Kind);
  return kinds;
}

const TDocumentSection& SectionOf(const TWorkingDocument& document, Kind kind) {
  static const TDocumentSection none;
  for (const TDocumentSection& section : document.Sections)
    if (section.Kind == kind) return section;
  ADD_FAILURE() << "no section " << static_cast<int>(kind);
  return none;
}

std::vector<std::string> Displays(const TWorkingDocument& document, Kind kind) {
  std::vector<std::string> lines;
  for (const TBlock& block : SectionOf(document, kind).Blocks)
    if (const auto* display = std::get_if<TDisplay>(&block))
      lines.push_back(Text(document, display->Math));
  return lines;
}

// Every sentence's parts, as text: math as above, species lists as their
// formulas joined by commas, lists of lines joined by semicolons.
std::vector<std::string> SentenceParts(const TWorkingDocument& document, Kind kind) {
  std::vector<std::string> sentences;
  for (const TBlock& block : SectionOf(document, kind).Blocks) {
    const auto* sentence = std::get_if<TSentence>(&block);
    if (sentence == nullptr) continue;
    EXPECT_EQ(sentence->Words.Context, "Working");
    EXPECT_FALSE(sentence->Words.English.empty());
    std::string text;
    for (const TSentencePart& part : sentence->Parts) {
      if (!text.empty()) text += " / ";
      if (const auto* math = std::get_if<TMath>(&part)) text += Text(document, *math);
      if (const auto* species = std::get_if<TSpeciesList>(&part))
        for (std::size_t i = 0; i < species->Species.size(); ++i)
          text += (i > 0 ? ", " : "") +
                  document.Species.at(static_cast<std::size_t>(species->Species[i]));
      if (const auto* list = std::get_if<TMathList>(&part))
        for (std::size_t i = 0; i < list->Items.size(); ++i)
          text += (i > 0 ? "; " : "") + Text(document, list->Items[i]);
    }
    sentences.push_back(text);
  }
  return sentences;
}

struct Built {
  TBalanceResult Result;
  TWorking Working;
  std::optional<TWorkingDocument> Document;
};

// A whole equation keeps its typed sides; species get the solution's.
Built Build(TMedium medium, std::string_view given) {
  Built built;
  const TEquationReading reading = ReadEquation(given);
  std::vector<std::string> species = reading.Species;
  if (!reading.Accepted()) {
    species.clear();
    for (std::size_t begin = 0; begin < given.size();) {
      const std::size_t end = std::min(given.find(' ', begin), given.size());
      species.emplace_back(given.substr(begin, end - begin));
      begin = end + 1;
    }
  }
  built.Result = BalanceTexts(medium, species);
  const int n = built.Result.SpeciesCount;
  built.Working = ComputeWorking(built.Result.Species, n, medium);
  std::vector<TEquationSide> sides;
  if (reading.Accepted()) {
    const int medium_count = n - static_cast<int>(species.size());
    for (int j = 0; j < n; ++j)
      sides.push_back(j < medium_count + reading.LeftCount ? TEquationSide::Left
                                                           : TEquationSide::Right);
  }
  built.Document = AlgebraDocument(built.Result.Species, built.Working, sides);
  return built;
}

TEST(AlgebraDocument, Propane) {
  const Built built = Build(TMedium::Neutral, "C3H8 O2 CO2 H2O");
  ASSERT_TRUE(built.Document.has_value());
  const TWorkingDocument& document = *built.Document;
  EXPECT_EQ(document.View, TWorkingView::Algebra);
  EXPECT_EQ(Kinds(document),
            (std::vector<Kind>{Kind::Letters, Kind::ElementEquations, Kind::SetToOne,
                               Kind::Substitution, Kind::Result, Kind::Check}));
  EXPECT_EQ(Displays(document, Kind::Letters),
            std::vector<std::string>{"a C3H8 + b O2 → c CO2 + d H2O"});
  // The sides come from the solution, said in a sentence.
  EXPECT_EQ(SentenceParts(document, Kind::Letters)[0], "C3H8, O2 / CO2, H2O");
  EXPECT_EQ(Displays(document, Kind::ElementEquations),
            (std::vector<std::string>{"C: 3a = c", "H: 8a = 2d", "O: 2b = 2c + d"}));
  // As many element equations as H2O, and more atoms.
  EXPECT_EQ(SentenceParts(document, Kind::SetToOne), std::vector<std::string>{"C3H8"});
  EXPECT_EQ(Displays(document, Kind::SetToOne), std::vector<std::string>{"a = 1"});
  // The equation, its one unknown, the known values put in, the value.
  EXPECT_EQ(
      SentenceParts(document, Kind::Substitution),
      (std::vector<std::string>{"C / c / 3×1 = c / c = 3", "H / d / 8×1 = 2d / 2d = 8 / d = 4",
                                "O / b / 2b = 2×3 + 4 / 2b = 10 / b = 5"}));
  EXPECT_EQ(Displays(document, Kind::Result),
            std::vector<std::string>{"C3H8 + 5 O2 → 3 CO2 + 4 H2O"});
  EXPECT_EQ(Displays(document, Kind::Check),
            (std::vector<std::string>{"C: 1×3 = 3 | 3×1 = 3", "H: 1×8 = 8 | 4×2 = 8",
                                      "O: 5×2 = 10 | 3×2 + 4×1 = 10"}));
  // A heading and a line a block: short enough to follow.
  std::size_t lines = document.Sections.size();
  for (const TDocumentSection& section : document.Sections) lines += section.Blocks.size();
  EXPECT_LE(lines, 25U);
}

// Every block of a section as text: a sentence as its parts (SentenceParts),
// a display as its line, a table as its rows joined by semicolons.
std::vector<std::string> Lines(const TWorkingDocument& document, Kind kind) {
  std::vector<std::string> lines;
  std::size_t sentence = 0;
  const std::vector<std::string> parts = SentenceParts(document, kind);
  for (const TBlock& block : SectionOf(document, kind).Blocks) {
    if (std::holds_alternative<TSentence>(block)) lines.push_back(parts[sentence++]);
    if (const auto* display = std::get_if<TDisplay>(&block))
      lines.push_back(Text(document, display->Math));
    if (const auto* table = std::get_if<TTable>(&block)) {
      EXPECT_EQ(table->Heads, 1);
      std::string rows;
      for (const auto& row : table->Rows) {
        if (!rows.empty()) rows += "; ";
        for (std::size_t c = 0; c < row.size(); ++c)
          rows += (c > 0 ? " " : "") + Text(document, row[c].Math);
      }
      lines.push_back(rows);
    }
  }
  return lines;
}

struct Case {
  std::string_view Name;
  TMedium Medium;
  std::string_view Given;  // a whole equation (its typed sides) or species
  std::vector<Kind> Kinds;
  std::vector<std::string> Letters;       // the letters' line
  std::vector<std::string> Equations;     // the element equations' lines
  std::vector<std::string> Substitution;  // Lines
  std::vector<std::string> Fractions;     // Lines; empty for no fractions
  std::vector<std::string> Result;        // Lines
  std::vector<std::string> Check;         // the rows; empty: not compared
};

TEST(AlgebraDocument, ClassroomCases) {
  const std::vector<Kind> plain{Kind::Letters,      Kind::ElementEquations, Kind::SetToOne,
                                Kind::Substitution, Kind::Result,           Kind::Check};
  const std::vector<Kind> fractions{Kind::Letters,      Kind::ElementEquations, Kind::SetToOne,
                                    Kind::Substitution, Kind::ClearFractions,   Kind::Result,
                                    Kind::Check};
  const Case cases[] = {
      // Typed with H2 on the left: it comes out negative and moves right.
      {"a species on the wrong side",
       TMedium::Neutral,
       "H2O + H2 = O2",
       fractions,
       {"a H2O + b H2 → c O2"},
       {"H: 2a + 2b = 0", "O: a = 2c"},
       {"H / b / 2×1 + 2b = 0 / 2b = -2 / b = -1", "O / c / 1 = 2c / 2c = 1 / c = 1/2"},
       {"2", "a b c; 1 -1 1/2; 2 -2 1"},
       {"b / H2", "2 H2O → 2 H2 + O2"},
       {"H: 2×2 = 4 | 2×2 = 4", "O: 2×1 = 2 | 1×2 = 2"}},
      // The medium's species first; the charge as charges; the iron and the
      // charge solved together.
      {"permanganate and iron(II), acidic",
       TMedium::Acidic,
       "MnO4- Fe+2 Mn+2 Fe+3",
       plain,
       {"a H+ + b MnO4- + c Fe+2 → d H2O + e Mn+2 + f Fe+3"},
       {"H: a = 2d", "O: 4b = d", "Mn: b = e", "Fe: c = f", "charge: a - b + 2c = 2e + 3f"},
       {"O / d / 4×1 = d / d = 4", "H / a / a = 2×4 / a = 8", "Mn / e / 1 = e / e = 1",
        "Fe; charge", "Fe: c = f", "charge: 8 - 1 + 2c = 2×1 + 3f", "c = 5; f = 5"},
       {},
       {"8 H+ + MnO4- + 5 Fe+2 → 4 H2O + Mn+2 + 5 Fe+3"},
       {"H: 8×1 = 8 | 4×2 = 8", "O: 1×4 = 4 | 4×1 = 4", "Mn: 1×1 = 1 | 1×1 = 1",
        "Fe: 5×1 = 5 | 5×1 = 5", "charge: 8×1 + 1×(-1) + 5×2 = 17 | 1×2 + 5×3 = 17"}},
      // Substitution stalls after Cu: three equations in three unknowns,
      // whose thirds are cleared by 3.
      {"copper and nitric acid",
       TMedium::Neutral,
       "Cu + HNO3 = Cu(NO3)2 + NO + H2O",
       fractions,
       {"a Cu + b HNO3 → c Cu(NO3)2 + d NO + e H2O"},
       {"Cu: a = c", "H: b = 2e", "N: b = 2c + d", "O: 3b = 6c + d + e"},
       {"Cu / a / a = 1", "H; N; O", "H: b = 2e", "N: b = 2×1 + d", "O: 3b = 6×1 + d + e",
        "b = 8/3; d = 2/3; e = 4/3"},
       {"3", "a b c d e; 1 8/3 1 2/3 4/3; 3 8 3 2 4"},
       {"3 Cu + 8 HNO3 → 3 Cu(NO3)2 + 2 NO + 4 H2O"},
       {}},
      // One half, cleared by 2.
      {"permanganate and hydrochloric acid",
       TMedium::Neutral,
       "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2",
       fractions,
       {"a KMnO4 + b HCl → c KCl + d MnCl2 + e H2O + f Cl2"},
       {"K: a = c", "Mn: a = d", "O: 4a = e", "H: b = 2e", "Cl: b = c + 2d + 2f"},
       {"K / c / 1 = c / c = 1", "Mn / d / 1 = d / d = 1", "O / e / 4×1 = e / e = 4",
        "H / b / b = 2×4 / b = 8", "Cl / f / 8 = 1 + 2×1 + 2f / 2f = 5 / f = 5/2"},
       {"2", "a b c d e f; 1 8 1 1 4 5/2; 2 16 2 2 8 5"},
       {"2 KMnO4 + 16 HCl → 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"},
       {}},
      // Halves and quarters, cleared by their lcm.
      {"ammonia burning",
       TMedium::Neutral,
       "NH3 O2 N2 H2O",
       fractions,
       {"a NH3 + b O2 → c N2 + d H2O"},
       {"N: a = 2c", "H: 3a = 2d", "O: 2b = d"},
       {"N / c / 1 = 2c / 2c = 1 / c = 1/2", "H / d / 3×1 = 2d / 2d = 3 / d = 3/2",
        "O / b / 2b = 3/2 / b = 3/4"},
       {"4 / 4; 2", "a b c d; 1 3/4 1/2 3/2; 4 3 2 6"},
       {"4 NH3 + 3 O2 → 2 N2 + 6 H2O"},
       {}},
      // Sodium and chlorine balance only at zero: both take no part.
      {"species taking no part",
       TMedium::Neutral,
       "H2 O2 H2O NaCl NaCl3",
       fractions,
       {"a H2 + b O2 → c H2O + d NaCl + e NaCl3"},
       {"H: 2a = 2c", "O: 2b = c", "Na: 0 = d + e", "Cl: 0 = d + 3e"},
       {"H / a / 2a = 2×1 / 2a = 2 / a = 1", "O / b / 2b = 1 / b = 1/2", "Na; Cl", "Na: 0 = d + e",
        "Cl: 0 = d + 3e", "d = 0; e = 0"},
       {"2", "a b c d e; 1 1/2 1 0 0; 2 1 2 0 0"},
       {"d = 0 / NaCl", "e = 0 / NaCl3", "2 H2 + O2 → 2 H2O"},
       {"H: 2×2 = 4 | 2×2 = 4", "O: 1×2 = 2 | 2×1 = 2", "Na: 0 | 0", "Cl: 0 | 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Built built = Build(c.Medium, c.Given);
    ASSERT_TRUE(built.Result.Accepted);
    ASSERT_TRUE(built.Document.has_value());
    const TWorkingDocument& document = *built.Document;
    EXPECT_EQ(Kinds(document), c.Kinds);
    EXPECT_EQ(Displays(document, Kind::Letters), c.Letters);
    EXPECT_EQ(Displays(document, Kind::ElementEquations), c.Equations);
    EXPECT_EQ(Lines(document, Kind::Substitution), c.Substitution);
    if (!c.Fractions.empty()) {
      EXPECT_EQ(Lines(document, Kind::ClearFractions), c.Fractions);
    }
    EXPECT_EQ(Lines(document, Kind::Result), c.Result);
    if (!c.Check.empty()) {
      EXPECT_EQ(Displays(document, Kind::Check), c.Check);
    }
  }
}

// Why the coefficient set to 1 is that one: the most element equations, else
// the most atoms among those in as many, else the first given; each said in
// its own words.
TEST(AlgebraDocument, SaysWhyACoefficientIsSetToOne) {
  struct Choice {
    std::string_view Given;
    std::string One;    // the letter set to 1
    std::string Parts;  // the sentence's parts
  };
  const Choice choices[] = {
      {"HCl + NaOH = NaCl + H2O", "b = 1", "NaOH / 3"},
      {"C3H8 + O2 = CO2 + H2O", "a = 1", "C3H8"},
      {"CO2 + H2 = CO + H2O", "a = 1", "CO2"},
  };
  std::vector<std::string_view> words;
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.Given);
    const Built built = Build(TMedium::Neutral, choice.Given);
    ASSERT_TRUE(built.Document.has_value());
    EXPECT_EQ(Lines(*built.Document, Kind::SetToOne),
              (std::vector<std::string>{choice.Parts, choice.One}));
    const TBlock& said = SectionOf(*built.Document, Kind::SetToOne).Blocks.front();
    words.push_back(std::get<TSentence>(said).Words.English);
  }
  EXPECT_NE(words[0], words[1]);
  EXPECT_NE(words[1], words[2]);
  EXPECT_NE(words[0], words[2]);
}

TEST(AlgebraDocument, OnlyForOneEquation) {
  for (const std::string_view given : {"CO CO2", "C O2 CO CO2"}) {
    SCOPED_TRACE(given);
    EXPECT_FALSE(Build(TMedium::Neutral, given).Document.has_value());
  }
}

// The Result line as signed coefficients per species, negative on the left.
std::vector<Integer> ResultCoefficients(const TWorkingDocument& document) {
  std::vector<Integer> coefficients(document.Species.size(), Integer(0));
  const TMath& math = std::get<TDisplay>(SectionOf(document, Kind::Result).Blocks.back()).Math;
  int sign = -1;
  Integer pending = 1;
  for (const TMathToken& token : math) {
    if (token.Kind == TMathKind::Arrow) sign = 1;
    if (token.Kind == TMathKind::Number) pending = token.Whole;
    if (token.Kind == TMathKind::Formula) {
      coefficients[static_cast<std::size_t>(token.Index)] = sign * pending;
      pending = 1;
    }
  }
  return coefficients;
}

// What every document must hold, checked apart from how it was made: the
// equation is the expected one (up to the sign of the whole, for typed
// sides), every coefficient shown is positive and every check row totals
// the same on both sides.
std::string CheckDocument(const TWorkingDocument& document, const std::vector<Integer>& road,
                          bool eitherWay) {
  std::vector<Integer> shown = ResultCoefficients(document);
  if (eitherWay && !shown.empty() && !road.empty()) {
    const auto j = static_cast<std::size_t>(
        std::find_if(road.begin(), road.end(), [](const Integer& c) { return c != 0; }) -
        road.begin());
    if (j < shown.size() && (shown[j] < 0) != (road[j] < 0))
      for (Integer& c : shown) c = -c;
  }
  if (shown != road) return "not the road's equation";
  for (const TDocumentSectionKind kind : {Kind::Result, Kind::Check})
    for (const TBlock& block : SectionOf(document, kind).Blocks) {
      const auto* display = std::get_if<TDisplay>(&block);
      if (display == nullptr) continue;
      const TMath& math = display->Math;
      for (std::size_t i = 0; i < math.size(); ++i) {
        // A charge in brackets is the one negative number a check holds.
        const bool bracketed = i > 0 && math[i - 1].Kind == TMathKind::Open;
        if (math[i].Kind == TMathKind::Number && math[i].Whole <= 0 && !bracketed &&
            kind == Kind::Result)
          return "a coefficient is not positive";
        if (math[i].Kind == TMathKind::Minus) return "a minus sign";
      }
      if (kind != Kind::Check) continue;
      const auto bar = std::find_if(math.begin(), math.end(),
                                    [](const TMathToken& t) { return t.Kind == TMathKind::Bar; });
      if (bar == math.begin() || bar == math.end() || bar[-1].Kind != TMathKind::Number ||
          math.back().Kind != TMathKind::Number || bar[-1].Whole != math.back().Whole)
        return "a check row does not balance";
    }
  return "";
}

TEST(AlgebraDocument, TheRoadsEquationOverTheReactionsTable) {
  int checked = 0;
  std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  // The hard ten-species set too: 23-digit coefficients.
  reactions.push_back({"hard ten species", testdata::kHardTenSpecies, 1, {}, true});
  for (const testdata::Reaction& reaction : reactions) {
    if (!reaction.accepted || reaction.nullity != 1) continue;
    SCOPED_TRACE(reaction.id);
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, reaction.species);
    ASSERT_TRUE(result.Accepted);
    const int n = result.SpeciesCount;
    const TWorking working = ComputeWorking(result.Species, n);
    std::vector<Integer> road;
    for (int j = 1; j <= n; ++j) road.push_back(result.Solutions.Coefficient(1, j));

    // The sides the solution gives, and those sides with the first species
    // typed on the other one.
    const std::optional<TWorkingDocument> found = AlgebraDocument(result.Species, working);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(CheckDocument(*found, road, false), "");
    std::vector<TEquationSide> sides = SolutionSides(result.Solutions, n);
    sides[0] = sides[0] == TEquationSide::Left ? TEquationSide::Right : TEquationSide::Left;
    const std::optional<TWorkingDocument> typed = AlgebraDocument(result.Species, working, sides);
    ASSERT_TRUE(typed.has_value());
    ASSERT_EQ(CheckDocument(*typed, road, true), "");
    ++checked;
  }
  EXPECT_GE(checked, 380);
}

}  // namespace
}  // namespace molvane
