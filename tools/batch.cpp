#include "tools/batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "results/entry.h"
#include "results/words.h"
#include "results/working.h"
#include "results/working_document.h"
#include "species/species_codes.h"
#include "tools/equation_forms.h"
#include "tools/options.h"

namespace molvane {

namespace {

constexpr char kCommentMark = '#';

// The options a batch line may begin with: a medium, or --every.
constexpr int kEveryOption = -1;
constexpr std::array<TOptionRule, 3> kLineOptions{{
    {"--acidic", static_cast<int>(TMedium::Acidic)},
    {"--basic", static_cast<int>(TMedium::Basic)},
    {"--every", kEveryOption},
}};

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void WriteLine(std::FILE* stream, TLineNumber line, std::string_view text) {
  std::string whole = line == kNoLine ? std::string() : "line " + std::to_string(line) + ": ";
  whole += text;
  whole += '\n';
  Write(stream, whole);
}

int SetStatus(const TBalanceResult& result) {
  switch (result.Status) {
    case TBalanceStatus::Balanced:
      return kExitBalanced;
    case TBalanceStatus::NoEquation:
      return kExitNoEquation;
    case TBalanceStatus::Rejected:
    case TBalanceStatus::Refused:
      break;
  }
  return kExitRejected;
}

void WriteSetText(const TBalanceResult& result, bool analysis, TFormat format,
                  const TWorkingDocument* working, std::FILE* out) {
  std::string text;
  if (!result.Accepted) {
    if (working) Write(out, WorkingDocumentText(*working));
    return;
  }
  if (analysis) {
    for (const TGridRow& cells : result.Grid.Rows) {
      for (int column = 0; column < kGridColumns; ++column) {
        if (column > 0) text += '\t';
        text += cells[column];
      }
      text += '\n';
    }
    text += '\n';
  }
  if (result.Status == TBalanceStatus::NoEquation) {
    text += NoEquationWords().English;
    text += '\n';
  }
  for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
    text += FormattedEquation(result, e, format);
    text += '\n';
  }
  if (working) {
    text += '\n';
    text += WorkingDocumentText(*working);
  }
  Write(out, text);
}

// What a result says on err: the notes, the check of the coefficients
// typed in a whole equation, then the rejected species, each with its hint
// on the line after it.
void WriteMessages(const TBalanceResult& result, TLineNumber line, std::FILE* err) {
  for (const TReadingNote& note : result.Notes) WriteLine(err, line, "note: " + NoteText(note));
  for (int i = 0; i < result.SpeciesCount; ++i) {
    if (!result.Boxes[i].Note.Empty()) {
      WriteLine(err, line, "note: " + NoteText(result.Boxes[i].Note));
    }
  }
  if (result.CoefficientCheck) {
    for (const std::string& text : CoefficientCheckTexts(*result.CoefficientCheck)) {
      WriteLine(err, line, "note: " + text);
    }
  }
  for (int i = 0; i < result.SpeciesCount; ++i) {
    const TBoxVerdict& box = result.Boxes[i];
    if (box.Code == TSpeciesCode::Accepted) continue;
    WriteLine(err, line,
              "species " + std::to_string(i + 1) + " (" + box.Text +
                  "): " + std::string(SpeciesWords(box.Code).English));
    if (!box.Hint.Empty()) WriteLine(err, line, "hint: " + HintText(box.Hint));
  }
}

// The word of text at or after at (empty at the end), at moved past it.
std::string_view NextWord(std::string_view text, std::size_t& at) {
  // A byte at a time: a find over a set of characters searches it per byte.
  const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r' && c != '\n'); };
  while (at < text.size() && white(text[at])) ++at;
  const std::size_t start = at;
  while (at < text.size() && !white(text[at])) ++at;
  return text.substr(start, at - start);
}

// Where one pass of the batch form writes: text, JSON or both.
struct TBatchOutputs {
  std::FILE* Text = nullptr;
  std::FILE* Json = nullptr;
  std::FILE* Err = nullptr;
  bool Analysis = false;
  TFormat Format = TFormat::Text;
  bool Steps = false;
  TWorkingView StepsView = TWorkingView::Algebra;
  bool Every = false;
  const TSetVisitor* Each = nullptr;  // handed every balanced set
};

int RefuseLine(TLineNumber line, TMedium medium, std::span<const std::string> given,
               std::string_view problem, const TBatchOutputs& to) {
  WriteLine(to.Err, line, problem);
  if (to.Text) Write(to.Text, "\n");
  if (to.Json) WriteRefusedJson(to.Json, line, medium, given, problem);
  return kExitRejected;
}

TBatchOutputs OutputsFor(const TOutputOptions& options, std::FILE* out, std::FILE* err) {
  TBatchOutputs to;
  (options.Json ? to.Json : to.Text) = out;
  to.Err = err;
  to.Analysis = options.Analysis;
  to.Format = options.Format;
  to.Steps = options.Steps;
  to.StepsView = options.StepsView;
  to.Every = options.Every;
  return to;
}

// Every form asked for, from the one result; a set refused for its shape as
// a refused line.
int WriteTo(const TBalanceResult& result, TMedium medium, TLineNumber line,
            const TBatchOutputs& to) {
  if (result.Status == TBalanceStatus::Refused) {
    return RefuseLine(line, medium, result.Given(), ShapeText(result.Shape), to);
  }
  WriteMessages(result, line, to.Err);
  if (to.Json) {
    WriteResultJson(to.Json, result, medium, {.Analysis = to.Analysis, .Steps = to.Steps}, line);
  }
  if (to.Text) {
    std::optional<TWorkingDocument> working;
    if (to.Steps && HasWorking(result)) working = ResultWorking(result, medium, to.StepsView);
    WriteSetText(result, to.Analysis, to.Format, working ? &*working : nullptr, to.Text);
  }
  return SetStatus(result);
}

}  // namespace

