// molvane-balance --json: every object parsed back and turned into the text
// form's output, which must be what the text form prints; invalid UTF-8 in.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "checks/hard_set.h"
#include "checks/run_program.h"

namespace {

using molvane::testing::RunProgram;
using molvane::testing::RunResult;
using nlohmann::json;

constexpr int kAnalysisColumns = 6;
const std::string kNoEquation = "No balanced equation exists for the given set of compounds.";
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::vector<json> ParseLines(const std::string& out) {
  std::vector<json> objects;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    try {
      objects.push_back(json::parse(line));
    } catch (const json::exception& e) {
      ADD_FAILURE() << "not JSON: " << line << " (" << e.what() << ")";
    }
  }
  return objects;
}

std::string Side(const json& terms) {
  std::string side;
  for (const json& term : terms) {
    if (!side.empty()) side += " + ";
    const std::string coefficient = term[0].is_string()
                                        ? term[0].get<std::string>()
                                        : std::to_string(term[0].get<unsigned long long>());
    if (coefficient != "1") side += coefficient + " ";
    side += term[1].get<std::string>();
  }
  return side;
}

// What the text form prints for the set an object describes.
std::string TextOf(const json& set, bool analysis) {
  std::string text;
  if (set["status"] == "rejected") return text;
  if (analysis) {
    for (const json& row : set["analysis"]) {
      EXPECT_EQ(row.size(), static_cast<std::size_t>(kAnalysisColumns)) << row;
      for (std::size_t column = 0; column < row.size(); ++column) {
        text += (column > 0 ? "\t" : "") + row[column].get<std::string>();
      }
      text += "\n";
    }
    text += "\n";
  }
  if (set["status"] == "no-equation") {
    EXPECT_TRUE(set["equations"].empty()) << set;
    return text + kNoEquation + "\n";
  }
  for (const json& equation : set["equations"]) {
    text += Side(equation["left"]) + " = " + Side(equation["right"]) + "\n";
  }
  return text;
}

// What the text form says on standard error for the set.
std::string ErrorsOf(const json& set) {
  const std::string prefix =
      set.contains("line") ? "line " + std::to_string(set["line"].get<int>()) + ": " : "";
  if (set.contains("error")) return prefix + set["error"].get<std::string>() + "\n";
  std::string text;
  for (const json& note : set["notes"]) text += prefix + "note: " + note.get<std::string>() + "\n";
  for (const json& box : set["rejected"]) {
    text += prefix + "species " + std::to_string(box["species"].get<int>()) + " (" +
            box["text"].get<std::string>() + "): " + box["message"].get<std::string>() + "\n";
  }
  return text;
}

int StatusOf(const json& set) {
  return set["status"] == "balanced" ? 0 : set["status"] == "no-equation" ? 1 : 2;
}

struct JsonCase {
  std::vector<std::string> args;  // --json is added
  std::string input;              // standard input, for --batch
};

void PrintTo(const JsonCase& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << ' ';
}

class Json : public testing::TestWithParam<JsonCase> {};

