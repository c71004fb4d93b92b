#include "shell/font_scaling.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QStackedWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace molvane {
namespace {

int Rounded(double pixels) {
  return static_cast<int>(std::lround(pixels));
}

// Containers whose children the design places itself; every other control
// lays out its own parts.
bool IsPlainContainer(const QWidget* widget) {
  const QMetaObject* kind = widget->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
}

}  // namespace

double FontScaleFactor(const QFont& font) {
  QFont design = font;
  design.setPixelSize(kDesignFontPixels);
  const double ratio = QFontMetricsF(font).height() / QFontMetricsF(design).height();
  return std::max(1.0, ratio);
}

TFontScaling::TFontScaling(QWidget* window, QSize designSize,
                           std::function<void(const TFontScaling&)> placeMore)
    : QObject(window), window_(window), designSize_(designSize), placeMore_(std::move(placeMore)) {
  Record(window_);
  window_->installEventFilter(this);
  Rescale();
}

int TFontScaling::Scaled(int designPixels) const {
  return Rounded(designPixels * factor_);
}

QSize TFontScaling::Scaled(QSize design) const {
  return {Scaled(design.width()), Scaled(design.height())};
}

// Edges are scaled, not sizes, so that controls that touch keep touching.
QRect TFontScaling::Scaled(const QRect& design) const {
  const int left = Scaled(design.x());
  const int top = Scaled(design.y());
  return {left, top, Scaled(design.x() + design.width()) - left,
          Scaled(design.y() + design.height()) - top};
}

QRect TFontScaling::DesignGeometry(const QWidget* control) const {
  for (const TDesign& design : designs_) {
    if (design.Control == control) return design.Geometry;
  }
  return control->geometry();
}

void TFontScaling::Place(QWidget* control, const QRect& design) {
  const auto known = std::find_if(designs_.begin(), designs_.end(),
                                  [control](const TDesign& d) { return d.Control == control; });
  if (known != designs_.end()) {
    known->Geometry = design;
  } else {
    designs_.push_back({control, design});
  }
  control->setGeometry(Scaled(design));
}

void TFontScaling::Rescale() {
  factor_ = FontScaleFactor(window_->font());
  window_->setFixedSize(Scaled(designSize_));
  for (const TDesign& design : designs_) {
    if (!design.Control.isNull()) design.Control->setGeometry(Scaled(design.Geometry));
  }
  if (placeMore_) placeMore_(*this);
}

bool TFontScaling::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::FontChange) Rescale();
  return false;
}

void TFontScaling::Record(QWidget* container) {
  for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow()) continue;
    if (auto* notebook = qobject_cast<QStackedWidget*>(control)) {
      // The notebook lays out its pages; the design places what is on them.
      designs_.push_back({control, control->geometry()});
      for (int page = 0; page < notebook->count(); ++page) Record(notebook->widget(page));
      continue;
    }
    designs_.push_back({control, control->geometry()});
    if (IsPlainContainer(control)) Record(control);
  }
}

}  // namespace molvane
