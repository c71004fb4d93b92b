#pragma once

// Why a set has no equation, in one line of the window's language: the
// working's own sentence, for the first result page.

#include <QString>

#include "results/working.h"

namespace molvane {

// The one-line reason of the no-equation section, empty when there is none.
QString NoEquationReason(const TWorking& working);

}  // namespace molvane
