#pragma once

// Fonts and palettes a test can run the window in, restored when it ends.
#include <QApplication>
#include <QFont>
#include <QPalette>

namespace molvane::testing {

// A dark theme as desktops offer it: light text on dark grey.
inline QPalette DarkPalette() {
  QPalette dark;
  const QColor window(45, 45, 48);
  const QColor base(30, 30, 32);
  const QColor text(235, 235, 235);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Light, QColor(75, 75, 80));
    dark.setColor(group, QPalette::Midlight, QColor(60, 60, 64));
    dark.setColor(group, QPalette::Mid, QColor(35, 35, 38));
    dark.setColor(group, QPalette::Dark, QColor(25, 25, 27));
    dark.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
    dark.setColor(group, QPalette::Highlight, QColor(60, 120, 200));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  dark.setColor(QPalette::Disabled, QPalette::Window, window);
  dark.setColor(QPalette::Disabled, QPalette::Base, window);
  dark.setColor(QPalette::Disabled, QPalette::Button, window);
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(90, 90, 90));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 110, 110));
  return dark;
}

// While it lives the application has a general font of that size (0: the
// platform's own), in points or in pixels, and, if asked, the dark palette.
class TAppearance {
 public:
  enum class TUnit { Points, Pixels };
  TAppearance(int size, bool dark, TUnit unit = TUnit::Points)
      : font_(QApplication::font()), palette_(QApplication::palette()) {
    if (size > 0) {
      QFont general = font_;
      if (unit == TUnit::Points) {
        general.setPointSize(size);
      } else {
        general.setPixelSize(size);
      }
      QApplication::setFont(general);
    }
    if (dark) QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();  // the windows hear of it through the event loop
  }
  ~TAppearance() {
    QApplication::setFont(font_);
    QApplication::setPalette(palette_);
    QCoreApplication::processEvents();
  }
  TAppearance(const TAppearance&) = delete;
  TAppearance& operator=(const TAppearance&) = delete;

 private:
  QFont font_;
  QPalette palette_;
};

}  // namespace molvane::testing
