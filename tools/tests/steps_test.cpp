// molvane-balance --steps: the working after the equations, the same as the
// working writers give for the set, in text and as JSON data; the exit
// statuses those of the run without it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "checks/run_program.h"
#include "results/balance_texts.h"
#include "results/working.h"
#include "results/working_document.h"
#include "tools/batch.h"

namespace {

using molvane::testing::RunProgram;
using molvane::testing::RunResult;
using nlohmann::json;

RunResult RunTool(const std::vector<std::string>& args, const std::string& input = {}) {
  return RunProgram(MOLVANE_BALANCE, args, input);
}

std::vector<std::string> With(std::vector<std::string> flags, const std::vector<std::string>& set) {
  flags.insert(flags.end(), set.begin(), set.end());
  return flags;
}

struct StepsCase {
  molvane::TMedium medium;
  std::vector<std::string> species;
  int status;
  std::string shows;  // a sentence of the working this set must give
};

void PrintTo(const StepsCase& c, std::ostream* os) {
  for (const std::string& s : c.species) *os << s << " ";
}

std::string MediumFlag(molvane::TMedium medium) {
  return medium == molvane::TMedium::Acidic  ? "--acidic"
         : medium == molvane::TMedium::Basic ? "--basic"
                                             : "";
}

std::vector<std::string> Args(const StepsCase& c, std::vector<std::string> flags) {
  if (const std::string medium = MediumFlag(c.medium); !medium.empty()) flags.push_back(medium);
  return With(flags, c.species);
}

class Steps : public testing::TestWithParam<StepsCase> {};

// The text: what the run without --steps prints, an empty line when there
// was any, then the working's text; stderr and the status unchanged.
TEST_P(Steps, PrintsTheWorkingAfterTheEquations) {
  const StepsCase& c = GetParam();
  const RunResult plain = RunTool(Args(c, {}));
  const molvane::TBalanceResult result = molvane::BalanceTexts(c.medium, c.species);
  ASSERT_TRUE(molvane::HasWorking(result));
  EXPECT_EQ(plain.status, c.status);
  // The algebraic method by default (the matrix method, saying why, where it
  // does not fit), the matrix method on request.
  for (const auto& [option, view] : {std::pair{"--steps", molvane::TWorkingView::Algebra},
                                     std::pair{"--steps=algebra", molvane::TWorkingView::Algebra},
                                     std::pair{"--steps=matrix", molvane::TWorkingView::Matrix}}) {
    const RunResult steps = RunTool(Args(c, {option}));
    const std::string working =
        molvane::WorkingDocumentText(molvane::ResultWorking(result, c.medium, view));
    EXPECT_EQ(steps.out, plain.out + (plain.out.empty() ? "" : "\n") + working) << option;
    if (view == molvane::TWorkingView::Matrix) {
      EXPECT_NE(steps.out.find(c.shows), std::string::npos) << steps.out;
    }
    EXPECT_EQ(steps.err, plain.err);
    EXPECT_EQ(steps.status, c.status);
  }
}

// The JSON: the object of the run without --steps with a "steps" object
// whose sections apply to the set and whose equations are the set's.
TEST_P(Steps, HoldsTheWorkingAsJsonData) {
  const StepsCase& c = GetParam();
  const RunResult plain = RunTool(Args(c, {"--json"}));
  const RunResult steps = RunTool(Args(c, {"--json", "--steps"}));
  EXPECT_EQ(steps.status, c.status);
  json object = json::parse(steps.out);
  ASSERT_TRUE(object.contains("steps"));
  const json data = object["steps"];
  object.erase("steps");
  EXPECT_EQ(object, json::parse(plain.out));

  std::vector<std::string> sections;
  for (const json& section : data["sections"]) sections.push_back(section["section"]);
  ASSERT_GE(sections.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(sections.begin(), sections.begin() + 5),
            (std::vector<std::string>{"skeleton", "inventory", "row_equations", "reduction",
                                      "free_species"}));
  const bool balanced = c.status == molvane::kExitBalanced;
  EXPECT_EQ(sections[5], balanced ? "whole_numbers" : "no_equation");
  ASSERT_EQ(data["equations"].size(), object["equations"].size());
  for (std::size_t e = 0; e < object["equations"].size(); ++e) {
    // Each signed coefficient is the term's, negative on the left.
    const json& equation = object["equations"][e];
    std::vector<int> signedTerms(data["species"].size(), 0);
    for (const char* side : {"left", "right"}) {
      for (const json& term : equation[side]) {
        for (std::size_t j = 0; j < data["species"].size(); ++j) {
          if (data["species"][j]["text"] == term[1])
            signedTerms[j] = (side == std::string("left") ? -1 : 1) * term[0].get<int>();
        }
      }
    }
    EXPECT_EQ(data["equations"][e], json(signedTerms));
  }
  for (const json& section : data["sections"]) {
    if (section["section"] != "check") continue;
    for (const json& equation : section["equations"])
      for (const json& row : equation["rows"]) EXPECT_EQ(row["left"], row["right"]) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, Steps,
    testing::Values(
        StepsCase{molvane::TMedium::Neutral, {"H2", "O2", "H2O"}, 0, "2 H2 + O2 = 2 H2O"},
        StepsCase{molvane::TMedium::Neutral,
                  {"CO", "CO2"},
                  1,
                  "The only way to keep C and O balanced is to take none of each species:"},
        // Refused in a neutral solution, as O and Mn appear in one species.
        StepsCase{molvane::TMedium::Neutral,
                  {"Fe+2", "MnO4-", "Mn+2", "Fe+3"},
                  2,
                  "In acidic solution: 8 H+ + 5 Fe+2 + MnO4- → 4 H2O + Mn+2 + 5 Fe+3"},
        StepsCase{molvane::TMedium::Neutral,
                  {"C", "O2", "CO", "CO2"},
                  0,
                  "This set holds 2 independent reactions"},
        StepsCase{molvane::TMedium::Acidic,
                  {"MnO4-", "Fe+2", "Mn+2", "Fe+3"},
                  0,
                  "8 H+ + MnO4- + 5 Fe+2 = 4 H2O + Mn+2 + 5 Fe+3"},
        // Halide salts and acids written as ions in the half-reactions.
        StepsCase{molvane::TMedium::Neutral,
                  {"KMnO4", "HCl", "KCl", "MnCl2", "Cl2", "H2O"},
                  0,
                  "2 MnO4- + 16 H+ + 10 Cl- → 2 Mn+2 + 5 Cl2 + 8 H2O"},
        StepsCase{molvane::TMedium::Neutral,
                  {"FeCl3", "KI", "FeCl2", "KCl", "I2"},
                  0,
                  "2 I- + 2 Fe+3 → I2 + 2 Fe+2"}));

TEST(StepsCombination, GivesOneEquationOfAllFourSpecies) {
  const RunResult run = RunTool({"--steps", "C", "O2", "CO", "CO2"});
  EXPECT_NE(run.out.find("3 C + 2 O2 → 2 CO + CO2"), std::string::npos) << run.out;
}

// A set whose species cannot be read, or that is refused for its shape,
// has no working: the output is that of the run without --steps.
TEST(StepsWithoutWorking, LeaveTheOutputAsItIs) {
  for (const std::vector<std::string>& set :
       {std::vector<std::string>{"H2", "H2", "H2O"}, {"Qq", "H2"}, {"H2"}}) {
    for (const std::vector<std::string>& flags :
         {std::vector<std::string>{}, std::vector<std::string>{"--json"}}) {
      const RunResult plain = RunTool(With(flags, set));
      const RunResult steps = RunTool(With(With(flags, {"--steps"}), set));
      EXPECT_EQ(steps.out, plain.out) << set.front();
      EXPECT_EQ(steps.err, plain.err) << set.front();
      EXPECT_EQ(steps.status, plain.status) << set.front();
    }
  }
}

// With --batch, the working per set: each set's block is what the command
// line prints for it, the blocks separated by empty lines.
TEST(StepsBatch, WritesTheWorkingPerSet) {
  const std::vector<std::vector<std::string>> sets{
      {"H2", "O2", "H2O"}, {"CO", "CO2"}, {"Na", "Cl2", "KCl"}};
  std::string input, expected;
  for (const auto& set : sets) {
    for (const std::string& species : set) input += species + " ";
    input += "\n";
    expected += RunTool(With({"--steps"}, set)).out + "\n";
  }
  const RunResult batch = RunTool({"--batch", "--steps"}, input);
  EXPECT_EQ(batch.out, expected);
  EXPECT_EQ(batch.status, molvane::kExitRejected);
  const RunResult objects = RunTool({"--batch", "--json", "--steps"}, input);
  std::size_t withSteps = 0;
  std::istringstream lines(objects.out);
  for (std::string line; std::getline(lines, line);)
    withSteps += json::parse(line).contains("steps");
  EXPECT_EQ(withSteps, sets.size());
}

}  // namespace
