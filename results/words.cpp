#include "results/words.h"

#include <array>

#include "results/analysis_grid.h"
#include "species/text_mark.h"

namespace molvane {

namespace {

// The contexts, one per kind of text. Every entry below spells its context
// out in MOLVANE_TEXT, where the translators' tools read it.
constexpr std::string_view kSpeciesContext = "SpeciesCode";
constexpr std::string_view kNoteContext = "ReadingNote";
constexpr std::string_view kResultContext = "Result";
constexpr std::string_view kShapeContext = "SetShape";
constexpr std::string_view kGridContext = "AnalysisGrid";
constexpr std::string_view kCheckContext = "CoefficientCheck";

// Indexed by code; the texts are the program's own and are shown exactly.
constexpr std::array<std::string_view, kCodeCount> kSpeciesTexts{{
    "",
    MOLVANE_TEXT("SpeciesCode", "Misplaced lowercase letter in this species."),
    MOLVANE_TEXT("SpeciesCode", "A given element in this species does not exist."),
    MOLVANE_TEXT("SpeciesCode", "Parentheses in this species are not matched."),
    MOLVANE_TEXT("SpeciesCode", "No elements are detected in this species."),
    MOLVANE_TEXT("SpeciesCode",
                 "More than 10 elements have been defined in this species.  10 is the maximum."),
    MOLVANE_TEXT("SpeciesCode", "Duplicate species are not allowed."),
    MOLVANE_TEXT("SpeciesCode", "Each element must appear in at least two species."),
    MOLVANE_TEXT("SpeciesCode",
                 "At least 2 species must have a non-zero charge or all changes must be zero."),
    MOLVANE_TEXT("SpeciesCode", "Error in charge definition."),
    MOLVANE_TEXT("SpeciesCode", "Charge must be between +99 and -99."),
    MOLVANE_TEXT("SpeciesCode", "Invalid character in species."),
    MOLVANE_TEXT("SpeciesCode", "Molecules of solvation or double salt expected."),
    MOLVANE_TEXT("SpeciesCode", "Invalid space in species."),
    MOLVANE_TEXT("SpeciesCode", "An empty set of parentheses exist in this species."),
    MOLVANE_TEXT("SpeciesCode", "Species cannot begin with a number."),
    MOLVANE_TEXT("SpeciesCode", "Species cannot begin with a sign."),
    MOLVANE_TEXT("SpeciesCode",
                 "An atom count in this species is too large.  32767 is the maximum."),
    MOLVANE_TEXT("SpeciesCode",
                 "More than 11 different elements are in this set of species.  11 is the maximum."),
}};

// The one respelling of a refused species that the parser accepts.
constexpr std::string_view kCapitalisationHintText =
    MOLVANE_TEXT("ReadingNote", "did you mean %1?");
constexpr std::string_view kStateLabelHintText =
    MOLVANE_TEXT("ReadingNote", "Type the formula without its state label: %1");
constexpr std::string_view kCoefficientHintText =
    MOLVANE_TEXT("ReadingNote", "Type the formula without its coefficient: %1");
constexpr std::string_view kNumberThenSignText =
    MOLVANE_TEXT("ReadingNote", "%1 is read as %2 with charge %3; for the ion write %4 or %5");
constexpr std::string_view kNumberThenSignReadText =
    MOLVANE_TEXT("ReadingNote", "%1 is read as %2 with charge %3");
constexpr std::string_view kPlusSeparatorText = MOLVANE_TEXT("ReadingNote", "%1 is read as %2");
// One literal each, where the translators' tools read them whole.
// clang-format off
constexpr std::string_view kChargeBeforeArrowText = MOLVANE_TEXT("ReadingNote",
    "the - before --> is read as the charge of %1; put a space before the arrow if it is not a charge");
constexpr std::string_view kTypedArrowText = MOLVANE_TEXT("ReadingNote",
    "%1 is read as an arrow");
constexpr std::string_view kSameSpeciesText = MOLVANE_TEXT("ReadingNote",
    "%1 and %2 are the same species written two ways");
constexpr std::string_view kHalfReactionText = MOLVANE_TEXT("ReadingNote",
    "%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead");
constexpr std::string_view kSidesRatioNotFixedText = MOLVANE_TEXT("ReadingNote",
    "more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own");
constexpr std::string_view kSidesNotKeptText = MOLVANE_TEXT("ReadingNote",
    "no balanced equation keeps every species on the side it is typed on");
constexpr std::string_view kSidesFormedText = MOLVANE_TEXT("ReadingNote",
    "%1 is formed, not used up");
constexpr std::string_view kSidesUsedUpText = MOLVANE_TEXT("ReadingNote",
    "%1 is used up, not formed");
constexpr std::string_view kSidesNoPartText = MOLVANE_TEXT("ReadingNote",
    "%1 takes no part in the equation");
// clang-format on

constexpr std::string_view kNoEquationText =
    MOLVANE_TEXT("Result", "No balanced equation exists for the given set of compounds.");

constexpr std::string_view kNoSpeciesText = MOLVANE_TEXT("SetShape", "no species given");
constexpr std::string_view kSpeciesCountText =
    MOLVANE_TEXT("SetShape", "the set must have %1 to %2 species in all, not %3");
constexpr std::string_view kTooLongText =
    MOLVANE_TEXT("SetShape", "species %1 is longer than %2 characters");
constexpr std::string_view kEmptyLeftSideText =
    MOLVANE_TEXT("SetShape", "the left side of the equation is empty");
constexpr std::string_view kEmptyRightSideText =
    MOLVANE_TEXT("SetShape", "the right side of the equation is empty");
constexpr std::string_view kEmptyLeftTermText =
    MOLVANE_TEXT("SetShape", "term %1 of the left side is empty");
constexpr std::string_view kEmptyRightTermText =
    MOLVANE_TEXT("SetShape", "term %1 of the right side is empty");
constexpr std::string_view kSecondArrowText =
    MOLVANE_TEXT("SetShape", "the equation has more than one arrow");
// clang-format off
constexpr std::string_view kLeftFractionText = MOLVANE_TEXT("SetShape",
    "term %1 of the left side has the coefficient %2; coefficients must be whole numbers");
constexpr std::string_view kRightFractionText = MOLVANE_TEXT("SetShape",
    "term %1 of the right side has the coefficient %2; coefficients must be whole numbers");
constexpr std::string_view kMissingArrowText = MOLVANE_TEXT("SetShape",
    "no arrow between the sides of the equation; write = or -> between them");
constexpr std::string_view kNearArrowText = MOLVANE_TEXT("SetShape",
    "%1 is not read as an arrow; write = or -> between the sides of the equation");
// clang-format on

constexpr std::string_view kBalanceText =
    MOLVANE_TEXT("CoefficientCheck", "your coefficients balance");
constexpr std::string_view kBalanceWithFactorText =
    MOLVANE_TEXT("CoefficientCheck", "your coefficients balance; divide them by %1");
constexpr std::string_view kDoNotBalanceText =
    MOLVANE_TEXT("CoefficientCheck", "your coefficients do not balance %1");
constexpr std::string_view kAllZeroText =
    MOLVANE_TEXT("CoefficientCheck", "your coefficients are all 0; there is no equation to check");
constexpr std::string_view kUntypedText =
    MOLVANE_TEXT("CoefficientCheck", "terms without a coefficient count as 1");
constexpr std::string_view kChargeRowText = MOLVANE_TEXT("CoefficientCheck", "charge");

// The first line, then the second, column by column.
constexpr std::array<std::array<std::string_view, kGridColumns>, kGridHeadingLines> kGridHeadings{{
    {"", "", MOLVANE_TEXT("AnalysisGrid", "Molecular"), MOLVANE_TEXT("AnalysisGrid", "Element"), "",
     ""},
    {MOLVANE_TEXT("AnalysisGrid", "Species"), MOLVANE_TEXT("AnalysisGrid", "Charge"),
     MOLVANE_TEXT("AnalysisGrid", "Weight"), MOLVANE_TEXT("AnalysisGrid", "Symbol"),
     MOLVANE_TEXT("AnalysisGrid", "Quantity"), MOLVANE_TEXT("AnalysisGrid", "Name")},
}};

template <std::size_t N>
std::string FormatParts(std::string_view pattern, const std::array<std::string, N>& parts) {
  static_assert(N == 5);
  return FormatWords(pattern, {parts[0], parts[1], parts[2], parts[3], parts[4]});
}

}  // namespace

TWords SpeciesWords(TSpeciesCode code) {
  const int at = CodeNumber(code);
  if (at < 0 || at >= kCodeCount) return {kSpeciesContext, {}};
  return {kSpeciesContext, kSpeciesTexts[static_cast<std::size_t>(at)]};
}

TWords NoteWords(TNoteKind kind) {
  switch (kind) {
    case TNoteKind::NumberThenSign:
      return {kNoteContext, kNumberThenSignText};
    case TNoteKind::NumberThenSignRead:
      return {kNoteContext, kNumberThenSignReadText};
    case TNoteKind::PlusSeparator:
      return {kNoteContext, kPlusSeparatorText};
    case TNoteKind::ChargeBeforeArrow:
      return {kNoteContext, kChargeBeforeArrowText};
    case TNoteKind::TypedArrow:
      return {kNoteContext, kTypedArrowText};
    case TNoteKind::SameSpecies:
      return {kNoteContext, kSameSpeciesText};
    case TNoteKind::HalfReaction:
      return {kNoteContext, kHalfReactionText};
    case TNoteKind::SidesRatioNotFixed:
      return {kNoteContext, kSidesRatioNotFixedText};
    case TNoteKind::SidesNotKept:
      return {kNoteContext, kSidesNotKeptText};
    case TNoteKind::SidesFormed:
      return {kNoteContext, kSidesFormedText};
    case TNoteKind::SidesUsedUp:
      return {kNoteContext, kSidesUsedUpText};
    case TNoteKind::SidesNoPart:
      return {kNoteContext, kSidesNoPartText};
    case TNoteKind::None:
      break;
  }
  return {kNoteContext, {}};
}

TWords HintWords(THintKind kind) {
  switch (kind) {
    case THintKind::Capitalisation:
    case THintKind::Spacing:
      return {kNoteContext, kCapitalisationHintText};
    case THintKind::StateLabel:
      return {kNoteContext, kStateLabelHintText};
    case THintKind::Coefficient:
      return {kNoteContext, kCoefficientHintText};
    case THintKind::None:
      break;
  }
  return {kNoteContext, {}};
}

TWords NoEquationWords() {
  return {kResultContext, kNoEquationText};
}

TWords ShapeWords(TShapeCode code) {
  switch (code) {
    case TShapeCode::NoSpecies:
      return {kShapeContext, kNoSpeciesText};
    case TShapeCode::TooFew:
    case TShapeCode::TooMany:
      return {kShapeContext, kSpeciesCountText};
    case TShapeCode::TooLong:
      return {kShapeContext, kTooLongText};
    case TShapeCode::EmptyLeftSide:
      return {kShapeContext, kEmptyLeftSideText};
    case TShapeCode::EmptyRightSide:
      return {kShapeContext, kEmptyRightSideText};
    case TShapeCode::EmptyLeftTerm:
      return {kShapeContext, kEmptyLeftTermText};
    case TShapeCode::EmptyRightTerm:
      return {kShapeContext, kEmptyRightTermText};
    case TShapeCode::SecondArrow:
      return {kShapeContext, kSecondArrowText};
    case TShapeCode::LeftFraction:
      return {kShapeContext, kLeftFractionText};
    case TShapeCode::RightFraction:
      return {kShapeContext, kRightFractionText};
    case TShapeCode::MissingArrow:
      return {kShapeContext, kMissingArrowText};
    case TShapeCode::NearArrow:
      return {kShapeContext, kNearArrowText};
    case TShapeCode::Fits:
      break;
  }
  return {kShapeContext, {}};
}

TWords GridHeadingWords(int line, int column) {
  if (line < 0 || line >= kGridHeadingLines || column < 0 || column >= kGridColumns) {
    return {kGridContext, {}};
  }
  return {kGridContext,
          kGridHeadings[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)]};
}

