// Each limit of a species and a set at its value and one past it, however
// the text reaches it: atoms by subscript, bracket and attachment multipliers
// and merged totals; charges written, as sign runs and added up; element
// symbols; a box's characters of the plain reading; elements in a set.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks/species_test_util.h"
#include "species/species_codes.h"
#include "species/typed_forms.h"
#include "species/validation.h"

namespace molvane {
namespace {

using enum TSpeciesCode;

using testing::Parsed;
using testing::SlotsText;

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

struct LimitCase {
  std::string text;
  TSpeciesCode code;
  const char* slots;  // after merging; checked for an accepted text
  int charge;
};

// The parse of what is read for the case's text.
void ExpectParse(const LimitCase& c, std::string_view read) {
  const TSpeciesRecord record = Parsed(read);
  EXPECT_EQ(record.ErrorCode, c.code) << c.text;
  if (c.code != TSpeciesCode::Accepted) return;
  EXPECT_EQ(SlotsText(record), c.slots) << c.text;
  EXPECT_EQ(record.Charge, c.charge) << c.text;
}

TEST(SpeciesLimits, EachAtItsValueAndOnePast) {
  const LimitCase cases[] = {
      // Atoms of one element: a bracket multiplier, a product of them, an
      // attachment multiplier, and totals merged from several places.
      {"(H)32767", Accepted, "H 32767", 0},
      {"(H)32768", QuantityTooLarge, nullptr, 0},
      {"(H7)4681", Accepted, "H 32767", 0},
      {"((H2)128)128", QuantityTooLarge, nullptr, 0},
      {"((H7)31)151", Accepted, "H 32767", 0},
      {"O.32767H", Accepted, "O 1, H 32767", 0},
      {"O.32768H", QuantityTooLarge, nullptr, 0},
      {"O.7H4681", Accepted, "O 1, H 32767", 0},
      {"O.2H16384", QuantityTooLarge, nullptr, 0},
      {"H32766H", Accepted, "H 32767", 0},
      {"H16384(H)16383", Accepted, "H 32767", 0},
      {"H16384(H)16384", QuantityTooLarge, nullptr, 0},
      {"H32000.767H", Accepted, "H 32767", 0},
      {"H32000.768H", QuantityTooLarge, nullptr, 0},
      {"H16383OH16384", Accepted, "H 32767, O 1", 0},
      {"H16384OH16384", QuantityTooLarge, nullptr, 0},
      // Charges: written, as a run of signs, and added up from several.
      {"Na-100", ChargeRange, nullptr, 0},
      {"H" + std::string(99, '+'), Accepted, "H 1", 99},
      {"H" + std::string(100, '+'), ChargeRange, nullptr, 0},
      {"H" + std::string(99, '-'), Accepted, "H 1", -99},
      {"H" + std::string(100, '-'), ChargeRange, nullptr, 0},
      {"H+50+49", Accepted, "H 1", 99},
      {"H+50+50", ChargeRange, nullptr, 0},
      {"H-50-49", Accepted, "H 1", -99},
      {"H-50-50", ChargeRange, nullptr, 0},
      {"H+99+", ChargeRange, nullptr, 0},
      {"H-99-", ChargeRange, nullptr, 0},
      // Element symbols written, counted before and after merging.
      {"HLiBeBCNOFNaMg", Accepted, "H 1, Li 1, Be 1, B 1, C 1, N 1, O 1, F 1, Na 1, Mg 1", 0},
      {"HLiBeBCNOFNaMgAl", TooManyElements, nullptr, 0},
      {"H2OH2OH2OH2OH2O", Accepted, "H 10, O 5", 0},
      {"H2OH2OH2OH2OH2OH", TooManyElements, nullptr, 0},
  };
  for (const LimitCase& c : cases) ExpectParse(c, c.text);
}

// Typed forms meet the same limits once read: what the parser gets is the
// plain reading.
TEST(SpeciesLimits, TypedFormsMeetThemThroughThePlainReading) {
  const LimitCase cases[] = {
      {"H₃₂₇₆₇", Accepted, "H 32767", 0},
      {"H₃₂₇₆₈", QuantityTooLarge, nullptr, 0},
      {"H₃₂₇₆₆H", Accepted, "H 32767", 0},
      {"H₃₂₇₆₇H", QuantityTooLarge, nullptr, 0},
      {"O·32767H", Accepted, "O 1, H 32767", 0},
      {"O·32768H", QuantityTooLarge, nullptr, 0},
      {"Na⁹⁹⁺", Accepted, "Na 1", 99},
      {"Na¹⁰⁰⁺", ChargeRange, nullptr, 0},
      {"Na⁻⁹⁹", Accepted, "Na 1", -99},
      {"Na⁻¹⁰⁰", ChargeRange, nullptr, 0},
      {"Na^99-", Accepted, "Na 1", -99},
      {"Na^100-", ChargeRange, nullptr, 0},
      {"Na−99", Accepted, "Na 1", -99},
      {"Na−100", ChargeRange, nullptr, 0},
      {"H" + Repeated("⁺", 99), Accepted, "H 1", 99},
      {"H" + Repeated("⁺", 100), ChargeRange, nullptr, 0},
  };
  for (const LimitCase& c : cases) ExpectParse(c, PlainReading(c.text));
}

TEST(SpeciesLimits, ABoxHoldsSixtyCharactersOfThePlainReading) {
  const struct {
    std::string typed;
    bool fits;
  } cases[] = {
      // Superscript charges and dots are one character each, as is a
      // character beyond the 16-bit range (four bytes, two UTF-16 units).
      {std::string(kMaxBoxLength - 2, 'H') + "³⁺", true},
      {std::string(kMaxBoxLength - 1, 'H') + "³⁺", false},
      {"H" + Repeated("·", kMaxBoxLength - 2) + "O", true},
      {"H" + Repeated("·", kMaxBoxLength - 1) + "O", false},
      {Repeated("\xf0\x9f\x99\x82", kMaxBoxLength), true},
      {Repeated("\xf0\x9f\x99\x82", kMaxBoxLength + 1), false},
      // A caret and a state label together: 65 typed characters, 60 read.
      {std::string(kMaxBoxLength - 2, 'H') + "^2-(aq)", true},
      {std::string(kMaxBoxLength - 1, 'H') + "^2-(aq)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FitsInBox(c.typed), c.fits) << c.typed;
}

TEST(SetLimits, TheValidationReadsTenSpeciesAndNoMore) {
  std::vector<std::string> texts{"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"};
  TSpeciesTable table;
  EXPECT_TRUE(ValidateSpeciesSet(texts, kMaxSpecies, table).Accepted);
  // An eleventh text, which alone would be refused, is not read.
  texts.push_back("Xx");
  const TSetVerdict verdict = ValidateSpeciesSet(texts, kMaxSpecies + 1, table);
  EXPECT_TRUE(verdict.Accepted);
  for (const TSpeciesCode code : verdict.Codes) EXPECT_EQ(code, TSpeciesCode::Accepted);
}

}  // namespace
}  // namespace molvane
