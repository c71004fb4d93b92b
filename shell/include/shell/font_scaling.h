#pragma once

#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QSizePolicy>
#include <utility>
#include <vector>

class QFont;
class QLabel;
class QLayout;
class QSpacerItem;
class QWidget;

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

// The page titles: bold, this many points larger than the window's font.
inline constexpr int kPageTitleExtraPoints = 3;
// A larger bold face of the window's font for a title. Only the weight and
// size are the label's own, so the face follows the window's.
void MakeTitle(QLabel* label, const QFont& windowFont, int extraPoints);
// Bold, and otherwise the window's font, also after it changes.
void SetBold(QWidget* widget);

// The margins, spacings and gaps of a window's layouts and the smallest sizes
// its design gives controls, kept at their design sizes times a factor, so
// that the window keeps its proportions at every font. Takes the present
// sizes as the design.
class TDesignScale {
 public:
  explicit TDesignScale(const QWidget* window);
  void Scale(double factor) const;

 private:
  struct TLayoutDesign {
    QPointer<QLayout> Layout;
    QMargins Margins;
    int Spacing = 0, HorizontalSpacing = 0, VerticalSpacing = 0;
  };
  struct TGapDesign {
    QSpacerItem* Gap = nullptr;
    QLayout* Owner = nullptr;
    QSize Size;
    QSizePolicy::Policy Horizontal = QSizePolicy::Fixed, Vertical = QSizePolicy::Fixed;
  };
  void Record(QLayout* layout);

  std::vector<TLayoutDesign> layouts_;
  std::vector<TGapDesign> gaps_;
  std::vector<std::pair<QPointer<QWidget>, QSize>> smallest_;
};

}  // namespace molvane
