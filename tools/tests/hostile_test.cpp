// molvane-balance where scripts meet trouble: standard output on a full disk
// or closed, documents that cannot be written to their end, inputs larger
// than memory, line numbers past 32 bits, titles of any bytes; and the one
// option reader behind its arguments and batch lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "checks/run_program.h"
#include "test_files.h"
#include "tools/batch.h"
#include "tools/options.h"
#include "tools/worksheet.h"

namespace {

using molvane::testing::Folder;
using molvane::testing::ReadWhole;
using molvane::testing::RunProgram;
using molvane::testing::RunResult;

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// molvane-balance run by bash after setup, a shell line ("ulimit -v 1000",
// "exec >/dev/full"), in folder.
RunResult RunAfter(const std::string& setup, const std::vector<std::string>& args,
                   const std::string& input = {}, const std::string& folder = ".") {
  std::vector<std::string> shell{"-c", "cd \"$1\" && shift && " + setup + " && exec \"$0\" \"$@\"",
                                 MOLVANE_BALANCE, folder};
  shell.insert(shell.end(), args.begin(), args.end());
  return RunProgram("/bin/bash", shell, input);
}

const std::string kFull = "No space left on device";
const std::string kClosed = "Bad file descriptor";

struct OutputCase {
  std::string name;
  std::vector<std::string> args;
  std::string input;
};

// Every form that writes on standard output says so when the writing fails,
// with status 74, whether the output is a full disk or closed.
TEST(FailedWrites, StandardOutputFullOrClosedExits74) {
  const std::string folder = Folder("hostile_stdout");
  std::string lines;
  for (int i = 0; i < 5000; ++i) lines += "H2 O2 H2O\n";
  const OutputCase cases[] = {
      {"equation", {"H2", "O2", "H2O"}, ""},
      {"no equation", {"H2O", "H2O2"}, ""},
      {"batch", {"--batch"}, "H2 O2 H2O\nCO CO2\n"},
      {"a batch larger than the buffer", {"--batch"}, lines},
      {"steps", {"--steps", "H2", "O2", "H2O"}, ""},
      {"json", {"--json", "--steps", "H2", "O2", "H2O"}, ""},
      {"worksheet names", {"--worksheet", "-"}, "H2 O2 H2O\n"},
      {"help", {"--help"}, ""},
      {"version", {"--version"}, ""},
  };
  for (const auto& [redirect, reason] :
       {std::pair<std::string, std::string>{"exec >/dev/full", kFull}, {"exec >&-", kClosed}}) {
    for (const OutputCase& c : cases) {
      SCOPED_TRACE(c.name + " with " + redirect);
      const RunResult run = RunAfter(redirect, c.args, c.input, folder);
      EXPECT_EQ(run.status, molvane::kExitWriteFailed);
      EXPECT_EQ(run.err, "molvane-balance: cannot write to standard output: " + reason + "\n");
    }
  }
  // The documents were whole when their names could not be printed.
  EXPECT_EQ(FilesIn(folder),
            (std::vector<std::string>{"worksheet-exercise.html", "worksheet-key.html"}));
  EXPECT_NE(ReadWhole(folder + "/worksheet-key.html").find("</html>"), std::string::npos);
}

TEST(FailedWrites, NothingWrittenIsNoFailure) {
  const RunResult run = RunAfter("exec >&-", {"H2", "H2", "H2O"});
  EXPECT_EQ(run.status, molvane::kExitRejected);
  EXPECT_EQ(run.err, "species 2 (H2): Duplicate species are not allowed.\n");
}

// A document that cannot be written to its end (here past the file size
// limit) or an input that cannot be read leaves neither document behind,
// and the worksheet made before under the same names stays as it was.
TEST(FailedWrites, AWorksheetCutShortLeavesNoDocument) {
  const std::string folder = Folder("hostile_documents");
  const RunResult first = RunProgram(
      MOLVANE_BALANCE, {"--worksheet", "-", "--output-prefix", folder + "/ws"}, "H2 O2 H2O\n");
  ASSERT_EQ(first.status, molvane::kExitBalanced);
  const std::string exercise = ReadWhole(folder + "/ws-exercise.html");
  const std::string key = ReadWhole(folder + "/ws-key.html");
  std::string lines;
  for (int i = 0; i < 400; ++i) lines += "KMnO4 HCl KCl MnCl2 H2O Cl2\n";
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, {"--shuffle", "3"}, {"--worksheet-format", "latex"}}) {
    std::vector<std::string> args{"--worksheet", "-", "--output-prefix", "ws"};
    args.insert(args.end(), extra.begin(), extra.end());
    // 16 KiB a file: the header and a few items.
    const RunResult cut = RunAfter("trap '' XFSZ && ulimit -f 16", args, lines, folder);
    EXPECT_EQ(cut.status, molvane::kExitWriteFailed);
    // A shuffled worksheet's items wait in a temporary file, which fails first.
    EXPECT_TRUE(std::regex_match(cut.err, std::regex("molvane-balance: cannot write "
                                                     "(ws-(exercise|key)\\.(html|tex)|a "
                                                     "temporary file): File too large\n")))
        << cut.err;
    EXPECT_EQ(cut.out, "");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"ws-exercise.html", "ws-key.html"}));
  }
  // An input that fails while it is read (a folder) leaves none either.
  const RunResult unread =
      RunProgram(MOLVANE_BALANCE, {"--worksheet", folder, "--output-prefix", folder + "/ws"});
  EXPECT_EQ(unread.status, molvane::kExitNoInput);
  EXPECT_EQ(unread.err, "molvane-balance: cannot read " + folder + ": Is a directory\n");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"ws-exercise.html", "ws-key.html"}));
  EXPECT_EQ(ReadWhole(folder + "/ws-exercise.html"), exercise);
  EXPECT_EQ(ReadWhole(folder + "/ws-key.html"), key);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The worksheet of an input many times larger than the memory the program
