#pragma once

// The result's equations in the forms documents use, for the clipboard, the
// typeset result pages and the printed results.

#include <string>
#include <vector>

#include "results/balance_texts.h"
#include "results/formats.h"

namespace molvane {

// Equation e (from 1) of the result, whole, in the form.
std::string ResultEquation(TFormat format, const TBalanceResult& result, int e);
// One side of equation e as an HTML fragment, its terms joined by " + ";
// a line breaks only after a plus.
std::string ResultSideHtml(const TBalanceResult& result, int e, bool left);
// The oxidation number over each element symbol of one side of equation e,
// in the order the side writes its symbols ("+1", "+7", "−2", ...); empty
// where a number cannot be placed.
std::vector<std::string> ResultSideOxidationNumbers(const TBalanceResult& result, int e, bool left);

// Every equation of the result in the form, one per line; for HTML one
// paragraph each.
std::string ResultEquations(TFormat format, const TBalanceResult& result);

}  // namespace molvane
