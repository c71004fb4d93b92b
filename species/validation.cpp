#include "species/validation.h"

#include <algorithm>
#include <cstdint>

#include "species/parser.h"

namespace molvane {

void MarkSharedElements(TSpeciesTable& table, int speciesCount) {
  const int n = std::clamp(speciesCount, 0, kMaxSpecies);
  // Each distinct symbol with the species it occurs in, one bit per species;
  // a slot is shared when its symbol occurs in any other species.
  constexpr int kMostSymbols = kMaxSpecies * kSlotCount;
  std::array<const std::string*, kMostSymbols> symbols{};
  std::array<std::uint16_t, kMostSymbols> where{};
  std::array<std::array<std::uint8_t, kSlotCount>, kMaxSpecies> symbolOf{};
  int distinct = 0;
  for (int i = 0; i < n; ++i) {
    const TSpeciesRecord& record = table[i];
    for (int k = 0; k < SlotsInUse(record); ++k) {
      int d = 0;
      while (d < distinct && *symbols[d] != record.ElementSymbol[k]) ++d;
      if (d == distinct) symbols[distinct++] = &record.ElementSymbol[k];
      where[d] = static_cast<std::uint16_t>(where[d] | (1u << i));
      symbolOf[i][k] = static_cast<std::uint8_t>(d);
    }
  }
  for (int i = 0; i < n; ++i) {
    TSpeciesRecord& record = table[i];
    for (int k = 0; k < SlotsInUse(record); ++k) {
      if ((where[symbolOf[i][k]] & ~(1u << i)) != 0) record.ElementShared[k] = 1;
    }
  }
}

TSetVerdict ValidateSpeciesSet(std::span<const std::string> texts, int speciesCount,
                               TSpeciesTable& table) {
  const int n = std::clamp(speciesCount, 0, std::min(kMaxSpecies, static_cast<int>(texts.size())));
  bool failed = false;

  TParseBuffer buffer;
  for (int i = 0; i < n; ++i) {
    buffer.Assign(texts[i]);
    ParseSpecies(buffer, table[i]);
    if (table[i].ErrorCode != kCodeAccepted) failed = true;
  }

  // Only the later box of an equal pair is marked; code 4 stays.
  for (int i = 0; i < n; ++i) {
    for (int k = i + 1; k < n; ++k) {
      if (texts[i] != texts[k]) continue;
      failed = true;
      if (table[k].ErrorCode != kCodeNoElements) table[k].ErrorCode = kCodeDuplicate;
    }
  }

  MarkSharedElements(table, n);

  if (!failed) {
    for (int i = 0; i < n; ++i) {
      for (int k = 0; k < SlotsInUse(table[i]); ++k) {
        if (table[i].ElementShared[k] != 0) continue;
        table[i].ErrorCode = kCodeUnshared;
        failed = true;
      }
    }
  }

  // The matrix has room for the charge and eleven elements: number the
  // distinct symbols as first met, and reject each species that brings in a
  // twelfth or later one.
  if (!failed) {
    std::array<const std::string*, kMaxSpecies * kSlotCount> seen{};
    int distinct = 0;
    for (int i = 0; i < n; ++i) {
      for (int k = 0; k < SlotsInUse(table[i]); ++k) {
        const std::string& symbol = table[i].ElementSymbol[k];
        bool known = false;
        for (int d = 0; d < distinct && !known; ++d) known = *seen[d] == symbol;
        if (known) continue;
        seen[distinct++] = &symbol;
        if (distinct > kMaxSetElements) {
          table[i].ErrorCode = kCodeTooManySetElements;
          failed = true;
        }
      }
    }
  }

  // Exactly one charged species puts code 8 on the last box; a second one
  // gives the last box its own code back.
  if (n > 0) {
    TSpeciesRecord& last = table[n - 1];
    bool chargeSeen = false;
    std::int16_t remembered = 0;
    for (int i = 0; i < n; ++i) {
      if (table[i].Charge == 0) continue;
      if (!chargeSeen) {
        chargeSeen = true;
        remembered = last.ErrorCode;
        last.ErrorCode = kCodeLoneCharge;
      } else {
        last.ErrorCode = remembered;
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    if (table[i].ErrorCode == kCodeLoneCharge) failed = true;
  }

  TSetVerdict verdict;
  for (int i = 0; i < n; ++i) {
    table[i].SpeciesText = texts[i];
    verdict.Codes[i] = table[i].ErrorCode;
  }
  verdict.Accepted = !failed;
  return verdict;
}

}  // namespace molvane
