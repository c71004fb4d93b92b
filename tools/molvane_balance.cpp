// molvane-balance: the window's road from typed formulas to balanced
// equations, for scripts, for whole worksheets and for checking a set
// without the window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/words.h"
#include "tools/batch.h"
#include "tools/options.h"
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
    "A whole equation keeps its sides: of the balanced equations with every typed\n"
    "species on its side (the medium's H+, OH- and H2O on either), it prints the\n"
    "one whose atoms change oxidation number least (the fewest element and\n"
    "oxidation number pairs that differ between the sides), in the typed order.\n"
    "When several keep the sides (Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O) their\n"
    "ratio is not fixed: it prints every independent equation and says so on\n"
    "stderr; when none does (H2 + H2O = O2) it prints what balances and says on\n"
    "stderr which species are formed, not used up, or the other way round.\n"
    "With --json the object says so in \"typed_sides\".\n"
    "\n"
    "  --acidic    put H+ and H2O before the given species\n"
    "  --basic     put OH- and H2O before the given species\n"
    "  --analysis  print the species analysis first: species, charge, molecular\n"
    "              weight, element symbol, quantity, name, one tab between cells\n"
    "  --batch     read one set per line from FILE (or standard input when FILE\n"
    "              is - or missing): species separated by white space, or a whole\n"
    "              equation; a line may begin with --acidic or --basic and\n"
    "              --every; empty lines and lines starting with # are skipped;\n"
    "              an empty line follows each set's output and messages on\n"
    "              stderr begin with \"line N: \"\n"
    "  --json      print one JSON object per set instead of text\n"
    "  --format FORM\n"
    "              write the equation lines as text (the default, 2 H2 + O2 = 2 H2O),\n"
    "              unicode (2 H₂ + O₂ → 2 H₂O), html (<sub> and <sup> markup),\n"
    "              latex (mhchem: \\ce{2 H2 + O2 -> 2 H2O}) or mathml (one <math>\n"
    "              element a line); --json keeps its terms\n"
    "  --steps[=algebra|matrix]\n"
    "              after the equations (or the no-equation message), the working:\n"
    "              by default the algebraic method (a letter per coefficient, one\n"
    "              equation per element and for the charge, substitution, the check\n"
    "              in sums) for a set with one equation; =matrix, or a set with\n"
    "              several equations or none, the matrix method (the atom inventory,\n"
    "              the row reduction, the free variables, the whole numbers, the\n"
    "              check, and why there is no equation or several); typed\n"
    "              coefficients checked first and, for a redox equation, oxidation\n"
    "              numbers and half-reactions after; with --json a \"steps\" object\n"
    "              holding both methods as data\n"
    "  --every     for a whole equation, print every independent equation, as for\n"
    "              species given apart, rather than the one that keeps its sides\n"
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
    "document cannot be written; 74 if standard output or a document could not\n"
    "be written to its end (a full disk, a closed output).\n";

enum TOptionId {
  kAcidic,
  kBasic,
  kAnalysis,
  kJson,
  kBatch,
  kSteps,
  kHelp,
  kVersion,
  kFormat,
  kEvery,
  kWorksheet,
  // From here on, the options only --worksheet takes.
  kWorksheetFormat,
  kOutputPrefix,
  kTitle,
  kShuffle,
};

constexpr std::array<TOptionRule, 15> kOptions{{
    {"--acidic", kAcidic},
    {"--basic", kBasic},
    {"--analysis", kAnalysis},
    {"--json", kJson},
    {"--batch", kBatch},
    {"--steps", kSteps, TOptionArity::OptionalValue},
    {"--help", kHelp},
    {"--version", kVersion},
    {"--format", kFormat, TOptionArity::Value},
    {"--every", kEvery},
    {"--worksheet", kWorksheet, TOptionArity::Value},
    {"--worksheet-format", kWorksheetFormat, TOptionArity::Value},
    {"--output-prefix", kOutputPrefix, TOptionArity::Value},
    {"--title", kTitle, TOptionArity::EmptyValue},
    {"--shuffle", kShuffle, TOptionArity::Value},
}};

constexpr std::string_view kStandardInputName = "standard input";

