#include "results/balance_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "kept_sides.h"
#include "species/hints.h"
#include "species/parser.h"
#include "species/typed_forms.h"
#include "species/validation.h"

namespace molvane {

namespace {

// Validates the texts as typed by their plain readings. Every character a
// plain reading changes (a typographic form, a caret charge, the parenthesis
// of a state label) makes the parser refuse the text where it stands, so a
// set the parser accepts as typed is exactly the set its plain readings give:
// the usual set is read once, as typed, with no look for typed forms. A set
// refused as typed is read again from the plain readings when one of them
// differs, built here. (Texts longer than the parser reads are looked at
// first: the part it skips could hold a form.)
TSetVerdict ReadAndValidate(std::span<const std::string_view> shown, TSpeciesTable& table,
                            TMasses masses) {
  const int n = static_cast<int>(shown.size());
  const bool scannedWhole = std::all_of(shown.begin(), shown.end(), [](std::string_view text) {
    return text.size() <= static_cast<std::size_t>(kParsedLength);
  });
  TSetVerdict verdict;
  if (scannedWhole) {
    verdict = ValidateSpeciesSet(shown, shown, n, table, masses);
    if (verdict.Accepted) return verdict;
  }
  std::array<std::string, kMaxSpecies> readings;  // only where they differ
  std::array<std::string_view, kMaxSpecies> plain{};
  bool differs = false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (ReadsAsTyped(shown[i])) {
      plain[i] = shown[i];
    } else {
      readings[i] = PlainReading(shown[i]);
      plain[i] = readings[i];
      differs = true;
    }
  }
  if (scannedWhole && !differs) return verdict;
  return ValidateSpeciesSet({plain.data(), shown.size()}, shown, n, table, masses);
}

bool IsWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r' && c != '\n');
}

// The words of text, into words (its storage kept). A byte at a time: a
// find over a set of characters costs a search of the set per byte.
void SplitWords(std::string_view text, std::vector<std::string>& words) {
  words.clear();
  for (std::size_t at = 0;;) {
    while (at < text.size() && IsWhiteSpace(text[at])) ++at;
    if (at == text.size()) return;
    const std::size_t start = at;
    while (at < text.size() && !IsWhiteSpace(text[at])) ++at;
    words.emplace_back(text.substr(start, at - start));
  }
}

// Reads text as a whole equation into the result's split, notes and typed
// terms (cleared when no term had a coefficient); false when it has no
// arrow. A refused equation leaves shape with its code. Its left side's
// species count goes to left.
bool ReadWhole(std::string_view text, std::vector<std::string>& split,
               std::vector<TReadingNote>& notes, TTypedTerms& typed, TSetShape& shape, int& left) {
  TEquationReading reading = ReadEquation(text);
  if (reading.Refusal == TEquationRefusal::NoArrow) return false;
  shape = EquationShape(reading);
  if (!reading.Accepted()) return true;
  notes = EquationNotes(text, reading);
  if (reading.HasCoefficients()) ReadTypedTerms(reading, typed);
  split = std::move(reading.Species);
  left = reading.LeftCount;
  return true;
}

// The check of typed against the accepted set's table, whose species after
// the medium's are the equation's terms.
TCoefficientCheck CheckTyped(const TTypedTerms& typed, const TSpeciesTable& species, int first) {
  TSpeciesTable terms;
  const std::size_t n = std::min(typed.Coefficients.size(), terms.size());
  for (std::size_t j = 0; j < n; ++j) terms[j] = species[static_cast<std::size_t>(first) + j];
  return CheckCoefficients(terms, std::span(typed.Sides).first(n),
                           std::span(typed.Coefficients).first(n));
}

// The notes of a whole equation whose sides are not kept as typed.
void NoteTypedSides(const TBalanceResult& result, std::vector<TReadingNote>& notes) {
  if (result.Sides == TTypedSides::RatioNotFixed) {
    notes.emplace_back().Kind = TNoteKind::SidesRatioNotFixed;
    return;
  }
  if (result.Sides != TTypedSides::NotKept) return;
  notes.emplace_back().Kind = TNoteKind::SidesNotKept;
  for (const TSideChange& change : result.SideChanges) {
    TReadingNote& note = notes.emplace_back();
    note.Kind = change.Sign == 0   ? TNoteKind::SidesNoPart
                : change.TypedLeft ? TNoteKind::SidesFormed
                                   : TNoteKind::SidesUsedUp;
    note.Parts[0] = result.Boxes[static_cast<std::size_t>(change.Species)].Text;
  }
}

