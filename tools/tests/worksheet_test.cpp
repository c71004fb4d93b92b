// molvane-balance --worksheet over the reactions table as a batch file: the
// answer key's equations are exactly the batch form's lines in the same
// writer's form, the exercise holds the same reactions with blanks for the
// coefficients, and what is left out is said on stderr by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "checks/reactions_table.h"
#include "checks/run_program.h"
#include "test_files.h"
#include "tools/batch.h"

namespace {

using molvane::testing::Folder;
using molvane::testing::ReadWhole;
using molvane::testing::RunProgram;
using molvane::testing::RunResult;

const std::string kNoEquation = "No balanced equation exists for the given set of compounds.";
const std::string kBlank = "<span class=\"term\"><span class=\"blank\"></span>";

RunResult RunTool(const std::vector<std::string>& args, const std::string& input = {}) {
  return RunProgram(MOLVANE_BALANCE, args, input);
}

// The reactions table as a batch file, one set a line.
std::string ReactionsBatch(const std::string& folder) {
  std::string path = folder + "/reactions.batch";
  std::ofstream file(path, std::ios::binary);
  for (const auto& reaction :
       molvane::testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    for (const std::string& species : reaction.species) file << species << ' ';
    file << '\n';
  }
  return path;
}

// The batch form's blocks, one per line of input: its lines without the
// empty line that ends each.
std::vector<std::vector<std::string>> Blocks(const std::string& out) {
  std::vector<std::vector<std::string>> blocks(1);
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty())
      blocks.emplace_back();
    else
      blocks.back().push_back(line);
  }
  blocks.pop_back();
  return blocks;
}

// Every text between open and close, in order.
std::vector<std::string> Between(const std::string& text, const std::string& open,
                                 const std::string& close) {
  std::vector<std::string> found;
  for (std::size_t at = 0; (at = text.find(open, at)) != std::string::npos;) {
    at += open.size();
    const std::size_t end = text.find(close, at);
    found.push_back(text.substr(at, end - at));
    at = end;
  }
  return found;
}

// The key's items, each its equations, in one writer's form; the no-break
// spaces that keep a long line's terms whole read as spaces.
std::vector<std::vector<std::string>> HtmlKey(const std::string& html) {
  static const std::regex kNoBreakSpace("\xC2\xA0");
  std::vector<std::vector<std::string>> items;
  for (const std::string& item : Between(html, "<li>", "</li>")) {
    items.push_back(Between(item, "<span class=\"equation\">", "</span>"));
    for (std::string& line : items.back()) line = std::regex_replace(line, kNoBreakSpace, " ");
  }
  return items;
}

// Each LaTeX item's lines, as written inside their \eqline (the medium too).
std::vector<std::vector<std::string>> LatexLines(const std::string& tex) {
  std::vector<std::vector<std::string>> items;
  std::istringstream lines(tex);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("\\item ")) items.emplace_back();
    if (items.empty() || !line.starts_with("\\eqline{")) continue;
    if (line.ends_with("\\\\")) line.resize(line.size() - 2);
    items.back().push_back(line.substr(8, line.size() - 9));
  }
  return items;
}

std::vector<std::vector<std::string>> LatexKey(const std::string& tex) {
  std::vector<std::vector<std::string>> items = LatexLines(tex);
  for (auto& item : items) {
    for (std::string& line : item) line = line.substr(0, line.find("\\quad\\emph{"));
  }
  return items;
}

struct Made {
  RunResult run;
  std::string exercise;
  std::string key;
};

Made MakeWorksheet(const std::string& batch, const std::string& prefix,
                   std::vector<std::string> extra) {
  std::vector<std::string> args{"--worksheet", batch, "--output-prefix", prefix};
  args.insert(args.end(), extra.begin(), extra.end());
  Made made{RunTool(args), {}, {}};
  const std::string ending =
      std::find(extra.begin(), extra.end(), "latex") != extra.end() ? ".tex" : ".html";
  EXPECT_EQ(made.run.out, prefix + "-exercise" + ending + "\n" + prefix + "-key" + ending + "\n");
  made.exercise = ReadWhole(prefix + "-exercise" + ending);
  made.key = ReadWhole(prefix + "-key" + ending);
  return made;
}

