// Whole equations as students, mechanism files and web pages write them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

TEST(EquationReadingTest, GluedCoefficientsAreDropped) {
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
      Read("H2+O2 + H2 = H2O", {"H2+O2", "H2", "H2O"}, 2),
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
       {"=", "->", "=>", "-->", "<=>", "<->", "\u2192", "\u27f6", "\u21cc", "\u21c4", "\u2194"}) {
    ExpectReading(Read("2 H2 + O2 " + std::string(arrow) + " 2 H2O", {"H2", "O2", "H2O"}, 2));
    if (arrow != "-->") {
      ExpectReading(Read("2H2+O2" + std::string(arrow) + "2H2O", {"H2", "O2", "H2O"}, 2, {3}));
    }
  }
  // A "-->" right after a term is that term's charge and a "->", as before.
  const TEquationReading glued = ReadEquation("Cl-->Cl2");
  EXPECT_EQ(glued.Species, (List{"Cl-", "Cl2"}));
  const TEquationNote charge{TEquationNoteKind::ChargeBeforeArrow, {Side::Left, 1}, 2};
  EXPECT_EQ(glued.Notes, std::vector<TEquationNote>{charge});
  EXPECT_TRUE(ReadEquation("Cl- --> Cl2").Notes.empty());
  ExpectReading(Read("Cl- --> Cl2", {"Cl-", "Cl2"}, 1));
  ExpectReading(Read("2H2+O2-->2H2O", {"H2", "O2-", "H2O"}, 2, {3}));
  ExpectReading(Refused("-->Cl2", Refusal::EmptySide, {Side::Left, 0}));
}

TEST(EquationReadingTest, SaysWhatIsMissing) {
  const ReadingCase cases[] = {
      Refused("H2O", Refusal::NoArrow),
      Refused("", Refusal::NoArrow),
      Refused("H2 + O2", Refusal::NoArrow),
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
}

// Every reaction of the table written with spaced "+" and " = ", with and
// without a leading coefficient, reads as its species with no "+" read as
// a separator.
TEST(EquationReadingTest, ReadsEveryReactionWrittenSpaced) {
  const std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  ASSERT_FALSE(reactions.empty());
  for (const testdata::Reaction& reaction : reactions) {
    std::string spaced;
    for (std::size_t k = 0; k < reaction.species.size(); ++k) {
      spaced += (k == 0 ? "" : k == 1 ? " = " : " + ") + reaction.species[k];
    }
    for (const std::string& text : {spaced, "2 " + spaced}) {
      const TEquationReading reading = ReadEquation(text);
      EXPECT_EQ(reading.Species, reaction.species) << text;
      EXPECT_EQ(reading.LeftCount, 1) << text;
      EXPECT_TRUE(PlusSeparators(reading).empty()) << text;
    }
  }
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
