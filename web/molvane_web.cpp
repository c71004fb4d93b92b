// The core's exports for the web page: a line as the page's input holds it
// (a whole equation or species between white space) in, the JSON object that
// molvane-balance --json writes, or the equations in a writer's form, out.
// The page holds no chemistry: it sends the line and draws what comes back.
// The worksheet maker takes a batch file's lines and gives the two documents
// molvane-balance --worksheet writes, and what it says on stderr. The working
// is the core's own document as HTML, in the method asked for, its words in
// the page's language from a dictionary the page hands over.

#include <emscripten/emscripten.h>
#include <sys/types.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "results/balance_texts.h"
#include "results/entry.h"
#include "results/equation_terms.h"
#include "results/formats.h"
#include "results/working_document.h"
#include "species/typed_forms.h"
#include "tools/batch.h"
#include "tools/worksheet.h"

namespace molvane {
namespace {

// Far past any set the core accepts (ten species of 60 characters): a longer
// line is refused before it is read.
constexpr std::size_t kMaxLineBytes = 16384;

// A temporary file in memory: read, written and seeked like one.
struct TSpoolFile {
  std::string Data;
  std::size_t At = 0;
};

ssize_t SpoolRead(void* cookie, char* buffer, std::size_t size) {
  auto& spool = *static_cast<TSpoolFile*>(cookie);
  const std::size_t count =
      std::min(size, spool.Data.size() - std::min(spool.At, spool.Data.size()));
  std::memcpy(buffer, spool.Data.data() + spool.At, count);
  spool.At += count;
  return static_cast<ssize_t>(count);
}

ssize_t SpoolWrite(void* cookie, const char* buffer, std::size_t size) {
  auto& spool = *static_cast<TSpoolFile*>(cookie);
  if (spool.Data.size() < spool.At + size) spool.Data.resize(spool.At + size);
  std::memcpy(spool.Data.data() + spool.At, buffer, size);
  spool.At += size;
  return static_cast<ssize_t>(size);
}

int SpoolSeek(void* cookie, off_t* offset, int whence) {
  auto& spool = *static_cast<TSpoolFile*>(cookie);
  const off_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<off_t>(spool.At)
                                          : static_cast<off_t>(spool.Data.size());
  if (base + *offset < 0) return -1;
  spool.At = static_cast<std::size_t>(base + *offset);
  *offset = static_cast<off_t>(spool.At);
  return 0;
}

int SpoolClose(void* cookie) {
  delete static_cast<TSpoolFile*>(cookie);
  return 0;
}

// What a page's caller keeps until its next call.
std::string& Answer() {
  static std::string answer;
  return answer;
}

TMedium MediumOf(int medium) {
  switch (medium) {
    case 1:
      return TMedium::Acidic;
    case 2:
      return TMedium::Basic;
    default:
      return TMedium::Neutral;
  }
}

// The line as a shell hands it to molvane-balance: a whole equation (it has
// an arrow) as one argument, or else its words as arguments, split where the
// shell splits them; so the result is the one the command line gives.
void TextsOfLine(std::string_view line, std::vector<std::string>& texts) {
  texts.clear();
  if (ReadEquation(line).Refusal != TEquationRefusal::NoArrow) {
    texts.emplace_back(line);
    return;
  }
  constexpr std::string_view kShellSpace = " \t\n\r\v\f";
  for (std::size_t at = 0;;) {
    const std::size_t start = line.find_first_not_of(kShellSpace, at);
    if (start == std::string_view::npos) return;
    at = std::min(line.find_first_of(kShellSpace, start), line.size());
    texts.emplace_back(line.substr(start, at - start));
  }
}

const char* Failure(std::string_view code) {
  Answer() = R"({"error":")" + std::string(code) + R"("})";
  return Answer().c_str();
}

// A stream written into memory, its text taken once it is closed.
class TMemoryStream {
 public:
  TMemoryStream() : File(open_memstream(&Data, &Size)) {}
  ~TMemoryStream() {
    if (File) std::fclose(File);
    std::free(Data);
  }
  TMemoryStream(const TMemoryStream&) = delete;
  TMemoryStream& operator=(const TMemoryStream&) = delete;
  std::FILE* Get() const { return File; }
  // Closes the stream; false when it could not be written.
  bool Take(std::string& text) {
    const bool written = File && std::ferror(File) == 0 && std::fclose(File) == 0;
    File = nullptr;
    if (written) text.assign(Data, Size);
    return written;
  }

