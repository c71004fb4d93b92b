#pragma once

// What molvane-balance writes for a set, as text or as one JSON object, and
// its batch form: a bounded line reader and the reading of one line as a set.
// Every set goes through BalanceTexts. Plain C++, so the fuzz targets link it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/balance_texts.h"
#include "results/entry.h"
#include "results/formats.h"
#include "results/working_document.h"

namespace molvane {

inline constexpr int kExitBalanced = 0;
inline constexpr int kExitNoEquation = 1;
inline constexpr int kExitRejected = 2;
inline constexpr int kExitUsage = 64;        // the command line is wrong
inline constexpr int kExitNoInput = 66;      // the batch file cannot be read
inline constexpr int kExitCannotWrite = 73;  // an output file cannot be written
// Standard output or a document could not be written to its end (a full
// disk, a closed stream).
inline constexpr int kExitWriteFailed = 74;

// The longest batch line read; a longer one is refused and the rest of it
// skipped, so no input makes the reader hold more than this.
inline constexpr std::size_t kMaxBatchLineBytes = 4096;

// The medium the options --acidic and --basic choose, or nothing when both
// are given (kBothMedia says why).
std::optional<TMedium> MediumFromFlags(bool acidic, bool basic);
inline constexpr std::string_view kBothMedia = "--acidic and --basic exclude each other";

struct TOutputOptions {
  bool Analysis = false;  // the analysis rows before the equations
  bool Json = false;      // one JSON object per set instead of text
  // How the text form writes the equation lines; JSON keeps its terms.
  TFormat Format = TFormat::Text;
  // The working after the equations (text), or a "steps" object (JSON).
  bool Steps = false;
  // The text working's method; JSON holds both.
  TWorkingView StepsView = TWorkingView::Algebra;
  // A whole equation gets every independent equation, its typed sides not kept.
  bool Every = false;
};

// What the tool writes for one request's result: on out the analysis rows
// and the equations or the no-equation message (or one JSON object line), on
// err the notes and then one line per rejected species, "line N: " first in
// a batch. A set refused for its shape is written as a refused line. Returns
// the set's exit status.
int WriteResult(const TBalanceResult& result, TMedium medium, const TOutputOptions& options,
                TLineNumber line, std::FILE* out, std::FILE* err);

// A batch line that cannot be taken as a set: problem on err after its line
// number, and on out the empty text block or a rejected JSON object.
int WriteRefusedLine(TLineNumber line, TMedium medium, std::span<const std::string> given,
                     std::string_view problem, const TOutputOptions& options, std::FILE* out,
                     std::FILE* err);

enum class TLineRead { Line, TooLong, End, Error };

// Reads lines of any length with a bounded buffer.
class TLineReader {
 public:
  explicit TLineReader(std::FILE* in) : In(in) {}
  // The next line without its line ending (a newline, or a carriage return
  // and a newline). A line over kMaxBatchLineBytes, counted without its line
  // ending, is read to its end and dropped (TooLong, line left empty).
  TLineRead Next(std::string& line);
  TLineNumber LineNumber() const { return Number; }

 private:
  std::FILE* In;
  TLineNumber Number = 0;
};

// One batch line read as far as its options: "[--acidic | --basic]
// [--every] [--] SPECIES...". The species part goes to the road as it is (TGivenAs::Line),
// which splits it.
struct TBatchLine {
  enum class TKind { Skip, Set, Refused };
  TKind Kind = TKind::Skip;  // Skip: empty, only white space, or a comment
  TMedium Medium = TMedium::Neutral;
  bool Every = false;        // the line's own --every, or the command line's
  std::string_view Species;  // the part after the options, a view of the line
  std::string Problem;       // why a Refused line is not a set
};
TBatchLine ReadBatchLine(std::string_view line, TMedium defaultMedium, bool defaultEvery = false);

// The whole batch form: every set of in, one after the other. inputName names
// the input in a read error. Returns the worst status of the lines (2 over 1
// over 0), kExitNoInput when in could not be read to its end, or
// kExitWriteFailed, at once, when out can no longer be written.
int RunBatch(std::FILE* in, std::string_view inputName, TMedium defaultMedium,
             const TOutputOptions& options, std::FILE* out, std::FILE* err);
// The same writing both forms in one pass, text on textOut and JSON on
// jsonOut, with what both say on err once; each set goes through reused, a
// result the caller keeps from run to run.
int RunBatchBoth(std::FILE* in, std::string_view inputName, TMedium defaultMedium, bool analysis,
                 std::FILE* textOut, std::FILE* jsonOut, std::FILE* err, TBalanceResult& reused);

// The batch form for a writer of its own (the worksheet maker): each
// balanced set handed to each with its medium and line number, and on err
// what the batch form says of the others, with a line for a set that has
// no equation. Returns the status RunBatch would.
using TSetVisitor =
    std::function<void(const TBalanceResult& result, TMedium medium, TLineNumber line)>;
// every: the whole equations get every independent equation (--every).
int VisitBatch(std::FILE* in, std::string_view inputName, TMedium defaultMedium, std::FILE* err,
               const TSetVisitor& each, bool every = false);

}  // namespace molvane
