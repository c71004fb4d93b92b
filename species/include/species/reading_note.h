#pragma once

// What a reading says beside a box's verdict, as data: a kind and the parts
// its words are filled with, %1 from Parts[0] on. The words themselves are
// in the catalogue (results/words.h), so no English is glued here.

#include <array>
#include <cstdint>
#include <string>

namespace molvane {

inline constexpr int kNoteParts = 5;

enum class TNoteKind : std::uint8_t {
  None,
  // A number then signs read as a subscript: the typed text, what it is
  // read as (Fe₃), the charge (+1), the plain spelling of the ion (Fe+3)
  // and its typographic one (Fe³⁺), when that is a usual ion of the element.
  NumberThenSign,
  // The same when the ion would not be a usual one (H2+, Li3+): only the
  // first three parts.
  NumberThenSignRead,
  // A "+" without spaces read as a separator: the side as typed and its
  // terms as read, joined by " + ".
  PlusSeparator,
  // The "-" of a "-->" right after a term read as its charge: the term.
  ChargeBeforeArrow,
  // An arrow spelt with a word processor's dash: the arrow as typed.
  TypedArrow,
  // Two boxes spell one species (Fe+++ and Fe+3): the two texts as typed.
  SameSpecies,
  // A whole equation with an electron among its terms (5e-): a
  // half-reaction, which a set of species cannot hold. The term as typed.
  HalfReaction,
  // A whole equation whose typed sides more than one balanced equation
  // keeps (Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O): their ratio is not fixed.
  SidesRatioNotFixed,
  // A whole equation whose typed sides no balanced equation keeps; the
  // species that stand elsewhere in the nearest one follow, each in a note
  // of its own with its text as typed.
  SidesNotKept,
  SidesFormed,  // typed as a reactant, formed
  SidesUsedUp,  // typed as a product, used up
  SidesNoPart,  // typed, but in no part of the equation
};

// What the user may have meant: the one respelling the parser accepts.
enum class THintKind : std::uint8_t {
  None,
  Capitalisation,  // the letters read as element symbols: h2o → H2O, NACL → NaCl
  StateLabel,      // a state label of another form left out: TiB2(L) → TiB2
  Coefficient,     // a coefficient before the formula left out: 2H2O → H2O
  // The white space inside a text left out, read as one species or as terms
  // separated by "+": H2+ O2 → H2 + O2, NaCl (aq) → NaCl(aq).
  Spacing,
};

template <typename TKind>
struct TWordParts {
  TKind Kind{};
  // Only those the kind uses are filled; all are empty without a kind.
  std::array<std::string, kNoteParts> Parts;

  bool Empty() const { return Kind == TKind{}; }
  // Back to no note, keeping the parts' storage.
  void Clear() {
    if (Empty()) return;
    Kind = TKind{};
    for (std::string& part : Parts) part.clear();
  }
  friend bool operator==(const TWordParts&, const TWordParts&) = default;
};

using TReadingNote = TWordParts<TNoteKind>;
using TReadingHint = TWordParts<THintKind>;

}  // namespace molvane
