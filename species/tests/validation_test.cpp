#include "species/validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace molvane {
namespace {

struct SetCase {
  const char* name;
  std::vector<std::string> texts;
  std::vector<int> codes;
  bool accepted;
};

std::vector<int> CodesOf(const TSetVerdict& verdict, int n) {
  return std::vector<int>(verdict.Codes.begin(), verdict.Codes.begin() + n);
}

TEST(ValidationTest, ChecksTheSetAsAWhole) {
  const SetCase cases[] = {
      {"water", {"H2", "O2", "H2O"}, {0, 0, 0}, true},
      {"duplicate marks the later box", {"H2", "H2", "H2O"}, {0, 6, 0}, false},
      {"every later copy is marked", {"H2", "H2", "H2"}, {0, 6, 6}, false},
      {"a duplicate replaces a parser code", {"Xx", "Xx"}, {2, 6}, false},
      {"two empty boxes keep code 4", {"", ""}, {4, 4}, false},
      {"trailing space is another text", {"H2O", "H2O "}, {0, 13}, false},
      {"texts compare with case", {"Co", "CO", "C", "O2"}, {7, 0, 0, 0}, false},
      {"salt", {"Na", "Cl2", "NaCl"}, {0, 0, 0}, true},
      {"elements in one species only", {"Na", "Cl2", "KCl"}, {7, 0, 7}, false},
      {"lone charge marks the last box", {"Na+", "Cl2", "NaCl"}, {0, 0, 8}, false},
      {"lone charge in the last box", {"Na", "Cl2", "NaCl+"}, {0, 0, 8}, false},
      {"two charges pass", {"Na+", "Cl-", "NaCl"}, {0, 0, 0}, true},
      {"three charges pass", {"Fe+3", "Fe+2", "Fe", "Fe+"}, {0, 0, 0, 0}, true},
      {"fault and lone charge; no code 7", {"Na+", "Xx", "NaCl"}, {0, 2, 8}, false},
      {"code 8 replaces the last box's own", {"Na", "Cl2", "Xx+"}, {0, 0, 8}, false},
      {"a second charge gives it back", {"Na+", "Cl-", "Xx+"}, {0, 0, 2}, false},
      {"code 7 and code 8 together", {"Na+", "Cl2", "KCl"}, {7, 0, 8}, false},
      {"ten species",
       {"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       true},
      // Eleven distinct elements fit; a twelfth is refused where it is met.
      {"eleven elements", {"HLiBeBCN", "OFNaMgAl", "HLiBeOFNa", "BCNMgAl"}, {0, 0, 0, 0}, true},
      {"twelfth element",
       {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi"},
       {0, 18, 0, 0},
       false},
      {"each species bringing more is marked",
       {"HLiBeBCNOFNa", "Mg", "Al", "Si", "P", "LiHBeBCNOFNa", "MgAlSiP"},
       {0, 0, 0, 18, 18, 0, 0},
       false},
      {"code 18 only when nothing else failed",
       {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAl"},
       {0, 7, 0, 0},
       false},
      {"code 18 then a lone charge",
       {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi+"},
       {0, 18, 0, 8},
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
  table[3].ErrorCode = 5;
  const std::vector<std::string> texts{"H2", "O2", "H2O", "H2O2"};
  const TSetVerdict verdict = ValidateSpeciesSet(texts, 3, table);
  EXPECT_TRUE(verdict.Accepted);
  EXPECT_EQ(table[3].SpeciesText, "kept");
  EXPECT_EQ(table[3].ErrorCode, 5);
  EXPECT_EQ(verdict.Codes[3], 0);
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

TEST(ValidationTest, MessagesAreTheProgramsOwn) {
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
    EXPECT_EQ(SpeciesErrorMessage(static_cast<std::int16_t>(code)), messages[code]) << code;
  }
  EXPECT_EQ(SpeciesErrorMessage(-1), "");
}

}  // namespace
}  // namespace molvane