TEST(Worksheet, KeyHoldsTheBatchEquationsAndStderrTheLinesLeftOut) {
  const std::string folder = Folder("worksheet_key");
  const std::string batch = ReactionsBatch(folder);
  for (const auto& [form, extra] : {std::pair<std::string, std::vector<std::string>>{"html", {}},
                                    {"latex", {"--worksheet-format", "latex"}}}) {
    const RunResult lines = RunTool({"--batch", "--format", form, batch});
    const Made made = MakeWorksheet(batch, folder + "/" + form, extra);
    EXPECT_EQ(made.run.status, lines.status) << form;

    std::vector<std::vector<std::string>> balanced;
    std::string leftOut;
    const std::vector<std::vector<std::string>> blocks = Blocks(lines.out);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      if (!blocks[b].empty() && blocks[b].front() != kNoEquation)
        balanced.push_back(blocks[b]);
      else if (!blocks[b].empty())
        leftOut += "line " + std::to_string(b + 1) + ": " + kNoEquation + "\n";
    }
    ASSERT_GT(balanced.size(), 300u);
    EXPECT_EQ(form == "html" ? HtmlKey(made.key) : LatexKey(made.key), balanced) << form;
    // What the batch form says of rejected lines, and a line for each set
    // with no equation, in line order.
    std::vector<std::string> expected, said;
    std::istringstream a(lines.err + leftOut), b(made.run.err);
    for (std::string line; std::getline(a, line);) expected.push_back(line);
    for (std::string line; std::getline(b, line);) said.push_back(line);
    auto byLine = [](const std::string& x, const std::string& y) {
      return std::stoi(x.substr(5)) < std::stoi(y.substr(5));
    };
    std::stable_sort(expected.begin(), expected.end(), byLine);
    EXPECT_EQ(said, expected) << form;
  }
}

// Each exercise item is its key's equation with every coefficient a blank,
// for the sets of one equation.
TEST(Worksheet, ExerciseIsTheKeyWithBlanks) {
  const std::string folder = Folder("worksheet_exercise");
  const Made made = MakeWorksheet(ReactionsBatch(folder), folder + "/ws", {});
  const std::vector<std::string> exercise = Between(made.exercise, "<li>", "</li>");
  const std::vector<std::vector<std::string>> key = HtmlKey(made.key);
  ASSERT_EQ(exercise.size(), key.size());
  const std::regex coefficient("(^| \\+ | &rarr; )[0-9]+ ");
  const std::regex term(kBlank + "(.*?)</span>");
  int compared = 0;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i].size() != 1) continue;
    const std::string blanks = std::regex_replace(key[i].front(), coefficient, "$1");
    const std::vector<std::string> skeleton = Between(std::regex_replace(exercise[i], term, "$1"),
                                                      "<span class=\"equation\">", "</span>");
    EXPECT_EQ(skeleton, std::vector<std::string>{blanks});
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

