#pragma once

// The redox part of the "steps" object, for a result with one equation that
// changes oxidation numbers: "oxidation_numbers" (per species, per element,
// exact fractions as "n" or "n/d" texts), "electrons" (what is oxidised and
// reduced, electrons lost and gained, each species' part) and
// "half_reactions" (the ion-electron method, every step).

#include <string>

#include "json_writer.h"
#include "results/balance_texts.h"

namespace molvane {

struct TWorking;

// The keys above, inside an open object; nothing for another result.
void WriteRedoxSteps(TJsonWriter& json, const TBalanceResult& result, TMedium medium);

struct TAlgebra;

// AppendStepsJson's object (with algebra, when given) and the redox keys of
// result at its end.
void AppendStepsJson(std::string& out, const TWorking& working, const TAlgebra* algebra,
                     const TBalanceResult& result, TMedium medium);

}  // namespace molvane
