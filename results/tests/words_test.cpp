// The catalogue's texts: the program's own words, exactly, and the
// patterns filled from the core's parts.
#include "results/words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "results/analysis_grid.h"
#include "results/set_shape.h"
#include "species/element_table.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

TEST(WordsTest, SpeciesMessagesAreTheProgramsOwn) {
  const std::vector<std::string> messages{
      "",
      "Misplaced lowercase letter in this species.",
      "A given element in this species does not exist.",
      "Parentheses in this species are not matched.",
      "No elements are detected in this species.",
      "More than 10 elements have been defined in this species.  10 is the maximum.",
      "Duplicate species are not allowed.",
      "Each element must appear in at least two species.",
      "At least 2 species must have a non-zero charge or all changes must be zero.",
      "Error in charge definition.",
      "Charge must be between +99 and -99.",
      "Invalid character in species.",
      "Molecules of solvation or double salt expected.",
      "Invalid space in species.",
      "An empty set of parentheses exist in this species.",
      "Species cannot begin with a number.",
      "Species cannot begin with a sign.",
      "An atom count in this species is too large.  32767 is the maximum.",
      "More than 11 different elements are in this set of species.  11 is the maximum.",
      "",
  };
  for (std::size_t code = 0; code < messages.size(); ++code) {
    const TWords words = SpeciesWords(static_cast<TSpeciesCode>(code));
    EXPECT_EQ(words.English, messages[code]) << code;
    EXPECT_EQ(words.Context, "SpeciesCode") << code;
  }
  EXPECT_EQ(SpeciesWords(static_cast<TSpeciesCode>(-1)).English, "");
}

TEST(WordsTest, TheNumberThenSignNoteReadsInFull) {
  const std::pair<std::string, std::string> cases[] = {
      {"Fe3+", "Fe3+ is read as Fe₃ with charge +1; for the ion write Fe+3 or Fe³⁺"},
      {"O2-", "O2- is read as O₂ with charge -1; for the ion write O-2 or O²⁻"},
      {"(SO4)2-", "(SO4)2- is read as (SO4)₂ with charge -1; for the ion write (SO4)-2 or (SO4)²⁻"},
      {"[Fe(CN)6]4-",
       "[Fe(CN)6]4- is read as [Fe(CN)6]₄ with charge -1; for the ion write [Fe(CN)6]-4 or "
       "[Fe(CN)6]⁴⁻"},
      {"Fe3++", "Fe3++ is read as Fe₃ with charge +2; for the ion write Fe+3 or Fe³⁺"},
      {"Fe3−", "Fe3− is read as Fe₃ with charge -1"},
      {"H2+", "H2+ is read as H₂ with charge +1"},
      {"Fe3+(aq)", "Fe3+(aq) is read as Fe₃ with charge +1; for the ion write Fe+3 or Fe³⁺"},
      {"Cu10+", "Cu10+ is read as Cu₁₀ with charge +1"},
      {"Fe3^+", "Fe3^+ is read as Fe₃ with charge +1; for the ion write Fe+3 or Fe³⁺"},
      {"NH4+", ""},
      {"MnO4-", ""},
      {"Fe2O3", ""},
      {"Fe+3", ""},
      {"Fe³⁺", ""},
      {"Fe^3+", ""},
      {"Fe₃⁺", ""},
      {"Na+", ""},
      {"Fe1+", ""},
      {"Fe3+-", ""},
      {"Xx3+", ""},
      {"(SO4)(OH)2-", ""},
      {"()2-", ""},
      {"(SO4]2-", ""},
      {"3+", ""},
      {"", ""},
  };
  for (const auto& [typed, note] : cases)
    EXPECT_EQ(NoteText(NumberThenSignNote(typed)), note) << typed;
}