// may map: items are written as they come, or spooled when shuffled.
TEST(Streaming, AWorksheetFitsInMemoryWhateverTheInput) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers map more memory than the limit";
  const std::string folder = Folder("hostile_memory");
  {
    std::ofstream input(folder + "/in.batch", std::ios::binary);
    // About 2 MB: kept whole, its items would need over 200 MB.
    for (int i = 0; i < 25000; ++i) {
      input << "KMnO4 HCl KCl MnCl2 H2O Cl2\nC3H8 O2 CO2 H2O\n--acidic MnO4- Fe+2 Mn+2 Fe+3\n";
    }
  }
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, {"--shuffle", "5"}, {"--worksheet-format", "latex"}}) {
    std::vector<std::string> args{"--worksheet", "in.batch", "--output-prefix", "ws"};
    args.insert(args.end(), extra.begin(), extra.end());
    const RunResult run = RunAfter("ulimit -v 65536", args, {}, folder);
    EXPECT_EQ(run.status, molvane::kExitBalanced) << run.err;
    EXPECT_EQ(run.err, "");
  }
}

// A shuffled worksheet keeps the order its seed has always drawn.
TEST(Streaming, TheShuffledOrderStaysTheSeeds) {
  const std::string folder = Folder("hostile_shuffle");
  const RunResult run = RunProgram(
      MOLVANE_BALANCE, {"--worksheet", "-", "--shuffle", "7", "--output-prefix", folder + "/s"},
      "H2 O2 H2O\nNa Cl2 NaCl\nC O2 CO2\nFe O2 Fe2O3\nN2 H2 NH3\nCH4 O2 CO2 H2O\n");
  ASSERT_EQ(run.status, molvane::kExitBalanced);
  const std::string key = ReadWhole(folder + "/s-key.html");
  std::vector<std::string> order;
  const std::regex item(
      "<li><span class=\"line\"><span class=\"equation\">(.*?)</span></span></li>");
  for (std::sregex_iterator it(key.begin(), key.end(), item), end; it != end; ++it)
    order.push_back((*it)[1]);
  EXPECT_EQ(order, (std::vector<std::string>{
                       "CH<sub>4</sub> + 2 O<sub>2</sub> &rarr; CO<sub>2</sub> + 2 H<sub>2</sub>O",
                       "2 Na + Cl<sub>2</sub> &rarr; 2 NaCl",
                       "N<sub>2</sub> + 3 H<sub>2</sub> &rarr; 2 NH<sub>3</sub>",
                       "C + O<sub>2</sub> &rarr; CO<sub>2</sub>",
                       "2 H<sub>2</sub> + O<sub>2</sub> &rarr; 2 H<sub>2</sub>O",
                       "4 Fe + 3 O<sub>2</sub> &rarr; 2 Fe<sub>2</sub>O<sub>3</sub>",
                   }));
}

