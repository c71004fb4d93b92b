#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QFont;
class QWidget;

namespace molvane {

// The windows are designed for a font 13 pixels high, with button pictures
// 16 pixels square.
inline constexpr int kDesignFontPixels = 13;
inline constexpr int kDesignIconPixels = 16;

// How much larger than the design font a font is: the ratio of their line
// heights in the same face, never below 1.
double FontScaleFactor(const QFont& font);

// Keeps a window's controls at their design places and sizes times the scale
// of the window's font: at start-up, and again whenever the font changes.
class TFontScaling : public QObject {
  Q_OBJECT

 public:
  // Takes the present geometry of every control placed in the window's
  // design as that control's design. `placeMore` runs after every scaling,
  // for the sizes that are set in code.
  TFontScaling(QWidget* window, QSize designSize,
               std::function<void(const TFontScaling&)> placeMore = {});

  double Factor() const { return factor_; }
  int Scaled(int designPixels) const;
  QSize Scaled(QSize design) const;
  QRect Scaled(const QRect& design) const;

  // The design geometry of a control, and a new one for it (placed at the
  // present scale at once, and kept on later scalings).
  QRect DesignGeometry(const QWidget* control) const;
  void Place(QWidget* control, const QRect& design);

  // Measures the window's font and places everything anew.
  void Rescale();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TDesign {
    QPointer<QWidget> Control;
    QRect Geometry;
  };
  void Record(QWidget* container);

  QWidget* window_;
  QSize designSize_;
  std::function<void(const TFontScaling&)> placeMore_;
  std::vector<TDesign> designs_;
  double factor_ = 1.0;
};

}  // namespace molvane
