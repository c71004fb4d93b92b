#pragma once

#include <cstdint>
#include <string>

#include "species/weight.h"

namespace molvane {

// Decimal text of a signed integer: "-2", "0", "17".
std::string IntegerText(std::int64_t value);
// A non-negative weight with exactly four decimals, cut, not rounded, every
// step held in the weights' own 40-bit format: 31.997999999992317 is "31.9979".
std::string FormatWeight(TWeight weight);

}  // namespace molvane
