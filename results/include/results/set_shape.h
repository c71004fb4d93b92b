#pragma once

// The medium a reaction runs in and the one rule on a set's shape, before
// any formula is read: how many species it has in all and how long each is.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
};

struct TSetShape {
  TShapeCode Code = TShapeCode::Fits;
  std::array<int, 3> Arguments{};  // what the code's words are filled with, %1 on
  bool Fits() const { return Code == TShapeCode::Fits; }
  friend bool operator==(const TSetShape&, const TSetShape&) = default;
};

// The shape of the species given after the medium's own: none given, too
// few or too many in all, or the first whose plain reading is longer than a
// box holds.
TSetShape SetShapeOf(TMedium medium, std::span<const std::string> given);

// The species of a whole equation as typed, left side then right; nullopt
// when the text is not one whole equation (no arrow or more than one, an
// empty side or term).
std::optional<std::vector<std::string>> ReadWholeEquation(std::string_view text);

// A whole equation pasted into a box: the typed boxes before it, then the
// equation's species, and the shape of that set in the medium, so that the
// window fills the boxes only when it fits and can say why not.
struct TEquationPaste {
  bool IsEquation = false;  // false: the text is not one whole equation
  std::vector<std::string> Species;
  TSetShape Shape;
};
TEquationPaste ReadEquationPaste(TMedium medium, std::span<const std::string> before,
                                 std::string_view text);

}  // namespace molvane
