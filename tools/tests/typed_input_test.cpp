// molvane-balance on texts as people type and paste them: a whole equation
// as one argument or one batch line, typographic forms counted in characters,
// and the note on a number-then-sign species.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/tests/run_program.h"

namespace {

using molvane::tests::RunProgram;
using molvane::tests::RunResult;

constexpr int kBoxCharacters = 60;
const std::string kSubscriptTwo = "\u2082";
const std::string kFe3Note =
    "note: Fe3+ is read as Fe\u2083 with charge +1; for the ion write Fe+3 or Fe\u00b3\u207a\n";
const std::string kFe2Note =
    "note: Fe2+ is read as Fe\u2082 with charge +1; for the ion write Fe+2 or Fe\u00b2\u207a\n";

// A species of n characters, each "H" and a subscript two after the first.
std::string SubscriptedHydrogen(int characters) {
  std::string text;
  for (int i = 0; i < characters / 2; ++i) text += "H" + kSubscriptTwo;
  return text;
}

struct TypedCase {
  std::string name;
  std::vector<std::string> args;
  std::string input;  // standard input
  std::string out;
  std::string err;  // checked exactly unless usage is expected
  int status;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedInput : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedInput, PrintsAndExitsAsPromised) {
  const TypedCase& c = GetParam();
  const RunResult r = RunProgram(MOLVANE_BALANCE, c.args, c.input);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, c.out);
  if (c.status == 64) {
    EXPECT_NE(r.err.find("usage: molvane-balance"), std::string::npos) << r.err;
  } else {
    EXPECT_EQ(r.err, c.err);
  }
}

const std::string kPermanganate = "2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2\n";

INSTANTIATE_TEST_SUITE_P(
    Forms, TypedInput,
    testing::Values(
        TypedCase{"whole equation as one argument",
                  {"KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2"},
                  "",
                  kPermanganate,
                  "",
                  0},
        TypedCase{"the same species one per argument",
                  {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"},
                  "",
                  kPermanganate,
                  "",
                  0},
        TypedCase{"a whole equation's coefficients and arrow",
                  {"--acidic", "--", "MnO4- + 5 Fe+2 -> Mn+2 + Fe+3"},
                  "",
                  "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3\n",
                  "",
                  0},
        TypedCase{"a whole equation beside other species is a species",
                  {"H2 + O2 = H2O", "H2"},
                  "",
                  "",
                  "species 1 (H2 + O2 = H2O): Invalid space in species.\n"
                  "species 2 (H2): At least 2 species must have a non-zero charge or all changes "
                  "must be zero.\n",
                  2},
        TypedCase{"one argument that is no equation", {"H2O"}, "", "", "", 64},
        TypedCase{"typographic forms shown as typed",
                  {"CuSO\u2084\u00b75H\u2082O", "CuSO\u2084", "H\u2082O"},
                  "",
                  "CuSO\u2084\u00b75H\u2082O = CuSO\u2084 + 5 H\u2082O\n",
                  "",
                  0},
        TypedCase{"notes on stderr, stdout and status as without them",
                  {"Fe2O3", "Fe3+", "Fe2+", "O2"},
                  "",
                  "2 Fe2O3 + 4 Fe2+ = 4 Fe3+ + 3 O2\n",
                  kFe3Note + kFe2Note,
                  0},
        TypedCase{"no note on a sign-first charge",
                  {"Fe2O3", "Fe+3", "Fe+2", "O2"},
                  "",
                  "2 Fe2O3 + 8 Fe+3 = 12 Fe+2 + 3 O2\n",
                  "",
                  0},
        TypedCase{"a note on a rejected set too",
                  {"Fe3+", "Fe3+"},
                  "",
                  "",
                  kFe3Note + kFe3Note + "species 2 (Fe3+): Duplicate species are not allowed.\n",
                  2},
        TypedCase{"60 characters of typographic text fit a box",
                  {"H2", SubscriptedHydrogen(kBoxCharacters)},
                  "",
                  "",
                  "species 2 (" + SubscriptedHydrogen(kBoxCharacters) +
                      "): More than 10 elements have been defined in this species.  10 is the "
                      "maximum.\n",
                  2},
        TypedCase{"62 do not", {"H2", SubscriptedHydrogen(kBoxCharacters + 2)}, "", "", "", 64},
        TypedCase{"batch: whole equations, notes with their line",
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
                  2}));

}  // namespace
