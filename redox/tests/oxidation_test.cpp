#include "redox/oxidation.h"

#include <gtest/gtest.h>

#include <string>

#include "checks/reactions_table.h"
#include "redox_sets.h"
#include "species/parser.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

using testing::SymbolOf;

// "N-3 H+1 N+5 O-2": each state's element and number, in order.
std::string StatesText(const TOxidationNumbers& numbers) {
  std::string text;
  for (const TOxidationState& state : numbers.States) {
    if (!text.empty()) text += ' ';
    text += SymbolOf(state.Element) + SignedRationalText(state.Number);
  }
  return text;
}

struct TNumbersCase {
  const char* Formula;
  const char* States;
  bool Averaged;
};

class OxidationNumbersTest : public ::testing::TestWithParam<TNumbersCase> {};

TEST_P(OxidationNumbersTest, FollowsTheRules) {
  const TNumbersCase& c = GetParam();
  const TOxidationNumbers numbers = OxidationNumbers(c.Formula);
  EXPECT_EQ(StatesText(numbers), c.States) << c.Formula;
  EXPECT_EQ(numbers.Averaged, c.Averaged) << c.Formula;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OxidationNumbersTest,
    ::testing::Values(
        // An element alone, a one-element ion.
        TNumbersCase{"Fe", "Fe0", false}, TNumbersCase{"O3", "O0", false},
        TNumbersCase{"Fe+3", "Fe+3", false}, TNumbersCase{"O2-2", "O-1", false},
        TNumbersCase{"Hg2+2", "Hg+1", false}, TNumbersCase{"I3-", "I-1/3", true},
        // F, groups 1 and 2, Al, H, hydrides, O and what the rules force on it.
        TNumbersCase{"OF2", "O+2 F-1", false}, TNumbersCase{"ClF3", "Cl+3 F-1", false},
        TNumbersCase{"H2O", "H+1 O-2", false}, TNumbersCase{"H2O2", "H+1 O-1", false},
        TNumbersCase{"Na2O2", "Na+1 O-1", false}, TNumbersCase{"BaO2", "Ba+2 O-1", false},
        TNumbersCase{"KO2", "K+1 O-1/2", true}, TNumbersCase{"NaH", "Na+1 H-1", false},
        TNumbersCase{"CaH2", "Ca+2 H-1", false}, TNumbersCase{"LiAlH4", "Li+1 Al+3 H-1", false},
        TNumbersCase{"NaBH4", "Na+1 B+3 H-1", false}, TNumbersCase{"CH4", "C-4 H+1", false},
        TNumbersCase{"NH3", "N-3 H+1", false}, TNumbersCase{"MnO2", "Mn+4 O-2", false},
        TNumbersCase{"PbO2", "Pb+4 O-2", false}, TNumbersCase{"Ag2O", "Ag+1 O-2", false},
        // The most electronegative remaining element, then the charge sum.
        TNumbersCase{"FeCl3", "Fe+3 Cl-1", false}, TNumbersCase{"HNO3", "H+1 N+5 O-2", false},
        TNumbersCase{"MnO4-", "Mn+7 O-2", false}, TNumbersCase{"Cr2O7-2", "Cr+6 O-2", false},
        TNumbersCase{"ClO3-", "Cl+5 O-2", false}, TNumbersCase{"HCN", "H+1 C+2 N-3", false},
        TNumbersCase{"C2H5OH", "C-2 H+1 O-2", false},
        // Averages the formula cannot split.
        TNumbersCase{"Fe3O4", "Fe+8/3 O-2", true}, TNumbersCase{"S4O6-2", "S+5/2 O-2", true},
        TNumbersCase{"C3H8", "C-8/3 H+1", true},
        // Cu and Fe cannot be told apart: their average, said as such.
        TNumbersCase{"CuFeS2", "Cu+2 Fe+2 S-2", true},
        // Salts of known ions.
        TNumbersCase{"NH4NO3", "N-3 H+1 N+5 O-2", false},
        TNumbersCase{"K2SO4", "K+1 S+6 O-2", false}, TNumbersCase{"MnSO4", "Mn+2 S+6 O-2", false},
        TNumbersCase{"KMnO4", "K+1 Mn+7 O-2", false}, TNumbersCase{"K2MnO4", "K+1 Mn+6 O-2", false},
        TNumbersCase{"K2Cr2O7", "K+1 Cr+6 O-2", false},
        TNumbersCase{"Na2S2O3", "Na+1 S+2 O-2", false},
        TNumbersCase{"NH4Cl", "N-3 H+1 Cl-1", false},
        TNumbersCase{"(NH4)2SO4", "N-3 H+1 S+6 O-2", false},
        TNumbersCase{"Fe2(SO4)3", "Fe+3 S+6 O-2", false},
        TNumbersCase{"Cu(NO3)2", "Cu+2 N+5 O-2", false},
        TNumbersCase{"K4Fe(CN)6", "K+1 Fe+2 C+2 N-3", false},
        TNumbersCase{"K3Fe(CN)6", "K+1 Fe+3 C+2 N-3", false},
        TNumbersCase{"CuSCN", "Cu+1 S-2 C+4 N-3", false},
        TNumbersCase{"Cu2(OH)2CO3", "Cu+2 O-2 H+1 C+4", false},
        TNumbersCase{"NH4Fe(SO4)2", "N-3 H+1 Fe+3 S+6 O-2", false},
        // Hydrates part by part, typed forms as the parser reads them.
        TNumbersCase{"CuSO4.5H2O", "Cu+2 S+6 O-2 H+1", false},
        TNumbersCase{"CuSO₄·5H₂O", "Cu+2 S+6 O-2 H+1", false},
        TNumbersCase{"Fe₃O₄", "Fe+8/3 O-2", true}));

