// The fuzzers' seed corpus (the test examples, every reaction of the
// reactions table, formulas from general chemistry) through the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "checks/entry_check.h"
#include "checks/fuzz_input.h"

namespace molvane {
namespace {

std::vector<std::string> Seeds(const char* target) {
  std::vector<std::string> seeds;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MOLVANE_CORPUS_DIR) / target)) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

TEST(CorpusTest, EverySpeciesSeedPassesTheChecks) {
  TInputChecker checker;
  for (const std::string& seed : Seeds("species")) EXPECT_EQ(checker.CheckSpeciesText(seed), "");
  EXPECT_GT(checker.Counts().AcceptedTexts, 100);
}

TEST(CorpusTest, EverySetSeedPassesTheChecks) {
  TInputChecker checker;
  for (const std::string& seed : Seeds("set")) {
    const auto texts = SetTextsFromInput(seed);
    if (!texts) continue;  // the fuzz target skips it too
    for (const std::string& text : *texts) EXPECT_EQ(checker.CheckSpeciesText(text), "");
    EXPECT_EQ(checker.CheckSpeciesSet(*texts), "");
  }
  EXPECT_GT(checker.Counts().AcceptedSets, 400);
}

// The same sets through the core's entry, in each medium: its JSON, working
// and analysis included, against its result.
TEST(CorpusTest, EverySetSeedsJsonAgreesWithItsResult) {
  int sets = 0;
  for (const std::string& seed : Seeds("set")) {
    const auto texts = SetTextsFromInput(seed);
    if (!texts) continue;
    ++sets;
    for (const TMedium medium : {TMedium::Neutral, TMedium::Acidic, TMedium::Basic}) {
      EXPECT_EQ(CheckEntryJson(*texts, medium), "") << seed;
    }
  }
  EXPECT_GT(sets, 400);
}

}  // namespace
}  // namespace molvane
