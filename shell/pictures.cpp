#include "shell/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <functional>
#include <vector>

namespace molvane {
namespace {

using TDraw = std::function<void(QPainter&)>;

// Glyphs are drawn on a 16 × 16 grid.
constexpr double kGlyphGrid = 16.0;

// Draws its glyph afresh at every size and pixel density asked for, so that
// a button's picture stays sharp however large the window's font makes it.
class TGlyphEngine : public QIconEngine {
 public:
  explicit TGlyphEngine(TDraw draw) : draw_(std::move(draw)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }
  // `size` is in device pixels; QIcon sets the pixel ratio of what it hands on.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
    const int side = std::max(1, std::min(size.width(), size.height()));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / kGlyphGrid, side / kGlyphGrid);
    draw_(painter);
    painter.end();
    QPixmap picture = QPixmap::fromImage(image);
    if (mode == QIcon::Disabled) {
      // Greyed as the style greys any button picture.
      QStyleOption option;
      option.palette = QApplication::palette();
      picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    return picture;
  }
  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
  }
  QIconEngine* clone() const override { return new TGlyphEngine(draw_); }

 private:
  TDraw draw_;
};

QIcon DrawnIcon(const TDraw& draw) {
  return QIcon(new TGlyphEngine(draw));
}

// `forward` points the way the window reads: right, or left when it is laid
// out right to left. Judged at every drawing, so the picture follows the
// window's direction.
void DrawArrow(QPainter& p, bool forward) {
  const bool right = forward == (QGuiApplication::layoutDirection() == Qt::LeftToRight);
  QPolygonF arrow({{1.5, 6}, {8, 6}, {8, 2}, {14.5, 8}, {8, 14}, {8, 10}, {1.5, 10}});
  if (!right) {
    for (QPointF& point : arrow) point.setX(16 - point.x());
  }
  p.setPen(QPen(QColor(0, 70, 20), 1));
  p.setBrush(QColor(30, 160, 60));
  p.drawPolygon(arrow);
}

void DrawNoEntry(QPainter& p) {
  p.setPen(QPen(QColor(210, 0, 0), 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(8, 8), 6, 6);
  p.drawLine(QPointF(3.8, 3.8), QPointF(12.2, 12.2));
}

void DrawClosedBook(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 236, 220));
  p.drawRect(QRectF(4, 3, 10, 11));  // page edges
  p.setPen(QPen(QColor(40, 20, 90), 0.8));
  p.setBrush(QColor(70, 60, 170));
  p.drawRoundedRect(QRectF(2.5, 1.5, 10, 12), 1, 1);  // front cover
  p.setPen(QPen(QColor(230, 200, 90), 1));
  p.drawLine(QPointF(5, 5), QPointF(10, 5));
  p.drawLine(QPointF(5, 7), QPointF(10, 7));
}

void DrawOpenBook(QPainter& p) {
  p.setPen(QPen(QColor(40, 20, 90), 0.8));
  p.setBrush(QColor(70, 60, 170));
  p.drawRect(QRectF(1, 4, 14, 10));  // cover behind the pages
  p.setBrush(Qt::white);
  QPolygonF left({{1.8, 4}, {7.6, 3}, {7.6, 12.5}, {1.8, 13}});
  QPolygonF right({{8.4, 3}, {14.2, 4}, {14.2, 13}, {8.4, 12.5}});
  p.drawPolygon(left);
  p.drawPolygon(right);
  p.setPen(QPen(QColor(120, 120, 140), 0.6));
  for (double y : {6.0, 8.0, 10.0}) {
    p.drawLine(QPointF(3, y), QPointF(6.8, y - 0.6));
    p.drawLine(QPointF(9.2, y - 0.6), QPointF(13, y));
  }
}

void DrawCircleArrow(QPainter& p) {
  p.setPen(QPen(QColor(20, 110, 40), 2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 110, 40));
  p.drawPolygon(QPolygonF({{6.2, 0.2}, {10.6, 2.6}, {6.6, 5.8}}));
}

void DrawSmallTable(QPainter& p) {
  const QRectF frame(1.5, 2.5, 13, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(frame);
  p.setBrush(QColor(40, 90, 190));
  p.drawRect(QRectF(1.5, 2.5, 13, 3));  // heading row
  p.setPen(QPen(QColor(50, 50, 70), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  for (double y : {5.5, 8.2, 10.9}) p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
  for (double x : {6.0, 10.3}) p.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
}

void DrawQuestion(QPainter& p) {
  QRadialGradient disc(QPointF(6, 5), 9);
  disc.setColorAt(0, QColor(120, 170, 255));
  disc.setColorAt(1, QColor(20, 60, 170));
  p.setPen(QPen(QColor(10, 30, 100), 0.8));
  p.setBrush(disc);
  p.drawEllipse(QPointF(8, 8), 7, 7);
  QPainterPath mark;
  mark.moveTo(5.4, 6.2);
  mark.cubicTo(5.4, 2.8, 10.8, 2.8, 10.8, 5.8);
  mark.cubicTo(10.8, 7.6, 8, 7.8, 8, 10);
  p.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 12.6), 1.1, 1.1);
}

void DrawRedTick(QPainter& p) {
  p.setPen(QPen(QColor(210, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.2, 12.5}, {13.5, 3.5}}));
}