TEST(OxidationNumbersTest, SaysWhichRuleFixedEachNumber) {
  struct TRuleCase {
    const char* Formula;
    int Element;
    TOxidationRule Rule;
  };
  for (const TRuleCase& c : {TRuleCase{"H2O2", 8, TOxidationRule::ChargeSum},
                             TRuleCase{"H2O2", 1, TOxidationRule::Hydrogen},
                             TRuleCase{"NaH", 1, TOxidationRule::ChargeSum},
                             TRuleCase{"NaBH4", 1, TOxidationRule::Hydride},
                             TRuleCase{"OF2", 9, TOxidationRule::Fluorine},
                             TRuleCase{"NCl3", 17, TOxidationRule::Electronegative},
                             TRuleCase{"MnSO4", 25, TOxidationRule::KnownIon},
                             TRuleCase{"CuFeS2", 26, TOxidationRule::Undetermined},
                             TRuleCase{"Fe+3", 26, TOxidationRule::MonatomicIon}}) {
    const TOxidationNumbers numbers = OxidationNumbers(c.Formula);
    bool found = false;
    for (const TOxidationState& state : numbers.States) {
      if (state.Element != c.Element) continue;
      found = true;
      EXPECT_EQ(state.Rule, c.Rule) << c.Formula << " " << SymbolOf(c.Element);
    }
    EXPECT_TRUE(found) << c.Formula;
  }
  EXPECT_TRUE(OxidationNumbers("NH4NO3").FromIons);
  EXPECT_FALSE(OxidationNumbers("Fe3O4").FromIons);
}

// Over each symbol of the formula as written: an element's one number over
// every symbol, and a salt's ions' numbers in their order.
TEST(OxidationNumbersTest, StandOverEachSymbolOfTheFormula) {
  const struct {
    const char* Plain;
    const char* Over;  // "?" where no number can be placed
  } cases[] = {
      {"KMnO4", "+1 +7 -2"}, {"NH4NO3", "-3 +1 +5 -2"}, {"CuSO4.5H2O", "+2 +6 -2 +1 -2"},
      {"Fe3O4", "+8/3 -2"},  {"MnO4-", "+7 -2"},        {"(NH4)2SO4", "-3 +1 +6 -2"},
      {"O2", "0"},
  };
  for (const auto& c : cases) {
    std::string over;
    for (const std::optional<Rational>& number :
         NumbersOverSymbols(c.Plain, OxidationNumbers(c.Plain))) {
      if (!over.empty()) over += ' ';
      over += number ? SignedRationalText(*number) : "?";
    }
    EXPECT_EQ(over, c.Over) << c.Plain;
  }
}

// Whatever the rules do, the numbers add up to the charge, and every atom
// of the record has one.
TEST(OxidationNumbersTest, AddUpToTheChargeOverTheReactionTable) {
  for (const testdata::Reaction& row :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    for (const std::string& text : row.species) {
      TSpeciesRecord record;
      ParseSpecies(PlainReading(text), record, TMasses::Skipped);
      record.SpeciesText = text;
      if (record.ErrorCode != TSpeciesCode::Accepted) continue;
      const TOxidationNumbers numbers = OxidationNumbers(record);
      Rational sum = 0;
      std::int64_t atoms = 0;
      for (const TOxidationState& state : numbers.States) {
        sum += state.Number * state.Atoms;
        atoms += state.Atoms;
        if (state.Average) {
          EXPECT_TRUE(numbers.Averaged) << text;
        }
      }
      std::int64_t recordAtoms = 0;
      for (int k = 0; k < SlotsInUse(record); ++k)
        recordAtoms += record.ElementQuantity[static_cast<std::size_t>(k)];
      EXPECT_EQ(sum, record.Charge) << text;
      EXPECT_EQ(atoms, recordAtoms) << text;
    }
  }
}