// A set of several equations is shown once and marked open-ended in both
// documents; the medium stays on its item's line in both; the exercise
// starts with a line for the name and the date.
TEST(Worksheet, SeveralEquationsAreOpenEndedAndTheMediumIsOnItsLine) {
  const std::string folder = Folder("worksheet_several");
  const std::string batch = folder + "/in.batch";
  std::ofstream(batch) << "# a comment\nC O2 CO CO2\n--acidic MnO4- Fe+2 Mn+2 Fe+3\n";
  const std::string open = "this set has several independent equations: any combination balances";
  const std::string medium = "<span class=\"medium\">in acidic solution</span></span>";
  const Made made = MakeWorksheet(batch, folder + "/ws", {"--title", "Quiz <1> & more"});
  EXPECT_EQ(made.run.status, molvane::kExitBalanced);
  const std::vector<std::string> exercise = Between(made.exercise, "<li>", "</li>");
  ASSERT_EQ(exercise.size(), 2u);
  EXPECT_EQ(exercise[0], "<span class=\"line\"><span class=\"equation\">" + kBlank + "C</span> + " +
                             kBlank + "O<sub>2</sub></span> &rarr; " + kBlank + "CO</span> + " +
                             kBlank +
                             "CO<sub>2</sub></span></span></span><span class=\"open\">"
                             "Open-ended: " +
                             open + ".</span>");
  EXPECT_EQ(exercise[1].find("Open-ended"), std::string::npos);
  EXPECT_TRUE(exercise[1].ends_with(medium)) << exercise[1];
  const std::vector<std::string> key = Between(made.key, "<li>", "</li>");
  ASSERT_EQ(key.size(), 2u);
  EXPECT_EQ(HtmlKey(made.key)[0].size(), 2u);
  EXPECT_NE(key[0].find("<span class=\"open\">Open-ended: "), std::string::npos);
  EXPECT_TRUE(key[1].ends_with(medium)) << key[1];
  EXPECT_NE(made.exercise.find("<title>Quiz &lt;1&gt; &amp; more</title>"), std::string::npos);
  const std::size_t name = made.exercise.find("<p class=\"name\">Name:");
  EXPECT_LT(name, made.exercise.find("Date:"));
  EXPECT_LT(made.exercise.find("Date:"), made.exercise.find("<ol class=\"work\">"));
  EXPECT_EQ(made.key.find("Name:"), std::string::npos);

  const Made tex = MakeWorksheet(batch, folder + "/tex", {"--worksheet-format", "latex"});
  const std::vector<std::vector<std::string>> lines = LatexLines(tex.exercise);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(tex.exercise.find("\\emph{Open-ended: " + open + ".}"), std::string::npos);
  EXPECT_TRUE(lines[1].at(0).ends_with("\\quad\\emph{in acidic solution}")) << lines[1].at(0);
  const std::vector<std::vector<std::string>> keyLines = LatexLines(tex.key);
  ASSERT_EQ(keyLines.size(), 2u);
  EXPECT_EQ(keyLines[0].size(), 2u);
  EXPECT_EQ(keyLines[1],
            std::vector<std::string>{"\\ce{8 H^+ + MnO4^- + 5 Fe^2+ -> 4 H2O + Mn^2+ + 5 Fe^3+}"
                                     "\\quad\\emph{in acidic solution}"});
  EXPECT_LT(tex.exercise.find("Name: \\rule"), tex.exercise.find("\\begin{enumerate}"));
}

// A line too long for a printed page shrinks, and past that wraps only
// between terms: no-break spaces inside them. A short line is left as it is.
TEST(Worksheet, ALongPrintedLineKeepsItsTermsWhole) {
  const std::string folder = Folder("worksheet_long");
  const std::string batch = folder + "/in.batch";
  std::ofstream(batch) << "H2 O2 H2O\nK2Cr2O7 CH3CH2OH H2SO4 Cr2(SO4)3 CH3COOH K2SO4 H2O\n";
  const Made made = MakeWorksheet(batch, folder + "/ws", {});
  const std::vector<std::string> key = Between(made.key, "<li>", "</li>");
  ASSERT_EQ(key.size(), 2u);
  EXPECT_TRUE(
      key[0].starts_with("<span class=\"line\"><span class=\"equation\">2 H<sub>2</sub> + "))
      << key[0];
  EXPECT_TRUE(
      key[1].starts_with("<span class=\"line longer\"><span class=\"equation\">"
                         "2\xC2\xA0K<sub>2</sub>Cr<sub>2</sub>O<sub>7</sub> + 3\xC2\xA0"
                         "CH<sub>3</sub>"))
      << key[1];
  EXPECT_NE(key[1].find("SO<sub>4</sub> &rarr; 2\xC2\xA0"
                        "Cr<sub>2</sub>"),
            std::string::npos)
      << key[1];
}

