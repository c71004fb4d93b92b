#include "tools/batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "species/species_codes.h"
#include "species/typed_forms.h"

namespace molvane {

namespace {

using json = nlohmann::ordered_json;  // keys in the order written

constexpr std::string_view kWhiteSpace = " \t\r\v\f";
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
  if (!result.Accepted) return kExitRejected;
  return result.NoEquation.empty() ? kExitBalanced : kExitNoEquation;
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

// A coefficient's magnitude as a JSON integer, or as its digits when it does
// not fit 64 bits (the engine's coefficients have no upper bound).
json CoefficientJson(const Integer& coefficient) {
  const Integer magnitude = abs(coefficient);
  if (magnitude <= std::numeric_limits<std::uint64_t>::max()) {
    return magnitude.convert_to<std::uint64_t>();
  }
  return magnitude.str();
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

json SetJson(const TBalanceResult& result, int line, TMedium medium,
             std::span<const std::string> given, bool analysis) {
  json object = SetJsonStart(line, medium, given);
  object["status"] = StatusName(SetStatus(result));
  for (int i = 0; i < result.SpeciesCount; ++i) {
    const TBoxVerdict& box = result.Boxes[i];
    if (!box.Note.empty()) object["notes"].push_back(box.Note);
    if (box.Code == kCodeAccepted) continue;
    object["rejected"].push_back(
        {{"species", i + 1}, {"text", box.Text}, {"code", box.Code}, {"message", box.Message}});
  }
  // The same coefficients and species texts the equation texts are written from.
  for (int e = 1; e <= static_cast<int>(result.Equations.size()); ++e) {
    json left = json::array(), right = json::array();
    for (int j = 1; j <= result.SpeciesCount; ++j) {
      const int sign = result.Solutions.Sign(e, j);
      if (sign == 0) continue;
      const Integer c = result.Solutions.Coefficient(e, j);
      (sign < 0 ? left : right)
          .push_back(json::array({CoefficientJson(c), result.Species[j - 1].SpeciesText}));
    }
    object["equations"].push_back({{"left", std::move(left)}, {"right", std::move(right)}});
  }
  if (analysis) {
    object["analysis"] = json::array();
    if (result.Accepted) {
      for (const auto& cells : AnalysisRows(result)) object["analysis"].push_back(cells);
    }
  }
  return object;
}

void WriteSetText(const TBalanceResult& result, bool analysis, std::FILE* out) {
  if (!result.Accepted) return;
  std::string text;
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
  if (!result.NoEquation.empty()) {
    text += result.NoEquation;
    text += '\n';
  }
  for (const TEquationText& equation : result.Equations) {
    text += EquationLine(equation);
    text += '\n';
  }
  Write(out, text);
}

// The word of text at or after at (empty at the end), at moved past it.
std::string_view NextWord(std::string_view text, std::size_t& at) {
  const std::size_t start = text.find_first_not_of(kWhiteSpace, at);
  if (start == std::string_view::npos) {
    at = text.size();
    return {};
  }
  at = std::min(text.find_first_of(kWhiteSpace, start), text.size());
  return text.substr(start, at - start);
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  for (std::string_view word; !(word = NextWord(text, at)).empty();) words.emplace_back(word);
  return words;
}

}  // namespace

std::optional<TMedium> MediumFromFlags(bool acidic, bool basic) {
  if (acidic && basic) return std::nullopt;
  return acidic ? TMedium::Acidic : basic ? TMedium::Basic : TMedium::Neutral;
}

std::string SetShapeProblem(TMedium medium, std::span<const std::string> given) {
  if (given.empty()) return "no species given";
  const int added = static_cast<int>(MediumSpecies(medium).size());
  const int lowest = MinSpecies(medium);
  const int count = added + static_cast<int>(given.size());
  if (count < lowest || count > kMaxSpecies) {
    return "the set must have " + std::to_string(lowest) + " to " + std::to_string(kMaxSpecies) +
           " species in all, not " + std::to_string(count);
  }
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (!FitsInBox(given[i])) {
      return "species " + std::to_string(added + static_cast<int>(i) + 1) + " is longer than " +
             std::to_string(kMaxBoxLength) + " characters";
    }
  }
  return {};
}

int WriteSet(TMedium medium, std::span<const std::string> given, const TOutputOptions& options,
             int line, std::FILE* out, std::FILE* err) {
  const TBalanceResult result = BalanceTexts(medium, given, options.Analysis);
  for (int i = 0; i < result.SpeciesCount; ++i) {
    if (!result.Boxes[i].Note.empty()) WriteLine(err, line, "note: " + result.Boxes[i].Note);
  }
  for (int i = 0; i < result.SpeciesCount; ++i) {
    const TBoxVerdict& box = result.Boxes[i];
    if (box.Code == kCodeAccepted) continue;
    WriteLine(
        err, line,
        "species " + std::to_string(i + 1) + " (" + box.Text + "): " + std::string(box.Message));
  }
  if (options.Json) {
    WriteJson(out, SetJson(result, line, medium, given, options.Analysis));
  } else {
    WriteSetText(result, options.Analysis, out);
  }
  return SetStatus(result);
}

int WriteRefusedLine(int line, TMedium medium, std::span<const std::string> given,
                     std::string_view problem, const TOutputOptions& options, std::FILE* out,
                     std::FILE* err) {
  WriteLine(err, line, problem);
  if (options.Json) {
    json object = SetJsonStart(line, medium, given);
    object["error"] = problem;
    WriteJson(out, object);
  } else {
    Write(out, "\n");
  }
  return kExitRejected;
}

TLineRead TLineReader::Next(std::string& line) {
  line.clear();
  int c = std::getc(In);
  if (c == EOF) return std::ferror(In) ? TLineRead::Error : TLineRead::End;
  ++Number;
  bool tooLong = false;
  for (; c != EOF && c != '\n'; c = std::getc(In)) {
    if (line.size() == kMaxBatchLineBytes) tooLong = true;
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
  const std::string_view species = text.substr(speciesStart);
  std::optional<std::vector<std::string>> equation = SplitEquation(species);
  line.Texts = equation ? std::move(*equation) : SplitWords(species);
  const std::optional<TMedium> medium = MediumFromFlags(acidic, basic);
  if (!medium) {
    line.Kind = TBatchLine::TKind::Refused;
    line.Medium = defaultMedium;
    line.Problem = kBothMedia;
    return line;
  }
  line.Medium = *medium;
  line.Problem = SetShapeProblem(line.Medium, line.Texts);
  if (!line.Problem.empty()) line.Kind = TBatchLine::TKind::Refused;
  return line;
}

int RunBatch(std::FILE* in, std::string_view inputName, TMedium defaultMedium,
             const TOutputOptions& options, std::FILE* out, std::FILE* err) {
  TLineReader reader(in);
  std::string text;
  int worst = kExitBalanced;
  for (TLineRead read; (read = reader.Next(text)) != TLineRead::End;) {
    if (read == TLineRead::Error) {
      const std::string why = std::strerror(errno);
      Write(err, "molvane-balance: cannot read " + std::string(inputName) + ": " + why + "\n");
      return kExitNoInput;
    }
    const int number = reader.LineNumber();
    int status = kExitBalanced;
    if (read == TLineRead::TooLong) {
      status =
          WriteRefusedLine(number, defaultMedium, {},
                           "line is longer than " + std::to_string(kMaxBatchLineBytes) + " bytes",
                           options, out, err);
    } else {
      const TBatchLine line = ReadBatchLine(text, defaultMedium);
      if (line.Kind == TBatchLine::TKind::Skip) continue;
      if (line.Kind == TBatchLine::TKind::Refused) {
        status = WriteRefusedLine(number, line.Medium, line.Texts, line.Problem, options, out, err);
      } else {
        status = WriteSet(line.Medium, line.Texts, options, number, out, err);
        if (!options.Json) Write(out, "\n");
      }
    }
    worst = std::max(worst, status);
  }
  return worst;
}

}  // namespace molvane
