#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "species/species_codes.h"
#include "species/species_record.h"

namespace molvane {

// Sets ElementShared on every slot whose symbol also occurs in another of
// species 1..speciesCount. Elements are compared by atomic number; symbols
// the element table does not know (number 0) by their text.
void MarkSharedElements(TSpeciesTable& table, int speciesCount);

// Whether the species has at least one atom: H0 has none.
bool HasAtoms(const TSpeciesRecord& record);

struct TSetVerdict {
  bool Accepted = false;
  std::array<TSpeciesCode, kMaxSpecies> Codes{};  // code of species i at index i - 1
};

// Parses box texts 1..speciesCount into the table and checks the set as a
// whole: a species with no atoms (NoElements), duplicates, elements in one
// species only, more than eleven elements, a lone charged species. Every record's SpeciesText
// becomes its box text. texts must hold at least speciesCount entries (at most ten are read).
TSetVerdict ValidateSpeciesSet(std::span<const std::string> texts, int speciesCount,
                               TSpeciesTable& table);

// The same for texts as typed: plain holds what the parser reads (and what
// duplicates are found on), shown what the records keep as SpeciesText;
// masses as for ParseSpecies.
TSetVerdict ValidateSpeciesSet(std::span<const std::string_view> plain,
                               std::span<const std::string_view> shown, int speciesCount,
                               TSpeciesTable& table, TMasses masses = TMasses::Formed);

}  // namespace molvane
