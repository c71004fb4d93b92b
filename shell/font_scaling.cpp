#include "shell/font_scaling.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>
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

void MakeTitle(QLabel* label, const QFont& windowFont, int extraPoints) {
  constexpr double kPointsPerInch = 72.0;
  QFont font;
  font.setBold(true);
  if (windowFont.pointSizeF() > 0) {
    font.setPointSizeF(windowFont.pointSizeF() + extraPoints);
  } else {
    const double pixelsPerPoint = label->logicalDpiY() / kPointsPerInch;
    font.setPixelSize(windowFont.pixelSize() + qRound(extraPoints * pixelsPerPoint));
  }
  label->setFont(font);
}

void SetBold(QWidget* widget) {
  QFont font;
  font.setBold(true);
  widget->setFont(font);
}

TDesignScale::TDesignScale(const QWidget* window) {
  if (window->layout() != nullptr) Record(window->layout());
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->window() != window) continue;
    if (child->layout() != nullptr) Record(child->layout());
    if (!child->minimumSize().isNull()) smallest_.emplace_back(child, child->minimumSize());
  }
}

void TDesignScale::Record(QLayout* layout) {
  TLayoutDesign design{layout, layout->contentsMargins()};
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    design.HorizontalSpacing = grid->horizontalSpacing();
    design.VerticalSpacing = grid->verticalSpacing();
  } else {
    design.Spacing = layout->spacing();
  }
  layouts_.push_back(design);
  for (int index = 0; index < layout->count(); ++index) {
    QLayoutItem* item = layout->itemAt(index);
    if (QSpacerItem* gap = item->spacerItem()) {
      const QSizePolicy policy = gap->sizePolicy();
      gaps_.push_back(
          {gap, layout, gap->sizeHint(), policy.horizontalPolicy(), policy.verticalPolicy()});
    } else if (QLayout* inner = item->layout()) {
      Record(inner);
    }
  }
}

void TDesignScale::Scale(double factor) const {
  const auto scaled = [factor](int pixels) { return ScaledPixels(pixels, factor); };
  for (const TLayoutDesign& design : layouts_) {
    if (design.Layout.isNull()) continue;
    const QMargins& m = design.Margins;
    design.Layout->setContentsMargins(scaled(m.left()), scaled(m.top()), scaled(m.right()),
                                      scaled(m.bottom()));
    if (auto* grid = qobject_cast<QGridLayout*>(design.Layout.data())) {
      grid->setHorizontalSpacing(scaled(design.HorizontalSpacing));
      grid->setVerticalSpacing(scaled(design.VerticalSpacing));
    } else {
      design.Layout->setSpacing(scaled(design.Spacing));
    }
  }
  for (const auto& [control, smallest] : smallest_) {
    if (!control.isNull())
      control->setMinimumSize(scaled(smallest.width()), scaled(smallest.height()));
  }
  for (const TGapDesign& gap : gaps_) {
    gap.Gap->changeSize(scaled(gap.Size.width()), scaled(gap.Size.height()), gap.Horizontal,
                        gap.Vertical);
    gap.Owner->invalidate();
  }
}

}  // namespace molvane
