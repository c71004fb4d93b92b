#include "shell/readable_colours.h"

#include <cmath>

namespace molvane {
namespace {

// One sRGB channel (0..1) back to linear light.
double LinearChannel(double channel) {
  constexpr double kLinearLimit = 0.04045;
  return channel <= kLinearLimit ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                          static_cast<float>(channel(from.greenF(), to.greenF())),
                          static_cast<float>(channel(from.blueF(), to.blueF())));
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
         0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  constexpr double kFlare = 0.05;
  const double a = RelativeLuminance(first) + kFlare;
  const double b = RelativeLuminance(second) + kFlare;
  return a > b ? a / b : b / a;
}

QColor ReadableOn(const QColor& wanted, const QColor& background) {
  if (ContrastRatio(wanted, background) >= kReadableContrast) return wanted;
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  const QColor extreme =
      ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
  // The smallest step towards the extreme that reads well.
  constexpr int kSteps = 100;
  for (int step = 1; step < kSteps; ++step) {
    const QColor shade = Mixed(wanted, extreme, static_cast<double>(step) / kSteps);
    if (ContrastRatio(shade, background) >= kReadableContrast) return shade;
  }
  return extreme;
}

}  // namespace molvane