std::optional<TMedium> MediumFromFlags(bool acidic, bool basic) {
  if (acidic && basic) return std::nullopt;
  return acidic ? TMedium::Acidic : basic ? TMedium::Basic : TMedium::Neutral;
}

int WriteResult(const TBalanceResult& result, TMedium medium, const TOutputOptions& options,
                TLineNumber line, std::FILE* out, std::FILE* err) {
  return WriteTo(result, medium, line, OutputsFor(options, out, err));
}

int WriteRefusedLine(TLineNumber line, TMedium medium, std::span<const std::string> given,
                     std::string_view problem, const TOutputOptions& options, std::FILE* out,
                     std::FILE* err) {
  return RefuseLine(line, medium, given, problem, OutputsFor(options, out, err));
}

TLineRead TLineReader::Next(std::string& line) {
  line.clear();
  // The stream is read by this reader alone, so without a lock per byte.
  int c = getc_unlocked(In);
  if (c == EOF) return std::ferror(In) ? TLineRead::Error : TLineRead::End;
  ++Number;
  bool tooLong = false;
  for (; c != EOF && c != '\n'; c = getc_unlocked(In)) {
    if (line.size() == kMaxBatchLineBytes && !tooLong) {
      // A carriage return before the newline is the line's ending, not one
      // of its bytes; it stays with the line, as on every shorter line.
      if (c == '\r') {
        const int next = getc_unlocked(In);
        if (next == '\n') {
          line += '\r';
          c = next;
          break;
        }
        if (next != EOF) std::ungetc(next, In);
      }
      tooLong = true;
    }
    if (!tooLong) line += static_cast<char>(c);
  }
  if (c == EOF && std::ferror(In)) return TLineRead::Error;
  if (!tooLong) return TLineRead::Line;
  line.clear();
  return TLineRead::TooLong;
}

