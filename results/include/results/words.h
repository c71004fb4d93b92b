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

// The pattern with %1..%9 replaced by the arguments in order; a % not
// followed by the number of a given argument stays as it is.
std::string FormatWords(std::string_view pattern, std::initializer_list<std::string_view> args);

// The English texts, filled: what the command line prints.
std::string NoteText(const TReadingNote& note);
std::string HintText(const TReadingHint& hint);
std::string ShapeText(const TSetShape& shape);
// What a shape's words are filled with, %1 to %3, in the English digits.
std::array<std::string, 3> ShapeParts(const TSetShape& shape);

}  // namespace molvane
