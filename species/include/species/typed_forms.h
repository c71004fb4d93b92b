#pragma once

// Formulas and equations as people type and paste them: typographic
// subscripts and charges, other dots and dashes, caret charges, state labels
// and whole equations, read as the plain notation the parser knows. A text
// the parser accepts as it is always reads as itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "species/reading_note.h"

namespace molvane {

// The plain text the parser reads for a typed species text:
// - subscript digits ₀..₉ become digits;
// - a run of superscript digits with one ⁺ or ⁻ before or after them, or a
//   run of ⁺/⁻ alone, becomes that charge, sign first (Fe³⁺ → Fe+3,
//   SO₄²⁻ → SO4-2, Na⁺ → Na+); any other run stays as typed;
// - ·, •, ⋅, ∙ and * become the attachment ".", and −, –, ‐ become "-";
// - a final lower-case state label (s), (l), (g) or (aq) is dropped;
// - a final "^" with digits and one sign, one sign and digits, or signs
//   alone is that charge, sign first (SO4^2- → SO4-2, Cl^- → Cl-).
// Every other character, also any other above 126, stays, so the parser
// still refuses it.
std::string PlainReading(std::string_view typed);

// True when PlainReading(typed) is surely typed itself (no character it could
// change), found without building it; false when it may differ.
bool ReadsAsTyped(std::string_view typed);

// The species of a whole equation, left side then right side, as typed (the
// road reads requests with it, results/balance_texts.h, and the window's
// paste through ReadWholeEquation, results/set_shape.h):
// the sides meet at one "=", "->", "→", "⇌" or "<=>", terms are separated by
// a "+" with white space on both sides, and a whole number followed by white
// space at the start of a term is a coefficient and is dropped ("2 H2O" is
// H2O; "2H2O" stays as typed). White space is the space, the tab and the
// Unicode spaces pasted from web pages (no-break, thin, narrow no-break and
// the like); inside a species they stay, so the parser refuses them. nullopt when the text has no
// such arrow, has more than one, or has an empty side or term.
std::optional<std::vector<std::string>> SplitEquation(std::string_view text);

// Characters (not bytes) of a UTF-8 text; a byte that starts no valid
// character counts as one.
int CharacterCount(std::string_view text);

// Whether the plain reading of a typed text fits a formula box, at most
// kMaxBoxLength characters.
bool FitsInBox(std::string_view typed);

// For a species that is one element symbol or one bracketed group, followed
// by a number and then only signs of one kind (Fe3+, O2-, (SO4)2-), what the
// user should know before trusting the result: the number is read as a
// subscript (TNoteKind::NumberThenSign: Fe3+ is read as Fe₃ with charge +1;
// the ion is Fe+3 or Fe³⁺). No note for every other text, also NH4+, MnO4-
// and Fe+3.
TReadingNote NumberThenSignNote(std::string_view typed);
// The same written into note, which keeps its storage.
void NumberThenSignNote(std::string_view typed, TReadingNote& note);

}  // namespace molvane