TEST(WordsTest, PatternsTakeTheirArgumentsInOrder) {
  const struct {
    std::string_view pattern;
    std::vector<std::string_view> args;
    std::string text;
  } cases[] = {
      {"%1 and %2", {"a", "b"}, "a and b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1%1", {"x"}, "xx"},
      {"%3 stays", {"a"}, "%3 stays"},
      {"100% and %", {}, "100% and %"},
      {"%0 and %a", {"a"}, "%0 and %a"},
      {"%1", {"%2"}, "%2"},  // an argument is not read again
  };
  for (const auto& c : cases) {
    std::string text;
    switch (c.args.size()) {
      case 0:
        text = FormatWords(c.pattern, {});
        break;
      case 1:
        text = FormatWords(c.pattern, {c.args[0]});
        break;
      default:
        text = FormatWords(c.pattern, {c.args[0], c.args[1]});
    }
    EXPECT_EQ(text, c.text) << c.pattern;
  }
}

// The command line's words for a set refused for its shape, byte for byte.
TEST(WordsTest, ShapeProblemsReadAsTheCommandLineWritesThem) {
  const std::vector<std::string> none, one{"H2"}, eleven(11, "H2"), nine(9, "H2"),
      longer{"H2", std::string(61, 'H')};
  const struct {
    TMedium medium;
    const std::vector<std::string>& given;
    TShapeCode code;
    std::string text;
  } cases[] = {
      {TMedium::Neutral, none, TShapeCode::NoSpecies, "no species given"},
      {TMedium::Neutral, one, TShapeCode::TooFew,
       "the set must have 2 to 10 species in all, not 1"},
      {TMedium::Acidic, nine, TShapeCode::TooMany,
       "the set must have 3 to 10 species in all, not 11"},
      {TMedium::Neutral, eleven, TShapeCode::TooMany,
       "the set must have 2 to 10 species in all, not 11"},
      {TMedium::Basic, longer, TShapeCode::TooLong, "species 4 is longer than 60 characters"},
  };
  for (const auto& c : cases) {
    const TSetShape shape = SetShapeOf(c.medium, c.given);
    EXPECT_EQ(shape.Code, c.code) << c.text;
    EXPECT_EQ(ShapeText(shape), c.text);
  }
  EXPECT_TRUE(SetShapeOf(TMedium::Neutral, std::vector<std::string>{"H₂", "O₂"}).Fits());
  EXPECT_EQ(ShapeText({}), "");
}

// A whole equation that cannot be read says where, in the words the command
// line writes; one that is read, or has no arrow, fits.
TEST(WordsTest, EquationsThatCannotBeReadSayWhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"-> H3O+ + HSO4-", "the left side of the equation is empty"},
      {"H2 + O2 =", "the right side of the equation is empty"},
      {"H2 + + O2 -> H2O", "term 2 of the left side is empty"},
      {"H2 + O2 = H2O + ", "term 2 of the right side is empty"},
      {"A = B = C", "the equation has more than one arrow"},
      {"H2 + 1/2O2 = H2O",
       "term 2 of the left side has the coefficient 1/2; coefficients must be whole numbers"},
      {"H2O = H2 + 0.5 O2",
       "term 2 of the right side has the coefficient 0.5; coefficients must be whole numbers"},
      {"H2 + O2 H2O", "no arrow between the sides of the equation; write = or -> between them"},
      {"H2 + O2 > H2O",
       "> is not read as an arrow; write = or -> between the sides of the equation"},
      {"2H2 + O2 = 2H2O", ""},
      {"H2O", ""},
  };
  for (const auto& [text, words] : cases) {
    EXPECT_EQ(ShapeText(EquationShape(ReadEquation(text))), words) << text;
  }
}