// What a stream written in memory holds.
class TMemoryOutput {
 public:
  TMemoryOutput() : File(open_memstream(&Buffer, &Size)) {}
  ~TMemoryOutput() {
    if (File) std::fclose(File);
    std::free(Buffer);
  }
  TMemoryOutput(const TMemoryOutput&) = delete;
  TMemoryOutput& operator=(const TMemoryOutput&) = delete;
  std::FILE* Get() const { return File; }
  std::string Text() {
    std::fflush(File);
    return std::string(Buffer, Size);
  }

 private:
  char* Buffer = nullptr;
  std::size_t Size = 0;
  std::FILE* File;
};

TEST(LineNumbers, PastThirtyTwoBitsInMessagesAndJson) {
  constexpr molvane::TLineNumber kLine = (std::int64_t{1} << 32) + 5;
  TMemoryOutput text, json, err;
  molvane::WriteRefusedLine(kLine, molvane::TMedium::Neutral, {}, "unknown option --x", {},
                            text.Get(), err.Get());
  molvane::WriteRefusedLine(kLine, molvane::TMedium::Neutral, {}, "unknown option --x",
                            {.Json = true}, json.Get(), err.Get());
  EXPECT_EQ(err.Text(),
            "line 4294967301: unknown option --x\nline 4294967301: unknown option --x\n");
  EXPECT_EQ(text.Text(), "\n");
  EXPECT_TRUE(json.Text().starts_with("{\"line\":4294967301,")) << json.Text();
}

struct TitleCase {
  std::string name;
  std::string title;
  std::string clean;
};