int UsageError(std::string_view why) {
  std::fprintf(stderr, "molvane-balance: %.*s\n\n%.*s", static_cast<int>(why.size()), why.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return kExitUsage;
}

void CannotWrite(std::string_view name, int error) {
  std::fprintf(stderr, "molvane-balance: cannot write %.*s: %s\n", static_cast<int>(name.size()),
               name.data(), std::strerror(error));
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// FILE opened for reading, or standard input for "-"; nothing (and the
// reason on stderr) when it cannot be opened.
std::optional<std::FILE*> OpenInput(const std::string& name,
                                    std::unique_ptr<std::FILE, FileCloser>& opened) {
  if (name == kStandardInput) return stdin;
  opened.reset(std::fopen(name.c_str(), "rb"));
  if (!opened) {
    std::fprintf(stderr, "molvane-balance: cannot read %s: %s\n", name.c_str(),
                 std::strerror(errno));
    return std::nullopt;
  }
  return opened.get();
}

std::string_view InputName(const std::string& name) {
  return name == kStandardInput ? kStandardInputName : std::string_view(name);
}

int Batch(const std::string& name, TMedium medium, const TOutputOptions& options) {
  std::unique_ptr<std::FILE, FileCloser> opened;
  const std::optional<std::FILE*> in = OpenInput(name, opened);
  if (!in) return kExitNoInput;
  return RunBatch(*in, InputName(name), medium, options, stdout, stderr);
}

// A document written under a temporary name beside its own and renamed to it
// once whole, so that a run that fails leaves no half-written document and
// an earlier one stays as it was.
class TDocumentFile {
 public:
  explicit TDocumentFile(std::string name) : Name(std::move(name)), Temporary(Name + ".XXXXXX") {}
  ~TDocumentFile() { Discard(); }
  TDocumentFile(const TDocumentFile&) = delete;
  TDocumentFile& operator=(const TDocumentFile&) = delete;

  const std::string& Named() const { return Name; }
  std::FILE* Get() const { return File; }

  // False, with errno, when the temporary file cannot be made.
  bool Open() {
    const int fd = mkstemp(Temporary.data());
    if (fd < 0) return false;
    Made = true;
    // The permissions a new file gets, not mkstemp's 0600.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    File = fdopen(fd, "wb");
    if (!File) close(fd);
    return File != nullptr;
  }

  // Everything written reached the file, which is closed; false with errno.
  bool Close() {
    errno = 0;
    const bool failed = std::ferror(File) != 0;
    bool closed = std::fflush(File) == 0 && !failed;
    if (failed && errno == 0) errno = EIO;
    const int error = errno;
    closed = std::fclose(File) == 0 && closed;
    File = nullptr;
    if (error != 0) errno = error;
    return closed;
  }

  // The document takes its own name; false with errno.
  bool Commit() {
    if (std::rename(Temporary.c_str(), Name.c_str()) != 0) return false;
    Made = false;
    return true;
  }

  void Discard() {
    if (File) std::fclose(File);
    File = nullptr;
    if (Made) std::remove(Temporary.c_str());
    Made = false;
  }

 private:
  std::string Name;
  std::string Temporary;
  std::FILE* File = nullptr;
  bool Made = false;  // the temporary file exists
};

struct TWorksheetRequest {
  std::string Input;
  TWorksheetForm Form = TWorksheetForm::Html;
  std::string Prefix{kDefaultWorksheetPrefix};
  std::string Title{kDefaultWorksheetTitle};
  std::optional<std::uint64_t> Seed;
};

int Worksheet(const TWorksheetRequest& request, TMedium medium, bool every) {
  std::unique_ptr<std::FILE, FileCloser> opened;
  const std::optional<std::FILE*> in = OpenInput(request.Input, opened);
  if (!in) return kExitNoInput;
  const std::string extension(WorksheetExtension(request.Form));
  TDocumentFile exercise(request.Prefix + std::string(kExerciseSuffix) + extension);
  TDocumentFile key(request.Prefix + std::string(kKeySuffix) + extension);
  for (TDocumentFile* document : {&exercise, &key}) {
    if (!document->Open()) {
      CannotWrite(document->Named(), errno);
      return kExitCannotWrite;
    }
  }
  int spoolError = 0;
  TWorksheetWriter writer(request.Form, request.Title, request.Seed, exercise.Get(), key.Get());
  const int status = VisitBatch(
      *in, InputName(request.Input), medium, stderr,
      [&](const TBalanceResult& result, TMedium setMedium, TLineNumber) {
        if (spoolError == 0 && !writer.Add(WorksheetItem(result, setMedium))) spoolError = errno;
      },
      every);
  if (status == kExitNoInput) return status;
  if (spoolError == 0 && !writer.Finish()) spoolError = errno;
  if (spoolError != 0) {
    CannotWrite("a temporary file", spoolError);
    return kExitWriteFailed;
  }
  for (TDocumentFile* document : {&exercise, &key}) {
    if (!document->Close()) {
      CannotWrite(document->Named(), errno);
      return kExitWriteFailed;
    }
  }
  if (!exercise.Commit()) {
    CannotWrite(exercise.Named(), errno);
    return kExitCannotWrite;
  }
  if (!key.Commit()) {
    CannotWrite(key.Named(), errno);
    // Never an exercise without its key.
    std::remove(exercise.Named().c_str());
    return kExitCannotWrite;
  }
  std::printf("%s\n%s\n", exercise.Named().c_str(), key.Named().c_str());
  return status;
}

// What the arguments ask for.
struct TRequest {
  bool Acidic = false, Basic = false, Batch = false, Worksheet = false;
  bool FormatGiven = false, WorksheetOnlyGiven = false;
  std::optional<int> Early;  // --help or --version, read before any error
  TWorksheetRequest Sheet;
  TOutputOptions Output;
  std::vector<std::string> Given;
};

// The arguments read in order, up to --help or --version; the problem of
// the first that is wrong.
std::optional<std::string> ReadArguments(std::span<const std::string_view> words,
                                         TRequest& request) {
  TOptionReader reader(kOptions, words, TOperands::Anywhere);
  for (TOptionWord word; (word = reader.Next()).Kind != TOptionWord::TKind::End;) {
    if (word.Kind == TOptionWord::TKind::Error) return word.Problem;
    if (word.Kind == TOptionWord::TKind::Operand) {
      request.Given.emplace_back(word.Text);
      continue;
    }
    const std::string_view v = word.Value;
    request.WorksheetOnlyGiven = request.WorksheetOnlyGiven || word.Id >= kWorksheetFormat;
    switch (static_cast<TOptionId>(word.Id)) {
      case kHelp:
      case kVersion:
        request.Early = word.Id;
        return std::nullopt;
      case kAcidic:
        request.Acidic = true;
        break;
      case kBasic:
        request.Basic = true;
        break;
      case kAnalysis:
        request.Output.Analysis = true;
        break;
      case kJson:
        request.Output.Json = true;
        break;
      case kBatch:
        request.Batch = true;
        break;
      case kSteps:
        request.Output.Steps = true;
        if (v == "matrix") {
          request.Output.StepsView = TWorkingView::Matrix;
        } else if (!v.empty() && v != "algebra") {
          return "unknown working " + std::string(v) + " (--steps takes algebra or matrix)";
        }
        break;
      case kEvery:
        request.Output.Every = true;
        break;
      case kFormat: {
        const std::optional<TFormat> format = FormatNamed(v);
        if (!format) return "unknown format " + std::string(v);
        request.Output.Format = *format;
        request.FormatGiven = true;
        break;
      }
      case kWorksheet:
        request.Sheet.Input = v;
        request.Worksheet = true;
        break;
      case kWorksheetFormat: {
        const std::optional<TWorksheetForm> form = WorksheetFormNamed(v);
        if (!form) return "unknown worksheet format " + std::string(v);
        request.Sheet.Form = *form;
        break;
      }
      case kOutputPrefix:
        request.Sheet.Prefix = v;
        break;
      case kTitle:
        request.Sheet.Title = v;
        break;
      case kShuffle: {
        std::uint64_t seed = 0;
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), seed);
        if (error != std::errc() || end != v.data() + v.size()) {
          return "--shuffle needs a whole number, not " + std::string(v);
        }
        request.Sheet.Seed = seed;
        break;
      }
    }
  }
  return std::nullopt;
}

