#include "species/validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace molvane {
namespace {

using enum TSpeciesCode;

struct SetCase {
  const char* name;
  std::vector<std::string> texts;
  std::vector<TSpeciesCode> codes;
  bool accepted;
};

std::vector<TSpeciesCode> CodesOf(const TSetVerdict& verdict, int n) {
  return std::vector<TSpeciesCode>(verdict.Codes.begin(), verdict.Codes.begin() + n);
}

TEST(ValidationTest, ChecksTheSetAsAWhole) {
  const SetCase cases[] = {
      {"water", {"H2", "O2", "H2O"}, {Accepted, Accepted, Accepted}, true},
      {"duplicate marks the later box",
       {"H2", "H2", "H2O"},
       {Accepted, Duplicate, Accepted},
       false},
      {"every later copy is marked", {"H2", "H2", "H2"}, {Accepted, Duplicate, Duplicate}, false},
      {"a duplicate replaces a parser code", {"Xx", "Xx"}, {UnknownElement, Duplicate}, false},
      {"two empty boxes keep NoElements", {"", ""}, {NoElements, NoElements}, false},
      // It would stand alone on one side of an equation.
      {"a species with no atoms has no elements", {"H0", "H2"}, {NoElements, Accepted}, false},
      {"no atoms after merging, charged too",
       {"H2O", "H0O0+", "H+", "H2"},
       {Accepted, NoElements, Accepted, Accepted},
       false},
      {"a zero quantity beside an atom is kept",
       {"H2O0", "H2", "O2"},
       {Accepted, Accepted, Accepted},
       true},
      {"trailing space is another text", {"H2O", "H2O "}, {Accepted, InvalidSpace}, false},
      {"texts compare with case",
       {"Co", "CO", "C", "O2"},
       {Unshared, Accepted, Accepted, Accepted},
       false},
      {"salt", {"Na", "Cl2", "NaCl"}, {Accepted, Accepted, Accepted}, true},
      {"elements in one species only", {"Na", "Cl2", "KCl"}, {Unshared, Accepted, Unshared}, false},
      {"lone charge marks the last box",
       {"Na+", "Cl2", "NaCl"},
       {Accepted, Accepted, LoneCharge},
       false},
      {"lone charge in the last box",
       {"Na", "Cl2", "NaCl+"},
       {Accepted, Accepted, LoneCharge},
       false},
      {"two charges pass", {"Na+", "Cl-", "NaCl"}, {Accepted, Accepted, Accepted}, true},
      {"three charges pass",
       {"Fe+3", "Fe+2", "Fe", "Fe+"},
       {Accepted, Accepted, Accepted, Accepted},
       true},
      {"fault and lone charge; no Unshared",
       {"Na+", "Xx", "NaCl"},
       {Accepted, UnknownElement, LoneCharge},
       false},
      {"LoneCharge replaces the last box's own",
       {"Na", "Cl2", "Xx+"},
       {Accepted, Accepted, LoneCharge},
       false},
      {"a second charge gives it back",
       {"Na+", "Cl-", "Xx+"},
       {Accepted, Accepted, UnknownElement},
       false},
      {"Unshared and LoneCharge together",
       {"Na+", "Cl2", "KCl"},
       {Unshared, Accepted, LoneCharge},
       false},
      {"ten species",
       {"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"},
       {Accepted, Accepted, Accepted, Accepted, Accepted, Accepted, Accepted, Accepted, Accepted,
        Accepted},
       true},
      // Eleven distinct elements fit; a twelfth is refused where it is met.
      {"eleven elements",
       {"HLiBeBCN", "OFNaMgAl", "HLiBeOFNa", "BCNMgAl"},
       {Accepted, Accepted, Accepted, Accepted},
       true},
      {"twelfth element",
       {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi"},
       {Accepted, TooManySetElements, Accepted, Accepted},
       false},
      {"each species bringing more is marked",
       {"HLiBeBCNOFNa", "Mg", "Al", "Si", "P", "LiHBeBCNOFNa", "MgAlSiP"},
       {Accepted, Accepted, Accepted, TooManySetElements, TooManySetElements, Accepted, Accepted},
       false},
      {"TooManySetElements only when nothing else failed",
       {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAl"},
       {Accepted, Unshared, Accepted, Accepted},
       false},
      {"TooManySetElements then a lone charge",
       {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi+"},
       {Accepted, TooManySetElements, Accepted, LoneCharge},
       false},
  };
  for (const SetCase& c : cases) {
    TSpeciesTable table;
    const int n = static_cast<int>(c.texts.size());
    const TSetVerdict verdict = ValidateSpeciesSet(c.texts, n, table);
    EXPECT_EQ(CodesOf(verdict, n), c.codes) << c.name;
    EXPECT_EQ(verdict.Accepted, c.accepted) << c.name;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(table[i].ErrorCode, verdict.Codes[i]) << c.name << ", species " << i + 1;
      EXPECT_EQ(table[i].SpeciesText, c.texts[i]) << c.name << ", species " << i + 1;
    }
  }
}

TEST(ValidationTest, LeavesRecordsPastTheCountAlone) {
  TSpeciesTable table;
  table[3].SpeciesText = "kept";
  table[3].ErrorCode = TSpeciesCode::TooManyElements;
  const std::vector<std::string> texts{"H2", "O2", "H2O", "H2O2"};
  const TSetVerdict verdict = ValidateSpeciesSet(texts, 3, table);
  EXPECT_TRUE(verdict.Accepted);
  EXPECT_EQ(table[3].SpeciesText, "kept");
  EXPECT_EQ(table[3].ErrorCode, TSpeciesCode::TooManyElements);
  EXPECT_EQ(verdict.Codes[3], TSpeciesCode::Accepted);
}

TEST(ValidationTest, SharedFlagsAreMarkedWhateverTheCodes) {
  TSpeciesTable table;
  const std::vector<std::string> texts{"NaCl", "Xx", "Cl2", "KCl"};
  ValidateSpeciesSet(texts, 4, table);
  EXPECT_EQ(table[0].ElementShared[0], 0);  // Na
  EXPECT_EQ(table[0].ElementShared[1], 1);  // Cl
  EXPECT_EQ(table[1].ElementShared[0], 0);  // Xx
  EXPECT_EQ(table[2].ElementShared[0], 1);
  EXPECT_EQ(table[3].ElementShared[0], 0);  // K
  EXPECT_EQ(table[3].ElementShared[1], 1);
}

// Symbols the table does not know all have atomic number 0, yet only equal
// texts are the same symbol.
TEST(ValidationTest, UnknownSymbolsAreSharedByTheirText) {
  struct SharedCase {
    std::vector<std::string> texts;
    std::vector<std::vector<int>> shared;  // per species, per slot in use
  };
  const SharedCase cases[] = {
      {{"XxO", "Xx", "O2"}, {{1, 1}, {1}, {1}}},
      {{"XxO", "Qq", "O2"}, {{0, 1}, {0}, {1}}},
      {{"JO", "Xx", "QO", "J"}, {{1, 1}, {0}, {0, 1}, {1}}},
      {{"XxXx", "Xx"}, {{1, 1}, {1}}},  // a failed species is left unmerged
      {{"XxH", "H2", "Xq"}, {{0, 1}, {1}, {0}}},
  };
  for (const SharedCase& c : cases) {
    TSpeciesTable table;
    const int n = static_cast<int>(c.texts.size());
    ValidateSpeciesSet(c.texts, n, table);
    for (int i = 0; i < n; ++i) {
      std::vector<int> flags;
      flags.reserve(static_cast<std::size_t>(SlotsInUse(table[i])));
      for (int k = 0; k < SlotsInUse(table[i]); ++k) flags.push_back(table[i].ElementShared[k]);
      EXPECT_EQ(flags, c.shared[i]) << c.texts[i];
    }
  }
}

TEST(ValidationTest, AnElementRepeatedInOneSpeciesIsNotShared) {
  // Unmerged, as a failed species is left: H twice in species 1 only.
  TSpeciesTable table;
  table[0].ElementCount = 2;
  table[0].ElementSymbol[0] = "H";
  table[0].ElementSymbol[1] = "H";
  table[1].ElementCount = 1;
  table[1].ElementSymbol[0] = "O";
  MarkSharedElements(table, 2);
  EXPECT_EQ(table[0].ElementShared[0], 0);
  EXPECT_EQ(table[0].ElementShared[1], 0);
  EXPECT_EQ(table[1].ElementShared[0], 0);
}

}  // namespace
}  // namespace molvane
