#pragma once

#include <array>
#include <string_view>

#include "species/weight.h"

namespace molvane {

inline constexpr int kElementCount = 103;
inline constexpr std::string_view kElementNameContext = "Element";

// The 103 elements, hydrogen to lawrencium, indexed by atomic number Z
// (index 0 is unused). Names and weights are this program's own data and are
// used exactly as listed, odd spellings included. A name is the English text
// of its entry in the words' context kElementNameContext.
struct ElementTable {
  std::array<std::string_view, kElementCount + 1> Symbol;
  std::array<std::string_view, kElementCount + 1> Name;
  std::array<TWeight, kElementCount + 1> AtomicWeight;
};

// The filled table, built once and shared by every lookup, so a lookup
// allocates nothing.
const ElementTable& BuildElementTable();

}  // namespace molvane
