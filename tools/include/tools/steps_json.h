#pragma once

// The working as JSON data: molvane-balance --json --steps writes it as the
// set's "steps" object, the same content the plain text shows.

#include <nlohmann/json.hpp>

#include "results/working.h"

namespace molvane {

// {"species": [...], "sections": [{"section": "skeleton", ...}, ...],
//  "equations": [[signed coefficient per species], ...]}: the sections that
// apply, in the order they are worked; fractions as "n/d" or "n" texts,
// whole numbers as JSON integers or, past 64 bits, as their digits.
nlohmann::ordered_json StepsJson(const TWorking& working);

}  // namespace molvane