// Several equations and no combination of every species: the skeleton is
// the first equation with each species it leaves out on the left, named by
// its own text (a typed form, the medium's own species too).
TEST(Worksheet, SpeciesInNoEquationStandOnTheLeft) {
  const std::string folder = Folder("worksheet_left_out");
  const std::string batch = folder + "/in.batch";
  std::ofstream(batch) << "H2 O2 H2O H2O2 NaCl NaCl₂\n"
                          "--acidic MnO4- Mn+2 O2 H2O2 NaCl NaCl2\n";
  const Made made = MakeWorksheet(batch, folder + "/ws", {"--worksheet-format", "latex"});
  EXPECT_EQ(made.run.status, molvane::kExitBalanced);
  const std::vector<std::vector<std::string>> items = LatexLines(made.exercise);
  const std::vector<std::vector<std::string>> expected = {
      {"\\blank\\ce{H2} + \\blank\\ce{O2} + \\blank\\ce{H2O2} + \\blank\\ce{NaCl} + "
       "\\blank\\ce{NaCl2} \\ce{->} \\blank\\ce{H2O}"},
      {"\\blank\\ce{H^+} + \\blank\\ce{MnO4^-} + \\blank\\ce{H2O2} + \\blank\\ce{NaCl} + "
       "\\blank\\ce{NaCl2} \\ce{->} \\blank\\ce{H2O} + \\blank\\ce{Mn^2+} + \\blank\\ce{O2}"
       "\\quad\\emph{in acidic solution}"},
  };
  EXPECT_EQ(items, expected);
  // The title through the writers' own escaper.
  const Made html = MakeWorksheet(batch, folder + "/html", {"--title", "Tom's <quiz>"});
  EXPECT_NE(html.exercise.find("<title>Tom&#39;s &lt;quiz&gt;</title>"), std::string::npos);
}

TEST(Worksheet, ShufflesTheSameWayForTheSameSeed) {
  const std::string folder = Folder("worksheet_shuffle");
  const std::string batch = ReactionsBatch(folder);
  const Made ordered = MakeWorksheet(batch, folder + "/ordered", {});
  const Made first = MakeWorksheet(batch, folder + "/first", {"--shuffle", "7"});
  const Made again = MakeWorksheet(batch, folder + "/again", {"--shuffle=7"});
  const Made other = MakeWorksheet(batch, folder + "/other", {"--shuffle", "8"});
  EXPECT_EQ(first.exercise, again.exercise);
  EXPECT_EQ(first.key, again.key);
  EXPECT_NE(first.key, other.key);
  std::vector<std::vector<std::string>> shuffled = HtmlKey(first.key), key = HtmlKey(ordered.key);
  EXPECT_NE(shuffled, key);
  std::sort(shuffled.begin(), shuffled.end());
  std::sort(key.begin(), key.end());
  EXPECT_EQ(shuffled, key);
}

TEST(Worksheet, ReadsStandardInputAndSaysWhatCannotBeWritten) {
  const std::string folder = Folder("worksheet_io");
  const RunResult fromInput =
      RunTool({"--worksheet", "-", "--output-prefix", folder + "/in"}, "H2 O2 H2O\n");
  EXPECT_EQ(fromInput.status, molvane::kExitBalanced);
  EXPECT_EQ(HtmlKey(ReadWhole(folder + "/in-key.html")),
            (std::vector<std::vector<std::string>>{
                {"2 H<sub>2</sub> + O<sub>2</sub> &rarr; 2 H<sub>2</sub>O"}}));
  const RunResult unwritable =
      RunTool({"--worksheet", "-", "--output-prefix", folder + "/missing/ws"}, "H2 O2 H2O\n");
  EXPECT_EQ(unwritable.status, molvane::kExitCannotWrite);
  EXPECT_TRUE(unwritable.err.starts_with("molvane-balance: cannot write " + folder +
                                         "/missing/ws-exercise.html: "))
      << unwritable.err;
  const RunResult unreadable = RunTool({"--worksheet", folder + "/none.batch"});
  EXPECT_EQ(unreadable.status, molvane::kExitNoInput);
  EXPECT_EQ(unreadable.out, "");
}

}  // namespace
