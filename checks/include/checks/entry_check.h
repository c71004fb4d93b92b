#pragma once

// Checks of the core's entry on any input, written apart from it: the JSON
// object BalanceJson writes (analysis and steps on) parses, has its keys in
// the documented order, and says what the result of the same request holds.
// Shared by the set fuzz target and the replay of its corpus.

#include <span>
#include <string>

#include "results/balance_texts.h"

namespace molvane {

// Empty when every check holds, else what failed.
std::string CheckEntryJson(std::span<const std::string> texts, TMedium medium);

}  // namespace molvane
