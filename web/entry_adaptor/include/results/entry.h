#pragma once

// Stand-in for the core's one entry for every front end, with the same
// signature, until results/include/results/entry.h is on this branch; then
// this folder and its lines in web/CMakeLists.txt go.

#include <string>
#include <vector>

#include "results/set_shape.h"

namespace molvane {

struct TEntryRequest {
  TMedium Medium = TMedium::Neutral;
  // Species texts as the command line's arguments: one text alone may be a
  // whole equation.
  std::vector<std::string> Texts;
  bool Analysis = false;
  bool Steps = false;
};

// The `molvane-balance --json` object, byte for byte, no line ending.
std::string BalanceJson(const TEntryRequest& request);

}  // namespace molvane
