#pragma once

#include <array>
#include <string_view>

#include "species/weight.h"

namespace molvane {

inline constexpr int kElementCount = 103;

// The 103 elements, hydrogen to lawrencium, indexed by atomic number Z
// (index 0 is unused). Names and weights are this program's own data and are
// used exactly as listed, odd spellings included.
struct ElementTable {
  std::array<std::string_view, kElementCount + 1> Symbol;
  std::array<std::string_view, kElementCount + 1> Name;
  std::array<TWeight, kElementCount + 1> AtomicWeight;
};

// Gives the filled table for one lookup; ReleaseElementTable hands it back.
// The table is built once and shared, so a lookup allocates nothing.
const ElementTable& BuildElementTable();
// The table is built once and shared by every lookup, so there is nothing to
// give back.
inline void ReleaseElementTable(const ElementTable&) {}

}  // namespace molvane
