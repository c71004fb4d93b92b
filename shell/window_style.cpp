#include "shell/window_style.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <tuple>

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

  // The spin box's buttons widen with the font's height, and their arrows
  // with them.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_SpinBox) return rect;
    const int extra = SpinButtonExtra(option, widget);
    if (extra == 0) return rect;
    const bool leftToRight = option->direction != Qt::RightToLeft;
    switch (part) {
      case SC_SpinBoxUp:
      case SC_SpinBoxDown:
        return leftToRight ? rect.adjusted(-extra, 0, 0, 0) : rect.adjusted(0, 0, extra, 0);
      case SC_SpinBoxEditField:
        return leftToRight ? rect.adjusted(0, 0, -extra, 0) : rect.adjusted(extra, 0, 0, 0);
      default:
        return rect;
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (type == CT_SpinBox && spin != nullptr) size.rwidth() += SpinButtonExtra(spin, widget);
    return size;
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control != CC_SpinBox || spin == nullptr || SpinButtonExtra(option, widget) == 0 ||
        spin->buttonSymbols != QAbstractSpinBox::UpDownArrows)
      return;
    // Arrows as large as the wider buttons allow, over the base style's
    // smaller ones, in the buttons' text colour.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const auto& [part, step, up] :
         {std::tuple{SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, true},
          std::tuple{SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, false}}) {
      const QRectF button = subControlRect(control, option, part, widget);
      const bool enabled = (spin->state & State_Enabled) != 0 && (spin->stepEnabled & step) != 0;
      painter->setBrush(spin->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                            QPalette::ButtonText));
      const double half = std::min(button.width() * 0.3, button.height() * 0.5);
      const QPointF centre = button.center();
      const double tip = up ? -half / 2 : half / 2;
      const QPointF arrow[] = {{centre.x(), centre.y() + tip},
                               {centre.x() - half, centre.y() - tip},
                               {centre.x() + half, centre.y() - tip}};
      painter->drawPolygon(arrow, 3);
    }
    painter->restore();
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
  // How much wider than the base style's the spin box's buttons are drawn,
  // by the font's height against the design font's.
  int SpinButtonExtra(const QStyleOptionComplex* option, const QWidget* widget) const {
    const QFont font = widget != nullptr ? widget->font() : QApplication::font();
    const double factor = FontScaleFactor(font);
    if (factor <= 1.0) return 0;
    const int base = QProxyStyle::subControlRect(CC_SpinBox, option, SC_SpinBoxUp, widget).width();
    return static_cast<int>(std::lround(base * (factor - 1.0)));
  }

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

void UseWindowStyleWithin(QWidget* part) {
  QStyle* style = WindowStyle();
  part->setStyle(style);
  for (QWidget* control : part->findChildren<QWidget*>()) {
    if (!control->isWindow()) control->setStyle(style);
  }
}

QToolButton* NewTextTool(QWidget* parent, const QString& text, const QString& name,
                         const QString& accessibleName) {
  auto* tool = new QToolButton(parent);
  tool->setText(text);
  tool->setObjectName(name);
  tool->setAccessibleName(accessibleName);
  tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tool->setFocusPolicy(Qt::StrongFocus);
  return tool;
}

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
