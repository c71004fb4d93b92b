// molvane-balance --batch: one set per line from a file or standard input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/tests/run_program.h"

namespace {

using molvane::tests::RunProgram;
using molvane::tests::RunResult;

constexpr int kMaxLineBytes = 4096;
const std::string kNoEquation = "No balanced equation exists for the given set of compounds.\n";

struct BatchCase {
  std::string name;
  std::vector<std::string> args;  // before the input, which is standard input
  std::string input;
  std::string out;
  std::string err;
  int status;
};

void PrintTo(const BatchCase& c, std::ostream* os) {
  *os << c.name;
}

class Batch : public testing::TestWithParam<BatchCase> {};

TEST_P(Batch, PrintsEachSetAndExitsWithTheWorstStatus) {
  const BatchCase& c = GetParam();
  const RunResult r = RunProgram(MOLVANE_BALANCE, c.args, c.input);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(r.status, c.status);
}

// A line of exactly the longest length: a balanced set padded with spaces.
std::string LongestLine() {
  std::string line = "H2 O2 H2O";
  line.resize(kMaxLineBytes, ' ');
  return line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Batch,
    testing::Values(
        BatchCase{"worksheet",
                  {"--batch", "-"},
                  "H2 O2 H2O\nCO CO2\nH2 H2 H2O\n",
                  "2 H2 + O2 = 2 H2O\n\n" + kNoEquation + "\n\n",
                  "line 3: species 2 (H2): Duplicate species are not allowed.\n",
                  2},
        BatchCase{"comments, blank lines, tabs, CRLF and no final newline",
                  {"--batch"},
                  "# a worksheet\n\n   \n\tNa \t Cl2   NaCl\r\n  # indented comment\nH2 O2 H2O",
                  "2 Na + Cl2 = 2 NaCl\n\n2 H2 + O2 = 2 H2O\n\n",
                  "",
                  0},
        BatchCase{
            "options per line, and a line's medium over the command line's",
            {"--basic", "--batch"},
            "--acidic MnO4- Fe+2 Mn+2 Fe+3\nMnO4- I- MnO2 I2\n--acidic -- Cr2O7-2 Fe+2 Cr+3 Fe+3\n",
            "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3\n\n"
            "4 H2O + 2 MnO4- + 6 I- = 8 OH- + 2 MnO2 + 3 I2\n\n"
            "14 H+ + Cr2O7-2 + 6 Fe+2 = 7 H2O + 2 Cr+3 + 6 Fe+3\n\n",
            "",
            0},
        BatchCase{"analysis for every set",
                  {"--analysis", "--batch"},
                  "H2O H2O2\n",
                  "H2O\t0\t18.0178\tH\t2\tHydrogen\n\t\t\tO\t1\tOxygen\n"
                  "H2O2\t0\t34.0167\tH\t2\tHydrogen\n\t\t\tO\t2\tOxygen\n\n" +
                      kNoEquation + "\n",
                  "",
                  1},
        BatchCase{"lines that are not sets go on with the batch",
                  {"--batch"},
                  "--frob H2 O2\n--acidic --basic Fe Fe+2\nH2\nA B C D E F G H I J K\nH2 " +
                      std::string(61, 'H') + "\n--acidic\nCO CO2\n",
                  "\n\n\n\n\n\n" + kNoEquation + "\n",
                  "line 1: unknown option --frob\n"
                  "line 2: --acidic and --basic exclude each other\n"
                  "line 3: the set must have 2 to 10 species in all, not 1\n"
                  "line 4: the set must have 2 to 10 species in all, not 11\n"
                  "line 5: species 2 is longer than 60 characters\n"
                  "line 6: no species given\n",
                  2},
        BatchCase{"no set at all", {"--batch"}, "# nothing\n\n", "", "", 0},
        BatchCase{"longest line read, one byte more refused and skipped to its end",
                  {"--batch"},
                  LongestLine() + "\n" + LongestLine() + "H\nNa Cl2 NaCl\n" +
                      std::string(1 << 20, 'H') + "\n",
                  "2 H2 + O2 = 2 H2O\n\n\n2 Na + Cl2 = 2 NaCl\n\n\n",
                  "line 2: line is longer than 4096 bytes\n"
                  "line 4: line is longer than 4096 bytes\n",
                  2}));

TEST(BatchFile, ReadsANamedFileAndRefusesOneThatCannotBeRead) {
  char path[] = "/tmp/molvane-batch-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::ofstream(path) << "H2 O2 H2O\n";
  const RunResult named = RunProgram(MOLVANE_BALANCE, {"--batch", path});
  EXPECT_EQ(named.out, "2 H2 + O2 = 2 H2O\n\n");
  EXPECT_EQ(named.status, 0);
  unlink(path);

  const RunResult missing = RunProgram(MOLVANE_BALANCE, {"--batch", path});
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err,
            "molvane-balance: cannot read " + std::string(path) + ": No such file or directory\n");
  EXPECT_EQ(missing.status, 66);

  const RunResult folder = RunProgram(MOLVANE_BALANCE, {"--batch", "/"});
  EXPECT_EQ(folder.err, "molvane-balance: cannot read /: Is a directory\n");
  EXPECT_EQ(folder.status, 66);
}

TEST(BatchFile, TakesAtMostOneFile) {
  const RunResult r = RunProgram(MOLVANE_BALANCE, {"--batch", "a", "b"});
  EXPECT_EQ(r.status, 64);
  EXPECT_NE(r.err.find("usage: molvane-balance"), std::string::npos) << r.err;
}

TEST(Version, PrintsTheProjectVersion) {
  const RunResult r = RunProgram(MOLVANE_BALANCE, {"--version"});
  EXPECT_EQ(r.out, "molvane-balance " MOLVANE_VERSION "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