// How a whole equation was read, in its notes' words.
TEST(WordsTest, EquationNotesSayHowTheEquationWasRead) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"H2+O2=H2O", {"H2+O2 is read as H2 + O2"}},
      {" OH+H2 => H+H2O ", {"OH+H2 is read as OH + H2", "H+H2O is read as H + H2O"}},
      {"2Na+Cl2=2NaCl", {"2Na+Cl2 is read as 2Na + Cl2"}},
      {"Cl--->Cl2",
       {"the - before --> is read as the charge of Cl-; put a space before the arrow if it is "
        "not a charge"}},
      {"H2 + O2 \u2014> H2O", {"\u2014> is read as an arrow"}},
      {"KMnO4 + HCl=KCl+MnCl2 + H2O+Cl2",
       {"KCl+MnCl2 + H2O+Cl2 is read as KCl + MnCl2 + H2O + Cl2"}},
      {"Na+ + Cl- = NaCl", {}},
      {"Fe+3 + e = Fe+2", {}},
      // A half-reaction: the first electron term, its coefficient glued or not.
      {"MnO4- + 8H+ + 5e- = Mn+2 + 4H2O",
       {"5e- is an electron: this is a half-reaction, which a set of species cannot hold; "
        "balance the whole redox equation instead"}},
      {"Fe+3 + e⁻ → Fe+2",
       {"e⁻ is an electron: this is a half-reaction, which a set of species cannot hold; "
        "balance the whole redox equation instead"}},
      {"H2 + + O2 = H2O", {}},
  };
  for (const auto& [text, words] : cases) {
    std::vector<std::string> notes;
    for (const TReadingNote& note : EquationNotes(text, ReadEquation(text))) {
      notes.push_back(NoteText(note));
    }
    EXPECT_EQ(notes, words) << text;
  }
}

// A paste into box k counts the k - 1 boxes before it and the equation's
// terms, by the one shape rule.
TEST(SetShapeTest, APastedEquationIsShapedWithTheBoxesBeforeIt) {
  const std::vector<std::string> none, three{"A", "B", "C"}, nine(9, "H");
  const struct {
    TMedium medium;
    const std::vector<std::string>& before;
    std::string text;
    bool isEquation;
    std::size_t species;
    TShapeCode shape;
  } cases[] = {
      {TMedium::Neutral, none, "H2 + O2 = H2O", true, 3, TShapeCode::Fits},
      {TMedium::Neutral, three, "2 H2 + O2 -> 2 H2O", true, 6, TShapeCode::Fits},
      {TMedium::Neutral, nine, "H2 + O2 = H2O", true, 12, TShapeCode::TooMany},
      {TMedium::Acidic, nine, "H2 = H", true, 11, TShapeCode::TooMany},
      {TMedium::Neutral, none, "H2O", false, 0, TShapeCode::Fits},
      {TMedium::Neutral, none, "2Na+Cl2=2NaCl", true, 3, TShapeCode::Fits},
      {TMedium::Neutral, three, "H2 = = H", true, 0, TShapeCode::SecondArrow},
      {TMedium::Neutral, none, "-> H3O+ + HSO4-", true, 0, TShapeCode::EmptyLeftSide},
      {TMedium::Neutral, none, "H2 + + O2 -> H2O", true, 0, TShapeCode::EmptyLeftTerm},
      {TMedium::Neutral, none, "H2 + 1/2O2 = H2O", true, 0, TShapeCode::LeftFraction},
      {TMedium::Neutral, none, "H2 + O2 H2O", true, 0, TShapeCode::MissingArrow},
      {TMedium::Neutral, none, "H2 + O2 - H2O", true, 0, TShapeCode::NearArrow},
  };
  for (const auto& c : cases) {
    const TEquationPaste paste = ReadEquationPaste(c.medium, c.before, c.text);
    EXPECT_EQ(paste.IsEquation, c.isEquation) << c.text;
    EXPECT_EQ(paste.Species.size(), c.species) << c.text;
    EXPECT_EQ(paste.Shape.Code, c.shape) << c.text;
  }
  EXPECT_EQ(ShapeText(ReadEquationPaste(TMedium::Neutral, nine, "H2 + O2 = H2O").Shape),
            "the set must have 2 to 10 species in all, not 12");
}

// The texts as the translators' tools find them: every MOLVANE_TEXT of the
// catalogue and of the element table, by context and English text.
std::set<std::pair<std::string, std::string>> MarkedTexts(const std::string& path) {
  std::ifstream file(std::string(MOLVANE_SOURCE_DIR) + "/" + path);
  const std::string source{std::istreambuf_iterator<char>(file), {}};
  EXPECT_FALSE(source.empty()) << path;
  static const std::regex mark(R"re(MOLVANE_TEXT\(\s*"([^"]*)",\s*"([^"]*)"\s*\))re");
  std::set<std::pair<std::string, std::string>> texts;
  for (auto at = std::sregex_iterator(source.begin(), source.end(), mark);
       at != std::sregex_iterator(); ++at) {
    texts.emplace((*at)[1], (*at)[2]);
  }
  return texts;
}

