#pragma once

// Checks of the batch form on any input, written apart from it: the text and
// JSON forms, written in one pass, agree, every JSON line parses as UTF-8,
// every set has its block and every message its line number. Shared by the
// batch fuzz target and the replay of its corpus.

#include <string>
#include <string_view>

namespace molvane {

// Runs input through the batch form, text and JSON at once; empty when every
// check holds, else what failed.
std::string CheckBatchRun(std::string_view input);

}  // namespace molvane
