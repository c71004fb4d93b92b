#include "species/hints.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "checks/reactions_table.h"
#include "checks/species_test_util.h"
#include "species/element_table.h"
#include "species/species_codes.h"
#include "species/typed_forms.h"

namespace molvane {

static void PrintTo(const TSpeciesHint& hint, std::ostream* out) {
  *out << static_cast<int>(hint.Kind) << " " << hint.Respelling;
}

namespace {

using Kind = THintKind;

struct HintCase {
  std::string typed;
  std::optional<TSpeciesHint> hint;
};

std::optional<TSpeciesHint> Hint(Kind kind, std::string respelling) {
  return TSpeciesHint{kind, std::move(respelling)};
}

void ExpectHints(std::initializer_list<HintCase> cases) {
  for (const HintCase& c : cases) {
    const std::optional<TSpeciesHint> hint = SpeciesHint(c.typed);
    EXPECT_EQ(hint, c.hint) << c.typed;
    if (!hint) continue;
    // A hint is given only for a refused text, and its respelling is accepted.
    EXPECT_NE(testing::Parsed(PlainReading(c.typed)).ErrorCode, TSpeciesCode::Accepted) << c.typed;
    EXPECT_EQ(testing::Parsed(PlainReading(hint->Respelling)).ErrorCode, TSpeciesCode::Accepted)
        << c.typed;
  }
}

TEST(HintsTest, NamesTheOneCapitalisationThatIsAFormula) {
  ExpectHints({
      {"h2o", Hint(Kind::Capitalisation, "H2O")},
      {"NACL", Hint(Kind::Capitalisation, "NaCl")},
      {"nacl", Hint(Kind::Capitalisation, "NaCl")},
      {"CL2", Hint(Kind::Capitalisation, "Cl2")},
      {"AR", Hint(Kind::Capitalisation, "Ar")},
      {"HE", Hint(Kind::Capitalisation, "He")},
      {"HCL", Hint(Kind::Capitalisation, "HCl")},
      {"KMNO4", Hint(Kind::Capitalisation, "KMnO4")},
      {"h2so4", Hint(Kind::Capitalisation, "H2SO4")},
      {"nh4+", Hint(Kind::Capitalisation, "NH4+")},
      {"so4^2-", Hint(Kind::Capitalisation, "SO4^2-")},
      {"h₂o", Hint(Kind::Capitalisation, "H₂O")},
      {"nacl(aq)", Hint(Kind::Capitalisation, "NaCl(aq)")},
      // Accepted as typed: no hint, whatever the user meant.
      {"CO", std::nullopt},
      {"Co", std::nullopt},
      {"NO", std::nullopt},
      {"No", std::nullopt},
      {"SN", std::nullopt},
      {"Sn", std::nullopt},
      {"CS", std::nullopt},
      {"Cs", std::nullopt},
      // Two readings are formulas (CO and Co, CS and Cs, ...): no hint.
      {"co", std::nullopt},
      {"cO", std::nullopt},
      {"no", std::nullopt},
      {"nO", std::nullopt},
      {"sn", std::nullopt},
      {"sN", std::nullopt},
      {"cs", std::nullopt},
      {"cS", std::nullopt},
      {"co2", std::nullopt},
      {"CACO3", std::nullopt},  // CaCO3 and CAcO3
      {"cuso4", std::nullopt},  // CuSO4 and CUSO4
      // No reading of the letters at all, or far too many.
      {"xyz", std::nullopt},
      {"ee", std::nullopt},
      {std::string(30, 'c') + "o", std::nullopt},
      {"cscscscscscscscscscscscscscscs", std::nullopt},
  });
}

TEST(HintsTest, LeavesOutAStateLabelOfAnotherForm) {
  ExpectHints({
      {"TiB2(L)", Hint(Kind::StateLabel, "TiB2")},
      {"Al2O3(cr)", Hint(Kind::StateLabel, "Al2O3")},
      {"Al2O3(CR)", Hint(Kind::StateLabel, "Al2O3")},
      {"Fe(c)", Hint(Kind::StateLabel, "Fe")},
      {"SO3_g", Hint(Kind::StateLabel, "SO3")},
      {"NaCl_s", Hint(Kind::StateLabel, "NaCl")},
      {"H2O_aq", Hint(Kind::StateLabel, "H2O")},
      {"H2O(AQ)", Hint(Kind::StateLabel, "H2O")},
      {"H2O(liq)", Hint(Kind::StateLabel, "H2O")},
      {"H2O (l)", Hint(Kind::StateLabel, "H2O")},
      {"CO2(G)", Hint(Kind::StateLabel, "CO2")},
      {"Na+(AQ)", Hint(Kind::StateLabel, "Na+")},
      {"H₂O(L)", Hint(Kind::StateLabel, "H₂O")},
      // Accepted as typed, or nothing left.
      {"H2O(l)", std::nullopt},
      {"NaCl(S)", std::nullopt},
      {"(L)", std::nullopt},
      {"_g", std::nullopt},
  });
}

TEST(HintsTest, LeavesOutACoefficient) {
  ExpectHints({
      {"2H2O", Hint(Kind::Coefficient, "H2O")},
      {"2 H2O", Hint(Kind::Coefficient, "H2O")},
      {"12C", Hint(Kind::Coefficient, "C")},
      {"1/2O2", Hint(Kind::Coefficient, "O2")},
      {"0.5 O2", Hint(Kind::Coefficient, "O2")},
      {"3Fe+2", Hint(Kind::Coefficient, "Fe+2")},
      {"2(NH4)2SO4", Hint(Kind::Coefficient, "(NH4)2SO4")},
      {"2", std::nullopt},
      {"2 ", std::nullopt},
  });
}

TEST(HintsTest, GivesNoHintWithoutOneObviousRespelling) {
  ExpectHints({
      {"", std::nullopt},
      {"H2O", std::nullopt},
      {"Fe+3", std::nullopt},
      {"H2O)", std::nullopt},
      {"Xx2", std::nullopt},
      // Two changes are no obvious respelling.
      {"2h2o", std::nullopt},
      {"h2o(L)", std::nullopt},
      {"2H2O(L)", std::nullopt},
  });
}

// Every species of the reactions table, mistyped as caps lock, a lower-case
// habit, a coefficient or a data file's label would, is hinted back to
// itself or not at all; as typed it gets no hint.
TEST(HintsTest, HintsEveryMistypedSpeciesBackToItself) {
  const std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  ASSERT_FALSE(reactions.empty());
  const auto changed = [](std::string text, char (*change)(char)) {
    for (char& c : text) c = change(c);
    return text;
  };
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  int hinted = 0;
  for (const testdata::Reaction& reaction : reactions) {
    for (const std::string& species : reaction.species) {
      if (testing::Parsed(PlainReading(species)).ErrorCode != TSpeciesCode::Accepted) continue;
      EXPECT_EQ(SpeciesHint(species), std::nullopt) << species;
      for (const std::string& mistyped : {changed(species, upper), changed(species, lower)}) {
        const std::optional<TSpeciesHint> hint = SpeciesHint(mistyped);
        if (!hint) continue;
        EXPECT_EQ(*hint, (TSpeciesHint{Kind::Capitalisation, species})) << mistyped;
        ++hinted;
      }
      EXPECT_EQ(SpeciesHint("3" + species), Hint(Kind::Coefficient, species)) << species;
      EXPECT_EQ(SpeciesHint(species + "(L)"), Hint(Kind::StateLabel, species)) << species;
      EXPECT_EQ(SpeciesHint(species + "_g"), Hint(Kind::StateLabel, species)) << species;
    }
  }
  EXPECT_GT(hinted, 0);
}

TEST(HintsTest, KnowsTheUsualChargesOfMonatomicIons) {
  const struct {
    std::string_view symbol;
    int charge;
    bool usual;
  } cases[] = {
      {"Fe", +2, true},  {"Fe", +3, true}, {"Fe", +1, false}, {"Cu", +1, true},  {"Cu", +2, true},
      {"Cu", +3, false}, {"Al", +3, true}, {"Al", +1, false}, {"O", -2, true},   {"O", -1, false},
      {"S", -2, true},   {"N", -3, true},  {"Cl", -1, true},  {"Cl", +1, false}, {"I", -1, true},
      {"Na", +1, true},  {"K", +1, true},  {"Li", +1, true},  {"Li", +3, false}, {"Mg", +2, true},
      {"Ca", +2, true},  {"Ba", +2, true}, {"Zn", +2, true},  {"Ag", +1, true},  {"Pb", +2, true},
      {"Pb", +4, true},  {"Sn", +2, true}, {"Sn", +4, true},  {"Mn", +2, true},  {"Cr", +3, true},
      {"Co", +2, true},  {"Co", +3, true}, {"Ni", +2, true},  {"Hg", +1, true},  {"Hg", +2, true},
      {"H", +1, true},   {"H", -1, true},  {"H", +2, false},  {"Fe", 0, false},  {"He", +1, false},
      {"Ar", +2, false}, {"C", +4, false}, {"Xx", +1, false}, {"", +1, false},
  };
  const ElementTable& table = BuildElementTable();
  for (const auto& c : cases) {
    EXPECT_EQ(IsUsualIonCharge(c.symbol, c.charge), c.usual) << c.symbol << " " << c.charge;
  }
  // By atomic number the same as by symbol.
  for (int z = 1; z <= kElementCount; ++z) {
    for (int charge = -4; charge <= 4; ++charge) {
      EXPECT_EQ(IsUsualIonCharge(z, charge), IsUsualIonCharge(table.Symbol[z], charge)) << z;
    }
  }
  EXPECT_TRUE(IsUsualIonCharge(26, +3));
  EXPECT_FALSE(IsUsualIonCharge(0, +1));
  EXPECT_FALSE(IsUsualIonCharge(kElementCount + 1, +1));
}

}  // namespace
}  // namespace molvane
