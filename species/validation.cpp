#include "species/validation.h"

#include <algorithm>
#include <cstdint>

#include "species/element_table.h"
#include "species/parser.h"

namespace molvane {

namespace {

// One bit per species: bit i for species i + 1.
using TSpeciesMask = std::uint16_t;

TSpeciesMask BitOf(int species) {
  return static_cast<TSpeciesMask>(1u << species);
}

// Sharing by symbol text, for sets with a symbol the element table does not
// know (atomic number 0): such symbols are only equal to the same text.
void MarkSharedByText(TSpeciesTable& table, int n) {
  // Each distinct symbol with the species it occurs in; a slot is shared
  // when its symbol occurs in any other species.
  constexpr int kMostSymbols = kMaxSpecies * kSlotCount;
  std::array<const std::string*, kMostSymbols> symbols{};
  std::array<TSpeciesMask, kMostSymbols> where{};
  std::array<std::array<std::uint8_t, kSlotCount>, kMaxSpecies> symbolOf{};
  int distinct = 0;
  for (int i = 0; i < n; ++i) {
    const TSpeciesRecord& record = table[i];
    const int slots = SlotsInUse(record);
    for (int k = 0; k < slots; ++k) {
      int d = 0;
      while (d < distinct && *symbols[d] != record.ElementSymbol[k]) ++d;
      if (d == distinct) symbols[distinct++] = &record.ElementSymbol[k];
      where[d] = static_cast<TSpeciesMask>(where[d] | BitOf(i));
      symbolOf[i][k] = static_cast<std::uint8_t>(d);
    }
  }
  for (int i = 0; i < n; ++i) {
    TSpeciesRecord& record = table[i];
    const int slots = SlotsInUse(record);
    for (int k = 0; k < slots; ++k) {
      if ((where[symbolOf[i][k]] & ~BitOf(i)) != 0) record.ElementShared[k] = 1;
    }
  }
}

// What the pass that marks sharing by atomic number finds for the set check.
struct TSharing {
  // Each species that brings in a twelfth or later distinct element,
  // counting them as first met.
  TSpeciesMask Crowding = 0;
  // Each species with an element that no other species has.
  TSpeciesMask Unshared = 0;
};

// Sets ElementShared by atomic number; false, with the table left as it
// is, when a slot holds a symbol the element table does not know (number 0).
bool MarkSharedByNumber(TSpeciesTable& table, int n, TSharing& sharing) {
  // The species each element occurs in, by atomic number.
  std::array<TSpeciesMask, kElementCount + 1> where{};
  int distinct = 0;
  // Written without branches on the data: which element comes first, and
  // whether it is shared, follows no pattern from one set to the next.
  for (int i = 0; i < n; ++i) {
    const TSpeciesRecord& record = table[i];
    const int slots = SlotsInUse(record);
    for (int k = 0; k < slots; ++k) {
      const int z = record.ElementNumber[k];
      if (z == 0) return false;
      const bool fresh = where[z] == 0;
      distinct += fresh ? 1 : 0;
      const bool crowds = fresh && distinct > kMaxSetElements;
      sharing.Crowding = static_cast<TSpeciesMask>(sharing.Crowding | (crowds ? BitOf(i) : 0));
      where[z] = static_cast<TSpeciesMask>(where[z] | BitOf(i));
    }
  }
  for (int i = 0; i < n; ++i) {
    TSpeciesRecord& record = table[i];
    const int slots = SlotsInUse(record);
    for (int k = 0; k < slots; ++k) {
      const bool shared = (where[record.ElementNumber[k]] & ~BitOf(i)) != 0;
      record.ElementShared[k] = static_cast<std::int16_t>(record.ElementShared[k] | shared);
      sharing.Unshared = static_cast<TSpeciesMask>(sharing.Unshared | (shared ? 0 : BitOf(i)));
    }
  }
  return true;
}

}  // namespace

bool HasAtoms(const TSpeciesRecord& record) {
  for (int k = 0; k < record.ElementCount; ++k)
    if (record.ElementQuantity[k] != 0) return true;
  return false;
}

void MarkSharedElements(TSpeciesTable& table, int speciesCount) {
  const int n = std::clamp(speciesCount, 0, kMaxSpecies);
  TSharing sharing;
  if (!MarkSharedByNumber(table, n, sharing)) MarkSharedByText(table, n);
}

TSetVerdict ValidateSpeciesSet(std::span<const std::string> texts, int speciesCount,
                               TSpeciesTable& table) {
  std::array<std::string_view, kMaxSpecies> views;
  const std::size_t given = std::min<std::size_t>(texts.size(), kMaxSpecies);
  std::copy_n(texts.begin(), given, views.begin());
  const std::span<const std::string_view> read(views.data(), given);
  return ValidateSpeciesSet(read, read, speciesCount, table);
}

TSetVerdict ValidateSpeciesSet(std::span<const std::string_view> plain,
                               std::span<const std::string_view> shown, int speciesCount,
                               TSpeciesTable& table, TMasses masses) {
  const int given = static_cast<int>(std::min(plain.size(), shown.size()));
  const int n = std::clamp(speciesCount, 0, std::min(kMaxSpecies, given));
  bool failed = false;

  for (int i = 0; i < n; ++i) {
    ParseSpecies(plain[i], table[i], masses);
    // A species with no atoms (H0) cannot take part in an equation: it would
    // stand alone on one side of it.
    if (table[i].ErrorCode == TSpeciesCode::Accepted && !HasAtoms(table[i]))
      table[i].ErrorCode = TSpeciesCode::NoElements;
    if (table[i].ErrorCode != TSpeciesCode::Accepted) failed = true;
  }

  // Only the later box of an equal pair is marked; code 4 stays.
  for (int i = 0; i < n; ++i) {
    for (int k = i + 1; k < n; ++k) {
      if (plain[i] != plain[k]) continue;
      failed = true;
      if (table[k].ErrorCode != TSpeciesCode::NoElements)
        table[k].ErrorCode = TSpeciesCode::Duplicate;
    }
  }

  // Sharing by text is needed only for a set with an unknown symbol, which
  // has failed already; otherwise every slot in use holds an element of the
  // table and sharing was found by number.
  TSharing sharing;
  if (!MarkSharedByNumber(table, n, sharing)) MarkSharedByText(table, n);

  if (!failed) {
    for (int i = 0; i < n; ++i) {
      if ((sharing.Unshared & BitOf(i)) == 0) continue;
      table[i].ErrorCode = TSpeciesCode::Unshared;
      failed = true;
    }
  }

  // The matrix has room for the charge and eleven elements: each species that
  // brings in a twelfth or later distinct element, as first met, is rejected.
  if (!failed) {
    for (int i = 0; i < n; ++i) {
      if ((sharing.Crowding & BitOf(i)) == 0) continue;
      table[i].ErrorCode = TSpeciesCode::TooManySetElements;
      failed = true;
    }
  }

  // Exactly one charged species puts code 8 on the last box; a second one
  // gives the last box its own code back.
  if (n > 0) {
    TSpeciesRecord& last = table[n - 1];
    bool chargeSeen = false;
    TSpeciesCode remembered = TSpeciesCode::Accepted;
    for (int i = 0; i < n; ++i) {
      if (table[i].Charge == 0) continue;
      if (!chargeSeen) {
        chargeSeen = true;
        remembered = last.ErrorCode;
        last.ErrorCode = TSpeciesCode::LoneCharge;
      } else {
        last.ErrorCode = remembered;
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    if (table[i].ErrorCode == TSpeciesCode::LoneCharge) failed = true;
  }

  TSetVerdict verdict;
  for (int i = 0; i < n; ++i) {
    table[i].SpeciesText = shown[i];
    verdict.Codes[i] = table[i].ErrorCode;
  }
  verdict.Accepted = !failed;
  return verdict;
}

}  // namespace molvane