 private:
  char* Data = nullptr;
  std::size_t Size = 0;
  std::FILE* File;
};

// The last worksheet: its exercise, its key and what the batch form said
// of the lines left out.
struct TWorksheetParts {
  std::string Exercise;
  std::string Key;
  std::string Report;
};

TWorksheetParts& Worksheet() {
  static TWorksheetParts parts;
  return parts;
}

int MakeWorksheet(std::string_view lines, std::string_view title, std::optional<std::uint64_t> seed,
                  TMedium medium) {
  TWorksheetParts& parts = Worksheet();
  parts = {};
  // fmemopen takes no empty buffer; a lone line break reads as no line too.
  static const char kNoLine[] = "\n";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
      lines.empty() ? fmemopen(const_cast<char*>(kNoLine), 1, "r")
                    : fmemopen(const_cast<char*>(lines.data()), lines.size(), "r"),
      &std::fclose);
  TMemoryStream exercise, key, report;
  if (!in || !exercise.Get() || !key.Get() || !report.Get()) return kExitWriteFailed;
  bool spooled = true;
  int status = kExitBalanced;
  {
    TWorksheetWriter writer(TWorksheetForm::Html, title, seed, exercise.Get(), key.Get());
    status = VisitBatch(in.get(), "the lines", medium, report.Get(),
                        [&](const TBalanceResult& result, TMedium setMedium, TLineNumber) {
                          if (spooled) spooled = writer.Add(WorksheetItem(result, setMedium));
                        });
    if (spooled) spooled = writer.Finish();
  }
  if (!exercise.Take(parts.Exercise) || !key.Take(parts.Key) || !report.Take(parts.Report) ||
      !spooled) {
    parts = {};
    return kExitWriteFailed;
  }
  return status;
}

// The working's words in the page's language, keyed by context, a unit
// separator and the English text; an entry not in it stays English.
std::unordered_map<std::string, std::string>& WorkingWords() {
  static std::unordered_map<std::string, std::string> words;
  return words;
}

constexpr char kFieldSeparator = '\x1f';
constexpr char kRecordSeparator = '\x1e';

std::string WordsKey(std::string_view context, std::string_view english) {
  std::string key(context);
  key += kFieldSeparator;
  key += english;
  return key;
}

// Records "CONTEXT US ENGLISH US TRANSLATION" separated by RS; a record
// without its three fields is left out. The number of entries kept.
int ReadWorkingWords(std::string_view text) {
  auto& words = WorkingWords();
  words.clear();
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(kRecordSeparator, at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view record = text.substr(at, end - at);
    at = end + 1;
    const std::size_t first = record.find(kFieldSeparator);
    if (first == std::string_view::npos) continue;
    const std::size_t second = record.find(kFieldSeparator, first + 1);
    if (second == std::string_view::npos) continue;
    const std::string_view translation = record.substr(second + 1);
    if (translation.empty() || translation.find(kFieldSeparator) != std::string_view::npos)
      continue;
    words[WordsKey(record.substr(0, first), record.substr(first + 1, second - first - 1))] =
        translation;
  }
  return static_cast<int>(words.size());
}

std::string TranslatedWords(const TWords& entry) {
  const auto& words = WorkingWords();
  if (words.empty()) return std::string(entry.English);
  const auto found = words.find(WordsKey(entry.Context, entry.English));
  return found == words.end() ? std::string(entry.English) : found->second;
}

}  // namespace
}  // namespace molvane

extern "C" {

// The worksheet writer spools a shuffled worksheet through tmpfile(). The
// page is built with no file system (-sFILESYSTEM=0, which keeps its loader
// small), so this one, taking the C library's place at link time, gives it a
// stream in memory.
std::FILE* tmpfile(void) {
  using namespace molvane;
  return fopencookie(new TSpoolFile, "w+", {SpoolRead, SpoolWrite, SpoolSeek, SpoolClose});
}

// The line is size bytes of UTF-8 (a NUL in it is a character like any
// other). The JSON object for the line; {"error":"too-long"} for a line past the
// limit and {"error":"internal"} should the core fail.
EMSCRIPTEN_KEEPALIVE const char* molvane_balance(int medium, const char* line, std::size_t size,
                                                 int analysis, int steps) {
  using namespace molvane;
  const std::string_view text(line, size);
  if (text.size() > kMaxLineBytes) return Failure("too-long");
  try {
    // Kept from call to call, so its storage is reused.
    static TEntryRequest request;
    request.Medium = MediumOf(medium);
    TextsOfLine(text, request.Texts);
    request.Analysis = analysis != 0;
    request.Steps = steps != 0;
    Answer() = BalanceJson(request);
    return Answer().c_str();
  } catch (const std::exception&) {
    return Failure("internal");
  }
}

// The balanced equations of the line in the form named (text, unicode, html,
// latex, mathml), one a line; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* molvane_equations(int medium, const char* line, std::size_t size,
                                                   const char* format) {
  using namespace molvane;
  const std::string_view text(line, size);
  Answer().clear();
  const std::optional<TFormat> form = FormatNamed(format);
  if (!form || text.size() > kMaxLineBytes) return Answer().c_str();
  try {
    // Kept from call to call, as every front end keeps its result: its
    // storage is large, and building it anew costs more than a set's run.
    static std::vector<std::string> texts;
    static TBalanceResult result;
    TextsOfLine(text, texts);
    BalanceTexts({.Medium = MediumOf(medium), .Texts = texts, .GivenAs = TGivenAs::Arguments},
                 result);
    std::string lines;
    if (*form == TFormat::Text) {
      // The lines molvane-balance prints, written as it writes them.
      for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
        if (e > 1) lines += '\n';
        AppendEquationLine(lines, result, e);
      }
      Answer() = std::move(lines);
      return Answer().c_str();
    }
    for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
      if (!lines.empty()) lines += '\n';
      lines += WriteEquationTerms(*form, EquationTerms(result, e));
    }
    Answer() = std::move(lines);
  } catch (const std::exception&) {
    Answer().clear();
  }
  return Answer().c_str();
}