struct TIonsCase {
  const char* Formula;
  const char* Ions;
};

// "2 Fe+3: Fe+3; 3 SO4-2: S+6 O-2": each ion with its count and numbers.
std::string IonsText(const std::vector<TSaltIon>& ions) {
  std::string text;
  for (const TSaltIon& ion : ions) {
    if (!text.empty()) text += "; ";
    if (ion.Count != 1) text += std::to_string(ion.Count) + " ";
    text += ion.Formula + ":";
    for (const TOxidationState& state : ion.States)
      text += " " + SymbolOf(state.Element) + SignedRationalText(state.Number);
  }
  return text;
}

// A salt keeps the ions it was read as, each once, with their own numbers.
TEST(OxidationNumbersTest, NamesTheIonsOfASalt) {
  for (const TIonsCase& c :
       {TIonsCase{"NH4NO3", "NH4+: N-3 H+1; NO3-: N+5 O-2"},
        TIonsCase{"Fe2(SO4)3", "2 Fe+3: Fe+3; 3 SO4-2: S+6 O-2"},
        TIonsCase{"K4Fe(CN)6", "4 K+: K+1; Fe+2: Fe+2; 6 CN-: C+2 N-3"},
        TIonsCase{"CuSO4.5H2O", "Cu+2: Cu+2; SO4-2: S+6 O-2"},
        TIonsCase{"(NH4)2SO4", "2 NH4+: N-3 H+1; SO4-2: S+6 O-2"}, TIonsCase{"Fe3O4", ""}}) {
    EXPECT_EQ(IonsText(OxidationNumbers(c.Formula).Ions), c.Ions) << c.Formula;
  }
}

// Halide salts that dissolve as ions and the strong hydrohalic acids, as
// their ions; everything else none.
TEST(OxidationNumbersTest, WriteHalidesAsIons) {
  for (const TIonsCase& c : {
           TIonsCase{"KCl", "K+: K+1; Cl-: Cl-1"},
           TIonsCase{"MnCl2", "Mn+2: Mn+2; 2 Cl-: Cl-1"},
           TIonsCase{"FeCl3", "Fe+3: Fe+3; 3 Cl-: Cl-1"},
           TIonsCase{"CuCl2", "Cu+2: Cu+2; 2 Cl-: Cl-1"},
           TIonsCase{"HCl", "H+: H+1; Cl-: Cl-1"},
           TIonsCase{"HBr", "H+: H+1; Br-: Br-1"},
           TIonsCase{"KI", "K+: K+1; I-: I-1"},
           TIonsCase{"NaF", "Na+: Na+1; F-: F-1"},
           TIonsCase{"ClNa", "Cl-: Cl-1; Na+: Na+1"},
           // A weak acid, insoluble salts, covalent halides.
           TIonsCase{"HF", ""},
           TIonsCase{"CaF2", ""},
           TIonsCase{"AgCl", ""},
           TIonsCase{"CuI", ""},
           TIonsCase{"PbCl2", ""},
           TIonsCase{"TiCl4", ""},
           TIonsCase{"PCl3", ""},
           TIonsCase{"ICl", ""},
           // Not binary halides: a salt of known ions, a hydrate, an ion, an element.
           TIonsCase{"KClO3", ""},
           TIonsCase{"MnCl2.4H2O", ""},
           TIonsCase{"Cl-", ""},
           TIonsCase{"Cl2", ""},
       }) {
    EXPECT_EQ(IonsText(HalideIons(OxidationNumbers(c.Formula))), c.Ions) << c.Formula;
  }
}

TEST(OxidationNumbersTest, NoneForARejectedSpecies) {
  EXPECT_TRUE(OxidationNumbers("Xy2").States.empty());
  EXPECT_TRUE(OxidationNumbers("").States.empty());
}

// An element written with a count of 0 holds no atoms: its numbers are read
// without dividing by them (no trap, no zero denominator).
TEST(OxidationNumbersTest, AnElementCountedZeroTimesDividesNothing) {
  for (const char* formula : {"H2O0", "O0", "MnCl3O0"}) {
    EXPECT_NO_THROW(OxidationNumbers(formula)) << formula;
  }
}

}  // namespace
}  // namespace molvane