TEST_P(Json, SaysWhatTheTextFormSays) {
  const JsonCase& c = GetParam();
  const RunResult text = RunProgram(MOLVANE_BALANCE, c.args, c.input);
  std::vector<std::string> args = c.args;
  args.insert(args.begin(), "--json");
  const RunResult asJson = RunProgram(MOLVANE_BALANCE, args, c.input);
  EXPECT_EQ(asJson.status, text.status);
  EXPECT_EQ(asJson.err, text.err);

  const bool batch = std::find(args.begin(), args.end(), "--batch") != args.end();
  const bool analysis = std::find(args.begin(), args.end(), "--analysis") != args.end();
  std::string rebuilt, errors;
  int worst = 0;
  for (const json& set : ParseLines(asJson.out)) {
    EXPECT_EQ(set.contains("analysis"), analysis && !set.contains("error")) << set;
    rebuilt += TextOf(set, analysis) + (batch ? "\n" : "");
    errors += ErrorsOf(set);
    worst = std::max(worst, StatusOf(set));
  }
  EXPECT_EQ(rebuilt, text.out);
  EXPECT_EQ(errors, text.err);
  EXPECT_EQ(worst, text.status);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, Json,
    testing::Values(
        JsonCase{{"H2", "O2", "H2O"}, ""}, JsonCase{{"H2", "O2", "H2O", "H2O2"}, ""},
        JsonCase{{"--analysis", "--acidic", "MnO4-", "Fe+2", "Mn+2", "Fe+3"}, ""},
        JsonCase{{"--analysis", "H2O", "H2O2"}, ""},
        JsonCase{{"--analysis", "Na", "Cl2", "KCl"}, ""},
        // Coefficients of 23 digits, past 64 bits.
        JsonCase{molvane::testdata::kHardTenSpecies, ""},
        JsonCase{{"--batch"},
                 "H2 O2 H2O\nCO CO2\nH2 H2 H2O\n# skipped\n--basic MnO4- I- MnO2 I2\n--x\n" +
                     std::string(5000, 'H') + "\nH2\n"},
        JsonCase{{"--analysis", "--batch", "-"}, "Na Cl2 NaCl\nNa Cl2 KCl\nH2O H2O2\nA B\n"},
        // Typed forms, a whole equation and notes, shown as typed.
        JsonCase{{"Fe2O3", "Fe3+", "Fe2+", "O2"}, ""},
        JsonCase{{"KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2"}, ""},
        JsonCase{{"--analysis", "--batch"},
                 "CuSO\u2084\u00b75H\u2082O CuSO\u2084 H\u2082O\nFe3+ Fe\n"
                 "--acidic -- MnO4\u207b + Fe\u00b2\u207a -> Mn^2+ + Fe^3+\n"}));

TEST(JsonText, IsValidUtf8WhateverBytesCameIn) {
  // A stray continuation byte, a cut-off sequence, an overlong form, a
  // surrogate, and a valid character that must pass unchanged.
  const std::vector<std::string> bad = {"H\x80", "H\xE2\x82", "\xC0\xAFH", "\xED\xA0\x80O"};
  std::string input;
  for (const std::string& text : bad) input += text + " O2 \xC3\xA9\n";
  const RunResult r = RunProgram(MOLVANE_BALANCE, {"--json", "--batch"}, input);
  const std::vector<json> sets = ParseLines(r.out);
  ASSERT_EQ(sets.size(), bad.size());
  for (const json& set : sets) {
    const std::string first = set["texts"][0].get<std::string>();
    EXPECT_NE(first.find(kReplacement), std::string::npos) << first;
    EXPECT_EQ(set["texts"][2], "\xC3\xA9");
    EXPECT_EQ(set["status"], "rejected");
    for (const json& box : set["rejected"]) EXPECT_TRUE(box["text"].is_string());
  }
}

// Written as they are: a coefficient that fits 64 bits as a number, also
// past 2^63, and texts as raw UTF-8, never escaped.
TEST(JsonText, NumbersAndTextsAreWrittenAsTheyAre) {
  const struct {
    std::vector<std::string> args;  // --json is added
    std::string part;               // of the one line written
  } cases[] = {
      {{"H", "H32767O", "O32767N", "N32767C", "C32767S", "S10P", "P"},
       "\"right\":[[11527807735608115210,\"H\"],[10736762890,\"O32767N\"]"},
      {{"H\u2082", "O\u2082", "H\u2082O"}, "\"texts\":[\"H\u2082\",\"O\u2082\",\"H\u2082O\"]"},
      {{"Fe3+", "Fe"},
       "\"notes\":[\"Fe3+ is read as Fe\u2083 with charge +1; for the ion write Fe+3 or "
       "Fe\u00b3\u207a\"]"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--json");
    const RunResult r = RunProgram(MOLVANE_BALANCE, args);
    EXPECT_NE(r.out.find(c.part), std::string::npos) << r.out;
  }
}

}  // namespace
