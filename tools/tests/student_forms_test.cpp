// Every equation of the students' table read alike as the command line's
// one argument and as a batch line, and the control characters that no
// rule may read past.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/run_program.h"
#include "checks/student_equations.h"

namespace {

using molvane::testing::RunProgram;
using molvane::testing::RunResult;

std::string Lines(const std::vector<std::string>& lines, const std::string& prefix) {
  std::string text;
  for (const std::string& line : lines) text += prefix + line + "\n";
  return text;
}

TEST(StudentForms, AnArgumentAndABatchLineReadAlike) {
  for (const molvane::testdata::StudentEquation& c : molvane::testdata::StudentEquations()) {
    SCOPED_TRACE(c.text);
    const RunResult argument = RunProgram(MOLVANE_BALANCE, {c.text});
    const RunResult batch = RunProgram(MOLVANE_BALANCE, {"--batch", "-"}, c.text + "\n");
    if (!c.refusal.empty()) {
      EXPECT_EQ(argument.status, 64);
      EXPECT_EQ(argument.err.substr(0, argument.err.find('\n')), "molvane-balance: " + c.refusal);
      EXPECT_EQ(batch.out, "\n");
      EXPECT_EQ(batch.err, "line 1: " + c.refusal + "\n");
      EXPECT_EQ(batch.status, 2);
      continue;
    }
    const std::string err = Lines(c.err, "") + Lines(c.check, "");
    molvane::testing::ExpectRun(argument, c.out, err, c.status);
    molvane::testing::ExpectRun(batch, c.out + "\n",
                                Lines(c.err, "line 1: ") + Lines(c.check, "line 1: "), c.status);
  }
}

// The unspaced "+" inside a piece of a side is read as a separator in a
// medium too, so the water the medium brings is found a duplicate rather
// than hidden in a species "O2+H2O".
TEST(StudentForms, AMixedSideInAMediumKeepsItsTerms) {
  molvane::testing::ExpectRun(
      RunProgram(MOLVANE_BALANCE, {"--acidic", "MnO4- + H2O2 = Mn+2 + O2+H2O"}), "",
      "note: Mn+2 + O2+H2O is read as Mn+2 + O2 + H2O\n"
      "species 7 (H2O): Duplicate species are not allowed.\n",
      2);
}

// A control character is an invalid character wherever it stands: at the
// start, where the number rule would not see it, and inside a duplicate.
TEST(StudentForms, AControlCharacterIsRefusedInEveryForm) {
  const std::string leading =
      "\x01"
      "22O5004";
  const std::string inside = "H2\x01O";
  const std::string invalid = "Invalid character in species.\n";
  molvane::testing::ExpectRun(RunProgram(MOLVANE_BALANCE, {leading, "O2"}), "",
                              "species 1 (" + leading + "): " + invalid, 2);
  molvane::testing::ExpectRun(RunProgram(MOLVANE_BALANCE, {"H2O", inside}), "",
                              "species 2 (" + inside + "): " + invalid, 2);
  molvane::testing::ExpectRun(
      RunProgram(MOLVANE_BALANCE, {"--batch", "-"}, leading + " O2\nH2O " + inside + "\n"), "\n\n",
      "line 1: species 1 (" + leading + "): " + invalid + "line 2: species 2 (" + inside +
          "): " + invalid,
      2);
}

// One species spelt two ways balances as it did, with a note saying so.
TEST(StudentForms, TwoSpellingsOfOneSpeciesAreNoted) {
  molvane::testing::ExpectRun(RunProgram(MOLVANE_BALANCE, {"Fe+++", "Fe+3"}), "Fe+++ = Fe+3\n",
                              "note: Fe+++ and Fe+3 are the same species written two ways\n", 0);
  molvane::testing::ExpectRun(
      RunProgram(MOLVANE_BALANCE, {"CuSO4.5H2O", "CuSO4(H2O)5", "H2O"}),
      "CuSO4.5H2O = CuSO4(H2O)5\n",
      "note: CuSO4.5H2O and CuSO4(H2O)5 are the same species written two ways\n", 0);
}

}  // namespace