std::string FormatWords(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const auto number = static_cast<std::size_t>(pattern[at + 1] - '1');
      if (number < args.size()) {
        text += *(args.begin() + number);
        ++at;
        continue;
      }
    }
    text += c;
  }
  return text;
}

std::string NoteText(const TReadingNote& note) {
  return FormatParts(NoteWords(note.Kind).English, note.Parts);
}

std::string HintText(const TReadingHint& hint) {
  return FormatParts(HintWords(hint.Kind).English, hint.Parts);
}

TWords CoefficientVerdictWords(TCoefficientVerdict verdict) {
  switch (verdict) {
    case TCoefficientVerdict::Balance:
      return {kCheckContext, kBalanceText};
    case TCoefficientVerdict::BalanceWithFactor:
      return {kCheckContext, kBalanceWithFactorText};
    case TCoefficientVerdict::DoNotBalance:
      return {kCheckContext, kDoNotBalanceText};
    case TCoefficientVerdict::AllZero:
      break;
  }
  return {kCheckContext, kAllZeroText};
}

TCoefficientCheckWords CoefficientCheckWords(const TCoefficientCheck& check) {
  TCoefficientCheckWords words;
  words.Verdict = CoefficientVerdictWords(check.Verdict);
  words.Untyped = !check.Untyped.empty();
  if (check.Verdict == TCoefficientVerdict::BalanceWithFactor) words.Factor = check.Factor.str();
  if (check.Verdict != TCoefficientVerdict::DoNotBalance) return words;
  for (const int r : check.Differing) {
    const TSumRow& row = check.Rows[static_cast<std::size_t>(r)];
    words.Differing.push_back({row.Row.Symbol, SideSumText(row.Left), SideSumText(row.Right)});
  }
  return words;
}

