#include "shell/window_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "shell/font_scaling.h"

namespace molvane {
namespace {

// The application's own style with the focus drawn whenever a control has
// it, and parts sized to the control's font.
class TWindowStyle : public QProxyStyle {
 public:
  TWindowStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_ScrollBarExtent: {
        const QFont font = widget != nullptr ? widget->font() : QApplication::font();
        return static_cast<int>(std::lround(size * FontScaleFactor(font)));
      }
      default:
        return size;
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
        QStyleOptionFocusRect shown = *focus;
        shown.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(element, &shown, painter, widget);
        return;
      }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QStyleOptionButton shown = *button;
    if (element != CE_PushButton) {
      shown.state |= State_KeyboardFocusChange;
      QProxyStyle::drawControl(element, &shown, painter, widget);
      return;
    }
    // The base style marks a focused button like the default one; it draws
    // the button unfocused here and the focus line comes on top.
    shown.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &shown, painter, widget);
    if ((button->state & State_HasFocus) != 0) DrawButtonFocus(*button, painter);
  }

 private:
  static void DrawButtonFocus(const QStyleOptionButton& button, QPainter* painter) {
    // Inset and thickness grow with the button, as its frame does.
    constexpr int kDesignButtonHeight = 33;
    constexpr int kDesignInset = 4;
    const int scale = std::max(1, button.rect.height() / kDesignButtonHeight);
    const int inset = kDesignInset * scale;
    painter->save();
    QPen pen(button.palette.color(QPalette::ButtonText), scale, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(button.rect.adjusted(inset, inset, -inset - 1, -inset - 1));
    painter->restore();
  }
};

QStyle* WindowStyle() {
  // One for the whole program, gone with the application.
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new TWindowStyle();
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

void UseWindowStyle(QWidget* window) {
  QStyle* style = WindowStyle();
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isWindow()) control->setStyle(style);
  }
}

}  // namespace molvane
