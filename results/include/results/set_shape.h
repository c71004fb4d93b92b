#pragma once

// The medium a reaction runs in and the one rule on a set's shape, before
// any formula is read: how many species it has in all and how long each is.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/coefficient_check.h"
#include "species/reading_note.h"
#include "species/typed_forms.h"

namespace molvane {

// The medium a reaction runs in. Acidic and basic media put their two
// species before the typed ones.
enum class TMedium { Neutral, Acidic, Basic };

// "H+" and "H2O", "OH-" and "H2O", or nothing for a neutral reaction.
std::span<const std::string_view> MediumSpecies(TMedium medium);
// The fewest species a set may have in that medium, its own included: one
// more than the medium brings, and never fewer than two.
int MinSpecies(TMedium medium);

enum class TShapeCode : std::uint8_t {
  Fits,
  NoSpecies,
  TooFew,   // arguments: the fewest, the most, the count in all
  TooMany,  // the same
  TooLong,  // arguments: the species' number, the medium's counted, and the longest allowed
  // A whole equation that cannot be read, before its species are counted.
  EmptyLeftSide,
  EmptyRightSide,
  EmptyLeftTerm,   // arguments: the term's number on its side
  EmptyRightTerm,  // the same
  SecondArrow,
  LeftFraction,   // arguments: the term's number; Text: its coefficient as typed
  RightFraction,  // the same
  MissingArrow,   // a "+" between spaces but no arrow
  NearArrow,      // no arrow; Text: what was taken for one, the first part
};

struct TSetShape {
  TShapeCode Code = TShapeCode::Fits;
  std::array<int, 3> Arguments{};  // what the code's words are filled with, %1 on
  std::string Text;                // the one text argument, after the numbers
  bool Fits() const { return Code == TShapeCode::Fits; }
  friend bool operator==(const TSetShape&, const TSetShape&) = default;
};

// The shape of the species given after the medium's own: none given, too
// few or too many in all, or the first whose plain reading is longer than a
// box holds.
TSetShape SetShapeOf(TMedium medium, std::span<const std::string> given);

// Why a whole equation read by ReadEquation is refused, as a shape; Fits
// for an accepted one and for a text with no arrow and nothing that makes it
// look like an equation (TEquationRefusal::NoArrow: not an equation).
TSetShape EquationShape(const TEquationReading& reading);
// Whether the code is one of a whole equation that cannot be read.
bool IsEquationShape(TShapeCode code);

// A whole equation pasted into a box: the typed boxes before it, then the
// equation's species, and the shape of that set in the medium, so that the
// window fills the boxes only when it fits and can say why not. An equation
// that cannot be read (an empty side or term, a second arrow, a fraction for
// a coefficient, no arrow in a text with a "+" between spaces or something
// taken for an arrow) has that shape and no species.
struct TEquationPaste {
  bool IsEquation = false;  // false: the text has no arrow
  std::vector<std::string> Species;
  TSetShape Shape;
  std::vector<TReadingNote> Notes;  // how the equation was read (a "+" as a separator)
  // The equation's own terms (not the boxes before it), for
  // TBalanceRequest::Typed; empty when no term had a coefficient.
  TTypedTerms Typed;
};
TEquationPaste ReadEquationPaste(TMedium medium, std::span<const std::string> before,
                                 std::string_view text);

}  // namespace molvane
