#include "species/typed_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "checks/reactions_table.h"
#include "checks/species_test_util.h"
#include "species/species_codes.h"

namespace molvane {
namespace {

using enum TSpeciesCode;

using testing::Parsed;

struct ReadingCase {
  std::string typed;
  std::string plain;
  TSpeciesCode code;  // the parser's code for the plain reading
};

TEST(TypedFormsTest, ReadsTypographicFormsAsPlainNotation) {
  const ReadingCase cases[] = {
      {"H₂O", "H2O", Accepted},
      {"CuSO₄·5H₂O", "CuSO4.5H2O", Accepted},
      {"CuSO₄•5H₂O", "CuSO4.5H2O", Accepted},
      {"CuSO₄⋅5H₂O", "CuSO4.5H2O", Accepted},
      {"CuSO₄∙5H₂O", "CuSO4.5H2O", Accepted},
      {"MgNH4PO4*6H2O", "MgNH4PO4.6H2O", Accepted},
      {"C₁₂H₂₂O₁₁", "C12H22O11", Accepted},
      {"H₀", "H0", Accepted},
      {"Fe³⁺", "Fe+3", Accepted},
      {"SO₄²⁻", "SO4-2", Accepted},
      {"Na⁺", "Na+", Accepted},
      {"Fe⁺³", "Fe+3", Accepted},
      {"Fe⁺⁺", "Fe++", Accepted},
      {"PO₄³⁻", "PO4-3", Accepted},
      {"[Fe(CN)₆]⁴⁻", "[Fe(CN)6]-4", Accepted},
      {"Ca²⁺·6H₂O", "Ca+2.6H2O", Accepted},
      {"Na⁹⁹⁺", "Na+99", Accepted},
      {"Na¹⁰⁰⁺", "Na+100", ChargeRange},
      {"MnO4–", "MnO4-", Accepted},
      {"OH−", "OH-", Accepted},
      {"Cl‐", "Cl-", Accepted},
      {"Fe⁺⁻", "Fe+-", ChargeDefinition},
      // Caret charges, at the end only.
      {"SO4^2-", "SO4-2", Accepted},
      {"Fe^3+", "Fe+3", Accepted},
      {"Fe^+3", "Fe+3", Accepted},
      {"Cl^-", "Cl-", Accepted},
      {"Fe^++", "Fe++", Accepted},
      {"PO4^3−", "PO4-3", Accepted},
      {"SO₄^2⁻", "SO4-2", Accepted},
      {"SO4^2-H", "SO4^2-H", InvalidCharacter},
      {"Fe^3", "Fe^3", InvalidCharacter},
      {"Fe^", "Fe^", InvalidCharacter},
      {"Fe^3+-", "Fe^3+-", ChargeDefinition},
      {"Fe^+3+", "Fe^+3+", InvalidCharacter},
      {"Fe^^3+", "Fe^+3", InvalidCharacter},
      // Final lower-case state labels.
      {"NaCl(aq)", "NaCl", Accepted},
      {"CO2(g)", "CO2", Accepted},
      {"H2O(l)", "H2O", Accepted},
      {"AgCl(s)", "AgCl", Accepted},
      {"Fe³⁺(aq)", "Fe+3", Accepted},
      {"SO4^2-(aq)", "SO4-2", Accepted},
      {"(aq)", "", NoElements},
      {"S(S)", "S(S)", Accepted},
      {"H2O(AQ)", "H2O(AQ)", UnknownElement},
      {"H2O(aq)(aq)", "H2O(aq)", MisplacedLowercase},
      {"NaCl(aq) ", "NaCl(aq) ", InvalidSpace},
      {"H2O(x)", "H2O(x)", MisplacedLowercase},
      // Superscript runs that are no charge, and other characters, stay.
      {"Fe²", "Fe²", InvalidCharacter},
      {"Fe²⁺⁺", "Fe²⁺⁺", InvalidCharacter},
      {"Fe⁺²⁺", "Fe⁺²⁺", InvalidCharacter},
      {"H₂O²", "H2O²", InvalidCharacter},
      {"Hé", "Hé", InvalidCharacter},
      {"H₂O\xe2\x82", "H2O\xe2\x82", InvalidCharacter},
      {"H\xc2", "H\xc2", InvalidCharacter},
      {"H\xe2\x81", "H\xe2\x81", InvalidCharacter},
      {"Fe\u00b0", "Fe\u00b0", InvalidCharacter},
      {"CuSO4\u2027H2O", "CuSO4\u2027H2O", InvalidCharacter},
      {"Fe\u2011", "Fe\u2011", InvalidCharacter},
  };
  for (const ReadingCase& c : cases) {
    const std::string plain = PlainReading(c.typed);
    EXPECT_EQ(plain, c.plain) << c.typed;
    EXPECT_EQ(Parsed(plain).ErrorCode, c.code) << c.typed;
  }
}

// A text the parser accepts as it is reads as itself; only refused texts
// read as anything else.
void ExpectReadingKept(const std::string& text) {
  const std::string plain = PlainReading(text);
  if (plain != text) {
    EXPECT_NE(Parsed(text).ErrorCode, TSpeciesCode::Accepted) << text;
  }
  if (Parsed(text).ErrorCode == TSpeciesCode::Accepted) {
    EXPECT_EQ(plain, text);
  }
}

TEST(TypedFormsTest, AcceptedTextsReadAsThemselves) {
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MOLVANE_CORPUS_DIR) / "species")) {
    std::ifstream in(entry.path(), std::ios::binary);
    ExpectReadingKept(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  const std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  ASSERT_FALSE(reactions.empty());
  for (const testdata::Reaction& reaction : reactions) {
    for (const std::string& species : reaction.species) {
      ExpectReadingKept(species);
      if (reaction.accepted) {
        EXPECT_EQ(PlainReading(species), species);
      }
    }
  }
}

// A text reads as typed unless a byte above '~', a '*' or a '^' is in it,
// wherever that byte stands and however long the text, or it ends in ')'.
TEST(TypedFormsTest, ReadsAsTypedSeesEveryByte) {
  const char kFormBytes[] = {'*', '^', '\x7f', '\x80', '\xc2', '\xff'};
  EXPECT_TRUE(ReadsAsTyped(""));
  for (std::size_t size = 1; size <= 20; ++size) {
    const std::string plain(size, 'H');
    EXPECT_TRUE(ReadsAsTyped(plain)) << size;
    std::string closed = plain;
    closed.back() = ')';
    EXPECT_FALSE(ReadsAsTyped(closed)) << size;
    for (std::size_t at = 0; at < size; ++at) {
      for (const char form : kFormBytes) {
        std::string text = plain;
        text[at] = form;
        EXPECT_FALSE(ReadsAsTyped(text)) << size << " at " << at << " byte " << int(form);
      }
      std::string bracket = plain;  // ')' before the end and '~' are plain
      bracket[at] = at + 1 < size ? ')' : '~';
      EXPECT_TRUE(ReadsAsTyped(bracket)) << size << " at " << at;
    }
  }
}

struct SplitCase {
  std::string text;
  std::optional<std::vector<std::string>> species;
};

// The species of a whole equation, or nullopt when it is refused.
std::optional<std::vector<std::string>> SpeciesOf(std::string_view text) {
  TEquationReading reading = ReadEquation(text);
  if (!reading.Accepted()) return std::nullopt;
  return std::move(reading.Species);
}

TEST(TypedFormsTest, ReadsTheSpeciesOfWholeEquations) {
  using List = std::vector<std::string>;
  const SplitCase cases[] = {
      {"KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2", List{"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"}},
      {"2 H2 + O2 -> 2 H2O", List{"H2", "O2", "H2O"}},
      {"2 H₂ + O₂ → 2 H₂O", List{"H₂", "O₂", "H₂O"}},
      {"N2 + 3 H2 ⇌ 2 NH3", List{"N2", "H2", "NH3"}},
      {"N2 + 3 H2 <=> 2 NH3", List{"N2", "H2", "NH3"}},
      {"Na+ + Cl- = NaCl", List{"Na+", "Cl-", "NaCl"}},
      {"Fe+3 + e- -> Fe+2", List{"Fe+3", "e-", "Fe+2"}},
      {"Cl- -> Cl2 + 2 e-", List{"Cl-", "Cl2", "e-"}},
      {"  H2   +\tO2=H2O  ", List{"H2", "O2", "H2O"}},
      {"H2+O2=H2O", List{"H2", "O2", "H2O"}},
      {"2H2 + O2 = 2H2O", List{"H2", "O2", "H2O"}},  // glued coefficients dropped
      {"12  C + 6 O2 = 6 CO2", List{"C", "O2", "CO2"}},
      {"H2 O + H2 = H2O", List{"H2 O", "H2", "H2O"}},
      {"2 = 3", List{"2", "3"}},
      {"CuSO₄·5H₂O = CuSO₄ + 5 H₂O", List{"CuSO₄·5H₂O", "CuSO₄", "H₂O"}},
      // The spaces web pages paste: no-break, thin, narrow no-break, em.
      {"H2\u00a0+\u00a0O2\u00a0=\u00a0H2O", List{"H2", "O2", "H2O"}},
      {"2\u00a0H2 + O2 \u2192\u20092\u2009H2O", List{"H2", "O2", "H2O"}},
      {"Na+\u202f+\u202fCl- = NaCl\u2003", List{"Na+", "Cl-", "NaCl"}},
      {"\u3000H2 +\u00a0O2 = H2O", List{"H2", "O2", "H2O"}},
      {"H2\u00a0O + H2 = H2O", List{"H2\u00a0O", "H2", "H2O"}},
      {"H2\u00a0+O2 = H2O", List{"H2", "O2", "H2O"}},
      {"H2 + \u00a0 = H2O", std::nullopt},
      {"H2O", std::nullopt},
      {"H2\u00a0+\u00a0O2", std::nullopt},
      {"Na+ + Cl-", std::nullopt},
      {"", std::nullopt},
      {"= H2O", std::nullopt},
      {"H2 + O2 =", std::nullopt},
      {"H2 + = H2O", std::nullopt},
      {"H2 +  + O2 = H2O", std::nullopt},
      {"2 + O2 = H2O", List{"2", "O2", "H2O"}},
      {"A = B = C", std::nullopt},
      {"A -> B = C", std::nullopt},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SpeciesOf(c.text), c.species) << c.text;
}

TEST(TypedFormsTest, CountsCharactersOfThePlainReading) {
  auto repeated = [](std::string_view piece, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += piece;
    return text;
  };
  EXPECT_TRUE(FitsInBox(std::string(kMaxBoxLength, 'H')));
  EXPECT_FALSE(FitsInBox(std::string(kMaxBoxLength + 1, 'H')));
  // 180 and 183 bytes: the limit counts characters.
  EXPECT_TRUE(FitsInBox(repeated("₂", kMaxBoxLength)));
  EXPECT_FALSE(FitsInBox(repeated("₂", kMaxBoxLength + 1)));
  EXPECT_TRUE(FitsInBox(repeated("H₂", kMaxBoxLength / 2)));
  EXPECT_FALSE(FitsInBox(repeated("H₂", kMaxBoxLength / 2) + "O"));
  // A dropped state label and caret do not count.
  EXPECT_TRUE(FitsInBox("H" + repeated("₂", kMaxBoxLength - 1) + "(aq)"));
  EXPECT_FALSE(FitsInBox("H" + repeated("₂", kMaxBoxLength) + "(aq)"));
  EXPECT_TRUE(FitsInBox(repeated("H", kMaxBoxLength - 2) + "^2-"));
  EXPECT_FALSE(FitsInBox(repeated("H", kMaxBoxLength - 1) + "^2-"));
  // Every byte that starts no character counts as one.
  EXPECT_EQ(CharacterCount("H₂O·é"), 5);
  EXPECT_EQ(CharacterCount("\xe2\x82"), 2);
  EXPECT_EQ(CharacterCount("\x80\x80\xff"), 3);
  EXPECT_EQ(CharacterCount("\xf0\x9f\x99\x82"), 1);
  EXPECT_EQ(CharacterCount(""), 0);
}

// The note's parts; its words are the catalogue's (results/words.h). The ion
// is suggested only when its charge is a usual one of the element (or for a
// group); else the note only says how the text is read.
TEST(TypedFormsTest, WarnsWhenANumberBeforeTheSignIsASubscript) {
  using TParts = std::array<std::string, kNoteParts>;
  const struct {
    std::string typed;
    TNoteKind kind;
    TParts parts;
  } cases[] = {
      {"Fe3+", TNoteKind::NumberThenSign, {"Fe3+", "Fe₃", "+1", "Fe+3", "Fe³⁺"}},
      {"Fe2+", TNoteKind::NumberThenSign, {"Fe2+", "Fe₂", "+1", "Fe+2", "Fe²⁺"}},
      {"O2-", TNoteKind::NumberThenSign, {"O2-", "O₂", "-1", "O-2", "O²⁻"}},
      {"(SO4)2-", TNoteKind::NumberThenSign, {"(SO4)2-", "(SO4)₂", "-1", "(SO4)-2", "(SO4)²⁻"}},
      {"Fe3++", TNoteKind::NumberThenSign, {"Fe3++", "Fe₃", "+2", "Fe+3", "Fe³⁺"}},
      {"H2+", TNoteKind::NumberThenSignRead, {"H2+", "H₂", "+1", "", ""}},
      {"Li3+", TNoteKind::NumberThenSignRead, {"Li3+", "Li₃", "+1", "", ""}},
      {"Fe3−", TNoteKind::NumberThenSignRead, {"Fe3−", "Fe₃", "-1", "", ""}},
      {"Cu10+", TNoteKind::NumberThenSignRead, {"Cu10+", "Cu₁₀", "+1", "", ""}},
      {"Fe99999999999+",
       TNoteKind::NumberThenSignRead,
       {"Fe99999999999+", "Fe₉₉₉₉₉₉₉₉₉₉₉", "+1", "", ""}},
  };
  for (const auto& c : cases) {
    const TReadingNote note = NumberThenSignNote(c.typed);
    EXPECT_EQ(note.Kind, c.kind) << c.typed;
    EXPECT_EQ(note.Parts, c.parts) << c.typed;
  }
  for (const char* typed : {"NH4+", "Fe+3", "Fe³⁺", "Fe1+", ""}) {
    EXPECT_TRUE(NumberThenSignNote(typed).Empty()) << typed;
  }
  // Written over, a note keeps nothing of the last one.
  TReadingNote held = NumberThenSignNote("Fe3+");
  NumberThenSignNote("NH4+", held);
  EXPECT_EQ(held, TReadingNote{});
}

}  // namespace
}  // namespace molvane