int Run(const TRequest& request) {
  if (request.Early == kHelp) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return kExitBalanced;
  }
  if (request.Early == kVersion) {
    std::printf("molvane-balance %s\n", MOLVANE_VERSION);
    return kExitBalanced;
  }
  const std::optional<TMedium> chosen = MediumFromFlags(request.Acidic, request.Basic);
  if (!chosen) return UsageError(std::string(kBothMedia));
  const TMedium medium = *chosen;
  const TOutputOptions& output = request.Output;
  if (request.Worksheet) {
    if (request.Batch || output.Analysis || output.Json || output.Steps || request.FormatGiven) {
      return UsageError("--worksheet takes none of --batch, --analysis, --json, --steps, --format");
    }
    if (!request.Given.empty()) {
      return UsageError("--worksheet reads one FILE, not species arguments");
    }
    return Worksheet(request.Sheet, medium, output.Every);
  }
  if (request.WorksheetOnlyGiven) {
    return UsageError(
        "--worksheet-format, --output-prefix, --title and --shuffle need --worksheet");
  }
  if (request.Batch) {
    if (request.Given.size() > 1) {
      return UsageError("--batch reads one FILE, not species arguments");
    }
    return Batch(request.Given.empty() ? std::string(kStandardInput) : request.Given.front(),
                 medium, output);
  }
  // One argument may be a whole equation instead of its species.
  TBalanceResult result;
  BalanceTexts({.Medium = medium,
                .Texts = request.Given,
                .Analysis = output.Analysis,
                .GivenAs = TGivenAs::Arguments,
                .Every = output.Every},
               result);
  if (result.Status == TBalanceStatus::Refused) return UsageError(ShapeText(result.Shape));
  return WriteResult(result, medium, output, kNoLine, stdout, stderr);
}

// A closed standard stream gets a descriptor that fails every use, so that
// no file opened later takes its number and what is written to it fails as
// on the closed stream.
void GuardStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    }
  }
}

// The run's status, or kExitWriteFailed when what it wrote on standard
// output did not all reach it.
int FinishOutput(int status) {
  const int earlier = errno;  // why a write failed, when one has
  const bool failed = std::ferror(stdout) != 0;
  errno = 0;
  bool written = std::fflush(stdout) == 0 && !failed;
  int error = errno != 0 ? errno : failed ? earlier : 0;
  written = std::fclose(stdout) == 0 && written;
  if (error == 0) error = errno;
  if (written) return status;
  std::fprintf(stderr, "molvane-balance: cannot write to standard output: %s\n",
               std::strerror(error != 0 ? error : EIO));
  return kExitWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
  GuardStandardStreams();
  const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
  TRequest request;
  if (const std::optional<std::string> problem = ReadArguments(words, request)) {
    return UsageError(*problem);
  }
  return FinishOutput(Run(request));
}
