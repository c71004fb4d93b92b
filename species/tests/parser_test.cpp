#include "species/parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/species_test_util.h"
#include "species/element_table.h"

namespace molvane {
namespace {

using enum TSpeciesCode;

using testing::Parsed;
using testing::SlotsText;

struct ParseCase {
  std::string text;
  TSpeciesCode code;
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
      {"H2O", Accepted, "H 2, O 1", 0},
      {"NiSO4.7H2O", Accepted, "Ni 1, S 1, O 11, H 14", 0},
      {"CuCl2_2KCl", Accepted, "Cu 1, Cl 4, K 2", 0},
      {"Al2(SO4)3.6H2O", Accepted, "Al 2, S 3, O 18, H 12", 0},
      {"K4[Fe(CN)6].3H2O", Accepted, "K 4, Fe 1, C 6, N 6, H 6, O 3", 0},
      {"(CO3)-2", Accepted, "C 1, O 3", -2},
      {"CO3-2", Accepted, "C 1, O 3", -2},
      {"(CO3)2-", Accepted, "C 2, O 6", -1},
      {"S2-", Accepted, "S 2", -1},
      {"Na+", Accepted, "Na 1", 1},
      {"Fe+++", Accepted, "Fe 1", 3},
      {"PO4---", Accepted, "P 1, O 4", -3},
      {"NH4+", Accepted, "N 1, H 4", 1},
      {"[Fe(CN)6]-4", Accepted, "Fe 1, C 6, N 6", -4},
      {"[Cu(NH3)4]SO4", Accepted, "Cu 1, N 4, H 12, S 1, O 4", 0},
      {"{[(H)2]3}4", Accepted, "H 24", 0},
      {"(NH4)12Cl", Accepted, "N 12, H 48, Cl 1", 0},
      {"(H12)2", Accepted, "H 24", 0},
      {"C12H22O11", Accepted, "C 12, H 22, O 11", 0},
      {"CH3COOH", Accepted, "C 2, H 4, O 2", 0},
      {"H(2O)", Accepted, "H 2, O 1", 0},
      {"H0", Accepted, "H 0", 0},
      {"H..O", Accepted, "H 1, O 1", 0},
      {"Na+99", Accepted, "Na 1", 99},
      {"Na-99", Accepted, "Na 1", -99},
      {"HHHHHHHHHH", Accepted, "H 10", 0},
  };
  for (const ParseCase& c : cases) ExpectParse(c);
}

TEST(ParserTest, RejectsFaultsWithTheirCodes) {
  const ParseCase cases[] = {
      {"Hee", MisplacedLowercase, nullptr, 0},
      {"Xx", UnknownElement, nullptr, 0},
      {"Uuq", UnknownElement, nullptr, 0},
      {"(H2O]", UnmatchedBrackets, nullptr, 0},
      {"[(H])", UnmatchedBrackets, nullptr, 0},
      {"Fe{", UnmatchedBrackets, nullptr, 0},
      {"Fe}", UnmatchedBrackets, nullptr, 0},
      {"H)", UnmatchedBrackets, nullptr, 0},
      {"", NoElements, nullptr, 0},
      {"h", NoElements, nullptr, 0},
      {"co", NoElements, nullptr, 0},
      {"5", NoElements, nullptr, 0},
      {"-", NoElements, nullptr, 0},
      {"e-", NoElements, nullptr, 0},
      {"CH3CH2CH2CH2CH2CH3", TooManyElements, nullptr, 0},
      {"HHHHHHHHHHH", TooManyElements, nullptr, 0},
      {"Fe+-", ChargeDefinition, nullptr, 0},
      {"Na+100", ChargeRange, nullptr, 0},
      {"H$", InvalidCharacter, nullptr, 0},
      {"H2O.", AttachmentExpected, nullptr, 0},
      {"H2O_+", AttachmentExpected, nullptr, 0},
      {"H2 O", InvalidSpace, nullptr, 0},
      {"H2\tO", InvalidSpace, nullptr, 0},
      // A control character is refused wherever it stands, so no rule after
      // the parser (a leading number, a duplicate) and no writer meets it.
      {"H\x01"
       "2",
       InvalidCharacter, nullptr, 0},
      {"\x01"
       "22O5004",
       InvalidCharacter, nullptr, 0},
      {"H2O\r", InvalidCharacter, nullptr, 0},
      {"H()", EmptyBrackets, nullptr, 0},
      {"2H", BeginsWithNumber, nullptr, 0},
      {"+H", BeginsWithSign, nullptr, 0},
      // The step past the end repeats the start check after "$".
      {"+2H$", BeginsWithSign, nullptr, 0},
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
      {"Na2CO3.10H2O", Accepted, "Na 2, C 1, O 13, H 20", 0},
      {"(H2O)100", Accepted, "H 200, O 100", 0},
      {"(H)2O", Accepted, "H 2, O 1", 0},
      // "." without a digit starts again at 1.
      {"CuSO4.5H2O.KCl", Accepted, "Cu 1, S 1, O 9, H 10, K 1, Cl 1", 0},
      {"NiSO4.7H2O..H2O", Accepted, "Ni 1, S 1, O 12, H 16", 0},
      // A sign with two digits adds its value whatever came before.
      {"Fe+2+12", Accepted, "Fe 1", 14},
      {"Fe-1+12", Accepted, "Fe 1", 11},
      // Nesting past nine levels is read like any other.
      {deep10, Accepted, "H 2", 0},
      {deep11, Accepted, "H 2048", 0},
      // Long runs of signs add up without wrapping.
      {"H" + std::string(59, '+'), Accepted, "H 1", 59},
      {"H" + std::string(59, '-'), Accepted, "H 1", -59},
      {"H+99+99", ChargeRange, nullptr, 0},
      {"H-99-99-99", ChargeRange, nullptr, 0},
      {"H+123", ChargeRange, nullptr, 0},
      // Characters above 126, such as the bytes of a pasted middle dot.
      {"CuSO4\xc2\xb7"
       "5H2O",
       InvalidCharacter, nullptr, 0},
      {"H\x7f", InvalidCharacter, nullptr, 0},
      {"H\xff", InvalidCharacter, nullptr, 0},
      // Atom counts past 32767, however reached.
      {"H32767", Accepted, "H 32767", 0},
      {"H32768", QuantityTooLarge, nullptr, 0},
      {"H" + std::string(59, '9'), QuantityTooLarge, nullptr, 0},
      {"((((H99)99)99)99)", QuantityTooLarge, nullptr, 0},
      {"(H)99999999999999999999", QuantityTooLarge, nullptr, 0},
      {"H.99999999999999999999O", QuantityTooLarge, nullptr, 0},
      {"H32767H", QuantityTooLarge, nullptr, 0},
      {"(H" + std::string(40, '9') + ")0", Accepted, "H 0", 0},
      // The last finding wins: 17 after the other final checks.
      {"HHHHHHHHHHH40000", QuantityTooLarge, nullptr, 0},
      {"(H40000", QuantityTooLarge, nullptr, 0},
      // Code 5 is found however many symbols there are.
      {std::string(60, 'H'), TooManyElements, nullptr, 0},
  };
  for (const ParseCase& c : cases) ExpectParse(c);
}

TEST(ParserTest, MergingLeavesBlankFillerUpToOnePastTheSymbolsWritten) {
  const TSpeciesRecord record = Parsed("CH3COOH");
  ASSERT_EQ(record.ErrorCode, TSpeciesCode::Accepted);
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
  EXPECT_EQ(record.ErrorCode, TSpeciesCode::TooManyElements);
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
    ParseSpecies(text, record);
    EXPECT_NE(record.ErrorCode, TSpeciesCode::Accepted) << text;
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
  ParseSpecies("Na+", record);
  const TSpeciesRecord fresh = Parsed("Na+");
  EXPECT_EQ(record.ElementCount, fresh.ElementCount);
  EXPECT_EQ(record.ElementSymbol, fresh.ElementSymbol);
  EXPECT_EQ(record.ElementName, fresh.ElementName);
  EXPECT_EQ(record.ElementQuantity, fresh.ElementQuantity);
  EXPECT_EQ(record.ElementWeight, fresh.ElementWeight);
  EXPECT_EQ(record.ElementShared, fresh.ElementShared);
  EXPECT_EQ(record.MolecularWeight, fresh.MolecularWeight);
}

TEST(ParserTest, ReadsOnlyTheFirstBytesItHolds) {
  const std::string held(kParsedLength, 'H');
  EXPECT_EQ(Parsed(held + "$").ErrorCode, Parsed(held).ErrorCode);
  EXPECT_EQ(Parsed(held).ErrorCode, TSpeciesCode::TooManyElements);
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
    ASSERT_EQ(record.ErrorCode, TSpeciesCode::Accepted) << c.text;
    EXPECT_EQ(record.MolecularWeight.ToDouble(), c.held) << c.text;
  }
}

TEST(MolecularWeightTest, ElementWeightsBecomeMasses) {
  const TSpeciesRecord record = Parsed("H2O");
  const ElementTable& table = BuildElementTable();
  EXPECT_EQ(record.ElementWeight[0], table.AtomicWeight[1] * TWeight::FromInteger(2));
  EXPECT_EQ(record.ElementWeight[1], table.AtomicWeight[8]);
  EXPECT_TRUE(Parsed("H0").ElementWeight[0].IsZero());
}

}  // namespace
}  // namespace molvane
