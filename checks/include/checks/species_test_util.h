#pragma once

#include <string>
#include <string_view>

#include "species/parser.h"

namespace molvane::testing {

inline TSpeciesRecord Parsed(std::string_view text) {
  TSpeciesRecord record;
  ParseSpecies(text, record);
  return record;
}

// The slots in use as "H 2, O 1".
inline std::string SlotsText(const TSpeciesRecord& record) {
  std::string text;
  const int slots = record.ElementCount < kSlotCount ? record.ElementCount : kSlotCount;
  for (int k = 0; k < slots; ++k) {
    if (k > 0) text += ", ";
    text += record.ElementSymbol[k] + " " + std::to_string(record.ElementQuantity[k]);
  }
  return text;
}

}  // namespace molvane::testing
