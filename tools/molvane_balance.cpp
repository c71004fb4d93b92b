// molvane-balance: the window's road from typed formulas to balanced
// equations, for scripts, for whole worksheets and for checking a set
// without the window.
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/words.h"
#include "tools/batch.h"
#include "tools/worksheet.h"

namespace {

using namespace molvane;

constexpr std::string_view kStandardInput = "-";

constexpr std::string_view kUsage =
    "usage: molvane-balance [--acidic | --basic] [--analysis] [--json] SPECIES...\n"
    "       molvane-balance [--acidic | --basic] [--analysis] [--json] EQUATION\n"
    "       molvane-balance [--acidic | --basic] [--analysis] [--json] --batch [FILE]\n"
    "       molvane-balance [--acidic | --basic] --worksheet FILE\n"
    "                       [--worksheet-format FORM] [--output-prefix PREFIX]\n"
    "                       [--title TITLE] [--shuffle SEED]\n"
    "\n"
    "Balances a chemical equation from 2 to 10 species, one formula per argument\n"
    "(3 to 10 in all with --acidic or --basic), each at most 60 characters, or\n"
    "from one argument that is a whole equation, \"KMnO4 + HCl = KCl + Cl2 + ...\"\n"
    "(its coefficients are dropped). Subscript and superscript digits, middle\n"
    "dots, dashes, caret charges (SO4^2-) and state labels (NaCl(aq)) are read as\n"
    "the plain notation. Each of the first three forms also takes --format FORM\n"
    "and --steps.\n"
    "\n"
    "In a whole equation the arrow is =, ->, =>, -->, --->, <=>, <->, <-->, <==>,\n"
    "one of U+2192, U+21CC, U+2194, U+27F6, U+21C4, U+21C6, U+21D2, or a dash\n"
    "U+2013, U+2014 or U+2212 before > (noted), and a coefficient may touch its\n"
    "formula (2H2O). A run of - before > is the arrow also touching a term\n"
    "(O2-->H2O), but for its first - when three touch a term (e--->) or two\n"
    "follow a caret (MnO4^-->): that - is a charge, noted. Within each piece of a\n"
    "side between \" + \", a + after a formula and before a capital letter, a\n"
    "bracket or a coefficient and formula separates terms, with a note:\n"
    "H2+O2=H2O and KCl+MnCl2 + H2O are read term by term, while\n"
    "\"Na+ + Cl- = NaCl\", Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep their charges (a\n"
    "state label opens no term). An empty side or term, a second arrow, a\n"
    "fraction as a coefficient, or no arrow in a text with \" + \" or something\n"
    "like an arrow (>, <-, a lone dash) is a usage error. A control character in\n"
    "a species is an invalid character; one species spelt two ways (Fe+++ Fe+3)\n"
    "gets a note.\n"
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
    "  --format FORM\n"
    "              write the equation lines as text (the default, 2 H2 + O2 = 2 H2O),\n"
    "              unicode (2 H₂ + O₂ → 2 H₂O), html (<sub> and <sup> markup),\n"
    "              latex (mhchem: \\ce{2 H2 + O2 -> 2 H2O}) or mathml (one <math>\n"
    "              element a line); --json keeps its terms\n"
    "  --steps     after the equations (or the no-equation message), the working:\n"
    "              the skeleton with unknowns, the atom inventory, one equation per\n"
    "              element and for the charge, the row reduction, the free species,\n"
    "              the whole numbers, the check, and why there is no equation or\n"
    "              several; with --json a \"steps\" object holding the same as data\n"
    "  --worksheet FILE\n"
    "              read a batch FILE (or standard input when FILE is -) and write\n"
    "              an exercise, each reaction numbered with a blank before every\n"
    "              species, and its answer key, the balanced equations, to\n"
    "              PREFIX-exercise and PREFIX-key (.html or .tex), printing their\n"
    "              names; lines rejected or without an equation are reported on\n"
    "              stderr and left out\n"
    "  --worksheet-format FORM\n"
    "              html (printable, self-contained; the default) or latex (mhchem)\n"
    "  --output-prefix PREFIX\n"
    "              the documents' names before -exercise and -key (worksheet)\n"
    "  --title TITLE\n"
    "              the worksheet's title (\"Balancing equations\")\n"
    "  --shuffle SEED\n"
    "              put the reactions in an order drawn from SEED, a whole number\n"
    "              (the same order for the same seed)\n"
    "  --help      print this help\n"
    "  --version   print the version\n"
    "  --          every later argument is a species, even one starting with --\n"
    "\n"
    "Prints one balanced equation per line. A species such as Fe3+, read as Fe3\n"
    "with charge +1, gets a line \"note: ...\" on stderr; a rejected species with\n"
    "one obvious respelling (h2o, NACL, 2H2O) a line \"hint: ...\" after its\n"
    "reason. Exit status: 0 balanced, 1 no balanced equation, 2 a species was\n"
    "rejected (reasons on stderr), 64 usage error; with --batch or --worksheet the\n"
    "worst status of the lines, 66 if FILE cannot be read, 73 if a worksheet\n"
    "document cannot be written.\n";

// The options that take a value, "--name VALUE" or "--name=VALUE".
enum class TValueOption { Format, Worksheet, WorksheetFormat, OutputPrefix, Title, Shuffle };

struct TValueOptionName {
  std::string_view Name;
  TValueOption Option;
};

constexpr std::array<TValueOptionName, 6> kValueOptions{{
    {"--format", TValueOption::Format},
    {"--worksheet", TValueOption::Worksheet},
    {"--worksheet-format", TValueOption::WorksheetFormat},
    {"--output-prefix", TValueOption::OutputPrefix},
    {"--title", TValueOption::Title},
    {"--shuffle", TValueOption::Shuffle},
}};

std::optional<TValueOption> ValueOptionNamed(std::string_view name) {
  for (const TValueOptionName& option : kValueOptions)
    if (option.Name == name) return option.Option;
  return std::nullopt;
}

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

bool WriteFile(const std::string& name, std::string_view text) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "wb"));
  bool written = file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  if (file) written = std::fflush(file.get()) == 0 && written;
  if (!written) {
    std::fprintf(stderr, "molvane-balance: cannot write %s: %s\n", name.c_str(),
                 std::strerror(errno));
  }
  return written;
}

