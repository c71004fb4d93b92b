#pragma once

// Hints for near misses: for a species text the parser refuses, the one
// obvious respelling it accepts; and the charges monatomic ions usually have.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "species/reading_note.h"

namespace molvane {

struct TSpeciesHint {
  THintKind Kind = THintKind::Capitalisation;
  std::string Respelling;  // as typed, with only the one change
  bool operator==(const TSpeciesHint&) const = default;
};

// For a typed species text the parser refuses (read as a box reads it,
// through PlainReading), the one respelling of one kind it accepts, tried in
// this order:
// - a coefficient at the start, whole, fraction or decimal, maybe with white
//   space after it, left out;
// - a final state label (s), (l), (g), (aq), (cr), (c), (liq) or (am) in any
//   case, or the same after "_" (SO3_g), maybe after white space, left out;
// - the capitalisation: each run of letters read as element symbols in every
//   way it can be, and only when exactly one of those readings is accepted
//   (co and cs have two, CO and Co, CS and Cs, so they get none).
// nullopt for a text the parser accepts and when no such respelling is.
std::optional<TSpeciesHint> SpeciesHint(std::string_view typed);

// Whether charge is a usual charge of a monatomic ion of the element
// (Fe +2 and +3, Cl -1, O -2, N -3, the alkali metals +1, ...); false for 0,
// for an unknown element and for charges such ions do not have (H +2, Li +3).
bool IsUsualIonCharge(int atomicNumber, int charge);
bool IsUsualIonCharge(std::string_view symbol, int charge);

}  // namespace molvane
