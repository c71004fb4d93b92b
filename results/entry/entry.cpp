// The front ends' entry: a request's result and its JSON object, written
// key by key in the order the command line has always written them.
#include "results/entry.h"

#include <optional>

#include "json_writer.h"
#include "redox_steps.h"
#include "results/algebra.h"
#include "results/equation_terms.h"
#include "results/words.h"
#include "results/working.h"
#include "species/species_codes.h"

namespace molvane {

namespace {

std::string_view StatusName(TBalanceStatus status) {
  switch (status) {
    case TBalanceStatus::Balanced:
      return "balanced";
    case TBalanceStatus::NoEquation:
      return "no-equation";
    case TBalanceStatus::Rejected:
    case TBalanceStatus::Refused:
      break;
  }
  return "rejected";
}

// The fields every object has up to its status: "line" in a batch,
// "medium", "texts".
void WriteStart(TJsonWriter& json, TLineNumber line, TMedium medium,
                std::span<const std::string> given) {
  if (line != kNoLine) {
    json.Key("line");
    json.Number(line);
  }
  json.Key("medium");
  json.String(MediumName(medium));
  json.Key("texts");
  json.BeginArray();
  for (const std::string& text : given) json.String(text);
  json.EndArray();
}

void WriteRefused(std::string& out, TLineNumber line, TMedium medium,
                  std::span<const std::string> given, std::string_view problem) {
  TJsonWriter json(out);
  json.BeginObject();
  WriteStart(json, line, medium, given);
  json.Key("status");
  json.String(StatusName(TBalanceStatus::Rejected));
  for (const std::string_view empty : {"equations", "rejected", "notes"}) {
    json.Key(empty);
    json.BeginArray();
    json.EndArray();
  }
  json.Key("error");
  json.String(problem);
  json.EndObject();
}

// A side's terms as [coefficient, species text] pairs; a coefficient as a
// JSON integer, or as its digits when it does not fit 64 bits.
void WriteSide(TJsonWriter& json, const TEquation& equation, std::span<const TTerm> terms,
               const TSpeciesTable& species) {
  json.BeginArray();
  for (const TTerm& term : terms) {
    json.BeginArray();
    if (term.Coefficient.InWord) {
      json.Number(term.Coefficient.Word);
    } else {
      json.String(equation.BigOf(term).str());
    }
    json.String(SpeciesTyped(species, term.Species));
    json.EndArray();
  }
  json.EndArray();
}

// The analysis grid's body rows in use, a cleared cell as an empty text.
void WriteAnalysis(TJsonWriter& json, const TBalanceResult& result) {
  json.BeginArray();
  if (result.Accepted) {
    for (const TGridRow& row : result.Grid.Rows) {
      json.BeginArray();
      for (const std::string& cell : row) json.String(cell);
      json.EndArray();
    }
  }
  json.EndArray();
}

std::string_view VerdictName(TCoefficientVerdict verdict) {
  switch (verdict) {
    case TCoefficientVerdict::Balance:
      return "balanced";
    case TCoefficientVerdict::BalanceWithFactor:
      return "balanced-with-factor";
    case TCoefficientVerdict::DoNotBalance:
      return "not-balanced";
    case TCoefficientVerdict::AllZero:
      break;
  }
  return "all-zero";
}

// The check of the typed coefficients: the verdict, every term as counted,
// the shared factor, each row's two totals, and the English lines.
void WriteCoefficientCheck(TJsonWriter& json, const TCoefficientCheck& check,
                           std::span<const std::string> given) {
  json.BeginObject();
  json.Key("verdict");
  json.String(VerdictName(check.Verdict));
  json.Key("terms");
  json.BeginArray();
  std::size_t untyped = 0;
  for (std::size_t j = 0; j < check.Coefficients.size(); ++j) {
    const bool isTyped =
        untyped >= check.Untyped.size() || check.Untyped[untyped] != static_cast<int>(j);
    if (!isTyped) ++untyped;
    json.BeginObject();
    json.Key("species");
    json.String(j < given.size() ? std::string_view(given[j]) : std::string_view());
    json.Key("side");
    json.String(check.Sides[j] == TEquationSide::Right ? "right" : "left");
    json.Key("coefficient");
    json.IntegerValue(check.Coefficients[j]);
    json.Key("typed");
    json.Bool(isTyped);
    json.EndObject();
  }
  json.EndArray();
  json.Key("factor");
  json.IntegerValue(check.Factor);
  json.Key("rows");
  json.BeginArray();
  for (const TSumRow& row : check.Rows) {
    json.BeginObject();
    json.Key("row");
    json.String(row.Row.Kind == TSumRowKind::Charge ? std::string_view("charge")
                                                    : std::string_view(row.Row.Symbol));
    json.Key("left");
    json.IntegerValue(row.Left.Total);
    json.Key("right");
    json.IntegerValue(row.Right.Total);
    json.Key("balanced");
    json.Bool(row.Balanced());
    json.EndObject();
  }
  json.EndArray();
  json.Key("messages");
  json.BeginArray();
  for (const std::string& text : CoefficientCheckTexts(check)) json.String(text);
  json.EndArray();
  json.EndObject();
}

std::string_view SidesName(TTypedSides sides) {
  switch (sides) {
    case TTypedSides::Kept:
      return "kept";
    case TTypedSides::RatioNotFixed:
      return "ratio_not_fixed";
    case TTypedSides::NotKept:
    case TTypedSides::Unchanged:
      break;
  }
  return "not_kept";
}

std::string_view SideName(int sign) {
  return sign < 0 ? "left" : sign > 0 ? "right" : "none";
}

// What keeping a whole equation's sides made of its equations, where it
// changed them or has something to say: "typed_sides", and for sides not
// kept "changed_sides", each species that stands elsewhere in the nearest
// balanced equation.
void WriteTypedSides(TJsonWriter& json, const TBalanceResult& result) {
  if (result.Sides == TTypedSides::Unchanged) return;
  json.Key("typed_sides");
  json.String(SidesName(result.Sides));
  if (result.Sides != TTypedSides::NotKept) return;
  json.Key("changed_sides");
  json.BeginArray();
  for (const TSideChange& change : result.SideChanges) {
    json.BeginObject();
    json.Key("species");
    json.Number(change.Species + 1);
    json.Key("text");
    json.String(result.Boxes[static_cast<std::size_t>(change.Species)].Text);
    json.Key("typed");
    json.String(change.TypedLeft ? "left" : "right");
    json.Key("balanced");
    json.String(SideName(change.Sign));
    json.EndObject();
  }
  json.EndArray();
}

// Holds a buffer for the objects written to a stream, kept from call to call.
std::string& StreamBuffer() {
  thread_local std::string buffer;
  buffer.clear();
  return buffer;
}

bool WriteLine(std::FILE* out, std::string& text) {
  text += '\n';
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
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

void AppendResultJson(std::string& out, const TBalanceResult& result, TMedium medium,
                      const TJsonOptions& options, TLineNumber line) {
  if (result.Status == TBalanceStatus::Refused) {
    WriteRefused(out, line, medium, result.Given(), ShapeText(result.Shape));
    return;
  }
  TJsonWriter json(out);
  json.BeginObject();
  WriteStart(json, line, medium, result.Given());
  json.Key("status");
  json.String(StatusName(result.Status));

  json.Key("equations");
  json.BeginArray();
  for (const TEquation& equation : result.Equations()) {
    json.BeginObject();
    json.Key("left");
    WriteSide(json, equation, equation.Left(), result.Species);
    json.Key("right");
    WriteSide(json, equation, equation.Right(), result.Species);
    json.EndObject();
  }
  json.EndArray();

  json.Key("rejected");
  json.BeginArray();
  for (int i = 0; i < result.SpeciesCount; ++i) {
    const TBoxVerdict& box = result.Boxes[i];
    if (box.Code == TSpeciesCode::Accepted) continue;
    json.BeginObject();
    json.Key("species");
    json.Number(i + 1);
    json.Key("text");
    json.String(box.Text);
    json.Key("code");
    json.Number(CodeNumber(box.Code));
    json.Key("message");
    json.String(SpeciesWords(box.Code).English);
    if (!box.Hint.Empty()) {
      json.Key("hint");
      json.String(HintText(box.Hint));
    }
    json.EndObject();
  }
  json.EndArray();

  // How a whole equation was read, then each box's note.
  json.Key("notes");
  json.BeginArray();
  for (const TReadingNote& note : result.Notes) json.String(NoteText(note));
  for (int i = 0; i < result.SpeciesCount; ++i) {
    if (!result.Boxes[i].Note.Empty()) json.String(NoteText(result.Boxes[i].Note));
  }
  json.EndArray();
  WriteTypedSides(json, result);

  if (result.CoefficientCheck) {
    json.Key("typed_coefficients");
    WriteCoefficientCheck(json, *result.CoefficientCheck, result.Given());
  }
  if (options.Analysis) {
    json.Key("analysis");
    WriteAnalysis(json, result);
  }
  if (options.Steps && HasWorking(result)) {
    json.Key("steps");
    const TWorking working = ComputeWorking(result.Species, result.SpeciesCount, medium);
    // The algebraic method for a set with one equation, on the sides its
    // solution gives.
    std::optional<TAlgebra> algebra;
    if (result.Accepted && result.Solutions.Count == 1)
      algebra =
          SolveByAlgebra(result.Species, SolutionSides(result.Solutions, result.SpeciesCount));
    AppendStepsJson(out, working, algebra ? &*algebra : nullptr, result, medium);
  }
  json.EndObject();
}

void AppendRefusedJson(std::string& out, TLineNumber line, TMedium medium,
                       std::span<const std::string> given, std::string_view problem) {
  WriteRefused(out, line, medium, given, problem);
}

bool WriteResultJson(std::FILE* out, const TBalanceResult& result, TMedium medium,
                     const TJsonOptions& options, TLineNumber line) {
  std::string& text = StreamBuffer();
  AppendResultJson(text, result, medium, options, line);
  return WriteLine(out, text);
}

bool WriteRefusedJson(std::FILE* out, TLineNumber line, TMedium medium,
                      std::span<const std::string> given, std::string_view problem) {
  std::string& text = StreamBuffer();
  AppendRefusedJson(text, line, medium, given, problem);
  return WriteLine(out, text);
}

void Balance(const TEntryRequest& request, TBalanceResult& result) {
  BalanceTexts({.Medium = request.Medium,
                .Texts = request.Texts,
                .Analysis = request.Analysis,
                .GivenAs = TGivenAs::Arguments,
                .Every = request.Every},
               result);
}

std::string BalanceJson(const TEntryRequest& request) {
  // Kept from call to call, as the command line's batch keeps its own.
  thread_local TBalanceResult result;
  Balance(request, result);
  std::string out;
  AppendResultJson(out, result, request.Medium,
                   {.Analysis = request.Analysis, .Steps = request.Steps});
  return out;
}

}  // namespace molvane
