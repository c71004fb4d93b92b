#include "species/parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "species/element_table.h"
#include "species/tests/species_test_util.h"

namespace molvane {
namespace {

using testing::Parsed;
using testing::SlotsText;

struct ParseCase {
  std::string text;
  int code;
  const char* slots;  // after merging; nullptr: not checked
  int charge;
};

void ExpectParse(const ParseCase& c) {
  const TSpeciesRecord record = Parsed(c.text);
  EXPECT_EQ(record.ErrorCode, c.code) << c.text;
  if (c.slots != nullptr) {
    EXPECT_EQ(SlotsText(record), c.slots) << c.text;
    EXPECT_EQ(record.Charge, c.charge) << c.text;
  }
}

TEST(ParserTest, AcceptsTheNotation) {
  const ParseCase cases[] = {
      {"H2O", 0, "H 2, O 1", 0},
      {"NiSO4.7H2O", 0, "Ni 1, S 1, O 11, H 14", 0},
      {"CuCl2_2KCl", 0, "Cu 1, Cl 4, K 2", 0},
      {"Al2(SO4)3.6H2O", 0, "Al 2, S 3, O 18, H 12", 0},
      {"K4[Fe(CN)6].3H2O", 0, "K 4, Fe 1, C 6, N 6, H 6, O 3", 0},
      {"(CO3)-2", 0, "C 1, O 3", -2},
      {"CO3-2", 0, "C 1, O 3", -2},
      {"(CO3)2-", 0, "C 2, O 6", -1},
      {"S2-", 0, "S 2", -1},
      {"Na+", 0, "Na 1", 1},
      {"Fe+++", 0, "Fe 1", 3},
      {"PO4---", 0, "P 1, O 4", -3},
      {"NH4+", 0, "N 1, H 4", 1},
      {"[Fe(CN)6]-4", 0, "Fe 1, C 6, N 6", -4},
      {"[Cu(NH3)4]SO4", 0, "Cu 1, N 4, H 12, S 1, O 4", 0},
      {"{[(H)2]3}4", 0, "H 24", 0},
      {"(NH4)12Cl", 0, "N 12, H 48, Cl 1", 0},
      {"(H12)2", 0, "H 24", 0},
      {"C12H22O11", 0, "C 12, H 22, O 11", 0},
      {"CH3COOH", 0, "C 2, H 4, O 2", 0},
      {"H(2O)", 0, "H 2, O 1", 0},
      {"H0", 0, "H 0", 0},
      {"H..O", 0, "H 1, O 1", 0},
      {"Na+99", 0, "Na 1", 99},
      {"Na-99", 0, "Na 1", -99},
      {"HHHHHHHHHH", 0, "H 10", 0},
      {"H\x01"
       "2",
       0, "H 2", 0},  // control characters are passed over
  };
  for (const ParseCase& c : cases) ExpectParse(c);
}

TEST(ParserTest, RejectsFaultsWithTheirCodes) {
  const ParseCase cases[] = {
      {"Hee", 1, nullptr, 0},
      {"Xx", 2, nullptr, 0},
      {"Uuq", 2, nullptr, 0},
      {"(H2O]", 3, nullptr, 0},
      {"[(H])", 3, nullptr, 0},
      {"Fe{", 3, nullptr, 0},
      {"Fe}", 3, nullptr, 0},
      {"H)", 3, nullptr, 0},
      {"", 4, nullptr, 0},
      {"h", 4, nullptr, 0},
      {"co", 4, nullptr, 0},
      {"5", 4, nullptr, 0},
      {"-", 4, nullptr, 0},
      {"e-", 4, nullptr, 0},
      {"CH3CH2CH2CH2CH2CH3", 5, nullptr, 0},
      {"HHHHHHHHHHH", 5, nullptr, 0},
      {"Fe+-", 9, nullptr, 0},
      {"Na+100", 10, nullptr, 0},
      {"H$", 11, nullptr, 0},
      {"H2O.", 12, nullptr, 0},
      {"H2O_+", 12, nullptr, 0},
      {"H2 O", 13, nullptr, 0},
      {"H()", 14, nullptr, 0},
      {"2H", 15, nullptr, 0},
      {"+H", 16, nullptr, 0},
      // The step past the end repeats the start check after "$".
      {"+2H$", 16, nullptr, 0},
  };
  for (const ParseCase& c : cases) ExpectParse(c);
}

// How the open points of the notation are settled, one row each.
TEST(ParserTest, SettledPointsOfTheNotation) {
  const std::string deep10 = std::string(10, '(') + "H" + std::string(10, ')') + "2";
  std::string deep11 = std::string(11, '(') + "H";
  for (int i = 0; i < 11; ++i) deep11 += ")2";
  const ParseCase cases[] = {
      // Every digit after "." or a closer is the multiplier.
      {"Na2CO3.10H2O", 0, "Na 2, C 1, O 13, H 20", 0},
      {"(H2O)100", 0, "H 200, O 100", 0},
      {"(H)2O", 0, "H 2, O 1", 0},
      // "." without a digit starts again at 1.
      {"CuSO4.5H2O.KCl", 0, "Cu 1, S 1, O 9, H 10, K 1, Cl 1", 0},
      {"NiSO4.7H2O..H2O", 0, "Ni 1, S 1, O 12, H 16", 0},
      // A sign with two digits adds its value whatever came before.
      {"Fe+2+12", 0, "Fe 1", 14},
      {"Fe-1+12", 0, "Fe 1", 11},
      // Nesting past nine levels is read like any other.
      {deep10, 0, "H 2", 0},
      {deep11, 0, "H 2048", 0},
      // Long runs of signs add up without wrapping.
      {"H" + std::string(59, '+'), 0, "H 1", 59},
      {"H" + std::string(59, '-'), 0, "H 1", -59},
      {"H+99+99", 10, nullptr, 0},
      {"H-99-99-99", 10, nullptr, 0},
      {"H+123", 10, nullptr, 0},
      // Characters above 126, such as the bytes of a pasted middle dot.
      {"CuSO4\xc2\xb7"
       "5H2O",
       11, nullptr, 0},
      {"H\x7f", 11, nullptr, 0},
      {"H\xff", 11, nullptr, 0},
      // Atom counts past 32767, however reached.
      {"H32767", 0, "H 32767", 0},
      {"H32768", 17, nullptr, 0},
      {"H" + std::string(59, '9'), 17, nullptr, 0},
      {"((((H99)99)99)99)", 17, nullptr, 0},
      {"(H)99999999999999999999", 17, nullptr, 0},
      {"H.99999999999999999999O", 17, nullptr, 0},
      {"H32767H", 17, nullptr, 0},
      {"(H" + std::string(40, '9') + ")0", 0, "H 0", 0},
      // The last finding wins: 17 after the other final checks.
      {"HHHHHHHHHHH40000", 17, nullptr, 0},
      {"(H40000", 17, nullptr, 0},
      // Code 5 is found however many symbols there are.
      {std::string(60, 'H'), 5, nullptr, 0},
  };
  for (const ParseCase& c : cases) ExpectParse(c);
}

TEST(ParserTest, MergingLeavesBlankFillerUpToOnePastTheSymbolsWritten) {
  const TSpeciesRecord record = Parsed("CH3COOH");
  ASSERT_EQ(record.ErrorCode, 0);
  EXPECT_EQ(record.ElementCount, 3);
  for (int k = 3; k < kSlotCount; ++k) {
    const char* blank = k < 7 ? " " : "";
    EXPECT_EQ(record.ElementSymbol[k], blank) << k;
    EXPECT_EQ(record.ElementName[k], blank) << k;
    EXPECT_EQ(record.ElementQuantity[k], 1) << k;
    EXPECT_TRUE(record.ElementWeight[k].IsZero()) << k;
    EXPECT_EQ(record.ElementShared[k], 0) << k;
  }
  EXPECT_EQ(record.ElementName[1], "Hydrogen");
}

TEST(ParserTest, SymbolsPastTheTwelfthSlotAreCountedNotStored) {
  const TSpeciesRecord record = Parsed("HeHeHeHeHeHeHeHeHeHeHeHeHeLi3");
  EXPECT_EQ(record.ErrorCode, 5);
  EXPECT_EQ(record.ElementCount, 14);
  for (int k = 0; k < kSlotCount; ++k) {
    EXPECT_EQ(record.ElementSymbol[k], "He") << k;
    EXPECT_EQ(record.ElementQuantity[k], 1) << k;
  }
}

TEST(ParserTest, AFailedSpeciesKeepsWhatItsScanRead) {
  TSpeciesRecord record = Parsed("H2O");
  const TWeight water = record.MolecularWeight;
  for (const char* text : {"H2O$", "H2OXx", "H32767H"}) {
    TParseBuffer buffer;
    buffer.Assign(text);
    ParseSpecies(buffer, record);
    EXPECT_NE(record.ErrorCode, 0) << text;
    EXPECT_EQ(record.MolecularWeight, water) << text;  // not written for a failed species
  }
  // H32767H: the merged total is there, the atomic weight not multiplied.
  EXPECT_EQ(SlotsText(record), "H 32768");
  EXPECT_EQ(record.ElementWeight[0], TWeight::FromDecimal("1.0094"));

  const TSpeciesRecord unknown = Parsed("H2OXx");
  EXPECT_EQ(SlotsText(unknown), "H 2, O 1, Xx 1");
  EXPECT_EQ(unknown.ElementName[2], "");
  EXPECT_EQ(unknown.ElementName[1], "Oxygen");
}

TEST(ParserTest, AParseStartsFromAResetRecord) {
  TSpeciesRecord record = Parsed("K4[Fe(CN)6].3H2O");
  record.ElementShared.fill(1);
  TParseBuffer buffer;
  buffer.Assign("Na+");
  ParseSpecies(buffer, record);
  const TSpeciesRecord fresh = Parsed("Na+");
  EXPECT_EQ(record.ElementCount, fresh.ElementCount);
  EXPECT_EQ(record.ElementSymbol, fresh.ElementSymbol);
  EXPECT_EQ(record.ElementName, fresh.ElementName);
  EXPECT_EQ(record.ElementQuantity, fresh.ElementQuantity);
  EXPECT_EQ(record.ElementWeight, fresh.ElementWeight);
  EXPECT_EQ(record.ElementShared, fresh.ElementShared);
  EXPECT_EQ(record.MolecularWeight, fresh.MolecularWeight);
}

TEST(ParseBufferTest, KeepsAtMostItsCapacity) {
  TParseBuffer buffer;
  buffer.Assign(std::string(300, 'H'));
  EXPECT_EQ(buffer.Length(), TParseBuffer::kCapacity);
  EXPECT_EQ(buffer.At(0), TParseBuffer::kNoCharacter);
  EXPECT_EQ(buffer.At(255), 'H');
  EXPECT_EQ(buffer.At(256), TParseBuffer::kNoCharacter);
  buffer.Assign("\xb7");
  EXPECT_EQ(buffer.At(1), 0xb7);
  EXPECT_EQ(buffer.At(2), TParseBuffer::kNoCharacter);
}

// Held values written as the shortest decimal that identifies the double.
TEST(MolecularWeightTest, SumsRoundedMassesInSlotOrder) {
  const struct {
    const char* text;
    double held;
  } cases[] = {
      {"H2O", 18.017800000001444},
      {"O2", 31.997999999992317},
      {"OH-", 17.008399999991525},
      {"Na+", 22.989999999990687},
      {"NaCl", 58.4429999999702},
      {"S2-", 64.11999999999534},
      {"(CO3)-2", 60.007999999972526},
      {"CH3COOH", 60.05760000000009},
      {"NiSO4.7H2O", 280.87060000002384},
      {"CuSO4.5H2O", 249.69100000010803},
      {"H0", 0.0},
  };
  for (const auto& c : cases) {
    const TSpeciesRecord record = Parsed(c.text);
    ASSERT_EQ(record.ErrorCode, 0) << c.text;
    EXPECT_EQ(record.MolecularWeight.ToDouble(), c.held) << c.text;
  }
}

TEST(MolecularWeightTest, ElementWeightsBecomeMasses) {
  const TSpeciesRecord record = Parsed("H2O");
  const ElementTable& table = BuildElementTable();
  EXPECT_EQ(record.ElementWeight[0], table.AtomicWeight[1] * TWeight::FromInteger(2));
  EXPECT_EQ(record.ElementWeight[1], table.AtomicWeight[8]);
  ReleaseElementTable(table);
  EXPECT_TRUE(Parsed("H0").ElementWeight[0].IsZero());
}

}  // namespace
}  // namespace molvane
