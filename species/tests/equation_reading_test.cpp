// Whole equations as students, mechanism files and web pages write them, and
// the proof that every equation read before reads the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/reactions_table.h"
#include "checks/species_test_util.h"
#include "species/species_codes.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

using List = std::vector<std::string>;
using Side = TEquationSide;
using Refusal = TEquationRefusal;

struct ReadingCase {
  std::string text;
  List species;
  int leftCount = 0;
  std::vector<std::size_t> plusAt;  // the "+" read as separators
  Refusal refusal = Refusal::None;
  TEquationPlace where;
  std::string coefficient;
};

ReadingCase Read(std::string text, List species, int leftCount,
                 std::vector<std::size_t> plusAt = {}) {
  return {std::move(text), std::move(species), leftCount, std::move(plusAt), Refusal::None, {}, {}};
}

ReadingCase Refused(std::string text, Refusal refusal, TEquationPlace where = {},
                    std::string coefficient = {}) {
  return {std::move(text), {}, 0, {}, refusal, where, std::move(coefficient)};
}

std::vector<std::size_t> PlusSeparators(const TEquationReading& reading) {
  std::vector<std::size_t> at;
  for (const TEquationNote& note : reading.Notes) {
    if (note.Kind == TEquationNoteKind::PlusSeparator) at.push_back(note.At);
  }
  return at;
}

void ExpectReading(const ReadingCase& c) {
  const TEquationReading reading = ReadEquation(c.text);
  EXPECT_EQ(reading.Refusal, c.refusal) << c.text;
  EXPECT_EQ(reading.Species, c.species) << c.text;
  EXPECT_EQ(reading.LeftCount, c.leftCount) << c.text;
  EXPECT_EQ(PlusSeparators(reading), c.plusAt) << c.text;
  EXPECT_EQ(reading.Where, c.where) << c.text;
  EXPECT_EQ(reading.Coefficient, c.coefficient) << c.text;
}

