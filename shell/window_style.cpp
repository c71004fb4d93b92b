#include "shell/window_style.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "shell/font_scaling.h"
#include "shell/readable_colours.h"

namespace molvane {
namespace {

// The ring around the control with the keyboard focus: this thick, just
// outside the control, in the palette's highlight shaded to stand out from
// the window's background.
constexpr int kFocusRingPixels = 2;
constexpr double kFocusRingContrast = 3.5;  // 3:1 with room to spare
constexpr int kButtonShade = 160;           // percent

// Against every face a control shows: the window, a box's base, a button
// (whose face the style shades lighter or darker than its colour).
QColor FocusRingColour(const QPalette& palette) {
  const QColor button = palette.color(QPalette::Button);
  const QColor faces[] = {palette.color(QPalette::Window), palette.color(QPalette::Base), button,
                          button.lighter(kButtonShade), button.darker(kButtonShade)};
  const auto standsOut = [&](const QColor& ring) {
    return std::all_of(std::begin(faces), std::end(faces), [&](const QColor& face) {
      return ContrastRatio(ring, face) >= kFocusRingContrast;
    });
  };
  QColor ring = palette.color(QPalette::Highlight);
  // Darker on a light window, lighter on a dark one, until it stands out.
  const bool light = RelativeLuminance(faces[0]) > 0.5;
  for (int step = 0; step < 30 && !standsOut(ring); ++step)
    ring = light ? ring.darker(112) : ring.lighter(112);
  return standsOut(ring) ? ring : palette.color(QPalette::WindowText);
}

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
      case PM_FocusFrameHMargin:
      case PM_FocusFrameVMargin:
        if (widget != nullptr && widget->inherits("QFocusFrame")) return kFocusRingPixels;
        return size;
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
    if (element == CE_FocusFrame) {
      // A solid ring, the frame's whole margin thick.
      painter->save();
      painter->setPen(Qt::NoPen);
      painter->setBrush(FocusRingColour(option->palette));
      const QRect outer = option->rect;
      const QRect inner =
          outer.adjusted(kFocusRingPixels, kFocusRingPixels, -kFocusRingPixels, -kFocusRingPixels);
      painter->drawRect(QRect(outer.left(), outer.top(), outer.width(), kFocusRingPixels));
      painter->drawRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), kFocusRingPixels));
      painter->drawRect(QRect(outer.left(), inner.top(), kFocusRingPixels, inner.height()));
      painter->drawRect(QRect(inner.right() + 1, inner.top(), kFocusRingPixels, inner.height()));
      painter->restore();
      return;
    }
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
    // A solid line, as thick as the ring around other controls, at least.
    const int thick = kFocusRingPixels * scale;
    const QRect line = button.rect.adjusted(inset, inset, -inset, -inset);
    const QColor colour = FocusRingColour(button.palette);
    painter->fillRect(QRect(line.left(), line.top(), line.width(), thick), colour);
    painter->fillRect(QRect(line.left(), line.bottom() - thick + 1, line.width(), thick), colour);
    painter->fillRect(QRect(line.left(), line.top(), thick, line.height()), colour);
    painter->fillRect(QRect(line.right() - thick + 1, line.top(), thick, line.height()), colour);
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
  // One ring for the window, moved to whichever of its controls has the
  // focus: the same for every kind of control, the equation boxes included.
  auto* ring = new QFocusFrame(window);
  ring->setObjectName(QStringLiteral("FocusRing"));
  ring->setStyle(style);
  ring->setAttribute(Qt::WA_TransparentForMouseEvents);
  QObject::connect(qApp, &QApplication::focusChanged, ring, [ring, window](QWidget*, QWidget* now) {
    // A command button shows its focus inside its own frame.
    const bool ours = now != nullptr && now != window && now->window() == window &&
                      qobject_cast<QPushButton*>(now) == nullptr;
    ring->setWidget(ours ? now : nullptr);
  });
}

}  // namespace molvane
