// molvane-balance: the window's road from typed formulas to balanced
// equations, for scripts, for whole worksheets and for checking a set
// without the window.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/words.h"
#include "tools/batch.h"

namespace {

using namespace molvane;

constexpr std::string_view kStandardInput = "-";

constexpr std::string_view kUsage =
    "usage: molvane-balance [--acidic | --basic] [--analysis] [--json] SPECIES...\n"
    "       molvane-balance [--acidic | --basic] [--analysis] [--json] EQUATION\n"
    "       molvane-balance [--acidic | --basic] [--analysis] [--json] --batch [FILE]\n"
    "\n"
    "Balances a chemical equation from 2 to 10 species, one formula per argument\n"
    "(3 to 10 in all with --acidic or --basic), each at most 60 characters, or\n"
    "from one argument that is a whole equation, \"KMnO4 + HCl = KCl + Cl2 + ...\"\n"
    "(its coefficients are dropped). Subscript and superscript digits, middle\n"
    "dots, dashes, caret charges (SO4^2-) and state labels (NaCl(aq)) are read as\n"
    "the plain notation.\n"
    "\n"
    "In a whole equation the arrow is =, ->, =>, -->, <=>, <-> or one of U+2192,\n"
    "U+21CC, U+2194, U+27F6, U+21C4, and a coefficient may touch its formula\n"
    "(2H2O). On a side with no \" + \", a + after a formula and before a capital\n"
    "letter, a bracket or a coefficient and formula separates terms, with a\n"
    "note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, while\n"
    "\"Na+ + Cl- = NaCl\", Fe+3 and Fe+++ keep their charges. An empty side or\n"
    "term, a second arrow or a fraction as a coefficient is a usage error.\n"
    "\n"
    "  --acidic    put H+ and H2O before the given species\n"
    "  --basic     put OH- and H2O before the given species\n"
    "  --analysis  print the species analysis first: species, charge, molecular\n"
    "              weight, element symbol, quantity, name, one tab between cells\n"
    "  --batch     read one set per line from FILE (or standard input when FILE\n"
    "              is - or missing): species separated by white space, or a whole\n"
    "              equation; a line may begin with --acidic or --basic; empty\n"
    "              lines and lines starting with # are skipped; an empty line\n"
    "              follows each set's output and messages on stderr begin with\n"
    "              \"line N: \"\n"
    "  --json      print one JSON object per set instead of text\n"
    "  --help      print this help\n"
    "  --version   print the version\n"
    "  --          every later argument is a species, even one starting with --\n"
    "\n"
    "Prints one balanced equation per line. A species such as Fe3+, read as Fe3\n"
    "with charge +1, gets a line \"note: ...\" on stderr; a rejected species with\n"
    "one obvious respelling (h2o, NACL, 2H2O) a line \"hint: ...\" after its\n"
    "reason. Exit status: 0 balanced, 1 no balanced equation, 2 a species was\n"
    "rejected (reasons on stderr), 64 usage error; with --batch the worst status\n"
    "of the lines, 66 if FILE cannot be read.\n";

int UsageError(std::string_view why) {
  std::fprintf(stderr, "molvane-balance: %.*s\n\n%.*s", static_cast<int>(why.size()), why.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return kExitUsage;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

int Batch(const std::string& name, TMedium medium, const TOutputOptions& options) {
  std::unique_ptr<std::FILE, FileCloser> opened;
  std::FILE* in = stdin;
  if (name != kStandardInput) {
    opened.reset(std::fopen(name.c_str(), "rb"));
    if (!opened) {
      std::fprintf(stderr, "molvane-balance: cannot read %s: %s\n", name.c_str(),
                   std::strerror(errno));
      return kExitNoInput;
    }
    in = opened.get();
  }
  return RunBatch(in, name == kStandardInput ? "standard input" : name, medium, options, stdout,
                  stderr);
}

}  // namespace

int main(int argc, char** argv) {
  bool acidic = false, basic = false, batch = false, optionsEnded = false;
  TOutputOptions output;
  std::vector<std::string> given;
  for (int a = 1; a < argc; ++a) {
    std::string_view arg = argv[a];
    if (!optionsEnded && arg.starts_with("--")) {
      if (arg == "--")
        optionsEnded = true;
      else if (arg == "--help") {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        return 0;
      } else if (arg == "--version") {
        std::printf("molvane-balance %s\n", MOLVANE_VERSION);
        return 0;
      } else if (arg == "--acidic")
        acidic = true;
      else if (arg == "--basic")
        basic = true;
      else if (arg == "--analysis")
        output.Analysis = true;
      else if (arg == "--json")
        output.Json = true;
      else if (arg == "--batch")
        batch = true;
      else
        return UsageError("unknown option " + std::string(arg));
      continue;
    }
    given.emplace_back(arg);
  }
  const std::optional<TMedium> chosen = MediumFromFlags(acidic, basic);
  if (!chosen) return UsageError(std::string(kBothMedia));
  const TMedium medium = *chosen;
  if (batch) {
    if (given.size() > 1) return UsageError("--batch reads one FILE, not species arguments");
    return Batch(given.empty() ? std::string(kStandardInput) : given.front(), medium, output);
  }
  // One argument may be a whole equation instead of its species.
  TBalanceResult result;
  BalanceTexts({.Medium = medium,
                .Texts = given,
                .Analysis = output.Analysis,
                .GivenAs = TGivenAs::Arguments},
               result);
  if (result.Status == TBalanceStatus::Refused) return UsageError(ShapeText(result.Shape));
  return WriteResult(result, medium, output, kNoLine, stdout, stderr);
}
