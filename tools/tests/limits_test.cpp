// molvane-balance at every limit of a set and one past it, in each of its
// forms: the set on the command line, the same set as a --batch line, and
// both with --json. The species count with and without a medium, the box
// length in characters of the plain reading, atoms, charges, symbols per
// species and elements per set.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "checks/run_program.h"
#include "species/species_codes.h"

namespace {

using enum molvane::TSpeciesCode;
using molvane::testing::RunProgram;
using molvane::testing::RunResult;
using nlohmann::json;

constexpr int kUsageStatus = 64;
constexpr int kRejectedStatus = 2;
constexpr int kBoxCharacters = 60;

const std::string kSubscriptTwo = "\u2082";
const std::string kMiddleDot = "\u00b7";

// H₂O₂ of n characters of plain reading (n >= 5): middle dots between H₂ and
// O₂, each read as one attachment ".".
std::string DottedPeroxide(int characters) {
  std::string text = "H" + kSubscriptTwo;
  for (int k = 0; k < characters - 4; ++k) text += kMiddleDot;
  return text + "O" + kSubscriptTwo;
}

const std::vector<std::string> kTen{"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"};
const std::string kTenOut =
    "2 H2 + O2 = 2 H2O\nH2 + O2 = H2O2\n3 O2 = 2 O3\nH2 = 2 H\nO2 = 2 O\nH2 + O2 = 2 HO\n"
    "3 H2 + O2 = 2 H3O\n2 H2 + 3 O2 = 2 H2O3\n";

std::vector<std::string> Plus(std::vector<std::string> texts, const std::string& more) {
  texts.push_back(more);
  return texts;
}

struct LimitCase {
  std::string name;
  std::vector<std::string> args;  // the set, a medium option first if any
  std::string out;                // what the one-set form prints
  // Its standard error; for status 64, the problem the usage follows.
  std::string err;
  int status;
  molvane::TSpeciesCode code;  // of the first rejected species, Accepted when none is
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

std::string StatusName(int status) {
  return status == 0 ? "balanced" : status == 1 ? "no-equation" : "rejected";
}

// Every line of text with "line 1: " before it.
std::string OnLineOne(const std::string& text) {
  std::istringstream lines(text);
  std::string prefixed;
  for (std::string line; std::getline(lines, line);) prefixed += "line 1: " + line + "\n";
  return prefixed;
}

std::string BatchLine(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) line += (line.empty() ? "" : " ") + arg;
  return line + "\n";
}

// The one object of a --json run, as the text form would have said it.
void ExpectJson(const RunResult& run, const LimitCase& c, bool refusedLine) {
  json set;
  ASSERT_NO_THROW(set = json::parse(run.out)) << run.out;
  EXPECT_EQ(set["status"], StatusName(refusedLine ? kRejectedStatus : c.status));
  if (refusedLine) {
    EXPECT_EQ(set["error"], c.err);
    return;
  }
  EXPECT_FALSE(set.contains("error"));
  if (c.code == Accepted) {
    EXPECT_TRUE(set["rejected"].empty()) << set;
  } else {
    ASSERT_FALSE(set["rejected"].empty()) << set;
    EXPECT_EQ(set["rejected"][0]["code"], molvane::CodeNumber(c.code));
    EXPECT_NE(c.err.find(set["rejected"][0]["message"].get<std::string>()), std::string::npos);
  }
  const std::size_t lines = static_cast<std::size_t>(std::count(c.out.begin(), c.out.end(), '\n'));
  EXPECT_EQ(set["equations"].size(), c.status == 0 ? lines : 0u);
}

class Limits : public testing::TestWithParam<LimitCase> {};

TEST_P(Limits, HoldInEveryForm) {
  const LimitCase& c = GetParam();
  const bool shapeRefused = c.status == kUsageStatus;

  const RunResult one = RunProgram(MOLVANE_BALANCE, c.args);
  EXPECT_EQ(one.status, c.status);
  EXPECT_EQ(one.out, c.out);
  if (shapeRefused) {
    EXPECT_EQ(one.err.rfind("molvane-balance: " + c.err + "\n\nusage: ", 0), 0u) << one.err;
  } else {
    EXPECT_EQ(one.err, c.err);
  }

  // A refused shape is a refused line in a batch, which goes on.
  const RunResult batch = RunProgram(MOLVANE_BALANCE, {"--batch"}, BatchLine(c.args));
  EXPECT_EQ(batch.status, shapeRefused ? kRejectedStatus : c.status);
  EXPECT_EQ(batch.out, shapeRefused ? "\n" : c.out + "\n");
  EXPECT_EQ(batch.err, OnLineOne(shapeRefused ? c.err + "\n" : c.err));

  std::vector<std::string> asJson = c.args;
  asJson.insert(asJson.begin(), "--json");
  const RunResult oneJson = RunProgram(MOLVANE_BALANCE, asJson);
  EXPECT_EQ(oneJson.status, c.status);
  if (!shapeRefused) ExpectJson(oneJson, c, false);
  const RunResult batchJson = RunProgram(MOLVANE_BALANCE, {"--json", "--batch"}, BatchLine(c.args));
  EXPECT_EQ(batchJson.status, batch.status);
  ExpectJson(batchJson, c, shapeRefused);
}

const std::string kTooLarge = "An atom count in this species is too large.  32767 is the maximum.";
const std::string kCharge = "Charge must be between +99 and -99.";
const std::string kSymbols =
    "More than 10 elements have been defined in this species.  10 is the maximum.";

INSTANTIATE_TEST_SUITE_P(
    SpeciesCount, Limits,
    testing::Values(
        LimitCase{"ten species", kTen, kTenOut, "", 0, Accepted},
        LimitCase{"eleven species", Plus(kTen, "H3"), "",
                  "the set must have 2 to 10 species in all, not 11", kUsageStatus, Accepted},
        LimitCase{"two species", {"O2", "O3"}, "3 O2 = 2 O3\n", "", 0, Accepted},
        LimitCase{"one species",
                  {"O2"},
                  "",
                  "the set must have 2 to 10 species in all, not 1",
                  kUsageStatus,
                  Accepted},
        LimitCase{"ten species with the acidic medium's two",
                  {"--acidic", "MnO4-", "Fe+2", "Mn+2", "Fe+3", "O2", "H2", "H2O2", "O3"},
                  "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3\n"
                  "12 H+ + 4 MnO4- = 6 H2O + 4 Mn+2 + 5 O2\n"
                  "8 H2O + 2 Mn+2 = 6 H+ + 2 MnO4- + 5 H2\n"
                  "6 H+ + 2 H2O + 2 MnO4- = 2 Mn+2 + 5 H2O2\n"
                  "18 H+ + 6 MnO4- = 9 H2O + 6 Mn+2 + 5 O3\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"eleven with the acidic medium's two",
                  {"--acidic", "MnO4-", "Fe+2", "Mn+2", "Fe+3", "O2", "H2", "H2O2", "O3", "H"},
                  "",
                  "the set must have 3 to 10 species in all, not 11",
                  kUsageStatus,
                  Accepted},
        LimitCase{"eleven with the basic medium's two",
                  {"--basic", "MnO4-", "I-", "MnO2", "I2", "O2", "H2", "H2O2", "O3", "H"},
                  "",
                  "the set must have 3 to 10 species in all, not 11",
                  kUsageStatus,
                  Accepted},
        LimitCase{"three with the acidic medium's two",
                  {"--acidic", "OH-"},
                  "H2O = H+ + OH-\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"the acidic medium's two alone",
                  {"--acidic"},
                  "",
                  "no species given",
                  kUsageStatus,
                  Accepted},
        LimitCase{"a whole equation of ten species",
                  {"H2 + O2 + H2O + H2O2 + O3 = H + O + HO + H3O + H2O3"},
                  kTenOut,
                  "note: more than one balanced equation keeps the sides as typed: their ratio "
                  "is not fixed (it depends on the conditions), so none of the equations is the "
                  "answer on its own\n",
                  0,
                  Accepted},
        LimitCase{"a whole equation of eleven species",
                  {"H2 + O2 + H2O + H2O2 + O3 = H + O + HO + H3O + H2O3 + H3"},
                  "",
                  "the set must have 2 to 10 species in all, not 11",
                  kUsageStatus,
                  Accepted}));

INSTANTIATE_TEST_SUITE_P(
    BoxLength, Limits,
    testing::Values(LimitCase{"60 plain characters",
                              {"H2", "O2", "H2" + std::string(kBoxCharacters - 4, '.') + "O2"},
                              "H2 + O2 = H2" + std::string(kBoxCharacters - 4, '.') + "O2\n",
                              "",
                              0,
                              Accepted},
                    LimitCase{"60 typographic characters",
                              {"H2", "O2", DottedPeroxide(kBoxCharacters)},
                              "H2 + O2 = " + DottedPeroxide(kBoxCharacters) + "\n",
                              "",
                              0,
                              Accepted},
                    LimitCase{"61 typographic characters",
                              {"H2", "O2", DottedPeroxide(kBoxCharacters + 1)},
                              "",
                              "species 3 is longer than 60 characters",
                              kUsageStatus,
                              Accepted},
                    LimitCase{"64 typed, 60 read past a state label",
                              {"H2", "O2", DottedPeroxide(kBoxCharacters) + "(aq)"},
                              "H2 + O2 = " + DottedPeroxide(kBoxCharacters) + "(aq)\n",
                              "",
                              0,
                              Accepted},
                    LimitCase{"65 typed, 61 read",
                              {"H2", "O2", DottedPeroxide(kBoxCharacters + 1) + "(aq)"},
                              "",
                              "species 3 is longer than 60 characters",
                              kUsageStatus,
                              Accepted},
                    LimitCase{"counted after the medium's species",
                              {"--acidic", "OH-", DottedPeroxide(kBoxCharacters + 1)},
                              "",
                              "species 4 is longer than 60 characters",
                              kUsageStatus,
                              Accepted},
                    LimitCase{"in a whole equation",
                              {"H2 + O2 = " + DottedPeroxide(kBoxCharacters)},
                              "H2 + O2 = " + DottedPeroxide(kBoxCharacters) + "\n",
                              "",
                              0,
                              Accepted},
                    LimitCase{"one past in a whole equation",
                              {"H2 + O2 = " + DottedPeroxide(kBoxCharacters + 1)},
                              "",
                              "species 3 is longer than 60 characters",
                              kUsageStatus,
                              Accepted}));

INSTANTIATE_TEST_SUITE_P(
    SpeciesAndSet, Limits,
    testing::Values(
        LimitCase{"32767 atoms", {"H32767", "H2"}, "2 H32767 = 32767 H2\n", "", 0, Accepted},
        LimitCase{"32768 atoms",
                  {"H32768", "H2"},
                  "",
                  "species 1 (H32768): " + kTooLarge + "\n",
                  kRejectedStatus,
                  QuantityTooLarge},
        LimitCase{"32767 atoms by multipliers",
                  {"(H7)4681", "H2"},
                  "2 (H7)4681 = 32767 H2\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"32768 atoms by multipliers",
                  {"((H2)128)128", "H2"},
                  "",
                  "species 1 (((H2)128)128): " + kTooLarge + "\n",
                  kRejectedStatus,
                  QuantityTooLarge},
        LimitCase{
            "32767 atoms merged", {"H32766H", "H2"}, "2 H32766H = 32767 H2\n", "", 0, Accepted},
        LimitCase{"32768 atoms merged",
                  {"H32767H", "H2"},
                  "",
                  "species 1 (H32767H): " + kTooLarge + "\n",
                  kRejectedStatus,
                  QuantityTooLarge},
        LimitCase{"32767 atoms typed",
                  {"H\u2083\u2082\u2087\u2086\u2087", "H2"},
                  "2 H\u2083\u2082\u2087\u2086\u2087 = 32767 H2\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"32768 atoms typed",
                  {"H\u2083\u2082\u2087\u2086\u2088", "H2"},
                  "",
                  "species 1 (H\u2083\u2082\u2087\u2086\u2088): " + kTooLarge + "\n",
                  kRejectedStatus,
                  QuantityTooLarge},
        LimitCase{"charge +99", {"H+99", "H-", "H"}, "H+99 + 99 H- = 100 H\n", "", 0, Accepted},
        LimitCase{"charge +100",
                  {"H+100", "H-", "H"},
                  "",
                  "species 1 (H+100): " + kCharge + "\n",
                  kRejectedStatus,
                  ChargeRange},
        LimitCase{"charge -99", {"H-99", "H+", "H"}, "H-99 + 99 H+ = 100 H\n", "", 0, Accepted},
        LimitCase{"charge -100",
                  {"H-100", "H+", "H"},
                  "",
                  "species 1 (H-100): " + kCharge + "\n",
                  kRejectedStatus,
                  ChargeRange},
        LimitCase{"charges added to 99",
                  {"H+50+49", "H-", "H"},
                  "H+50+49 + 99 H- = 100 H\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"charges added to 100",
                  {"H+50+50", "H-", "H"},
                  "",
                  "species 1 (H+50+50): " + kCharge + "\n",
                  kRejectedStatus,
                  ChargeRange},
        LimitCase{"charge +99 typed",
                  {"H\u2079\u2079\u207a", "H-", "H"},
                  "H\u2079\u2079\u207a + 99 H- = 100 H\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"charge +100 typed",
                  {"H\u00b9\u2070\u2070\u207a", "H-", "H"},
                  "",
                  "species 1 (H\u00b9\u2070\u2070\u207a): " + kCharge + "\n",
                  kRejectedStatus,
                  ChargeRange},
        // The longest run of signs a box holds.
        LimitCase{"a run of 59 signs",
                  {"H" + std::string(kBoxCharacters - 1, '+'), "H-", "H"},
                  "H" + std::string(kBoxCharacters - 1, '+') + " + 59 H- = 60 H\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"ten symbols", {"HHHHHHHHHH", "H2"}, "HHHHHHHHHH = 5 H2\n", "", 0, Accepted},
        LimitCase{"eleven symbols",
                  {"HHHHHHHHHHH", "H2"},
                  "",
                  "species 1 (HHHHHHHHHHH): " + kSymbols + "\n",
                  kRejectedStatus,
                  TooManyElements},
        LimitCase{"ten elements in a species",
                  {"HLiBeBCNOFNaMg", "H2Li2Be2B2C2N2O2F2Na2Mg2"},
                  "2 HLiBeBCNOFNaMg = H2Li2Be2B2C2N2O2F2Na2Mg2\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"eleven elements in a species",
                  {"HLiBeBCNOFNaMgAl", "H2Li2Be2B2C2N2O2F2Na2Mg2Al2"},
                  "",
                  "species 1 (HLiBeBCNOFNaMgAl): " + kSymbols +
                      "\nspecies 2 (H2Li2Be2B2C2N2O2F2Na2Mg2Al2): " + kSymbols + "\n",
                  kRejectedStatus,
                  TooManyElements},
        LimitCase{"eleven elements in a set",
                  {"HLiBeBCN", "OFNaMgAl", "HLiBeOFNa", "BCNMgAl"},
                  "HLiBeBCN + OFNaMgAl = HLiBeOFNa + BCNMgAl\n",
                  "",
                  0,
                  Accepted},
        LimitCase{"twelve elements in a set",
                  {"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi"},
                  "",
                  "species 2 (OFNaMgAlSi): More than 11 different elements are in this set of "
                  "species.  11 is the maximum.\n",
                  kRejectedStatus,
                  TooManySetElements}));

}  // namespace
