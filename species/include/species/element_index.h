#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace molvane {

namespace detail {

// Symbols are one capital letter and at most one lowercase letter: a direct
// index over (capital, lowercase or none) finds any of them in one step.
inline constexpr int kSecondLetters = 27;  // none, a..z
inline constexpr int kSymbolIndexSize = 26 * kSecondLetters;

// Where a symbol sits in the index, or -1 for a text no symbol can have.
constexpr int SymbolIndexOf(std::string_view symbol) {
  if (symbol.empty() || symbol.size() > 2 || symbol[0] < 'A' || symbol[0] > 'Z') return -1;
  int second = 0;
  if (symbol.size() == 2) {
    if (symbol[1] < 'a' || symbol[1] > 'z') return -1;
    second = symbol[1] - 'a' + 1;
  }
  return (symbol[0] - 'A') * kSecondLetters + second;
}

// The atomic number at each place of the index, 0 where no element is.
extern const std::array<std::uint8_t, kSymbolIndexSize> kElementBySymbol;

}  // namespace detail

// Atomic number of the element whose symbol is exactly symbol (case
// matters), or 0 when no element has it. Allocates nothing.
inline int ElementNumber(std::string_view symbol) {
  const int at = detail::SymbolIndexOf(symbol);
  return at < 0 ? 0 : detail::kElementBySymbol[static_cast<std::size_t>(at)];
}

}  // namespace molvane
