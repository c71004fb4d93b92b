#pragma once

// The entry every front end calls (the command line, the window, a web page,
// a binding): a request in, the result out, and the result as the command
// line's JSON object. The JSON is written straight into a text buffer, key
// by key, with texts as raw UTF-8 and bytes that are not UTF-8 replaced by
// U+FFFD, so every object is valid JSON whatever the input. Plain C++
// (library molvane_entry), on BalanceTexts and the working.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/balance_texts.h"
#include "results/working_document.h"

namespace molvane {

struct TWorking;
struct TAlgebra;

struct TEntryRequest {
  TMedium Medium = TMedium::Neutral;
  // The species texts as the command line's arguments: one text alone may
  // be a whole equation.
  std::vector<std::string> Texts;
  bool Analysis = false;  // the analysis rows, as "analysis"
  bool Steps = false;     // the working, as the "steps" object
  // A whole equation gets every independent equation, its typed sides not
  // kept (TBalanceRequest::Every).
  bool Every = false;
};

// The command line's --json object for one set (no line ending), byte for
// byte what `molvane-balance --json` prints. A set refused for its shape
// (too few or too many species, a text too long, an equation that cannot
// be read), which the command line reports as a usage error, is the object
// a batch line of that set gets: status "rejected" and its "error".
std::string BalanceJson(const TEntryRequest& request);

// The request's result, into result (whose storage is reused); its Given()
// texts point into request.Texts.
void Balance(const TEntryRequest& request, TBalanceResult& result);

// A batch line's number, counted from 1; 64 bits, so no input overflows it.
using TLineNumber = std::uint64_t;
// The line number of a set given on its own rather than in a batch: its
// object has no "line".
inline constexpr TLineNumber kNoLine = 0;

// The medium as the JSON forms name it: "neutral", "acidic" or "basic".
std::string_view MediumName(TMedium medium);

// Whether the working can be shown for the result: an accepted set, or one
// rejected only because an element appears in one species. The command line
// and the window both ask this.
bool HasWorking(const TBalanceResult& result);

// The working of a result that HasWorking, as one document in the view asked
// for (the algebraic method falls back to the matrix method, saying why, for
// a set it does not fit): first the check of a whole equation's typed
// coefficients, then the method, then for a single equation that changes
// oxidation numbers the oxidation numbers, what is oxidised and reduced, and
// the half-reactions. A whole equation's letters stand on its typed sides.
TWorkingDocument ResultWorking(const TBalanceResult& result, TMedium medium, TWorkingView view);

struct TJsonOptions {
  bool Analysis = false;  // "analysis", the analysis rows
  bool Steps = false;     // "steps", the working, when the result has one
};

// The object of one result, as the command line and each batch line write
// it, appended to out without a line ending; medium is the request's. A
// result refused for its shape is written as a refused line with the
// shape's text as its "error".
void AppendResultJson(std::string& out, const TBalanceResult& result, TMedium medium,
                      const TJsonOptions& options, TLineNumber line = kNoLine);

// The object of a batch line that is not a set: the species it names, status
// "rejected" and problem as its "error".
void AppendRefusedJson(std::string& out, TLineNumber line, TMedium medium,
                       std::span<const std::string> given, std::string_view problem);

// The working as the "steps" object: {"species": [...], "sections": [{"section":
// "skeleton", ...}, ...], "equations": [[signed coefficient per species], ...]},
// the sections that apply in the order they are worked; fractions as "n/d"
// or "n" texts, whole numbers as JSON integers or, past 64 bits, as their
// digits. With algebra (a set with one equation), the object ends with
// "algebra": the school's algebraic method as data (results/algebra.h):
// "letters" ({"letter", "species", "text", "side"} in the letters' order),
// "equations" ({"label", "left", "right"}, terms as [count, species]),
// "one" (the species set to 1), "steps" ({"kind": "substitution" or
// "system", "equations", "unknowns", "values"}, a substitution with its
// "factor" and "rest"), "values", "multiplier", "coefficients" (each
// species' on its given side: negative for one given on the side it does
// not belong to), "no_part", "other_side" and "check" ({"label", "left",
// "right"}, each side's "terms" as [coefficient, count, species] and its
// "total"). Species are counted from 0.
// AppendResultJson's "steps" also holds, for a result with one equation
// that changes oxidation numbers, "oxidation_numbers", "electrons" and
// "half_reactions" (results/entry/redox_steps.h).
void AppendStepsJson(std::string& out, const TWorking& working, const TAlgebra* algebra = nullptr);

// AppendResultJson's object and a newline, written to out in one piece.
// Returns whether every byte was written.
bool WriteResultJson(std::FILE* out, const TBalanceResult& result, TMedium medium,
                     const TJsonOptions& options, TLineNumber line = kNoLine);
// AppendRefusedJson's object and a newline, written to out in one piece.
bool WriteRefusedJson(std::FILE* out, TLineNumber line, TMedium medium,
                      std::span<const std::string> given, std::string_view problem);

}  // namespace molvane