// The refusals a respelling can mend: a coefficient, a state label or the
// capitalisation. Others (too many elements, a charge, a bracket, the set's
// own rules) are about what the text says, and respelling its letters would
// change that (HLiBeBCNOFNaMgAl has eleven elements; NO read as No gives ten).
bool MayHaveHint(TSpeciesCode code) {
  switch (code) {
    case TSpeciesCode::MisplacedLowercase:
    case TSpeciesCode::UnknownElement:
    case TSpeciesCode::NoElements:
    case TSpeciesCode::InvalidCharacter:
    case TSpeciesCode::InvalidSpace:
    case TSpeciesCode::BeginsWithNumber:
      return true;
    default:
      return false;
  }
}

// Whether two accepted species are one: the same elements in the same
// numbers and the same charge, however spelt (Fe+++ and Fe+3, CuSO4.5H2O
// and CuSO4(H2O)5).
bool SameSpecies(const TSpeciesRecord& a, const TSpeciesRecord& b) {
  if (a.Charge != b.Charge || a.ElementCount != b.ElementCount) return false;
  const int slots = SlotsInUse(a);
  for (int k = 0; k < slots; ++k) {
    bool found = false;
    for (int j = 0; j < slots && !found; ++j) {
      found =
          a.ElementNumber[k] == b.ElementNumber[j] && a.ElementQuantity[k] == b.ElementQuantity[j];
    }
    if (!found) return false;
  }
  return true;
}

// A note for every pair of boxes that spell one species two ways. Only a
// pair with the same charge and element count can be one, and a set has
// such a pair less often than not; for those, each species is summed up in
// one word (its atoms weighted by element) before its elements are compared.
void NoteSameSpecies(const TSpeciesTable& species, std::span<const std::string_view> typed,
                     std::vector<TReadingNote>& notes) {
  const auto shape = [&species](std::size_t i) {
    return static_cast<std::uint32_t>(species[i].ElementCount & 0xffff) << 16 |
           static_cast<std::uint16_t>(species[i].Charge);
  };
  const auto atoms = [&species](std::size_t i) {
    std::uint64_t sum = 0;
    for (int k = 0; k < SlotsInUse(species[i]); ++k) {
      sum += static_cast<std::uint64_t>(species[i].ElementNumber[k]) *
             static_cast<std::uint64_t>(species[i].ElementQuantity[k]);
    }
    return sum;
  };
  for (std::size_t i = 0; i < typed.size(); ++i) {
    for (std::size_t j = i + 1; j < typed.size(); ++j) {
      if (shape(i) != shape(j) || atoms(i) != atoms(j) || !SameSpecies(species[i], species[j])) {
        continue;
      }
      TReadingNote& note = notes.emplace_back();
      note.Kind = TNoteKind::SameSpecies;
      note.Parts[0] = typed[i];
      note.Parts[1] = typed[j];
    }
  }
}

// Whether a space or a tab stands inside the text, which a set's rule may
// refuse before the parser's "invalid space" shows (CO2+ 2H2O).
bool HasInnerBlank(std::string_view text) {
  const std::size_t blank = text.find_first_of(" \t");
  return blank != std::string_view::npos && blank > 0 && blank + 1 < text.size();
}

void ClearBox(TBoxVerdict& box) {
  box.Text.clear();
  box.Code = TSpeciesCode::Accepted;
  box.Note.Clear();
  box.Hint.Clear();
}

}  // namespace