TEST(Titles, CleanedForEveryForm) {
  const TitleCase cases[] = {
      {"plain", "Balancing equations", "Balancing equations"},
      {"a blank line", "Quiz\n\nWeek 3", "Quiz Week 3"},
      {"breaks with spaces around", "Quiz \r\n  \n Week", "Quiz Week"},
      {"spaces kept", "A  B\tC", "A  B C"},
      {"Unicode line and paragraph separators", "A\u2028B\u2029C", "A B C"},
      {"control characters removed", "A\x01\x1b[31mB\x7f\u0085C", "A[31mB C"},
      {"invalid bytes replaced", "A\xff\xc3(B\xe2\x82", "A\uFFFD\uFFFD(B\uFFFD\uFFFD"},
      {"overlong and surrogate forms", "\xc0\xaf\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"CJK and accents kept", "化学 かな café", "化学 かな café"},
      {"markup left to the escapers", "</title><script>\\input", "</title><script>\\input"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(molvane::CleanTitle(c.title), c.clean);
  }
}

// The HTML title is escaped after it is cleaned; the LaTeX one gets what
// pdflatex needs to set it (the real-client test compiles them).
TEST(Titles, WrittenInBothForms) {
  const std::string folder = Folder("hostile_titles");
  const std::string title = "Quiz\n\n</title><script>\xff <|> \"q\" << 化学 \\write18{x} Ω 😀";
  const RunResult html = RunProgram(
      MOLVANE_BALANCE, {"--worksheet", "-", "--output-prefix", folder + "/t", "--title", title},
      "H2 O2 H2O\n");
  ASSERT_EQ(html.status, molvane::kExitBalanced);
  EXPECT_NE(ReadWhole(folder + "/t-exercise.html")
                .find("<title>Quiz &lt;/title&gt;&lt;script&gt;\uFFFD &lt;|&gt; &quot;q&quot; "
                      "&lt;&lt; 化学 \\write18{x} Ω 😀</title>"),
            std::string::npos);
  const RunResult latex = RunProgram(MOLVANE_BALANCE,
                                     {"--worksheet", "-", "--output-prefix", folder + "/t",
                                      "--title", title, "--worksheet-format", "latex"},
                                     "H2 O2 H2O\n");
  ASSERT_EQ(latex.status, molvane::kExitBalanced);
  const std::string tex = ReadWhole(folder + "/t-exercise.tex");
  EXPECT_NE(tex.find("\\usepackage[T1]{fontenc}\n"), std::string::npos);
  EXPECT_NE(tex.find("\\usepackage{CJKutf8}\n"), std::string::npos);
  EXPECT_NE(
      tex.find("\\section*{Quiz </title><script>? <|> \"q\" <{}< "
               "\\begin{CJK}{UTF8}{gbsn}\\mdseries 化学\\end{CJK} \\textbackslash{}write18\\{x\\} "
               "\\begin{CJK}{UTF8}{gbsn}\\mdseries Ω\\end{CJK} ?}\n"),
      std::string::npos)
      << tex;
  // The CJK package only for a title that needs it.
  RunProgram(MOLVANE_BALANCE,
             {"--worksheet", "-", "--output-prefix", folder + "/p", "--worksheet-format", "latex"},
             "H2 O2 H2O\n");
  EXPECT_EQ(ReadWhole(folder + "/p-key.tex").find("CJK"), std::string::npos);
}

// One reader for the command line and for the options a batch line starts
// with: the items it gives, in order, as "option ID[=VALUE]", "operand X",
// "end N" (the words read) or "error PROBLEM".
std::vector<std::string> ReadAll(const std::vector<std::string_view>& words,
                                 molvane::TOperands operands) {
  using molvane::TOptionArity;
  using Kind = molvane::TOptionWord::TKind;
  static constexpr molvane::TOptionRule kRules[] = {{"--flag", 1},
                                                    {"--value", 2, TOptionArity::Value},
                                                    {"--title", 3, TOptionArity::EmptyValue},
                                                    {"--view", 4, TOptionArity::OptionalValue}};
  molvane::TOptionReader reader(kRules, words, operands);
  std::vector<std::string> items;
  for (;;) {
    const molvane::TOptionWord word = reader.Next();
    if (word.Kind == Kind::End) {
      items.push_back("end " + std::to_string(reader.Index()));
      return items;
    }
    if (word.Kind == Kind::Error) {
      items.push_back("error " + word.Problem);
      return items;
    }
    if (word.Kind == Kind::Operand) {
      items.push_back("operand " + std::string(word.Text));
    } else {
      const bool valued = word.Id != 1;
      items.push_back("option " + std::to_string(word.Id) +
                      (valued ? "=" + std::string(word.Value) : std::string()));
    }
  }
}

struct ReaderCase {
  std::vector<std::string_view> words;
  molvane::TOperands operands;
  std::vector<std::string> items;
};

TEST(OptionReader, ReadsArgumentsAndBatchLinesAlike) {
  using molvane::TOperands;
  const ReaderCase cases[] = {
      {{"a", "--flag", "b"}, TOperands::Anywhere, {"operand a", "option 1", "operand b", "end 3"}},
      {{"--value", "x", "--value=y", "--value", "--flag"},
       TOperands::Anywhere,
       {"option 2=x", "option 2=y", "option 2=--flag", "end 5"}},
      {{"--value"}, TOperands::Anywhere, {"error --value needs a value"}},
      {{"--value="}, TOperands::Anywhere, {"error --value needs a value"}},
      {{"--title="}, TOperands::Anywhere, {"option 3=", "end 1"}},
      {{"--title", ""}, TOperands::Anywhere, {"option 3=", "end 2"}},
      {{"--flag=1"}, TOperands::Anywhere, {"error unknown option --flag=1"}},
      {{"--frob=1"}, TOperands::Anywhere, {"error unknown option --frob=1"}},
      {{"--view", "x", "--view=y"},
       TOperands::Anywhere,
       {"option 4=", "operand x", "option 4=y", "end 3"}},
      {{"--view="}, TOperands::Anywhere, {"error --view= needs a value after ="}},
      {{"--view", "a"}, TOperands::AfterOptions, {"option 4=", "end 1"}},
      {{"--=x"}, TOperands::Anywhere, {"error unknown option --=x"}},
      {{"-", "-x"}, TOperands::Anywhere, {"operand -", "operand -x", "end 2"}},
      {{"--", "--flag", "--"}, TOperands::Anywhere, {"operand --flag", "operand --", "end 3"}},
      {{"--flag", "a", "--flag"}, TOperands::AfterOptions, {"option 1", "end 1"}},
      {{"--flag", "--", "--flag"}, TOperands::AfterOptions, {"option 1", "end 2"}},
      {{"--flag"}, TOperands::AfterOptions, {"option 1", "end 1"}},
      {{}, TOperands::AfterOptions, {"end 0"}},
      {{"--frob", "a"}, TOperands::AfterOptions, {"error unknown option --frob"}},
  };
  for (const ReaderCase& c : cases) {
    std::string named;
    for (const std::string_view word : c.words) named += " '" + std::string(word) + "'";
    SCOPED_TRACE(named);
    EXPECT_EQ(ReadAll(c.words, c.operands), c.items);
  }
}

}  // namespace