TWords UntypedCoefficientWords() {
  return {kCheckContext, kUntypedText};
}

TWords ChargeRowWords() {
  return {kCheckContext, kChargeRowText};
}

std::string SideSumText(const TSideSum& side) {
  if (side.Terms.empty()) return "0";
  std::string text;
  for (const TSumTerm& term : side.Terms) {
    if (!text.empty()) text += " + ";
    text += term.Coefficient.str();
    text += "\u00d7";
    if (term.Count < 0) {
      text += "(" + std::to_string(term.Count) + ")";
    } else {
      text += std::to_string(term.Count);
    }
  }
  text += " = ";
  text += side.Total.str();
  return text;
}

std::vector<std::string> CoefficientCheckTexts(const TCoefficientCheck& check) {
  const TCoefficientCheckWords words = CoefficientCheckWords(check);
  std::string part = words.Factor;
  for (const TCoefficientCheckWords::TRow& row : words.Differing) {
    if (!part.empty()) part += "; ";
    part += row.Symbol.empty() ? ChargeRowWords().English : std::string_view(row.Symbol);
    part += ": " + row.Left + " | " + row.Right;
  }
  std::vector<std::string> texts{FormatWords(words.Verdict.English, {part})};
  if (words.Untyped) texts.emplace_back(UntypedCoefficientWords().English);
  return texts;
}

std::array<std::string, 3> ShapeParts(const TSetShape& shape) {
  std::array<std::string, 3> parts;
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = std::to_string(shape.Arguments[i]);
  // A text argument follows the one number that comes before it, or is the
  // first when none does.
  if (!shape.Text.empty()) parts[shape.Code == TShapeCode::NearArrow ? 0 : 1] = shape.Text;
  return parts;
}

std::string ShapeText(const TSetShape& shape) {
  const std::array<std::string, 3> parts = ShapeParts(shape);
  return FormatWords(ShapeWords(shape.Code).English, {parts[0], parts[1], parts[2]});
}

}  // namespace molvane
