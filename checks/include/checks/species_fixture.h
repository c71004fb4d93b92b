#pragma once

// Species records written by hand for the engine tests, so that they do not
// depend on the formula parser. Reads only plain formulas: element symbols
// with optional counts and a trailing charge ("MnO4-", "Fe+2", "C2H4").

#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

#include "species/element_index.h"
#include "species/species_record.h"

namespace molvane::testing {

inline TSpeciesRecord PlainSpecies(std::string_view text) {
  TSpeciesRecord record;
  record.SpeciesText = std::string(text);
  std::size_t i = 0;
  while (i < text.size() && std::isupper(static_cast<unsigned char>(text[i]))) {
    std::string symbol(1, text[i++]);
    if (i < text.size() && std::islower(static_cast<unsigned char>(text[i]))) symbol += text[i++];
    int count = 0;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      count = count * 10 + (text[i++] - '0');
      digits = true;
    }
    if (!digits) count = 1;
    int slot = 0;
    while (slot < record.ElementCount && record.ElementSymbol[slot] != symbol) ++slot;
    if (slot == record.ElementCount) {
      record.ElementSymbol[slot] = symbol;
      record.ElementNumber[slot] = static_cast<std::uint8_t>(ElementNumber(symbol));
      record.ElementQuantity[slot] = 0;
      record.ElementShared[slot] = 1;
      ++record.ElementCount;
    }
    record.ElementQuantity[slot] += count;
  }
  if (i < text.size()) {
    const int sign = text[i++] == '-' ? -1 : 1;
    int magnitude = i < text.size() ? std::stoi(std::string(text.substr(i))) : 1;
    record.Charge = static_cast<std::int16_t>(sign * magnitude);
  }
  return record;
}

// Species 1, 2, ... from the texts in order.
template <class Texts>
TSpeciesTable PlainTable(const Texts& texts) {
  TSpeciesTable table;
  std::size_t j = 0;
  for (const auto& text : texts) table[j++] = PlainSpecies(text);
  return table;
}
inline TSpeciesTable PlainTable(std::initializer_list<std::string_view> texts) {
  return PlainTable<std::initializer_list<std::string_view>>(texts);
}

}  // namespace molvane::testing
