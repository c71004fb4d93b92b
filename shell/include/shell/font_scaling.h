#pragma once

class QFont;

namespace molvane {

// The windows are designed for a font 13 pixels high, with button pictures
// 16 pixels square.
inline constexpr int kDesignFontPixels = 13;
inline constexpr int kDesignIconPixels = 16;

// How much larger than the design font a font is: the ratio of their line
// heights in the same face, never below 1. The layouts follow the font by
// themselves; this scales the few sizes set in code (pictures, the smallest
// window) to it.
double FontScaleFactor(const QFont& font);

// Design pixels at that factor.
int ScaledPixels(int designPixels, double factor);

}  // namespace molvane
