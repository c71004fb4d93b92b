#include "shell/font_scaling.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace molvane {

double FontScaleFactor(const QFont& font) {
  QFont design = font;
  design.setPixelSize(kDesignFontPixels);
  const double ratio = QFontMetricsF(font).height() / QFontMetricsF(design).height();
  return std::max(1.0, ratio);
}

int ScaledPixels(int designPixels, double factor) {
  return static_cast<int>(std::lround(designPixels * factor));
}

}  // namespace molvane
