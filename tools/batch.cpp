#include "tools/batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "results/words.h"
#include "results/working.h"
#include "species/species_codes.h"
#include "tools/equation_forms.h"
#include "tools/steps_json.h"

namespace molvane {

namespace {

using json = nlohmann::ordered_json;  // keys in the order written

constexpr char kCommentMark = '#';
constexpr int kIndentNone = -1;  // nlohmann's dump on one line

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void WriteLine(std::FILE* stream, int line, std::string_view text) {
  std::string whole = line == kNoLine ? std::string() : "line " + std::to_string(line) + ": ";
  whole += text;
  whole += '\n';
  Write(stream, whole);
}

// One object per line, invalid UTF-8 from the input replaced by U+FFFD.
void WriteJson(std::FILE* out, const json& object) {
  Write(out, object.dump(kIndentNone, ' ', false, json::error_handler_t::replace) + "\n");
}

// The analysis grid's body rows in use, a cleared cell as an empty text.
std::vector<std::array<std::string, kGridColumns>> AnalysisRows(const TBalanceResult& result) {
  int rowsInUse = 0;
  for (int i = 0; i < result.SpeciesCount; ++i) rowsInUse += result.Species[i].ElementCount;
  std::vector<std::array<std::string, kGridColumns>> rows;
  for (int row = kGridFixedRows; row < kGridFixedRows + rowsInUse; ++row) {
    std::array<std::string, kGridColumns>& cells = rows.emplace_back();
    for (int column = 0; column < kGridColumns; ++column) {
      const std::string& cell = result.Grid.Cells[row][column];
      if (cell != " ") cells[column] = cell;
    }
  }
  return rows;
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

std::string_view StatusName(int status) {
  switch (status) {
    case kExitBalanced:
      return "balanced";
    case kExitNoEquation:
      return "no-equation";
    default:
      return "rejected";
  }
}

// A coefficient as a JSON integer, or as its digits when it does not fit 64
// bits.
json CoefficientJson(const TEquation& equation, const TTerm& term) {
  if (term.Coefficient.InWord) return term.Coefficient.Word;
  return equation.BigOf(term).str();
}

json SideJson(const TEquation& equation, std::span<const TTerm> terms,
              const TSpeciesTable& species) {
  json side = json::array();
  for (const TTerm& term : terms) {
    side.push_back(json::array({CoefficientJson(equation, term),
                                species[static_cast<std::size_t>(term.Species - 1)].SpeciesText}));
  }
  return side;
}

// The fields every object has, filled for a set that was not balanced.
json SetJsonStart(int line, TMedium medium, std::span<const std::string> given) {
  json object = json::object();
  if (line != kNoLine) object["line"] = line;
  object["medium"] = MediumName(medium);
  object["texts"] = json::array();
  for (const std::string& text : given) object["texts"].push_back(text);
  object["status"] = StatusName(kExitRejected);
  object["equations"] = json::array();
  object["rejected"] = json::array();
  object["notes"] = json::array();
  return object;
}

json SetJson(const TBalanceResult& result, int line, TMedium medium, bool analysis,
             const TWorking* working) {
  json object = SetJsonStart(line, medium, result.Given());
  object["status"] = StatusName(SetStatus(result));
  for (const TReadingNote& note : result.Notes) object["notes"].push_back(NoteText(note));
  for (int i = 0; i < result.SpeciesCount; ++i) {
    const TBoxVerdict& box = result.Boxes[i];
    if (!box.Note.Empty()) object["notes"].push_back(NoteText(box.Note));
    if (box.Code == TSpeciesCode::Accepted) continue;
    json rejected = {{"species", i + 1},
                     {"text", box.Text},
                     {"code", CodeNumber(box.Code)},
                     {"message", SpeciesWords(box.Code).English}};
    if (!box.Hint.Empty()) rejected["hint"] = HintText(box.Hint);
    object["rejected"].push_back(std::move(rejected));
  }
  for (const TEquation& equation : result.Equations()) {
    object["equations"].push_back(
        {{"left", SideJson(equation, equation.Left(), result.Species)},
         {"right", SideJson(equation, equation.Right(), result.Species)}});
  }
  if (analysis) {
    object["analysis"] = json::array();
    if (result.Accepted) {
      for (const auto& cells : AnalysisRows(result)) object["analysis"].push_back(cells);
    }
  }
  if (working) object["steps"] = StepsJson(*working);
  return object;
}

void WriteSetText(const TBalanceResult& result, bool analysis, TFormat format,
                  const TWorking* working, std::FILE* out) {
  std::string text;
  if (!result.Accepted) {
    if (working) Write(out, WorkingText(*working));
    return;
  }
  if (analysis) {
    for (const auto& cells : AnalysisRows(result)) {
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
    text += WorkingText(*working);
  }
  Write(out, text);
}

// What a result says on err: the notes, then the rejected species, each
// with its hint on the line after it.
void WriteMessages(const TBalanceResult& result, int line, std::FILE* err) {
  for (const TReadingNote& note : result.Notes) WriteLine(err, line, "note: " + NoteText(note));
  for (int i = 0; i < result.SpeciesCount; ++i) {
    if (!result.Boxes[i].Note.Empty()) {
      WriteLine(err, line, "note: " + NoteText(result.Boxes[i].Note));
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

json RefusedJson(int line, TMedium medium, std::span<const std::string> given,
                 std::string_view problem) {
  json object = SetJsonStart(line, medium, given);
  object["error"] = problem;
  return object;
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
  const TSetVisitor* Each = nullptr;  // handed every balanced set
};

int RefuseLine(int line, TMedium medium, std::span<const std::string> given,
               std::string_view problem, const TBatchOutputs& to) {
  WriteLine(to.Err, line, problem);
  if (to.Text) Write(to.Text, "\n");
  if (to.Json) WriteJson(to.Json, RefusedJson(line, medium, given, problem));
  return kExitRejected;
}

TBatchOutputs OutputsFor(const TOutputOptions& options, std::FILE* out, std::FILE* err) {
  TBatchOutputs to;
  (options.Json ? to.Json : to.Text) = out;
  to.Err = err;
  to.Analysis = options.Analysis;
  to.Format = options.Format;
  to.Steps = options.Steps;
  return to;
}

// Every form asked for, from the one result; a set refused for its shape as
// a refused line.
int WriteTo(const TBalanceResult& result, TMedium medium, int line, const TBatchOutputs& to) {
  if (result.Status == TBalanceStatus::Refused) {
    return RefuseLine(line, medium, result.Given(), ShapeText(result.Shape), to);
  }
  WriteMessages(result, line, to.Err);
  std::optional<TWorking> working;
  if (to.Steps && HasWorking(result)) {
    working = ComputeWorking(result.Species, result.SpeciesCount, medium);
  }
  const TWorking* steps = working ? &*working : nullptr;
  if (to.Json) WriteJson(to.Json, SetJson(result, line, medium, to.Analysis, steps));
  if (to.Text) WriteSetText(result, to.Analysis, to.Format, steps, to.Text);
  return SetStatus(result);
}

}  // namespace

std::string_view MediumName(TMedium medium) {
  switch (medium) {
    case TMedium::Acidic:
      return "acidic";
    case TMedium::Basic:
      return "basic";
    case TMedium::Neutral:
      break;
  }
  return "neutral";
}

bool HasWorking(const TBalanceResult& result) {
  if (result.Accepted) return true;
  if (result.Status != TBalanceStatus::Rejected) return false;
  bool unshared = false;
  for (int i = 0; i < result.SpeciesCount; ++i) {
    const TSpeciesCode code = result.Boxes[i].Code;
    if (code != TSpeciesCode::Accepted && code != TSpeciesCode::Unshared) return false;
    unshared = unshared || code == TSpeciesCode::Unshared;
  }
  return unshared;
}

std::optional<TMedium> MediumFromFlags(bool acidic, bool basic) {
  if (acidic && basic) return std::nullopt;
  return acidic ? TMedium::Acidic : basic ? TMedium::Basic : TMedium::Neutral;
}

int WriteResult(const TBalanceResult& result, TMedium medium, const TOutputOptions& options,
                int line, std::FILE* out, std::FILE* err) {
  return WriteTo(result, medium, line, OutputsFor(options, out, err));
}

int WriteResultBoth(const TBalanceResult& result, TMedium medium, bool analysis, int line,
                    std::FILE* textOut, std::FILE* jsonOut, std::FILE* err) {
  return WriteTo(result, medium, line,
                 {.Text = textOut, .Json = jsonOut, .Err = err, .Analysis = analysis});
}

int WriteRefusedLine(int line, TMedium medium, std::span<const std::string> given,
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

TBatchLine ReadBatchLine(std::string_view text, TMedium defaultMedium) {
  TBatchLine line;
  std::size_t at = 0;
  const std::string_view first = NextWord(text, at);
  if (first.empty() || first.front() == kCommentMark) return line;
  line.Kind = TBatchLine::TKind::Set;
  bool acidic = defaultMedium == TMedium::Acidic, basic = defaultMedium == TMedium::Basic;
  bool ownMedium = false;
  std::size_t speciesStart = 0;
  for (at = 0;;) {
    const std::size_t before = at;
    const std::string_view word = NextWord(text, at);
    if (!word.starts_with("--")) {
      speciesStart = before;
      break;
    }
    if (word == "--") {
      speciesStart = at;
      break;
    }
    if (word != "--acidic" && word != "--basic") {
      line.Kind = TBatchLine::TKind::Refused;
      line.Medium = defaultMedium;
      line.Problem = "unknown option " + std::string(word);
      return line;
    }
    // A line's own medium replaces the one of the command line.
    if (!ownMedium) acidic = basic = false;
    ownMedium = true;
    (word == "--acidic" ? acidic : basic) = true;
  }
  line.Species = text.substr(speciesStart);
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
    const int number = reader.LineNumber();
    int status = kExitBalanced;
    if (read == TLineRead::TooLong) {
      status =
          RefuseLine(number, defaultMedium, {},
                     "line is longer than " + std::to_string(kMaxBatchLineBytes) + " bytes", to);
    } else {
      const TBatchLine line = ReadBatchLine(text, defaultMedium);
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
                      .Whole = line.Species},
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
               const TSetVisitor& each) {
  TBalanceResult result;
  return RunLines(in, inputName, defaultMedium, {.Err = err, .Each = &each}, result);
}

}  // namespace molvane
