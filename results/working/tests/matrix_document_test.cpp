// The matrix method's document and its two renderers: what the document
// holds for hand cases, the text line by line with its wrapping, its tables
// and its 100-column bound, and the HTML's marks, escaping and direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "checks/hard_set.h"
#include "checks/reactions_table.h"
#include "results/balance_texts.h"
#include "results/working.h"
#include "results/working_document.h"
#include "results/working_words.h"
#include "species/validation.h"

namespace molvane {
namespace {

namespace w = working_words;
using Kind = TDocumentSectionKind;

// EXPECT is used because gtest's ASSERT macros need a function returning void. A rejected set is
// recorded as a failure, and its document is still built and returned.
TWorkingDocument DocumentOf(TMedium medium, const std::vector<std::string>& species) {
  const TBalanceResult result = BalanceTexts(medium, species);
  EXPECT_TRUE(result.Accepted) << species.front();
  return MatrixDocument(ComputeWorking(result.Species, result.SpeciesCount, medium));
}

// A set as the working sees it, accepted or not.
TWorkingDocument RawDocumentOf(const std::vector<std::string>& species) {
  // What validation returns is ignored on purpose: the table is used even when the set is
  // rejected, which lets the tests see the document of a set that cannot balance. No medium is
  // passed on, so ComputeWorking takes its default.
  TSpeciesTable table;
  ValidateSpeciesSet(species, static_cast<int>(species.size()), table);
  return MatrixDocument(ComputeWorking(table, static_cast<int>(species.size())));
}

std::vector<Kind> Kinds(const TWorkingDocument& document) {
  std::vector<Kind> kinds;
  for (const TDocumentSection& section : document.Sections) kinds.push_back(section.Kind);
  return kinds;
}

// Returns the first section of the kind. If there is none it records a failure and hands back an
// empty section, which is static so that the reference outlives the call.
const TDocumentSection& SectionOf(const TWorkingDocument& document, Kind kind) {
  for (const TDocumentSection& section : document.Sections)
    if (section.Kind == kind) return section;
  ADD_FAILURE() << "no section " << SectionName(kind);
  static const TDocumentSection none;
  return none;
}

// Picks the blocks of one type out of the section's variants, in document order. The pointers lead
// into the section, so the document must outlive them; tests keep it in a named variable for that
// reason.
template <class Block>
std::vector<const Block*> BlocksOf(const TDocumentSection& section) {
  std::vector<const Block*> blocks;
  for (const TBlock& block : section.Blocks)
    if (const auto* found = std::get_if<Block>(&block)) blocks.push_back(found);
  return blocks;
}

// Compares the English template alone, before its parts are filled in, so a match says nothing
// about the values in the sentence.
bool Says(const TDocumentSection& section, const TWords& words) {
  for (const TSentence* sentence : BlocksOf<TSentence>(section))
    if (sentence->Words.English == words.English) return true;
  return false;
}

// Returns the first match, or null if the sentence is absent; callers assert on that before
// reading its parts.
const TSentence* SentenceOf(const TDocumentSection& section, const TWords& words) {
  for (const TSentence* sentence : BlocksOf<TSentence>(section))
    if (sentence->Words.English == words.English) return sentence;
  return nullptr;
}

std::vector<TMathKind> TokenKinds(const TMath& math) {
  std::vector<TMathKind> kinds;
  for (const TMathToken& token : math) kinds.push_back(token.Kind);
  return kinds;
}

// Blank lines inside the text are kept as empty strings, while a newline at the very end adds no
// extra line, which is how getline works.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Counts characters, not bytes, by leaving out UTF-8 continuation bytes, whose top two bits are
// 10. So "→" takes three bytes but counts once, and "×" takes two and counts once.
std::size_t Columns(const std::string& line) {
  return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(MatrixDocument, SectionsOfEachKindOfSet) {
  const std::vector<Kind> balanced = {Kind::Skeleton,  Kind::Inventory,     Kind::RowEquations,
                                      Kind::Reduction, Kind::FreeVariables, Kind::WholeNumbers,
                                      Kind::Check};
  EXPECT_EQ(Kinds(DocumentOf(TMedium::Neutral, {"C3H8", "O2", "CO2", "H2O"})), balanced);
  EXPECT_EQ(Kinds(DocumentOf(TMedium::Acidic, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"})), balanced);
  // A set without an equation shares the first five sections; NoEquation then stands in place of
  // WholeNumbers and Check.
  std::vector<Kind> none(balanced.begin(), balanced.begin() + 5);
  none.push_back(Kind::NoEquation);
  EXPECT_EQ(Kinds(DocumentOf(TMedium::Neutral, {"CO", "CO2"})), none);
  // With several independent equations nothing is dropped: the usual seven sections stay and one
  // more follows.
  std::vector<Kind> several = balanced;
  several.push_back(Kind::SeveralEquations);
  EXPECT_EQ(Kinds(DocumentOf(TMedium::Neutral, {"C", "O2", "CO", "CO2"})), several);
  for (const Kind kind : balanced) {
    EXPECT_FALSE(SectionHeadingWords(kind).English.empty());
    // The context goes along with the English text to the translation.
    EXPECT_EQ(SectionHeadingWords(kind).Context, "Working");
    EXPECT_FALSE(SectionName(kind).empty());
  }
}

// Propane: letters and formulas in entry order, the pivots marked on the
// diagonal, the free variable glossed, the check as sums with → between the
// sides and its closing sentence.
TEST(MatrixDocument, PropaneHoldsItsWorking) {
  const TWorkingDocument document = DocumentOf(TMedium::Neutral, {"C3H8", "O2", "CO2", "H2O"});
  EXPECT_EQ(document.View, TWorkingView::Matrix);
  EXPECT_EQ(document.Species, (std::vector<std::string>{"C3H8", "O2", "CO2", "H2O"}));
  EXPECT_EQ(document.Letters, (std::vector<std::string>{"a", "b", "c", "d"}));

  const TDocumentSection& reduction = SectionOf(document, Kind::Reduction);
  EXPECT_TRUE(Says(reduction, w::kEchelonGloss));
  // The reduction holds a table for the start and one for each stage; the last is the finished
  // form, the one whose pivots are marked.
  const TTable& reduced = *BlocksOf<TTable>(reduction).back();
  // Row 0 holds the letters and column 0 the row names, so both loops start at 1. The rows C, H
  // and O have their pivots under a, b and c, which puts the marks where r equals c and leaves the
  // free column d unmarked.
  for (std::size_t r = 1; r < reduced.Rows.size(); ++r)
    for (std::size_t c = 1; c < reduced.Rows[r].size(); ++c)
      EXPECT_EQ(reduced.Rows[r][c].Marked, r == c) << r << " " << c;

  const TDocumentSection& free = SectionOf(document, Kind::FreeVariables);
  EXPECT_TRUE(Says(free, w::kRankGloss));
  EXPECT_TRUE(Says(free, w::kFreeGloss));

  const TDocumentSection& check = SectionOf(document, Kind::Check);
  const std::vector<const TDisplay*> lines = BlocksOf<TDisplay>(check);
  ASSERT_EQ(lines.size(), 4u);  // the equation, then C, H and O
  const std::vector<TMathKind> equation = TokenKinds(lines[0]->Math);
  // The equation in the check uses the arrow and no equals sign; the "= 0" form belongs to the
  // skeleton.
  EXPECT_EQ(std::count(equation.begin(), equation.end(), TMathKind::Arrow), 1);
  EXPECT_EQ(std::count(equation.begin(), equation.end(), TMathKind::Equals), 0);
  const std::vector<TMathKind> oxygen = TokenKinds(lines[3]->Math);
  EXPECT_EQ(std::count(oxygen.begin(), oxygen.end(), TMathKind::Bar), 1);
  // Three products make up the oxygen line: 5×2 on the left, and 3×2 and 4×1 on the right.
  EXPECT_EQ(std::count(oxygen.begin(), oxygen.end(), TMathKind::Times), 3);
  EXPECT_TRUE(Says(check, w::kBalanced));
  // No species here carries a charge, so the closing sentence must not mention one.
  EXPECT_FALSE(Says(check, w::kBalancedWithCharge));
}

// The medium's species said to be the medium's own, acidic or basic; the
// charge named in the check's closing sentence.
TEST(MatrixDocument, ChargedSetsNameTheirMediumAndTheCharge) {
  const TWorkingDocument acidic = DocumentOf(TMedium::Acidic, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"});
  EXPECT_TRUE(Says(SectionOf(acidic, Kind::Skeleton), w::kGivenByAcidic));
  EXPECT_FALSE(Says(SectionOf(acidic, Kind::Skeleton), w::kGivenByBasic));
  EXPECT_TRUE(Says(SectionOf(acidic, Kind::Check), w::kBalancedWithCharge));
  // The products differ from the acidic set: MnO2 takes the place of Mn+2.
  const TWorkingDocument basic = DocumentOf(TMedium::Basic, {"MnO4-", "Fe+2", "MnO2", "Fe+3"});
  EXPECT_TRUE(Says(SectionOf(basic, Kind::Skeleton), w::kGivenByBasic));
  EXPECT_FALSE(Says(SectionOf(basic, Kind::Skeleton), w::kGivenByAcidic));
}

// The reasons: the charge excluding a species is said as the charge, an
// element as that element, and each medium's equation under its own name.
TEST(MatrixDocument, NoEquationSaysWhy) {
  // Ag+ is the only charged species, so the charge row reads a = 0 and shuts it out of any
  // equation.
  const TWorkingDocument charged = RawDocumentOf({"Ag+", "AgCl", "Cl2"});
  const TDocumentSection& first = SectionOf(charged, Kind::NoEquation);
  ASSERT_FALSE(first.Blocks.empty());
  const auto& reason = std::get<TSentence>(first.Blocks.front());
  EXPECT_EQ(reason.Words.English, w::kOnlyCharged.English);
  // The part holds species indices, and 0 is Ag+, the first in the list.
  EXPECT_EQ(std::get<TSpeciesList>(reason.Parts.at(0)).Species, std::vector<int>{0});

  // Without a medium, oxygen occurs in MnO4- alone, so the O row forces its coefficient to 0. The
  // document must give that as its first reason.
  const TWorkingDocument neutral = RawDocumentOf({"MnO4-", "Fe+2", "Mn+2", "Fe+3"});
  const TDocumentSection& none = SectionOf(neutral, Kind::NoEquation);
  const auto& element = std::get<TSentence>(none.Blocks.front());
  EXPECT_EQ(element.Words.English, w::kOnlyIn.English);
  EXPECT_EQ(std::get<TElementList>(element.Parts.at(0)).Symbols, std::vector<std::string>{"O"});
  const TSentence* zero = SentenceOf(none, w::kWithoutOnlyZero);
  ASSERT_NE(zero, nullptr);
  // With MnO4- gone, Mn is left in Mn+2 alone and that goes too. The iron ions then have Fe: x + y
  // = 0 and charge: 2x + 3y = 0, which only zeros satisfy. It takes the charge row to show this,
  // so the sentence must name the charge.
  EXPECT_TRUE(std::get<TElementList>(zero->Parts.at(1)).Charge);
  // Each medium's equation is known by the ion that belongs to it: H+ in acid, OH- in base.
  for (const auto& [words, own] : {std::pair{w::kInAcidic, "H+"}, std::pair{w::kInBasic, "OH-"}}) {
    const TSentence* equation = SentenceOf(none, words);
    ASSERT_NE(equation, nullptr) << own;
    // Copied into an ordinary variable because C++17 does not let a lambda capture a structured
    // binding.
    const std::string symbol = own;
    const TMath& math = std::get<TMath>(equation->Parts.at(0));
    EXPECT_TRUE(std::any_of(math.begin(), math.end(), [&symbol](const TMathToken& t) {
      return t.Symbol == symbol;
    })) << own;
  }

  // Here no row rules out a species by itself: C gives a + b = 0 and O gives a + 2b = 0, and only
  // together do they leave nothing but zeros. The reason is therefore the general one.
  const TWorkingDocument zeroOnly = DocumentOf(TMedium::Neutral, {"CO", "CO2"});
  EXPECT_TRUE(Says(SectionOf(zeroOnly, Kind::NoEquation), w::kOnlyZero));
}

TEST(MatrixDocument, SeveralEquationsGiveOneCombinationAmongMany) {
  // Four species and the two rows C and O leave two independent equations.
  const TWorkingDocument document = DocumentOf(TMedium::Neutral, {"C", "O2", "CO", "CO2"});
  const TDocumentSection& several = SectionOf(document, Kind::SeveralEquations);
  EXPECT_TRUE(Says(several, w::kIndependentReactions));
  EXPECT_TRUE(Says(several, w::kCombination));
  EXPECT_TRUE(Says(several, w::kOneOfMany));
  // A single display, because the section shows one combination as its example.
  EXPECT_EQ(BlocksOf<TDisplay>(several).size(), 1u);
  // Two equations with four sentences each: the values, the factor that clears the denominators,
  // the greatest common divisor, and the sorting of terms to the two sides.
  EXPECT_EQ(BlocksOf<TSentence>(SectionOf(document, Kind::WholeNumbers)).size(), 2u * 4u);

  // The iron ions must both be 0, since Fe: d + e = 0 and charge: 2d + 3e = 0. The four nitrogen
  // species over N and O still leave two independent equations, so the set has several equations
  // and yet species that never take part.
  const TWorkingDocument absent =
      DocumentOf(TMedium::Neutral, {"N2", "NO2", "N2O", "Fe+2", "Fe+3", "NO"});
  const TDocumentSection& without = SectionOf(absent, Kind::SeveralEquations);
  EXPECT_TRUE(Says(without, w::kNeverTakePart));
  // The wording for one combination among many must not appear beside the sentence on species that
  // take no part.
  EXPECT_FALSE(Says(without, w::kOneOfMany));
}

// Two hand cases, every line.
TEST(WorkingDocumentText, HandCasesLineByLine) {
  const std::string water = WorkingDocumentText(DocumentOf(TMedium::Neutral, {"H2", "O2", "H2O"}));
  // Compared as a whole, so indentation, blank lines and the places where sentences wrap are all
  // fixed. A change of wording that moves a break needs the lines after it in the same paragraph
  // redone.
  const std::vector<std::string> expected = {
      "Skeleton",
      "  a H2 + b O2 + c H2O = 0",
      "  One unknown per species, each species in a column of its own; the sides are",
      "  decided at the end: a negative value puts its species on the left, a positive",
      "  one on the right.",
      "",
      "Atom inventory",
      "  How many atoms of each element, and what charge, each species holds:",
      "        a   b    c",
      "       H2  O2  H2O",
      "    H   2   0    2",
      "    O   0   2    1",
      "",
      "One equation per row",
      "  Each row of the inventory gives one equation: every species' count times its",
      "  unknown, added up, is 0.",
      "  H: 2a + 2c = 0",
      "  O: 2b + c = 0",
      "",
      "Reduction",
      "  Rows as in the inventory: R1 H and R2 O.",
      "  The rows are combined, as one combines equations, until the matrix is in",
      "  reduced row echelon form: each row starts with a 1, its pivot, further right",
      "  than in the row above, and every other number in a pivot's column is 0.",
      "  Start:",
      "        a  b  c",
      "    R1  2  0  2",
      "    R2  0  2  1",
      "  1. R1 := 1/2 R1",
      "        a  b  c",
      "    R1  1  0  1",
      "    R2  0  2  1",
      "  2. R2 := 1/2 R2",
      "        a  b    c",
      "    R1  1  0    1",
      "    R2  0  1  1/2",
      "  Reduced row echelon form, its pivots marked:",
      "          a    b    c",
      "    R1  [1]    0    1",
      "    R2    0  [1]  1/2",
      "",
      "Free variables",
      "  Pivot columns: a and b.",
      "  The rank is the number of pivots, 2: how many of the equations say something",
      "  new.",
      "  Free variables (columns without a pivot): c (H2O).",
      "  A free variable may take any value; the values of the others follow from it.",
      "  Independent equations = species - rank = 3 - 2 = 1.",
      "  c = 1: a = -1 and b = -1/2.",
      "",
      "Whole numbers",
      "  Equation 1: a = -1, b = -1/2 and c = 1.",
      "  Times 2, the least common multiple of the denominators: a = -2, b = -1 and",
      "  c = 2.",
      "  Their greatest common divisor is 1.",
      "  Negative terms to the left, positive to the right:",
      "  2 H2 + O2 → 2 H2O",
      "",
      "Check",
      "  2 H2 + O2 → 2 H2O",
      "  Each row: the left side's atoms (coefficient × count) | the right side's.",
      "  H: 2×2 = 4 | 2×2 = 4",
      "  O: 1×2 = 2 | 2×1 = 2",
      "  Every element totals the same on both sides, so the equation is balanced.",
  };
  EXPECT_EQ(Lines(water), expected);

  // The charged set's rows: a minus for each negative count, the charge's
  // sums with the negative count in brackets.
  const std::vector<std::string> permanganate =
      Lines(WorkingDocumentText(DocumentOf(TMedium::Acidic, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"})));
  // Letters follow the columns here, with the medium's species first: a is H+, b is H2O and c is
  // MnO4-. The charge row gives H+ +1 and MnO4- -1, hence "a - c", while neutral H2O has no term.
  const std::vector<std::string> rows = {
      "  H: a + 2b = 0",
      "  O: b + 4c = 0",
      "  Mn: c + e = 0",
      "  Fe: d + f = 0",
      "  charge: a - c + 2d + 2e + 3f = 0",
  };
  // Finds the first of the rows and then compares a run of the same length, so the five lines must
  // stand together and in this order.
  const auto at = std::find(permanganate.begin(), permanganate.end(), rows.front());
  ASSERT_NE(at, permanganate.end());
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(rows.size())), rows);
  const std::vector<std::string> check = {
      "  8 H+ + MnO4- + 5 Fe+2 → 4 H2O + Mn+2 + 5 Fe+3",
      "  Each row: the left side's atoms (coefficient × count) | the right side's.",
      "  H: 8×1 = 8 | 4×2 = 8",
      "  O: 1×4 = 4 | 4×1 = 4",
      "  Mn: 1×1 = 1 | 1×1 = 1",
      "  Fe: 5×1 = 5 | 5×1 = 5",
      "  charge: 8×1 + 1×(-1) + 5×2 = 17 | 1×2 + 5×3 = 17",
      "  Every element and the charge total the same on both sides, so the equation is",
      "  balanced.",
  };
  // The check closes the document, so the expected lines are compared with the last lines of the
  // text; anything added after the check would fail here.
  EXPECT_EQ(std::vector<std::string>(permanganate.end() - static_cast<std::ptrdiff_t>(check.size()),
                                     permanganate.end()),
            check);
  // A negative first term keeps its sign.
  const std::vector<std::string> neutral =
      Lines(WorkingDocumentText(RawDocumentOf({"MnO4-", "Fe+2", "Mn+2", "Fe+3"})));
  // Without a medium the letters start at MnO4-, whose charge of -1 opens the row. The sign stands
  // right against the letter, not spaced as between terms.
  EXPECT_NE(std::find(neutral.begin(), neutral.end(), "  charge: -a + 2b + 2c + 3d = 0"),
            neutral.end());
}

// A document made by hand: sentences filled within the width, a part never
// broken; tables aligned (the first column to the left, the others to the
// right) and cut into bands that fit; a long line of mathematics broken
// before a sign.
TEST(WorkingDocumentText, WrapsAndAligns) {
  TWorkingDocument document;
  document.Species = {"H2O", "CO2"};
  document.Letters = {"a", "b"};
  // These tokens serve as moulds: number.Whole is set anew and the token copied into place each
  // time. The letter's index is never set, and each letter prints as "a".
  TMathToken number;
  number.Kind = TMathKind::Number;
  TMathToken letter;
  letter.Kind = TMathKind::Letter;
  TMathToken equals;
  equals.Kind = TMathKind::Equals;
  TMathToken plus;
  plus.Kind = TMathKind::Plus;
  // A list, not one formula: the renderer puts the commas and the "and" between the items, and may
  // break the line between two items but not inside one.
  TMathList values;
  for (int i = 0; i < 12; ++i) {
    number.Whole = Integer(1000 + i);
    values.Items.push_back({letter, equals, number});
  }
  TTable table;
  // One heading row, which each band of the cut table repeats.
  table.Heads = 1;
  TMathToken row;
  row.Kind = TMathKind::RowName;
  // The reference is good until the next row is added, since emplace_back may move the rows; the
  // heading cells are filled before that happens.
  std::vector<TTableCell>& heads = table.Rows.emplace_back();
  // An empty corner cell above the row names keeps the letters over their own columns.
  heads.push_back({});
  for (int c = 0; c < 8; ++c) heads.push_back({{letter}});
  for (int r = 0; r < 2; ++r) {
    std::vector<TTableCell>& cells = table.Rows.emplace_back();
    row.Index = r;
    cells.push_back({{row}});
    for (int c = 0; c < 8; ++c) {
      // Short numbers over long ones show the alignment: the 7 must be pushed right to stand under
      // the last digit's column of 123456.
      number.Whole = Integer(r == 0 ? 7 : 123456);
      // Marks the first value of R1 and the second of R2. The brackets count towards the width, so
      // [123456] widens its column from 6 to 8.
      cells.push_back({{number}, c == r});
    }
  }
  TMath sum;
  for (int i = 0; i < 12; ++i) {
    // A sign goes before each term but the first, so a line broken before a sign begins with "+".
    if (i > 0) sum.push_back(plus);
    number.Whole = Integer(100000 + i);
    sum.insert(sum.end(), {number, letter});
  }
  // The sentence's own number is the same token as above, last set to 100011 by the sum's loop,
  // which is why the text reads "Equation 100011". The 3 in the display becomes the "3." in front
  // of the sum.
  document.Sections.push_back(
      {Kind::WholeNumbers,
       {TSentence{w::kEquationValues, {TMath{number}, values}}, table, TDisplay{sum, 3}}});
  // At a width of 40 the first band fills the line exactly: indent and row name take 6, three
  // columns take 2 + 6 each and the marked one 2 + 8, together 40. The second band has no marks
  // and takes 38. The sum's first line stops at 32, as another " + 100003a" would make 42.
  const std::vector<std::string> lines = Lines(WorkingDocumentText(document, 40));
  const std::vector<std::string> expected = {
      "Whole numbers",
      "  Equation 100011: a = 1000, a = 1001,",
      "  a = 1002, a = 1003, a = 1004,",
      "  a = 1005, a = 1006, a = 1007,",
      "  a = 1008, a = 1009, a = 1010 and",
      "  a = 1011.",
      "             a         a       a       a",
      "    R1     [7]         7       7       7",
      "    R2  123456  [123456]  123456  123456",
      "",
      "             a       a       a       a",
      "    R1       7       7       7       7",
      "    R2  123456  123456  123456  123456",
      "  3. 100000a + 100001a + 100002a",
      "         + 100003a + 100004a + 100005a",
      "         + 100006a + 100007a + 100008a",
      "         + 100009a + 100010a + 100011a",
  };
  EXPECT_EQ(lines, expected);
}

// Over the reactions table and the hard ten-species set no line of the
// working passes 100 columns; the median and the longest are printed.
TEST(WorkingDocumentText, NoLinePastOneHundredColumns) {
  std::vector<std::vector<std::string>> sets;
  // Rejected reactions are left out because DocumentOf records a failure for a set that is not
  // accepted.
  for (const testdata::Reaction& reaction :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv"))
    if (reaction.accepted) sets.push_back(reaction.species);
  // Guards against a short or empty table, over which the bound would hold without showing
  // anything.
  ASSERT_GE(sets.size(), 400u);
  // Must stay last in the list: its figures are read from the back of the vectors below.
  sets.push_back(testdata::kHardTenSpecies);
  std::vector<std::size_t> lineCounts, longest;
  for (const std::vector<std::string>& species : sets) {
    const std::string text = WorkingDocumentText(DocumentOf(TMedium::Neutral, species));
    std::size_t widest = 0;
    const std::vector<std::string> lines = Lines(text);
    for (const std::string& line : lines) {
      // Measured in characters, since a line with arrows and × signs has more bytes than columns.
      // Being an EXPECT, it reports each line that is too long and goes on.
      EXPECT_LE(Columns(line), 100u) << species.front() << ": " << line;
      widest = std::max(widest, Columns(line));
    }
    lineCounts.push_back(lines.size());
    longest.push_back(widest);
  }
  // Read before the sorting below; after it, back() would give the largest figure and not that of
  // the hard set.
  const std::size_t hardLines = lineCounts.back();
  const std::size_t hardWidest = longest.back();
  std::sort(lineCounts.begin(), lineCounts.end());
  std::sort(longest.begin(), longest.end());
  // Printed for information and not tested. With an even number of sets, the element at size / 2
  // is the upper of the two middle ones.
  std::printf(
      "working lines: median %zu, most %zu, hard set %zu; widest line: median %zu, "
      "most %zu, hard set %zu\n",
      lineCounts[lineCounts.size() / 2], lineCounts.back(), hardLines, longest[longest.size() / 2],
      longest.back(), hardWidest);
}

// The default is an empty function, and the renderer then falls back on the English words.
std::string Html(const TWorkingDocument& document, const TTranslate& translate = {}) {
  return WorkingDocumentHtml(document, translate);
}

// Letters, formulas, → and the minus sign marked; the pivots in bold in their
// own cells; a line breaks between terms only.
TEST(WorkingDocumentHtml, MarksTheMathematics) {
  const std::string html = Html(DocumentOf(TMedium::Neutral, {"H2", "O2", "H2O"}));
  // Each fragment is looked for on its own, so their order in the page is not tested. The two
  // table rows come from the finished reduction, where R1 is 1 0 1 and R2 is 0 1 1/2, with just
  // the pivots in bold.
  for (const char* expected : {
           "<h3>Skeleton</h3>",
           "<p><span dir=\"ltr\"><var>a</var> H<sub>2</sub> + <var>b</var> O<sub>2</sub> + "
           "<var>c</var> H<sub>2</sub>O = 0</span></p>",
           "<p><span dir=\"ltr\">H: 2<var>a</var> + 2<var>c</var> = 0</span></p>",
           "<p>1. <span dir=\"ltr\">R1 := 1/2 R1</span></p>",
           "<table dir=\"ltr\"",
           "<tr><th>R1</th><td align=\"right\"><b>1</b></td><td align=\"right\">0</td>"
           "<td align=\"right\">1</td></tr>",
           "<tr><th>R2</th><td align=\"right\">0</td><td align=\"right\"><b>1</b></td>"
           "<td align=\"right\">1/2</td></tr>",
           "<span dir=\"ltr\"><var>a</var> = −1</span>",
           // A coefficient held to its formula by a no-break space.
           "2\u00A0H<sub>2</sub> + O<sub>2</sub> → 2\u00A0H<sub>2</sub>O",
       })
    EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
  // Being bold marks a pivot, and a pivot is 1, so a bold 0 would mean that the wrong cell was
  // marked.
  EXPECT_EQ(html.find("<b>0</b>"), std::string::npos);
  EXPECT_EQ(html.find("O<sub>2</sub> = 2"), std::string::npos);
  const std::string charged = Html(DocumentOf(TMedium::Acidic, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"}));
  // The minus comes in two forms: mathematics holds the character itself, while the charge of a
  // formula holds the entity &minus;. The search compares text, so each must be looked for in its
  // own form.
  EXPECT_NE(charged.find("charge: <var>a</var> − <var>c</var> + 2<var>d</var>"), std::string::npos)
      << charged;
  EXPECT_NE(charged.find("MnO<sub>4</sub><sup>&minus;</sup>"), std::string::npos) << charged;
}

// Every translated word escaped, the parts filled once (a % in a translation
// stays), the lists joined by the language's own patterns, and each part
// left to right inside a right-to-left sentence.
TEST(WorkingDocumentHtml, TranslatesEscapesAndIsolates) {
  const TWorkingDocument document = RawDocumentOf({"MnO4-", "Fe+2", "Mn+2", "Fe+3"});
  // Stands in for a translator by matching the English text; sentences it does not know come back
  // in English.
  const TTranslate translate = [](const TWords& words) -> std::string {
    if (words.English == w::kListComma.English) return "%1، %2";
    if (words.English == w::kListAnd.English) return "%1 و %2";
    // Made awkward on purpose: %3 comes before %2, so parts must be placed by number and not by
    // position. The <, > and & must be escaped, and "%%" and the last "%" must come through as
    // they are.
    if (words.English == w::kWithoutOnlyIn.English) return "بدون %1 <%3> & %2 %% 100%";
    return std::string(words.English);
  };
  const std::string html = Html(document, translate);
  // Part 1 is MnO4-, part 3 Mn+2 and part 2 Mn. The template's own < and > appear as entities
  // while the spans around the parts stay as markup, so escaping has to apply to the words and not
  // to the rendered parts.
  EXPECT_NE(
      html.find("<p>بدون <span dir=\"ltr\">MnO<sub>4</sub><sup>&minus;</sup></span> &lt;<span "
                "dir=\"ltr\">Mn<sup>2+</sup></span>&gt; &amp; <span dir=\"ltr\">Mn</span> "
                "%% 100%</p>"),
      std::string::npos)
      << html;
  // The four row names are joined by the translated patterns: the comma one between R1 and R2
  // here, and the one with و before the last, R4, below.
  EXPECT_NE(html.find("<span dir=\"ltr\">R1 Mn</span>، <span dir=\"ltr\">R2 O</span>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find(" و <span dir=\"ltr\">R4 charge</span>"), std::string::npos) << html;
  // Without a translation, the English.
  EXPECT_NE(Html(document).find("O</span> appears only in"), std::string::npos);
}

}  // namespace
}  // namespace molvane
