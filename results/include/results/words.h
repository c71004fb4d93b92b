#pragma once

// The one catalogue of the English texts the core's results stand for,
// keyed by code or kind. Each entry is a context and an English text: the
// command line prints the English as it is (its contract is English in every
// locale); the window shows QCoreApplication::translate(Context, English).
// Patterns take their arguments as %1..%9, as QString::arg does.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "results/coefficient_check.h"
#include "results/set_shape.h"
#include "species/reading_note.h"
#include "species/species_codes.h"

namespace molvane {

struct TWords {
  std::string_view Context;
  std::string_view English;
};

// Why a box is rejected; an empty text for TSpeciesCode::Accepted.
TWords SpeciesWords(TSpeciesCode code);
// The pattern of a reading note or hint, filled from its parts; an empty
// text for no note.
TWords NoteWords(TNoteKind kind);
TWords HintWords(THintKind kind);
// What the result pages say when an accepted set has no equation.
TWords NoEquationWords();
// Why a set is refused for its shape, filled from its arguments; an empty
// text for a set that fits.
TWords ShapeWords(TShapeCode code);
// The analysis grid's headings, in two lines: line 0 over columns 2 and 3,
// line 1 over every column; an empty text where a column has none.
TWords GridHeadingWords(int line, int column);

// The check of a student's coefficients (CheckCoefficients) in words: the
// verdict's pattern and its one part, and whether the line on terms without
// a coefficient follows. The part is the shared factor (BalanceWithFactor)
// or the rows that differ (DoNotBalance), each "SYMBOL: LEFT | RIGHT" (the
// charge's row with ChargeRowWords for its symbol) joined by "; ", each
// side written by SideSumText.
struct TCoefficientCheckWords {
  TWords Verdict;
  std::string Factor;  // BalanceWithFactor: the factor's digits
  struct TRow {
    std::string Symbol;  // the element's; empty for the charge
    std::string Left, Right;
  };
  std::vector<TRow> Differing;  // DoNotBalance: each differing row's sums
  bool Untyped = false;         // UntypedCoefficientWords follows the verdict
};
TCoefficientCheckWords CoefficientCheckWords(const TCoefficientCheck& check);
// The pattern of one verdict.
TWords CoefficientVerdictWords(TCoefficientVerdict verdict);
// "terms without a coefficient count as 1".
TWords UntypedCoefficientWords();
// What names the charge's row.
TWords ChargeRowWords();
// One side of a row: "2×2 + 1×1 = 5", a negative count in brackets
// ("1×(-1)"), "0" for a side with no term.
std::string SideSumText(const TSideSum& side);

// The pattern with %1..%9 replaced by the arguments in order; a % not
// followed by the number of a given argument stays as it is.
std::string FormatWords(std::string_view pattern, std::initializer_list<std::string_view> args);

// The English texts, filled: what the command line prints.
std::string NoteText(const TReadingNote& note);
std::string HintText(const TReadingHint& hint);
std::string ShapeText(const TSetShape& shape);
// A check's English lines: the verdict, then the line on terms without a
// coefficient when some had none.
std::vector<std::string> CoefficientCheckTexts(const TCoefficientCheck& check);
// What a shape's words are filled with, %1 to %3, in the English digits.
std::array<std::string, 3> ShapeParts(const TSetShape& shape);

}  // namespace molvane
