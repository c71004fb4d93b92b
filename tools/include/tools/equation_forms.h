#pragma once

// The result's equations in any of the writers' forms (results/formats.h),
// for the tool's --format and its worksheets.

#include <string>

#include "results/balance_texts.h"
#include "results/equation_terms.h"
#include "results/formats.h"
#include "results/working.h"

namespace molvane {

// Equation e (from 1) of the result on one line in format; the text form is
// exactly AppendEquationLine's line.
std::string FormattedEquation(const TBalanceResult& result, int e, TFormat format);

}  // namespace molvane
