// Runs the real molvane-balance binary and checks its whole contract:
// standard output, standard error and exit status.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "checks/run_program.h"

namespace {

using molvane::testing::RunResult;

RunResult RunTool(const std::vector<std::string>& args) {
  return molvane::testing::RunProgram(MOLVANE_BALANCE, args);
}

struct Case {
  std::vector<std::string> args;
  std::string out;
  std::string err;  // checked exactly unless usage is expected
  int status;
};

// Failures name the arguments rather than dumping the bytes of the case.
void PrintTo(const Case& c, std::ostream* os) {
  *os << "molvane-balance";
  for (const std::string& a : c.args) *os << " '" << a << "'";
}

class MolvaneBalance : public testing::TestWithParam<Case> {};

TEST_P(MolvaneBalance, PrintsAndExitsAsPromised) {
  const Case& c = GetParam();
  molvane::testing::ExpectRun(RunTool(c.args), c.out, c.err, c.status);
}

const std::string kNoEquation = "No balanced equation exists for the given set of compounds.\n";

INSTANTIATE_TEST_SUITE_P(
    Contract, MolvaneBalance,
    testing::Values(
        Case{{"H2", "O2", "H2O"}, "2 H2 + O2 = 2 H2O\n", "", 0},
        Case{{"--acidic", "MnO4-", "Fe+2", "Mn+2", "Fe+3"},
             "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3\n",
             "",
             0},
        Case{{"--basic", "MnO4-", "I-", "MnO2", "I2"},
             "4 H2O + 2 MnO4- + 6 I- = 8 OH- + 2 MnO2 + 3 I2\n",
             "",
             0},
        Case{{"H2", "O2", "H2O", "H2O2"}, "2 H2 + O2 = 2 H2O\nH2 + O2 = H2O2\n", "", 0},
        Case{{"H2O", "H2O2"}, kNoEquation, "", 1},
        Case{{"--analysis", "Na", "Cl2", "NaCl"},
             "Na\t0\t22.9899\tNa\t1\tSodium\n"
             "Cl2\t0\t70.9059\tCl\t2\tChlorine\n"
             "NaCl\t0\t58.4429\tNa\t1\tSodium\n"
             "\t\t\tCl\t1\tChlorine\n"
             "\n"
             "2 Na + Cl2 = 2 NaCl\n",
             "",
             0},
        Case{{"--analysis", "H2O", "H2O2"},
             "H2O\t0\t18.0178\tH\t2\tHydrogen\n"
             "\t\t\tO\t1\tOxygen\n"
             "H2O2\t0\t34.0167\tH\t2\tHydrogen\n"
             "\t\t\tO\t2\tOxygen\n"
             "\n" +
                 kNoEquation,
             "",
             1},
        Case{{"H2", "H2", "H2O"}, "", "species 2 (H2): Duplicate species are not allowed.\n", 2},
        Case{{"--analysis", "Na", "Cl2", "KCl"},
             "",
             "species 1 (Na): Each element must appear in at least two species.\n"
             "species 3 (KCl): Each element must appear in at least two species.\n",
             2},
        // A set that fails to parse is not checked for unshared elements, but a
        // lone charge (the bare "-") still marks the last species.
        Case{{"--", "-", "H"},
             "",
             "species 1 (-): No elements are detected in this species.\n"
             "species 2 (H): At least 2 species must have a non-zero charge or all changes must be "
             "zero.\n",
             2},
        // A species with no atoms would make an equation with an empty side.
        Case{{"H0", "H2"}, "", "species 1 (H0): No elements are detected in this species.\n", 2},
        Case{{"--format", "latex", "H2", "O2", "H2O", "H0"},
             "",
             "species 4 (H0): No elements are detected in this species.\n",
             2},
        // The equation lines in the writers' forms; the messages stay text.
        Case{{"--format", "latex", "KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"},
             "\\ce{2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2}\n",
             "",
             0},
        Case{{"--format", "unicode", "CuSO4.5H2O", "CuSO4", "H2O"},
             "CuSO₄·5H₂O → CuSO₄ + 5 H₂O\n",
             "",
             0},
        Case{{"--format=html", "--acidic", "MnO4-", "Fe+2", "Mn+2", "Fe+3"},
             "8 H<sup>+</sup> + MnO<sub>4</sub><sup>&minus;</sup> + 5 Fe<sup>2+</sup> &rarr; "
             "4 H<sub>2</sub>O + Mn<sup>2+</sup> + 5 Fe<sup>3+</sup>\n",
             "",
             0},
        Case{{"--format", "text", "H2", "O2", "H2O"}, "2 H2 + O2 = 2 H2O\n", "", 0},
        Case{{"--format", "unicode", "H2O", "H2O2"}, kNoEquation, "", 1},
        Case{{"--format", "latex", "H2", "H2", "H2O"},
             "",
             "species 2 (H2): Duplicate species are not allowed.\n",
             2},
        Case{{"--format", "rtf", "H2", "O2", "H2O"}, "", "", 64},
        Case{{"H2", "O2", "H2O", "--format"}, "", "", 64},
        Case{{"--steps=yes", "H2", "O2", "H2O"}, "", "", 64},
        Case{{"--format=", "H2", "O2", "H2O"}, "", "", 64},
        Case{{"--=x", "H2", "O2", "H2O"}, "", "", 64},
        Case{{"H2", "O2", "--format=unicode", "H2O"}, "2 H₂ + O₂ → 2 H₂O\n", "", 0},
        Case{{"--format", "--", "H2", "O2", "H2O"}, "", "", 64},
        Case{{"--", "H2", "O2", "H2O", "--json"},
             "",
             "species 4 (--json): At least 2 species must have a non-zero charge or all changes "
             "must be zero.\n",
             2},
        Case{{"--title", "Quiz", "H2", "O2", "H2O"}, "", "", 64},
        Case{{"--worksheet", "-", "--json"}, "", "", 64},
        Case{{"--worksheet", "-", "H2", "O2"}, "", "", 64},
        Case{{"--worksheet", "-", "--shuffle", "-3"}, "", "", 64},
        Case{{"--worksheet", "-", "--worksheet-format", "odt"}, "", "", 64}, Case{{}, "", "", 64},
        Case{{"H2"}, "", "", 64}, Case{{"--acidic"}, "", "", 64},
        Case{{"--acidic", "--basic", "Fe", "Fe+2"}, "", "", 64},
        Case{{"--frobnicate", "H2", "O2", "H2O"}, "", "", 64},
        Case{{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}, "", "", 64},
        Case{{"H2", std::string(61, 'H')}, "", "", 64}));

// Whole equations as students and mechanism files write them, and the hints
// for near misses. A usage error's message is its first line, before the
// usage.
TEST(MolvaneBalanceEquations, ReadsWholeEquationsAsTheyAreWritten) {
  const std::string spacedNote = "note: H2+O2 is read as H2 + O2\n";
  const std::string checked =
      "note: your coefficients balance\nnote: terms without a coefficient count as 1\n";
  const std::string notFixed =
      "note: more than one balanced equation keeps the sides as typed: their ratio is not fixed "
      "(it depends on the conditions), so none of the equations is the answer on its own\n";
  const Case cases[] = {
      {{"C7H16 + 11O2 => 7CO2 + 8H2O"}, "C7H16 + 11 O2 = 7 CO2 + 8 H2O\n", checked, 0},
      {{"2H2 + O2 = 2H2O"}, "2 H2 + O2 = 2 H2O\n", checked, 0},
      {{"H2+O2=H2O"}, "2 H2 + O2 = 2 H2O\n", spacedNote, 0},
      {{"OH+H2=H+H2O"},
       "H2 = 2 H\n2 OH + H2 = 2 H2O\n",
       "note: OH+H2 is read as OH + H2\nnote: H+H2O is read as H + H2O\n" + notFixed,
       0},
      {{"2Na+Cl2=2NaCl"},
       "2 Na + Cl2 = 2 NaCl\n",
       "note: 2Na+Cl2 is read as 2Na + Cl2\n" + checked,
       0},
      // The coefficients typed are checked on standard error; the answer
      // is the same as without them.
      {{"2 H2 + O2 = H2O"},
       "2 H2 + O2 = 2 H2O\n",
       "note: your coefficients do not balance H: 2\u00d72 = 4 | 1\u00d72 = 2; O: 1\u00d72 = 2 | "
       "1\u00d71 = 1\nnote: terms without a coefficient count as 1\n",
       0},
      {{"4 H2 + 2 O2 = 4 H2O"},
       "2 H2 + O2 = 2 H2O\n",
       "note: your coefficients balance; divide them by 2\n",
       0},
      {{"Na+ + Cl- = NaCl"}, "Na+ + Cl- = NaCl\n", "", 0},
      {{"NH4+ + OH- = NH3 + H2O"}, "NH4+ + OH- = NH3 + H2O\n", "", 0},
      {{"Fe+3 + Cu <-> Fe+2 + Cu+2"}, "2 Fe+3 + Cu = 2 Fe+2 + Cu+2\n", "", 0},
      {{"H2 + O2 \u27f6 H2O"}, "2 H2 + O2 = 2 H2O\n", "", 0},
      {{"--json", "H2+O2=H2O"},
       "{\"medium\":\"neutral\",\"texts\":[\"H2\",\"O2\",\"H2O\"],\"status\":\"balanced\","
       "\"equations\":[{\"left\":[[2,\"H2\"],[1,\"O2\"]],\"right\":[[2,\"H2O\"]]}],"
       "\"rejected\":[],\"notes\":[\"H2+O2 is read as H2 + O2\"]}\n",
       spacedNote,
       0},
      {{"-> H3O+ + HSO4-"}, "", "molvane-balance: the left side of the equation is empty\n", 64},
      {{"H2 + O2 ->"}, "", "molvane-balance: the right side of the equation is empty\n", 64},
      {{"H2 + + O2 -> H2O"}, "", "molvane-balance: term 2 of the left side is empty\n", 64},
      {{"H2 = H2O = O2"}, "", "molvane-balance: the equation has more than one arrow\n", 64},
      {{"H2 + 1/2O2 = H2O"},
       "",
       "molvane-balance: term 2 of the left side has the coefficient 1/2; coefficients must be "
       "whole numbers\n",
       64},
      {{"h2o", "O2", "H2O2"},
       "",
       "species 1 (h2o): No elements are detected in this species.\nhint: did you mean H2O?\n",
       2},
      {{"2H2O", "H2", "O2"},
       "",
       "species 1 (2H2O): Species cannot begin with a number.\n"
       "hint: Type the formula without its coefficient: H2O\n",
       2},
      {{"NACL", "Na", "Cl2"},
       "",
       "species 1 (NACL): A given element in this species does not exist.\n"
       "hint: did you mean NaCl?\n",
       2},
      {{"co", "O2", "CO2"}, "", "species 1 (co): No elements are detected in this species.\n", 2},
      {{"--json", "h2o", "O2", "H2O2"},
       "{\"medium\":\"neutral\",\"texts\":[\"h2o\",\"O2\",\"H2O2\"],\"status\":\"rejected\","
       "\"equations\":[],\"rejected\":[{\"species\":1,\"text\":\"h2o\",\"code\":4,"
       "\"message\":\"No elements are detected in this species.\",\"hint\":\"did you mean "
       "H2O?\"}],\"notes\":[]}\n",
       "species 1 (h2o): No elements are detected in this species.\nhint: did you mean H2O?\n",
       2},
      {{"H2+", "H2"},
       "",
       "note: H2+ is read as H\u2082 with charge +1\n"
       "species 2 (H2): At least 2 species must have a non-zero charge or all changes must be "
       "zero.\n",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    const RunResult r = RunTool(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(c.status == 64 ? r.err.substr(0, r.err.find('\n') + 1) : r.err, c.err);
  }
}

TEST(MolvaneBalanceHelp, PrintsUsageOnStandardOutput) {
  const RunResult r = RunTool({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      r.out.rfind("usage: molvane-balance [--acidic | --basic] [--analysis] [--json] SPECIES...\n"
                  "       molvane-balance [--acidic | --basic] [--analysis] [--json] EQUATION\n",
                  0),
      0u);
  EXPECT_EQ(r.err, "");
}

}  // namespace

namespace {

// A whole equation keeps its typed sides: the one equation that keeps them,
// a note when their ratio is not fixed or a species changed sides, and
// --every for every independent equation; the same on a batch line.
TEST(MolvaneBalanceEquations, KeepTheirTypedSides) {
  const std::string peroxide = "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O";
  const std::string peroxideKept = "2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O\n";
  const std::string peroxideEvery =
      "2 KMnO4 + 3 H2SO4 = 3 H2O2 + K2SO4 + 2 MnSO4 + O2\n"
      "5 H2O2 + K2SO4 + 2 MnSO4 = 2 KMnO4 + 3 H2SO4 + 2 H2O\n";
  const std::string copper = "Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O";
  const std::string copperEvery =
      "Cu(NO3)2 + 2 NO = Cu + 4 NO2\n3 Cu + 8 HNO3 = 3 Cu(NO3)2 + 2 NO + 4 H2O\n";
  const std::string notFixed =
      "note: more than one balanced equation keeps the sides as typed: their ratio is not fixed "
      "(it depends on the conditions), so none of the equations is the answer on its own\n";
  const std::string changed =
      "note: no balanced equation keeps every species on the side it is typed on\n"
      "note: H2 is formed, not used up\n";
  const Case cases[] = {
      {{peroxide}, peroxideKept, "", 0},
      {{"--every", peroxide}, peroxideEvery, "", 0},
      {{"KMnO4", "H2O2", "H2SO4", "K2SO4", "MnSO4", "O2", "H2O"}, peroxideEvery, "", 0},
      {{"--acidic", "MnO4- + H2O2 = Mn+2 + O2"},
       "6 H+ + 2 MnO4- + 5 H2O2 = 8 H2O + 2 Mn+2 + 5 O2\n",
       "",
       0},
      {{copper}, copperEvery, notFixed, 0},
      {{"--every", copper}, copperEvery, "", 0},
      {{"H2 + H2O = O2"}, "2 H2O = 2 H2 + O2\n", changed, 0},
      {{"H2 + H2O = O2", "--every"}, "2 H2O = 2 H2 + O2\n", "", 0},
      {{"--every=yes", peroxide}, "", "", 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    const RunResult r = RunTool(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    if (c.status != 64) {
      EXPECT_EQ(r.err, c.err);
    }
  }

  // A batch line reads --every as its own option, after its medium.
  const RunResult batch =
      molvane::testing::RunProgram(MOLVANE_BALANCE, {"--batch"},
                                   peroxide + "\n--every " + peroxide + "\n" + copper +
                                       "\n--basic --every MnO4- + H2O2 = MnO2 + O2\n");
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.out, peroxideKept + "\n" + peroxideEvery + "\n" + copperEvery + "\n" +
                           "4 H2O + 2 MnO4- = 2 OH- + 3 H2O2 + 2 MnO2\n2 H2O2 = 2 H2O + O2\n\n");
  EXPECT_EQ(batch.err, "line 3: " + notFixed);
}

}  // namespace