void BalanceTexts(const TBalanceRequest& request, TBalanceResult& result) {
  result.givenSplit_ = false;
  result.requestTexts_ = request.Texts;
  result.Notes.clear();
  result.CoefficientCheck.reset();
  result.typed_.Clear();
  result.Sides = TTypedSides::Unchanged;
  result.SideChanges.clear();
  TSetShape equationShape;
  int typedLeft = request.GivenAs == TGivenAs::Boxes ? request.TypedLeft : -1;
  if (request.GivenAs == TGivenAs::Arguments && request.Texts.size() == 1) {
    result.givenSplit_ = ReadWhole(request.Texts.front(), result.split_, result.Notes,
                                   result.typed_, equationShape, typedLeft) &&
                         equationShape.Fits();
  } else if (request.GivenAs == TGivenAs::Line) {
    if (!ReadWhole(request.Whole, result.split_, result.Notes, result.typed_, equationShape,
                   typedLeft) ||
        !equationShape.Fits()) {
      SplitWords(request.Whole, result.split_);
      typedLeft = -1;
    }
    result.givenSplit_ = true;
    result.requestTexts_ = {};
  }
  const std::span<const std::string> given = result.Given();
  result.TypedLeft =
      typedLeft > 0 && static_cast<std::size_t>(typedLeft) < given.size() ? typedLeft : -1;

  result.equationCount_ = 0;
  result.Shape =
      equationShape.Fits() ? SetShapeOf(request.Medium, given) : std::move(equationShape);
  if (!result.Shape.Fits()) {
    result.Notes.clear();
    result.Status = TBalanceStatus::Refused;
    result.SpeciesCount = 0;
    result.Accepted = false;
    for (int i = 0; i < result.boxesInUse_; ++i) ClearBox(result.Boxes[i]);
    result.boxesInUse_ = 0;
    result.Solutions.Clear();
    return;
  }

  std::array<std::string_view, kMaxSpecies> typed{};
  int n = 0;
  for (const std::string_view species : MediumSpecies(request.Medium)) typed[n++] = species;
  for (const std::string& text : given) typed[n++] = text;
  result.SpeciesCount = n;

  // Read as plain notation, shown (table, grid, equations) as typed. The
  // masses are formed for the analysis only, the one place that shows them.
  const std::span<const std::string_view> shown(typed.data(), static_cast<std::size_t>(n));
  const TSetVerdict verdict =
      ReadAndValidate(shown, result.Species, request.Analysis ? TMasses::Formed : TMasses::Skipped);
  result.Accepted = verdict.Accepted;
  for (int i = 0; i < n; ++i) {
    TBoxVerdict& box = result.Boxes[i];
    box.Text = typed[i];
    box.Code = verdict.Codes[i];
    NumberThenSignNote(typed[i], box.Note);
    box.Hint.Clear();
    if (box.Code == TSpeciesCode::Accepted) continue;
    if (!MayHaveHint(box.Code) && !HasInnerBlank(typed[i])) continue;
    if (const std::optional<TSpeciesHint> hint = SpeciesHint(typed[i])) {
      box.Hint.Kind = hint->Kind;
      box.Hint.Parts[0] = hint->Respelling;
    }
  }
  // Boxes past the count are clear but for those the last request used.
  for (int i = n; i < result.boxesInUse_; ++i) ClearBox(result.Boxes[i]);
  result.boxesInUse_ = n;
  if (!result.Accepted) {
    result.Status = TBalanceStatus::Rejected;
    result.Solutions.Clear();
    return;
  }

  // The student's own coefficients are checked before the equations are
  // found, so that both are told.
  const TTypedTerms* typedTerms =
      request.GivenAs == TGivenAs::Boxes ? request.Typed : &result.typed_;
  const int first = n - static_cast<int>(given.size());
  if (typedTerms && typedTerms->AnyTyped() && typedTerms->Coefficients.size() == given.size() &&
      typedTerms->Sides.size() == given.size()) {
    result.CoefficientCheck = CheckTyped(*typedTerms, result.Species, first);
  }
  NoteSameSpecies(result.Species, shown, result.Notes);
  if (request.Analysis) {
    std::array<std::string, kMaxSpecies> texts;
    std::copy(typed.begin(), typed.end(), texts.begin());
    BuildGridCells(result.Grid, texts, result.Species, n);
  }
  BalanceSpecies(result.Species, n, result.Solutions);
  if (result.TypedLeft >= 0 && !request.Every && result.Solutions.Count > 0) {
    const int medium = static_cast<int>(MediumSpecies(request.Medium).size());
    KeepTypedSides(result.Species, n, medium, medium + result.TypedLeft, result.Solutions,
                   result.Sides, result.SideChanges);
    NoteTypedSides(result, result.Notes);
  }
  result.equationCount_ = std::clamp<int>(result.Solutions.Count, 0, kMaxEquations);
  for (int e = 1; e <= result.equationCount_; ++e) {
    ReadTerms(result.Solutions, e, n, result.equations_[static_cast<std::size_t>(e - 1)]);
  }
  result.Status =
      result.equationCount_ == 0 ? TBalanceStatus::NoEquation : TBalanceStatus::Balanced;
}

void SplitLine(std::string_view species, std::vector<std::string>& given) {
  TEquationReading reading = ReadEquation(species);
  if (reading.Accepted()) {
    given = std::move(reading.Species);
  } else {
    SplitWords(species, given);
  }
}

TBalanceResult BalanceTexts(TMedium medium, std::span<const std::string> texts, bool analysis) {
  TBalanceResult result;
  BalanceTexts({medium, texts, analysis}, result);
  return result;
}

void WritePageSides(const TBalanceResult& result, std::vector<TEquationText>& sides) {
  const std::span<const TEquation> equations = result.Equations();
  sides.resize(equations.size());
  for (std::size_t e = 0; e < equations.size(); ++e) {
    WritePageSides(equations[e], result.Species, sides[e]);
  }
}

std::vector<TEquationText> PageSides(const TBalanceResult& result) {
  std::vector<TEquationText> sides;
  WritePageSides(result, sides);
  return sides;
}

void AppendEquationLine(std::string& line, const TBalanceResult& result, int e) {
  AppendEquationLine(line, result.Equations()[static_cast<std::size_t>(e - 1)], result.Species);
}

}  // namespace molvane