// The words the working is written in from now on: size bytes of records
// "CONTEXT\x1fENGLISH\x1fTRANSLATION" separated by "\x1e" (none: English).
// Returns the number of entries taken.
EMSCRIPTEN_KEEPALIVE int molvane_working_words(const char* words, std::size_t size) {
  try {
    return molvane::ReadWorkingWords({words, size});
  } catch (const std::exception&) {
    molvane::WorkingWords().clear();
    return -1;
  }
}

// The working of the line, read as molvane_balance reads it, as the core's
// HTML fragment in the method asked for (view 1 the matrix method, else the
// algebraic one), in the words last handed over; empty when the result has
// no working (as in the window and molvane-balance --steps), for a line past
// the limit or should the core fail.
EMSCRIPTEN_KEEPALIVE const char* molvane_working(int medium, const char* line, std::size_t size,
                                                 int view) {
  using namespace molvane;
  const std::string_view text(line, size);
  Answer().clear();
  if (text.size() > kMaxLineBytes) return Answer().c_str();
  try {
    static TEntryRequest request;
    static TBalanceResult result;
    request.Medium = MediumOf(medium);
    TextsOfLine(text, request.Texts);
    Balance(request, result);
    if (HasWorking(result)) {
      const TWorkingView method = view == 1 ? TWorkingView::Matrix : TWorkingView::Algebra;
      Answer() =
          WorkingDocumentHtml(ResultWorking(result, request.Medium, method), &TranslatedWords);
    }
  } catch (const std::exception&) {
    Answer().clear();
  }
  return Answer().c_str();
}

// A worksheet from size bytes of lines, one set a line as in a batch file,
// titled by titleSize bytes of title, its items shuffled by seed (seedSize
// bytes of digits) when hasSeed: the documents of
// molvane-balance --worksheet FILE --title TITLE [--shuffle SEED] for those
// lines, kept for molvane_worksheet_part. Returns the tool's exit status for
// them: the worst of the lines (0, 1, 2), 64 for a seed that is not a whole
// number, 74 when the documents could not be written.
EMSCRIPTEN_KEEPALIVE int molvane_worksheet(int medium, const char* lines, std::size_t size,
                                           const char* title, std::size_t titleSize,
                                           const char* seed, std::size_t seedSize, int hasSeed) {
  using namespace molvane;
  Worksheet() = {};
  std::optional<std::uint64_t> order;
  if (hasSeed != 0) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(seed, seed + seedSize, value);
    if (error != std::errc() || end != seed + seedSize) return kExitUsage;
    order = value;
  }
  try {
    return MakeWorksheet({lines, size}, {title, titleSize}, order, MediumOf(medium));
  } catch (const std::exception&) {
    Worksheet() = {};
    return kExitWriteFailed;
  }
}

// A part of the last worksheet: 0 the exercise, 1 the key (HTML documents),
// 2 the lines molvane-balance writes on stderr for it (the lines left out,
// rejected or with no equation); empty after a failure.
EMSCRIPTEN_KEEPALIVE const char* molvane_worksheet_part(int which) {
  const molvane::TWorksheetParts& parts = molvane::Worksheet();
  switch (which) {
    case 0:
      return parts.Exercise.c_str();
    case 1:
      return parts.Key.c_str();
    default:
      return parts.Report.c_str();
  }
}

}  // extern "C"
