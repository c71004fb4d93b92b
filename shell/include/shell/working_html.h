#pragma once

// The working as rich text for the window: headings, real tables, and the
// formulas with sub- and superscripts: the core's document of the
// working rendered in the window's language.

#include <QString>

#include "results/working.h"

namespace molvane {

QString WorkingHtml(const TWorking& working);

// The one-line reason of the no-equation section, empty when there is none.
QString NoEquationReason(const TWorking& working);

}  // namespace molvane