// One atom of a space-filling model: centre, radius, colour, depth (larger
// is nearer the viewer).
struct TAtom {
  double X, Y, Radius;
  QColor Colour;
  double Depth;
};

const QColor kOxygen(220, 30, 30);
const QColor kHydrogen(235, 235, 235);
const QColor kCarbon(20, 200, 210);

// Lit from the upper left: a bright spot, the atom's colour, a dark rim.
void DrawAtom(QPainter& p, const TAtom& atom) {
  const QPointF centre(atom.X, atom.Y);
  QRadialGradient shade(centre, atom.Radius,
                        centre + QPointF(-0.4 * atom.Radius, -0.45 * atom.Radius));
  shade.setColorAt(0.0, atom.Colour.lighter(175));
  shade.setColorAt(0.35, atom.Colour);
  shade.setColorAt(0.85, atom.Colour.darker(260));
  shade.setColorAt(1.0, atom.Colour.darker(500));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(centre, atom.Radius, atom.Radius);
}

void DrawAtoms(QPainter& p, std::vector<TAtom> atoms) {
  std::stable_sort(atoms.begin(), atoms.end(),
                   [](const TAtom& a, const TAtom& b) { return a.Depth < b.Depth; });
  for (const TAtom& atom : atoms) DrawAtom(p, atom);
}

}  // namespace

QIcon GlyphIcon(TGlyph glyph) {
  switch (glyph) {
    case TGlyph::RightArrow:
      return DrawnIcon([](QPainter& p) { DrawArrow(p, true); });
    case TGlyph::LeftArrow:
      return DrawnIcon([](QPainter& p) { DrawArrow(p, false); });
    case TGlyph::NoEntry:
      return DrawnIcon(DrawNoEntry);
    case TGlyph::ClosedBook:
      return DrawnIcon(DrawClosedBook);
    case TGlyph::OpenBook:
      return DrawnIcon(DrawOpenBook);
    case TGlyph::CircleArrow:
      return DrawnIcon(DrawCircleArrow);
    case TGlyph::SmallTable:
      return DrawnIcon(DrawSmallTable);
    case TGlyph::Question:
      return DrawnIcon(DrawQuestion);
    case TGlyph::RedTick:
      return DrawnIcon(DrawRedTick);
  }
  return {};
}

QPixmap MoleculePicture(int width, int height, qreal pixelRatio) {
  QPixmap picture(qRound(width * pixelRatio), qRound(height * pixelRatio));
  picture.fill(Qt::black);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Laid out on a 140 × 225 canvas: a chain of carbons with oxygens and
  // hydrogens packed around it, as a space-filling model shows a molecule.
  p.scale(picture.width() / 140.0, picture.height() / 225.0);
  DrawAtoms(p, {
                   {70, 28, 17, kHydrogen, 1},
                   {44, 46, 17, kHydrogen, 2},
                   {62, 52, 31, kCarbon, 3},
                   {98, 46, 29, kOxygen, 2},
                   {112, 30, 16, kHydrogen, 1},
                   {40, 92, 29, kOxygen, 4},
                   {76, 96, 31, kCarbon, 5},
                   {22, 104, 16, kHydrogen, 3},
                   {108, 104, 17, kHydrogen, 6},
                   {66, 140, 31, kCarbon, 4},
                   {100, 150, 29, kOxygen, 5},
                   {34, 150, 17, kHydrogen, 6},
                   {118, 172, 16, kHydrogen, 7},
                   {70, 182, 29, kOxygen, 6},
                   {46, 200, 16, kHydrogen, 7},
                   {96, 203, 17, kHydrogen, 8},
                   {92, 72, 16, kHydrogen, 7},
               });
  p.end();
  picture.setDevicePixelRatio(pixelRatio);
  return picture;
}

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(12, 12, 20));
  p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
  DrawAtoms(p, {
                   {20, 19, 11, kHydrogen, 1},
                   {44, 19, 11, kHydrogen, 1},
                   {32, 32, 17, kOxygen, 2},
                   {44, 47, 13, kCarbon, 3},
                   {19, 46, 10, kHydrogen, 3},
               });
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  }
  return icon;
}

}  // namespace molvane