TBatchLine ReadBatchLine(std::string_view text, TMedium defaultMedium, bool defaultEvery) {
  TBatchLine line;
  line.Every = defaultEvery;
  std::size_t at = 0;
  const std::string_view first = NextWord(text, at);
  if (first.empty() || first.front() == kCommentMark) return line;
  line.Kind = TBatchLine::TKind::Set;
  // The words up to the first that is not an option, each with where it
  // ends, for the option reader.
  std::vector<std::string_view> words;
  std::vector<std::size_t> ends;
  for (at = 0;;) {
    const std::string_view word = NextWord(text, at);
    if (word.empty()) break;
    words.push_back(word);
    ends.push_back(at);
    if (!word.starts_with("--") || word == "--") break;
  }
  bool acidic = defaultMedium == TMedium::Acidic, basic = defaultMedium == TMedium::Basic;
  bool ownMedium = false;
  TOptionReader reader(kLineOptions, words, TOperands::AfterOptions);
  for (TOptionWord word; (word = reader.Next()).Kind != TOptionWord::TKind::End;) {
    if (word.Kind == TOptionWord::TKind::Error) {
      line.Kind = TBatchLine::TKind::Refused;
      line.Medium = defaultMedium;
      line.Problem = std::move(word.Problem);
      return line;
    }
    if (word.Id == kEveryOption) {
      line.Every = true;
      continue;
    }
    // A line's own medium replaces the one of the command line.
    if (!ownMedium) acidic = basic = false;
    ownMedium = true;
    (word.Id == static_cast<int>(TMedium::Acidic) ? acidic : basic) = true;
  }
  // The species are what follows the last option or "--", white space and all.
  const std::size_t read = reader.Index();
  line.Species = text.substr(read == 0 ? 0 : ends[read - 1]);
  const std::optional<TMedium> medium = MediumFromFlags(acidic, basic);
  if (!medium) {
    line.Kind = TBatchLine::TKind::Refused;
    line.Medium = defaultMedium;
    line.Problem = kBothMedia;
    return line;
  }
  line.Medium = *medium;
  return line;
}

namespace {

int RunLines(std::FILE* in, std::string_view inputName, TMedium defaultMedium,
             const TBatchOutputs& to, TBalanceResult& result) {
  TLineReader reader(in);
  std::string text;
  int worst = kExitBalanced;
  for (TLineRead read; (read = reader.Next(text)) != TLineRead::End;) {
    if (read == TLineRead::Error) {
      const std::string why = std::strerror(errno);
      Write(to.Err, "molvane-balance: cannot read " + std::string(inputName) + ": " + why + "\n");
      return kExitNoInput;
    }
    const TLineNumber number = reader.LineNumber();
    int status = kExitBalanced;
    if (read == TLineRead::TooLong) {
      status =
          RefuseLine(number, defaultMedium, {},
                     "line is longer than " + std::to_string(kMaxBatchLineBytes) + " bytes", to);
    } else {
      const TBatchLine line = ReadBatchLine(text, defaultMedium, to.Every);
      if (line.Kind == TBatchLine::TKind::Skip) continue;
      if (line.Kind == TBatchLine::TKind::Refused) {
        // A line refused for its options still names its species, as the
        // road reads them.
        std::vector<std::string> given;
        SplitLine(line.Species, given);
        status = RefuseLine(number, line.Medium, given, line.Problem, to);
      } else {
        BalanceTexts({.Medium = line.Medium,
                      .Analysis = to.Analysis,
                      .GivenAs = TGivenAs::Line,
                      .Whole = line.Species,
                      .Every = line.Every},
                     result);
        status = WriteTo(result, line.Medium, number, to);
        if (to.Each && result.Status == TBalanceStatus::NoEquation) {
          WriteLine(to.Err, number, NoEquationWords().English);
        }
        if (to.Each && result.Status == TBalanceStatus::Balanced) {
          (*to.Each)(result, line.Medium, number);
        }
        if (to.Text && result.Status != TBalanceStatus::Refused) Write(to.Text, "\n");
      }
    }
    worst = std::max(worst, status);
    // Output that can no longer be written ends the batch.
    if ((to.Text && std::ferror(to.Text)) || (to.Json && std::ferror(to.Json))) {
      return kExitWriteFailed;
    }
  }
  return worst;
}

}  // namespace

int RunBatch(std::FILE* in, std::string_view inputName, TMedium defaultMedium,
             const TOutputOptions& options, std::FILE* out, std::FILE* err) {
  TBalanceResult result;
  return RunLines(in, inputName, defaultMedium, OutputsFor(options, out, err), result);
}

int RunBatchBoth(std::FILE* in, std::string_view inputName, TMedium defaultMedium, bool analysis,
                 std::FILE* textOut, std::FILE* jsonOut, std::FILE* err, TBalanceResult& reused) {
  return RunLines(in, inputName, defaultMedium,
                  {.Text = textOut, .Json = jsonOut, .Err = err, .Analysis = analysis}, reused);
}

int VisitBatch(std::FILE* in, std::string_view inputName, TMedium defaultMedium, std::FILE* err,
               const TSetVisitor& each, bool every) {
  TBalanceResult result;
  return RunLines(in, inputName, defaultMedium, {.Err = err, .Every = every, .Each = &each},
                  result);
}

}  // namespace molvane