// Every text the catalogue gives is marked where it is written, under the
// context it gives, and nothing else is marked: the window's translation of
// a core text finds its entry.
TEST(WordsTest, EveryTextIsMarkedUnderItsContext) {
  std::set<std::pair<std::string, std::string>> given;
  auto add = [&](const TWords& words) {
    if (!words.English.empty()) given.emplace(words.Context, words.English);
  };
  for (int code = 0; code < kCodeCount; ++code) add(SpeciesWords(static_cast<TSpeciesCode>(code)));
  for (const TNoteKind kind :
       {TNoteKind::NumberThenSign, TNoteKind::NumberThenSignRead, TNoteKind::PlusSeparator,
        TNoteKind::ChargeBeforeArrow, TNoteKind::TypedArrow, TNoteKind::SameSpecies,
        TNoteKind::HalfReaction, TNoteKind::SidesRatioNotFixed, TNoteKind::SidesNotKept,
        TNoteKind::SidesFormed, TNoteKind::SidesUsedUp, TNoteKind::SidesNoPart}) {
    add(NoteWords(kind));
  }
  for (const THintKind kind : {THintKind::Capitalisation, THintKind::StateLabel,
                               THintKind::Coefficient, THintKind::Spacing}) {
    add(HintWords(kind));
  }
  add(NoEquationWords());
  for (const TShapeCode code :
       {TShapeCode::NoSpecies, TShapeCode::TooFew, TShapeCode::TooMany, TShapeCode::TooLong,
        TShapeCode::EmptyLeftSide, TShapeCode::EmptyRightSide, TShapeCode::EmptyLeftTerm,
        TShapeCode::EmptyRightTerm, TShapeCode::SecondArrow, TShapeCode::LeftFraction,
        TShapeCode::RightFraction, TShapeCode::MissingArrow, TShapeCode::NearArrow}) {
    add(ShapeWords(code));
  }
  for (int row = 0; row < kGridHeadingLines; ++row) {
    for (int column = 0; column < kGridColumns; ++column) add(GridHeadingWords(row, column));
  }
  for (const TCoefficientVerdict verdict :
       {TCoefficientVerdict::Balance, TCoefficientVerdict::BalanceWithFactor,
        TCoefficientVerdict::DoNotBalance, TCoefficientVerdict::AllZero}) {
    add(CoefficientVerdictWords(verdict));
  }
  add(UntypedCoefficientWords());
  add(ChargeRowWords());
  EXPECT_EQ(MarkedTexts("results/words.cpp"), given);

  std::set<std::pair<std::string, std::string>> names;
  const ElementTable& elements = BuildElementTable();
  for (int z = 1; z <= kElementCount; ++z) {
    names.emplace(kElementNameContext, elements.Name[static_cast<std::size_t>(z)]);
  }
  EXPECT_EQ(MarkedTexts("species/element_table.cpp"), names);
}

TEST(WordsTest, EveryHeadingAndTheNoEquationTextHaveTheirWords) {
  EXPECT_EQ(NoEquationWords().English,
            "No balanced equation exists for the given set of compounds.");
  std::vector<std::string_view> headings;
  for (int row = 0; row < kGridHeadingLines; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const std::string_view words = GridHeadingWords(row, column).English;
      if (!words.empty()) headings.push_back(words);
    }
  }
  EXPECT_EQ(headings, (std::vector<std::string_view>{"Molecular", "Element", "Species", "Charge",
                                                     "Weight", "Symbol", "Quantity", "Name"}));
  EXPECT_EQ(GridHeadingWords(kGridHeadingLines, 0).English, "");
}

}  // namespace
}  // namespace molvane