struct TWorksheetRequest {
  std::string Input;
  TWorksheetForm Form = TWorksheetForm::Html;
  std::string Prefix{kDefaultWorksheetPrefix};
  std::string Title{kDefaultWorksheetTitle};
  std::optional<std::uint64_t> Seed;
};

int Worksheet(const TWorksheetRequest& request, TMedium medium) {
  std::unique_ptr<std::FILE, FileCloser> opened;
  std::FILE* in = stdin;
  if (request.Input != kStandardInput) {
    opened.reset(std::fopen(request.Input.c_str(), "rb"));
    if (!opened) {
      std::fprintf(stderr, "molvane-balance: cannot read %s: %s\n", request.Input.c_str(),
                   std::strerror(errno));
      return kExitNoInput;
    }
    in = opened.get();
  }
  std::vector<TWorksheetItem> items;
  const int status =
      VisitBatch(in, request.Input == kStandardInput ? "standard input" : request.Input, medium,
                 stderr, [&items](const TBalanceResult& result, TMedium setMedium, int) {
                   items.push_back(WorksheetItem(result, setMedium));
                 });
  if (status == kExitNoInput) return status;
  if (request.Seed) ShuffleItems(items, *request.Seed);
  const TWorksheetDocuments documents = WriteWorksheet(items, request.Form, request.Title);
  const std::string extension(WorksheetExtension(request.Form));
  const std::string exercise = request.Prefix + std::string(kExerciseSuffix) + extension;
  const std::string key = request.Prefix + std::string(kKeySuffix) + extension;
  if (!WriteFile(exercise, documents.Exercise) || !WriteFile(key, documents.Key)) {
    return kExitCannotWrite;
  }
  std::printf("%s\n%s\n", exercise.c_str(), key.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  bool acidic = false, basic = false, batch = false, optionsEnded = false;
  bool formatGiven = false, worksheet = false, worksheetOnlyGiven = false;
  TWorksheetRequest sheet;
  TOutputOptions output;
  std::vector<std::string> given;
  for (int a = 1; a < argc; ++a) {
    std::string_view arg = argv[a];
    if (!optionsEnded && arg.starts_with("--")) {
      // An option with a value takes it from "--name=value" or the next
      // argument.
      std::string_view name = arg;
      std::optional<std::string_view> value;
      if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
        name = arg.substr(0, equals);
        value = arg.substr(equals + 1);
      }
      auto takeValue = [&]() -> std::optional<std::string_view> {
        if (value) return value;
        if (a + 1 < argc) return std::string_view(argv[++a]);
        return std::nullopt;
      };
      if (const std::optional<TValueOption> option = ValueOptionNamed(name)) {
        const std::optional<std::string_view> v = takeValue();
        const std::string named(name);
        if (!v || (v->empty() && *option != TValueOption::Title)) {
          return UsageError(named + " needs a value");
        }
        worksheetOnlyGiven = worksheetOnlyGiven || (*option != TValueOption::Format &&
                                                    *option != TValueOption::Worksheet);
        switch (*option) {
          case TValueOption::Format: {
            const std::optional<TFormat> format = FormatNamed(*v);
            if (!format) return UsageError("unknown format " + std::string(*v));
            output.Format = *format;
            formatGiven = true;
            break;
          }
          case TValueOption::Worksheet:
            sheet.Input = *v;
            worksheet = true;
            break;
          case TValueOption::WorksheetFormat: {
            const std::optional<TWorksheetForm> form = WorksheetFormNamed(*v);
            if (!form) return UsageError("unknown worksheet format " + std::string(*v));
            sheet.Form = *form;
            break;
          }
          case TValueOption::OutputPrefix:
            sheet.Prefix = *v;
            break;
          case TValueOption::Title:
            sheet.Title = *v;
            break;
          case TValueOption::Shuffle: {
            std::uint64_t seed = 0;
            const auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), seed);
            if (error != std::errc() || end != v->data() + v->size()) {
              return UsageError(named + " needs a whole number, not " + std::string(*v));
            }
            sheet.Seed = seed;
            break;
          }
        }
        continue;
      }
      if (value) return UsageError("unknown option " + std::string(arg));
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
      else if (arg == "--steps")
        output.Steps = true;
      else
        return UsageError("unknown option " + std::string(arg));
      continue;
    }
    given.emplace_back(arg);
  }
  const std::optional<TMedium> chosen = MediumFromFlags(acidic, basic);
  if (!chosen) return UsageError(std::string(kBothMedia));
  const TMedium medium = *chosen;
  if (worksheet) {
    if (batch || output.Analysis || output.Json || output.Steps || formatGiven) {
      return UsageError("--worksheet takes none of --batch, --analysis, --json, --steps, --format");
    }
    if (!given.empty()) return UsageError("--worksheet reads one FILE, not species arguments");
    return Worksheet(sheet, medium);
  }
  if (worksheetOnlyGiven) {
    return UsageError(
        "--worksheet-format, --output-prefix, --title and --shuffle need --worksheet");
  }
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
