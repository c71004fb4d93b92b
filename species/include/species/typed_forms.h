#pragma once

// Formulas and equations as people type and paste them: typographic
// subscripts and charges, other dots and dashes, caret charges, state labels
// and whole equations, read as the plain notation the parser knows. A text
// the parser accepts as it is always reads as itself.

#include <array>
#include <cstddef>
#include <cstdint>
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
//   alone is that charge, sign first (SO4^2- → SO4-2, Cl^- → Cl-), also in
//   LaTeX's braces (Ba^{2+} → Ba+2).
// Every other character, also any other above 126, stays, so the parser
// still refuses it.
std::string PlainReading(std::string_view typed);

// True when PlainReading(typed) is surely typed itself (no character it could
// change), found without building it; false when it may differ.
bool ReadsAsTyped(std::string_view typed);

// The two sides of a whole equation.
enum class TEquationSide : std::uint8_t { Left, Right };

// Why a text is not read as a whole equation.
enum class TEquationRefusal : std::uint8_t {
  None,
  NoArrow,              // not an equation
  MissingArrow,         // no arrow, but a "+" between spaces: meant as one
  NearArrow,            // no arrow, but NearArrow, which is taken for one
  SecondArrow,          // more than one arrow
  EmptySide,            // Where.Side has no term
  EmptyTerm,            // term Where.Term of Where.Side is empty
  FractionCoefficient,  // term Where.Term of Where.Side: Coefficient is not whole
};

// What a reading did that the user may not expect.
enum class TEquationNoteKind : std::uint8_t {
  // The "+" at At, with no white space on both sides, separates term
  // Where.Term of Where.Side from the next.
  PlusSeparator,
  // The "-" at At, right before a "-->", is the charge of term Where.Term of
  // Where.Side and the arrow is the "->" or "-->" after it.
  ChargeBeforeArrow,
  // The arrow at At is spelt with a word processor's dash (–>, —>).
  TypedArrow,
};

// A term of one side; Term counts from 1 (0: the side as a whole).
struct TEquationPlace {
  TEquationSide Side = TEquationSide::Left;
  int Term = 0;
  bool operator==(const TEquationPlace&) const = default;
};

struct TEquationNote {
  TEquationNoteKind Kind = TEquationNoteKind::PlusSeparator;
  TEquationPlace Where;
  std::size_t At = 0;  // byte of the text
  bool operator==(const TEquationNote&) const = default;
};

// A whole equation as read: its species, or why it is refused.
struct TEquationReading {
  // The species, left side then right side, without their coefficients;
  // empty when refused.
  std::vector<std::string> Species;
  // Each species' coefficient as typed, its digits (maybe with leading
  // zeros), or empty when its term had none; empty when refused.
  std::vector<std::string> Coefficients;
  int LeftCount = 0;  // species of the left side
  TEquationRefusal Refusal = TEquationRefusal::None;
  TEquationPlace Where;     // what is refused
  std::string Coefficient;  // the fraction or decimal as typed
  std::string NearArrow;    // for TEquationRefusal::NearArrow, as typed
  std::vector<TEquationNote> Notes;
  std::size_t ArrowLength = 0;  // bytes of a TypedArrow's arrow
  // Each side's bytes of the text without its outer white space, left then
  // right; filled for an accepted reading.
  struct TSpan {
    std::size_t Begin = 0, End = 0;
  };
  std::array<TSpan, 2> Sides{};
  bool Accepted() const { return Refusal == TEquationRefusal::None; }
  // Whether any term of an accepted reading had a coefficient.
  bool HasCoefficients() const;
};

// A whole equation as students, mechanism files and web pages write it.
// - The sides meet at one arrow: "=", "->", "=>", "-->", "--->", "<=>",
//   "<->", "<-->", "<==>", "→", "⟶", "⇌", "⇄", "⇆", "⇒", "↔", or a dash of a
//   word processor before ">" ("–>", "—>", noted). A run of "-" before ">"
//   is the arrow, also touching a term (O2-->H2O is O2 --> H2O), but for its
//   first "-" when three or more touch a term (e--->, Cl--->) or two follow
//   a caret charge's start (MnO4^-->): that "-" is the term's charge, noted.
// - The "+" with white space (or the side's end) on both sides separate the
//   terms. Within every piece between them, a "+" outside brackets that
//   follows a character of the term and comes before a capital letter or an
//   opening bracket, maybe after a coefficient glued to it, separates terms
//   too, noted (H2+O2, OH+H2, 2Na+Cl2, CH4+2O2, KCl+MnCl2 + H2O); a bracket
//   that opens a state label (s), (l), (g) or (aq) opens no term
//   (Na+(aq)+Cl-(aq)). Every other "+" is a charge (Fe+3, Fe+++, H+50+49;
//   Na++Cl- is Na+ and Cl-).
// - A term that starts with a whole number and then white space, a capital
//   letter or an opening bracket has that number as its coefficient, kept
//   apart from the species (2 H2O and 2H2O are H2O with coefficient 2); a
//   fraction or decimal there (1/2O2, 0.5 O2) is refused.
// - A text with no arrow is not an equation, unless it has a "+" between
//   spaces (MissingArrow) or something taken for an arrow: a dash alone
//   between spaces, ">", "<-", "←", "⟵" or "⇐" (NearArrow).
// White space is the space, the tab and the Unicode spaces pasted from web
// pages (no-break, thin, narrow no-break and the like); inside a species they
// stay, so the parser refuses them.
TEquationReading ReadEquation(std::string_view text);

// The notes of an accepted reading of text, as words' parts: one
// TNoteKind::PlusSeparator per side whose "+" separated terms
// ("H2+O2" is read as "H2 + O2"), one TNoteKind::ChargeBeforeArrow and one
// TNoteKind::TypedArrow; last, one TNoteKind::HalfReaction for the first
// term that is an electron (e-, 5e-, e⁻, e^-), which the parser refuses as
// a species: the equation is a half-reaction.
std::vector<TReadingNote> EquationNotes(std::string_view text, const TEquationReading& reading);

// A text read as one side of a whole equation whose "+" with no white space
// separate it into terms (H2+O2, CO2+2H2O): the terms as typed, joined by
// " + ", with their species in species; nullopt for one term or a refusal.
std::optional<std::string> SeparatedTerms(std::string_view text, std::vector<std::string>& species);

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
// the ion is Fe+3 or Fe³⁺). The ion is suggested for a group, and for an
// element only when its charge is a usual one (IsUsualIonCharge); otherwise
// the note only says how the text is read (TNoteKind::NumberThenSignRead:
// H2+, Li3+). No note for every other text, also NH4+, MnO4- and Fe+3.
TReadingNote NumberThenSignNote(std::string_view typed);
// The same written into note, which keeps its storage.
void NumberThenSignNote(std::string_view typed, TReadingNote& note);

}  // namespace molvane