TEST(EquationReadingTest, GluedCoefficientsAreNoPartOfTheSpecies) {
  const ReadingCase cases[] = {
      Read("C7H16 + 11O2 => 7CO2 + 8H2O", {"C7H16", "O2", "CO2", "H2O"}, 2),
      Read("2H2 + O2 = 2H2O", {"H2", "O2", "H2O"}, 2),
      Read("2Na + Cl2 = 2NaCl", {"Na", "Cl2", "NaCl"}, 2),
      Read("2 H2 + O2 = 2 H2O", {"H2", "O2", "H2O"}, 2),
      Read("12  C + 6 O2 = 6 CO2", {"C", "O2", "CO2"}, 2),
      Read("2(NH4)2SO4 = 2 NH3 + H2SO4", {"(NH4)2SO4", "NH3", "H2SO4"}, 1),
      Read("3[Fe(CN)6]-4 = 3 Fe+2", {"[Fe(CN)6]-4", "Fe+2"}, 1),
      Read("CuSO4.5H2O = CuSO4 + 5H2O", {"CuSO4.5H2O", "CuSO4", "H2O"}, 1),
      // Digits before anything but a formula stay, for the parser to refuse.
      Read("2 = 3", {"2", "3"}, 1),
      Read("2h2o = H2O", {"2h2o", "H2O"}, 1),
      Read("2.5 = H2O", {"2.5", "H2O"}, 1),
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

// Each species' coefficient as typed, beside it: empty for a term without
// one, and for digits that are no coefficient (the parser's to refuse).
TEST(EquationReadingTest, KeepsEachTermsTypedCoefficient) {
  const std::pair<std::string_view, List> cases[] = {
      {"C7H16 + 11O2 => 7CO2 + 8H2O", {"", "11", "7", "8"}},
      {"2 H2 + O2 = 2 H2O", {"2", "", "2"}},
      {"12  C + 6 O2 = 6 CO2", {"12", "6", "6"}},
      {"2(NH4)2SO4 = 2 NH3 + H2SO4", {"2", "2", ""}},
      {"3[Fe(CN)6]-4 = 3 Fe+2", {"3", "3"}},
      {"CuSO4.5H2O = CuSO4 + 5H2O", {"", "", "5"}},
      {"2Na+Cl2=2NaCl", {"2", "", "2"}},
      {"Fe^3+(aq)+3OH^-(aq)=Fe(OH)3(s)", {"", "3", ""}},
      {"0 H2 + 007 O2 = H2O", {"0", "007", ""}},
      {"123456789012345678901234567890 H = H2", {"123456789012345678901234567890", ""}},
      {"2 = 3", {"", ""}},
      {"2h2o = H2O", {"", ""}},
      {"H2 + O2 = H2O", {"", "", ""}},
  };
  for (const auto& [text, coefficients] : cases) {
    const TEquationReading reading = ReadEquation(text);
    ASSERT_TRUE(reading.Accepted()) << text;
    EXPECT_EQ(reading.Coefficients, coefficients) << text;
    const bool any = std::any_of(coefficients.begin(), coefficients.end(),
                                 [](const std::string& digits) { return !digits.empty(); });
    EXPECT_EQ(reading.HasCoefficients(), any) << text;
  }
  // A refused equation has none.
  for (const std::string_view text : {"2 H2 + 1/2O2 = H2O", "2 H2 + + O2 = 2 H2O", "2 H2 + O2"}) {
    EXPECT_TRUE(ReadEquation(text).Coefficients.empty()) << text;
  }
}

TEST(EquationReadingTest, FractionAndDecimalCoefficientsAreRefused) {
  const ReadingCase cases[] = {
      Refused("H2 + 1/2O2 = H2O", Refusal::FractionCoefficient, {Side::Left, 2}, "1/2"),
      Refused("H2 + 1/2 O2 = H2O", Refusal::FractionCoefficient, {Side::Left, 2}, "1/2"),
      Refused("H2 + 0.5 O2 = H2O", Refusal::FractionCoefficient, {Side::Left, 2}, "0.5"),
      Refused("0.5O2 + H2 = H2O", Refusal::FractionCoefficient, {Side::Left, 1}, "0.5"),
      Refused("2 H2 + O2 = 1,5 H2O", Refusal::FractionCoefficient, {Side::Right, 1}, "1,5"),
      Refused("H2+1/2O2=H2O", Refusal::FractionCoefficient, {Side::Left, 2}, "1/2"),
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

// On a side with no spaced "+", a "+" before a formula (or digits glued to
// one) outside brackets separates terms; every other "+" is a charge.
TEST(EquationReadingTest, PlusWithoutSpacesSeparatesOnlyBeforeAFormula) {
  const ReadingCase cases[] = {
      Read("H2+O2=2H2O", {"H2", "O2", "H2O"}, 2, {2}),
      Read("H2+O2=H2O", {"H2", "O2", "H2O"}, 2, {2}),
      Read("OH+H2=H+H2O", {"OH", "H2", "H", "H2O"}, 2, {2, 7}),
      Read("Na+Cl2=NaCl", {"Na", "Cl2", "NaCl"}, 2, {2}),
      Read("2Na+Cl2=2NaCl", {"Na", "Cl2", "NaCl"}, 2, {3}),
      Read("CH4+2O2=CO2+2H2O", {"CH4", "O2", "CO2", "H2O"}, 2, {3, 11}),
      Read("2H2+(CN)2=2HCN", {"H2", "(CN)2", "HCN"}, 2, {3}),
      Read("H2 +O2 = H2O", {"H2", "O2", "H2O"}, 2, {3}),
      Read("H2\u00a0+O2 = H2O", {"H2", "O2", "H2O"}, 2, {4}),
      Read("Na++Cl-=NaCl", {"Na+", "Cl-", "NaCl"}, 2, {3}),
      Read("Fe+3+Cu=Fe+2+Cu+2", {"Fe+3", "Cu", "Fe+2", "Cu+2"}, 2, {4, 12}),
      // Charges as they were.
      Read("Na+ + Cl- = NaCl", {"Na+", "Cl-", "NaCl"}, 2),
      Read("Fe+3 + e = Fe+2", {"Fe+3", "e", "Fe+2"}, 2),
      Read("NH4+ + OH- = NH3 + H2O", {"NH4+", "OH-", "NH3", "H2O"}, 2),
      Read("Fe+++ + Cu = Fe+2 + Cu+2", {"Fe+++", "Cu", "Fe+2", "Cu+2"}, 2),
      Read("Fe+++=Fe", {"Fe+++", "Fe"}, 1),
      Read("H+50+49 + 99 H- = 100 H", {"H+50+49", "H-", "H"}, 2),
      Read("H+50+49=H", {"H+50+49", "H"}, 1),
      // Inside every piece between spaced "+" too.
      Read("H2+O2 + H2 = H2O", {"H2", "O2", "H2", "H2O"}, 3, {2}),
      Read("KMnO4 + HCl=KCl+MnCl2 + H2O+Cl2", {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"}, 2,
           {15, 27}),
      Read("3Cu + 8HNO3 = 3Cu(NO3)2 + 2NO+4H2O", {"Cu", "HNO3", "Cu(NO3)2", "NO", "H2O"}, 2, {29}),
      Read("H2+ O2 = H2O", {"H2+ O2", "H2O"}, 1),
      Read("+H2 = H2O", {"+H2", "H2O"}, 1),
      Read("Fe+e=Fe-", {"Fe+e", "Fe-"}, 1),
      // Inside brackets a "+" is never a separator.
      Read("H+O2(+M)=HO2(+M)", {"H", "O2(+M)", "HO2(+M)"}, 2, {1}),
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

TEST(EquationReadingTest, ReadsEveryArrow) {
  for (const std::string_view arrow :
       {"=", "->", "=>", "-->", "--->", "<=>", "<->", "<-->", "<==>", "\u2192", "\u27f6", "\u21cc",
        "\u21c4", "\u21c6", "\u21d2", "\u2194", "\u2013>", "\u2014>"}) {
    ExpectReading(Read("2 H2 + O2 " + std::string(arrow) + " 2 H2O", {"H2", "O2", "H2O"}, 2));
    if (arrow == "--->") continue;  // O2--->: O2- and -->, below
    ExpectReading(Read("2H2+O2" + std::string(arrow) + "2H2O", {"H2", "O2", "H2O"}, 2, {3}));
  }
  // A dash run touching a term is the arrow, but for its first "-" when it
  // has three dashes or follows a caret charge's start: the term's charge.
  const auto charge = [](std::size_t at, int term) {
    return TEquationNote{TEquationNoteKind::ChargeBeforeArrow, {Side::Left, term}, at};
  };
  const struct {
    std::string text;
    List species;
    std::vector<TEquationNote> notes;
  } dashes[] = {
      {"Cl-->Cl2", {"Cl", "Cl2"}, {}},
      {"Cl--->Cl2", {"Cl-", "Cl2"}, {charge(2, 1)}},
      {"Cl- --> Cl2", {"Cl-", "Cl2"}, {}},
      {"Ag++Cl--->AgCl",
       {"Ag+", "Cl-", "AgCl"},
       {{TEquationNoteKind::PlusSeparator, {Side::Left, 1}, 3}, charge(6, 2)}},
      {"Fe+3 + e--->Fe+2", {"Fe+3", "e-", "Fe+2"}, {charge(8, 2)}},
      {"MnO4^-->MnO4^2-", {"MnO4^-", "MnO4^2-"}, {charge(5, 1)}},
      {"Ag+-->Ag", {"Ag+", "Ag"}, {}},
      {"Fe+3+Cu-->Fe+2+Cu+2",
       {"Fe+3", "Cu", "Fe+2", "Cu+2"},
       {{TEquationNoteKind::PlusSeparator, {Side::Left, 1}, 4},
        {TEquationNoteKind::PlusSeparator, {Side::Right, 1}, 14}}},
  };
  for (const auto& c : dashes) {
    const TEquationReading reading = ReadEquation(c.text);
    EXPECT_EQ(reading.Species, c.species) << c.text;
    EXPECT_EQ(reading.Notes, c.notes) << c.text;
  }
  // Only a word processor's dash is noted as an arrow.
  const TEquationReading typed = ReadEquation("H2 + O2 \u2013> H2O");
  ASSERT_EQ(typed.Notes.size(), 1U);
  EXPECT_EQ(typed.Notes[0].Kind, TEquationNoteKind::TypedArrow);
  EXPECT_EQ(EquationNotes("H2 + O2 \u2013> H2O", typed)[0].Parts[0], "\u2013>");
  EXPECT_TRUE(ReadEquation("H2 + O2 ---> H2O").Notes.empty());
  ExpectReading(Refused("-->Cl2", Refusal::EmptySide, {Side::Left, 0}));
}

// Net ionic equations as textbooks print them: a bracket that opens a state
// label opens no term, and caret charges keep theirs, braces too.
TEST(EquationReadingTest, ReadsChargesBeforeStateLabels) {
  const ReadingCase cases[] = {
      Read("Na+(aq)+Cl-(aq)=NaCl(s)", {"Na+(aq)", "Cl-(aq)", "NaCl(s)"}, 2, {7}),
      Read("H+(aq)+OH-(aq)=H2O(l)", {"H+(aq)", "OH-(aq)", "H2O(l)"}, 2, {6}),
      Read("Cu+2(aq)+Zn(s)=Cu(s)+Zn+2(aq)", {"Cu+2(aq)", "Zn(s)", "Cu(s)", "Zn+2(aq)"}, 2, {8, 20}),
      Read("HCl(g)+H2O(l)\u2192H3O+(aq)+Cl-(aq)", {"HCl(g)", "H2O(l)", "H3O+(aq)", "Cl-(aq)"}, 2,
           {6, 24}),
      Read("Fe^3+(aq)+3OH^-(aq)=Fe(OH)3(s)", {"Fe^3+(aq)", "OH^-(aq)", "Fe(OH)3(s)"}, 2, {9}),
      Read("NH3(aq)+H2O(l)\u21ccNH4+(aq)+OH-(aq)", {"NH3(aq)", "H2O(l)", "NH4+(aq)", "OH-(aq)"}, 2,
           {7, 25}),
      Read("Ba^{2+}+SO4^{2-}=BaSO4", {"Ba^{2+}", "SO4^{2-}", "BaSO4"}, 2, {7}),
      Read("2CO(g)+O2(g)=2CO2(g)", {"CO(g)", "O2(g)", "CO2(g)"}, 2, {6}),
      // The traps nearby keep their readings.
      Read("Cu+2+Zn=Cu+Zn+2", {"Cu+2", "Zn", "Cu", "Zn+2"}, 2, {4, 10}),
      Read("Fe+++ + Cu = Fe + Cu+++", {"Fe+++", "Cu", "Fe", "Cu+++"}, 2),
      Read("Na+ + Cl- = NaCl", {"Na+", "Cl-", "NaCl"}, 2),
      Read("H+O2(+M)=HO2(+M)", {"H", "O2(+M)", "HO2(+M)"}, 2, {1}),
      Read("Na+(H2O)=Na", {"Na", "(H2O)", "Na"}, 2, {2}),
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

TEST(EquationReadingTest, SaysWhatIsMissing) {
  const ReadingCase cases[] = {
      Refused("H2O", Refusal::NoArrow),
      Refused("", Refusal::NoArrow),
      Refused("Fe+3", Refusal::NoArrow),
      Refused("H2 O2 H2O", Refusal::NoArrow),
      Refused("H2 + O2", Refusal::MissingArrow),
      Refused("H2 + O2 H2O", Refusal::MissingArrow),
      Refused("A = B = C", Refusal::SecondArrow),
      Refused("A => B -> C", Refusal::SecondArrow),
      Refused("H2 + O2 == H2O", Refusal::SecondArrow),
      Refused("-> H3O+ + HSO4-", Refusal::EmptySide, {Side::Left, 0}),
      Refused("= H2O", Refusal::EmptySide, {Side::Left, 0}),
      Refused("H2 + O2 =", Refusal::EmptySide, {Side::Right, 0}),
      Refused("H2 + O2 = \u00a0\t", Refusal::EmptySide, {Side::Right, 0}),
      Refused("H2 + + O2 -> H2O", Refusal::EmptyTerm, {Side::Left, 2}),
      Refused("H2 + = H2O", Refusal::EmptyTerm, {Side::Left, 2}),
      Refused("+ H2 -> H2O", Refusal::EmptyTerm, {Side::Left, 1}),
      Refused("H2 + O2 -> H2O +", Refusal::EmptyTerm, {Side::Right, 2}),
      Refused("H2 + O2 = H2O + \u00a0 + H2O2", Refusal::EmptyTerm, {Side::Right, 2}),
      // The first missing piece in reading order.
      Refused("H2 + + O2 = ", Refusal::EmptyTerm, {Side::Left, 2}),
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
  // What a text with no arrow has where the arrow would be.
  const std::pair<std::string_view, std::string_view> near[] = {
      {"H2 + O2 > H2O", ">"},   {"H2 + O2 - H2O", "-"},           {"H2 + O2 \u2013 H2O", "\u2013"},
      {"H2O <- H2 + O2", "<-"}, {"H2O \u2190 H2 + O2", "\u2190"}, {"H2O>H2", ">"},
  };
  for (const auto& [text, arrow] : near) {
    const TEquationReading reading = ReadEquation(text);
    EXPECT_EQ(reading.Refusal, Refusal::NearArrow) << text;
    EXPECT_EQ(reading.NearArrow, arrow) << text;
  }
}

// The readings pinned in data/equation_readings.tsv, taken from the reader
// before the readings of net ionic equations, of "-->" touching a term, of
// sides mixing spaced and unspaced "+" and of control characters changed:
// one line per text of the fuzz corpus, of random equations and of the
// reaction table written four ways. "W" lines hold ReadEquation's accepted
// reading whose species the parser accepted (the left count, the species).
// Text is escaped as \\ and \xHH.
std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\' || at + 1 >= text.size()) {
      plain += text[at];
    } else if (text[at + 1] == '\\') {
      plain += '\\';
      ++at;
    } else {
      plain += static_cast<char>(std::stoi(std::string(text.substr(at + 2, 2)), nullptr, 16));
      at += 3;
    }
  }
  return plain;
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; });
}

// A run of two or more "-" and a ">" right after a character of a term:
// now the arrow, before a charge and "->".
bool HasTouchingLongArrow(std::string_view text) {
  for (std::size_t p = 1; p + 2 < text.size(); ++p) {
    if (text[p] != '-' || text[p - 1] == '-' || text[p - 1] == ' ') continue;
    std::size_t end = p;
    while (end < text.size() && text[end] == '-') ++end;
    if (end - p >= 2 && end < text.size() && text[end] == '>') return true;
  }
  return false;
}

// Whether a "+" separates terms, noted, on a side that also has a "+"
// between spaces: the unspaced rule now applies inside each piece.
bool SplitsAMixedSide(std::string_view text, const TEquationReading& reading) {
  for (const TEquationNote& note : reading.Notes) {
    if (note.Kind != TEquationNoteKind::PlusSeparator) continue;
    const TEquationReading::TSpan span = reading.Sides[static_cast<std::size_t>(note.Where.Side)];
    if (text.substr(span.Begin, span.End - span.Begin).find(" + ") != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

TEST(EquationReadingTest, EveryEquationReadBeforeReadsTheSame) {
  std::ifstream file(MOLVANE_SPECIES_TEST_DATA "/equation_readings.tsv");
  int whole = 0;
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
    ASSERT_GE(fields.size(), 3U) << line;
    const std::string text = Unescaped(fields[1]);
    List species;
    for (std::size_t k = 3; k < fields.size(); ++k) species.push_back(Unescaped(fields[k]));
    const TEquationReading reading = ReadEquation(text);
    if (HasControl(text) || HasTouchingLongArrow(text) || SplitsAMixedSide(text, reading)) {
      continue;
    }
    EXPECT_TRUE(reading.Accepted()) << fields[1];
    EXPECT_EQ(reading.Species, species) << fields[1];
    EXPECT_EQ(reading.LeftCount, std::stoi(fields[2])) << fields[1];
    ++whole;
  }
  // The file was read.
  EXPECT_GT(whole, 1000);
}

// Every reaction of the table written as mechanism files write it, with no
// space, and as students do, with glued coefficients.
TEST(EquationReadingTest, ReadsEveryReactionWrittenWithoutSpaces) {
  const std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  ASSERT_FALSE(reactions.empty());
  for (const testdata::Reaction& reaction : reactions) {
    const std::size_t left = (reaction.species.size() + 1) / 2;
    std::string unspaced;
    std::string glued;
    for (std::size_t k = 0; k < reaction.species.size(); ++k) {
      const std::string_view join = k == 0 ? "" : k == left ? "=>" : "+";
      unspaced += std::string(join) + reaction.species[k];
      glued += std::string(k == 0      ? ""
                           : k == left ? " -> "
                                       : " + ") +
               std::to_string(k + 2) + reaction.species[k];
    }
    const TEquationReading reading = ReadEquation(unspaced);
    EXPECT_EQ(reading.Species, reaction.species) << unspaced;
    EXPECT_EQ(reading.LeftCount, static_cast<int>(left)) << unspaced;
    EXPECT_EQ(PlusSeparators(reading).size(), reaction.species.size() - 2) << unspaced;
    EXPECT_EQ(ReadEquation(glued).Species, reaction.species) << glued;
  }
}

}  // namespace
}  // namespace molvane
