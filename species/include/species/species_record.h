#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "species/species_codes.h"
#include "species/weight.h"

namespace molvane {

inline constexpr int kSlotCount = 12;    // element slots in a record
inline constexpr int kMaxElements = 10;  // element symbols a valid species may write
inline constexpr int kMaxSpecies = 10;   // formula boxes
inline constexpr int kMinSpecies = 2;
inline constexpr int kMaxQuantity = 32767;
inline constexpr int kMaxCharge = 99;
inline constexpr int kMaxSetElements = 11;  // distinct elements in one set
inline constexpr int kMaxBoxLength = 60;    // characters a formula box accepts

// Everything known about one entered species. The five slot arrays are
// parallel: index k - 1 describes element slot k.
struct TSpeciesRecord {
  // Symbols read while parsing (every capital letter, also those past the
  // twelfth slot, which are counted but not stored); after merging, the
  // number of distinct elements.
  std::int16_t ElementCount = 0;
  std::int16_t Charge = 0;
  std::string SpeciesText;
  // The sum of the masses; 0 when they were not formed (TMasses::Skipped).
  TWeight MolecularWeight;
  std::array<std::string, kSlotCount> ElementSymbol;
  // Quantities are held wider than a valid species needs so that a long
  // subscript cannot wrap; anything above kMaxQuantity is rejected
  // (TSpeciesCode::QuantityTooLarge).
  std::array<std::int32_t, kSlotCount> ElementQuantity{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The element's atomic weight from the lookup on; for an accepted species
  // whose masses were formed, that weight times the quantity.
  std::array<TWeight, kSlotCount> ElementWeight;
  // Views of the element table's names (which live as long as the program),
  // or of a literal: empty before lookup, " " in the merge filler.
  std::array<std::string_view, kSlotCount> ElementName;
  // Atomic number of each slot's element, set at lookup (0: none), so that
  // later steps compare elements as numbers, not as symbol texts.
  std::array<std::uint8_t, kSlotCount> ElementNumber{};
  std::array<std::int16_t, kSlotCount> ElementShared{};
  TSpeciesCode ErrorCode = TSpeciesCode::Accepted;
};

// Slots a record really holds: symbols past the twelfth are only counted.
inline int SlotsInUse(const TSpeciesRecord& record) {
  return std::clamp<int>(record.ElementCount, 0, kSlotCount);
}

// Whether the parse of an accepted species forms its masses and molecular
// weight. Only the analysis shows them, so a request without it skips them.
enum class TMasses { Formed, Skipped };

// Record i belongs to formula box i and sits at index i - 1.
using TSpeciesTable = std::array<TSpeciesRecord, kMaxSpecies>;

}  // namespace molvane
