// The batch fuzz target's seed corpus through the same checks as the target.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/batch_check.h"

namespace {

TEST(BatchCorpus, EverySeedPassesTheBatchChecks) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MOLVANE_BATCH_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(molvane::CheckBatchRun(input), "") << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << MOLVANE_BATCH_CORPUS;
}

// Inputs no seed needs to hold: nothing at all, a lone newline, no newline.
TEST(BatchCorpus, EdgeInputsPassTheBatchChecks) {
  for (const std::string& input :
       std::vector<std::string>{"", "\n", "H2 O2 H2O", std::string(1, '\0'), "#\n\n#"}) {
    EXPECT_EQ(molvane::CheckBatchRun(input), "") << input;
  }
}

}  // namespace
