// molvane-balance past its first contract: --batch, one set per line from a
// file or standard input; texts as people type and paste them (a whole
// equation as one argument or line, typographic forms counted in characters,
// the note on a number-then-sign species); --version.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "checks/run_program.h"

namespace {

using molvane::testing::RunProgram;
using molvane::testing::RunResult;

constexpr int kMaxLineBytes = 4096;
const std::string kNoEquation = "No balanced equation exists for the given set of compounds.\n";
constexpr int kBoxCharacters = 60;
const std::string kSubscriptTwo = "\u2082";
const std::string kFe3Note =
    "note: Fe3+ is read as Fe\u2083 with charge +1; for the ion write Fe+3 or Fe\u00b3\u207a\n";
const std::string kFe2Note =
    "note: Fe2+ is read as Fe\u2082 with charge +1; for the ion write Fe+2 or Fe\u00b2\u207a\n";

// A species of n characters (n even): "H" and a subscript two, n / 2 times.
std::string SubscriptedHydrogen(int characters) {
  std::string text;
  for (int i = 0; i < characters / 2; ++i) text += "H" + kSubscriptTwo;
  return text;
}

struct RunCase {
  std::string name;
  std::vector<std::string> args;
  std::string input;  // standard input
  std::string out;
  std::string err;  // checked exactly unless usage is expected
  int status;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class Runs : public testing::TestWithParam<RunCase> {};

TEST_P(Runs, PrintAndExitAsPromised) {
  const RunCase& c = GetParam();
  molvane::testing::ExpectRun(RunProgram(MOLVANE_BALANCE, c.args, c.input), c.out, c.err, c.status);
}

// A line of exactly the longest length: a balanced set padded with spaces.
std::string LongestLine() {
  std::string line = "H2 O2 H2O";
  line.resize(kMaxLineBytes, ' ');
  return line;
}

INSTANTIATE_TEST_SUITE_P(
    BatchLines, Runs,
    testing::Values(
        RunCase{"worksheet",
                {"--batch", "-"},
                "H2 O2 H2O\nCO CO2\nH2 H2 H2O\n",
                "2 H2 + O2 = 2 H2O\n\n" + kNoEquation + "\n\n",
                "line 3: species 2 (H2): Duplicate species are not allowed.\n",
                2},
        RunCase{"comments, blank lines, tabs, CRLF and no final newline",
                {"--batch"},
                "# a worksheet\n\n   \n\tNa \t Cl2   NaCl\r\n  # indented comment\nH2 O2 H2O",
                "2 Na + Cl2 = 2 NaCl\n\n2 H2 + O2 = 2 H2O\n\n",
                "",
                0},
        RunCase{
            "options per line, and a line's medium over the command line's",
            {"--basic", "--batch"},
            "--acidic MnO4- Fe+2 Mn+2 Fe+3\nMnO4- I- MnO2 I2\n--acidic -- Cr2O7-2 Fe+2 Cr+3 Fe+3\n",
            "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3\n\n"
            "4 H2O + 2 MnO4- + 6 I- = 8 OH- + 2 MnO2 + 3 I2\n\n"
            "14 H+ + Cr2O7-2 + 6 Fe+2 = 7 H2O + 2 Cr+3 + 6 Fe+3\n\n",
            "",
            0},
        RunCase{"analysis for every set",
                {"--analysis", "--batch"},
                "H2O H2O2\n",
                "H2O\t0\t18.0178\tH\t2\tHydrogen\n\t\t\tO\t1\tOxygen\n"
                "H2O2\t0\t34.0167\tH\t2\tHydrogen\n\t\t\tO\t2\tOxygen\n\n" +
                    kNoEquation + "\n",
                "",
                1},
        RunCase{"lines that are not sets go on with the batch",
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
        RunCase{"no set at all", {"--batch"}, "# nothing\n\n", "", "", 0},
        // The limit counts a line without its ending, LF or CRLF alike; a
        // carriage return not before the newline is a byte of the line.
        RunCase{"longest line read, one byte more refused and skipped to its end",
                {"--batch"},
                LongestLine() + "\n" + LongestLine() + "\r\n" + LongestLine() + "H\n" +
                    LongestLine() + "H\r\n" + LongestLine() + "\rH\nNa Cl2 NaCl\n" +
                    std::string(1 << 20, 'H') + "\n",
                "2 H2 + O2 = 2 H2O\n\n2 H2 + O2 = 2 H2O\n\n\n\n\n2 Na + Cl2 = 2 NaCl\n\n\n",
                "line 3: line is longer than 4096 bytes\n"
                "line 4: line is longer than 4096 bytes\n"
                "line 5: line is longer than 4096 bytes\n"
                "line 7: line is longer than 4096 bytes\n",
                2}));

const std::string kPermanganate = "2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2\n";

INSTANTIATE_TEST_SUITE_P(
    TypedForms, Runs,
    testing::Values(
        RunCase{"whole equation as one argument",
                {"KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2"},
                "",
                kPermanganate,
                "",
                0},
        RunCase{"the same species one per argument",
                {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"},
                "",
                kPermanganate,
                "",
                0},
        RunCase{"a whole equation's coefficients and arrow",
                {"--acidic", "--", "MnO4- + 5 Fe+2 -> Mn+2 + Fe+3"},
                "",
                "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3\n",
                "note: your coefficients do not balance O: 1\u00d74 = 4 | 0; Fe: 5\u00d71 = 5 | "
                "1\u00d71 = 1; charge: 1\u00d7(-1) + 5\u00d72 = 9 | 1\u00d72 + 1\u00d73 = 5\n"
                "note: terms without a coefficient count as 1\n",
                0},
        RunCase{"a whole equation beside other species is a species",
                {"H2 + O2 = H2O", "H2"},
                "",
                "",
                "species 1 (H2 + O2 = H2O): Invalid space in species.\n"
                "species 2 (H2): At least 2 species must have a non-zero charge or all changes "
                "must be zero.\n",
                2},
        RunCase{"one argument that is no equation", {"H2O"}, "", "", "", 64},
        RunCase{"typographic forms shown as typed",
                {"CuSO\u2084\u00b75H\u2082O", "CuSO\u2084", "H\u2082O"},
                "",
                "CuSO\u2084\u00b75H\u2082O = CuSO\u2084 + 5 H\u2082O\n",
                "",
                0},
        RunCase{"notes on stderr, stdout and status as without them",
                {"Fe2O3", "Fe3+", "Fe2+", "O2"},
                "",
                "2 Fe2O3 + 4 Fe2+ = 4 Fe3+ + 3 O2\n",
                kFe3Note + kFe2Note,
                0},
        RunCase{"no note on a sign-first charge",
                {"Fe2O3", "Fe+3", "Fe+2", "O2"},
                "",
                "2 Fe2O3 + 8 Fe+3 = 12 Fe+2 + 3 O2\n",
                "",
                0},
        RunCase{"a note on a rejected set too",
                {"Fe3+", "Fe3+"},
                "",
                "",
                kFe3Note + kFe3Note + "species 2 (Fe3+): Duplicate species are not allowed.\n",
                2},
        RunCase{"60 characters of typographic text fit a box",
                {"H2", SubscriptedHydrogen(kBoxCharacters)},
                "",
                "",
                "species 2 (" + SubscriptedHydrogen(kBoxCharacters) +
                    "): More than 10 elements have been defined in this species.  10 is the "
                    "maximum.\n",
                2},
        RunCase{"62 do not", {"H2", SubscriptedHydrogen(kBoxCharacters + 2)}, "", "", "", 64},
        RunCase{"batch: whole equations, notes with their line",
                {"--batch"},
                "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2\n"
                "--acidic MnO4\u207b + Fe\u00b2\u207a \u2192 Mn^2+ + Fe^3+\n"
                "Fe2O3 Fe3+ Fe2+ O2\n"
                "H2 + O2 = H2O + " +
                    SubscriptedHydrogen(kBoxCharacters + 2) + "\n",
                kPermanganate + "\n" +
                    "8 H+ + MnO4\u207b + 5 Fe\u00b2\u207a = 4 H2O + Mn^2+ + 5 Fe^3+\n\n" +
                    "2 Fe2O3 + 4 Fe2+ = 4 Fe3+ + 3 O2\n\n\n",
                "line 3: " + kFe3Note + "line 3: " + kFe2Note +
                    "line 4: species 4 is longer than 60 characters\n",
                2},
        RunCase{"batch: students' equations, their notes, refusals and hints by line",
                {"--batch"},
                "2H2 + O2 = 2H2O\n"
                "H2+O2=H2O\n"
                "-> H3O+ + HSO4-\n"
                "h2o O2 H2O2\n",
                "2 H2 + O2 = 2 H2O\n\n2 H2 + O2 = 2 H2O\n\n\n\n",
                "line 1: note: your coefficients balance\n"
                "line 1: note: terms without a coefficient count as 1\n"
                "line 2: note: H2+O2 is read as H2 + O2\n"
                "line 3: the left side of the equation is empty\n"
                "line 4: species 1 (h2o): No elements are detected in this species.\n"
                "line 4: hint: did you mean H2O?\n",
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
