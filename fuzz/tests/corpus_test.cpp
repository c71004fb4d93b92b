// The fuzzers' seed corpus (the test examples, every reaction of the
// reactions table, formulas from general chemistry) through the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/checks.h"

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

// One box text per line, as the set fuzzer reads its input.
std::vector<std::string> Lines(const std::string& seed) {
  std::vector<std::string> lines(1);
  for (const char c : seed) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TEST(CorpusTest, EverySpeciesSeedPassesTheChecks) {
  TRoadChecker checker;
  for (const std::string& seed : Seeds("species")) EXPECT_EQ(checker.CheckSpeciesText(seed), "");
  EXPECT_GT(checker.Counts().AcceptedTexts, 100);
}

TEST(CorpusTest, EverySetSeedPassesTheChecks) {
  TRoadChecker checker;
  for (const std::string& seed : Seeds("set")) {
    const std::vector<std::string> texts = Lines(seed);
    for (const std::string& text : texts) EXPECT_EQ(checker.CheckSpeciesText(text), "");
    EXPECT_EQ(checker.CheckSpeciesSet(texts), "");
  }
  EXPECT_GT(checker.Counts().AcceptedSets, 400);
}

}  // namespace
}  // namespace molvane
