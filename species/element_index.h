#pragma once

#include <string_view>

namespace molvane {

// Atomic number of the element whose symbol is exactly symbol (case
// matters), or 0 when no element has it. Allocates nothing.
int ElementNumber(std::string_view symbol);

}  // namespace molvane
