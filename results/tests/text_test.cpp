#include "results/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "species/parser.h"

namespace molvane {
namespace {

TEST(IntegerTextTest, WritesPlainDecimal) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-2, "-2"},
      {17, "17"},
      {32768, "32768"},
      {-99, "-99"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerText(c.value), c.text) << c.value;
}

TWeight MolecularWeightOf(const char* text) {
  TSpeciesRecord record;
  ParseSpecies(text, record);
  EXPECT_EQ(record.ErrorCode, TSpeciesCode::Accepted) << text;
  return record.MolecularWeight;
}

// The molecular weights as the analysis grid shows them: four decimals cut
// from the value as held.
TEST(FormatWeightTest, ShowsMolecularWeightsAsHeld) {
  const struct {
    const char* species;
    const char* shown;
  } cases[] = {
      {"H2O", "18.0178"},         {"O2", "31.9979"},
      {"OH-", "17.0083"},         {"Na+", "22.9899"},
      {"NaCl", "58.4429"},        {"S2-", "64.1199"},
      {"(CO3)-2", "60.0079"},     {"CH3COOH", "60.0576"},
      {"NiSO4.7H2O", "280.8706"}, {"CuSO4.5H2O", "249.6910"},
      {"H0", "0.0000"},           {"H", "1.0094"},
      {"Lr200", "52000.0000"},    {"Lr32767", "8519420.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWeight(MolecularWeightOf(c.species)), c.shown);
}

TEST(FormatWeightTest, EveryStepIsRoundedToFortyBits) {
  const struct {
    TWeight weight;
    const char* shown;
  } cases[] = {
      // Held as 1.083599999999933: an exact cut gives 1.0835, while the
      // rounding of f × 10 to 40 bits lifts the last digit.
      {TWeight::FromDecimal("1.0836"), "1.0836"},
      // Held as 0.9998999999997977, which the same steps cut to 0.9998.
      {TWeight::FromDecimal("0.9999"), "0.9998"},
      {TWeight::FromDecimal("32768.5"), "32768.5000"},
      {TWeight::FromDecimal("260"), "260.0000"},
      {TWeight(), "0.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWeight(c.weight), c.shown) << c.weight.ToDouble();
}

}  // namespace
}  // namespace molvane
