#pragma once

#include <QColor>

namespace molvane {

// The contrast that text needs to be read easily against its background.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of a colour (0 for black, 1 for white), as screens
// show it, and the contrast ratio of two colours (1 to 21).
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// The wanted colour itself when it reads well on the background; otherwise
// the nearest shade of it, towards black on a light background and towards
// white on a dark one, that reaches the readable contrast.
QColor ReadableOn(const QColor& wanted, const QColor& background);

}  // namespace molvane
