#include "shell/typeset_view.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace molvane {
namespace {

// The marks over the symbols, this much of the text's size.
constexpr double kMarkScale = 0.7;

}  // namespace

TTypesetView::TTypesetView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TTypesetView::SetHtml(const QString& html) {
  html_ = html;
  update();
}

void TTypesetView::SetWraps(bool wraps) {
  if (wraps == wraps_) return;
  wraps_ = wraps;
  update();
}

void TTypesetView::SetMarks(QStringList marks) {
  marks_ = std::move(marks);
  update();
}

QFont TTypesetView::MarkFont() const {
  QFont mark = font();
  if (mark.pointSizeF() > 0) {
    mark.setPointSizeF(mark.pointSizeF() * kMarkScale);
  } else {
    mark.setPixelSize(std::max(1, static_cast<int>(std::lround(mark.pixelSize() * kMarkScale))));
  }
  return mark;
}

int TTypesetView::MarkRoom() const {
  return marks_.isEmpty() ? 0 : static_cast<int>(std::ceil(QFontMetricsF(MarkFont()).height()));
}

void TTypesetView::Lay(QTextDocument& document, double width) const {
  document.setDefaultFont(font());
  document.setHtml(html_);
  document.setTextWidth(width);
  if (marks_.isEmpty()) return;
  // Room between the lines for the marks over the next line's symbols.
  QTextCursor all(&document);
  all.select(QTextCursor::Document);
  QTextBlockFormat spaced;
  spaced.setLineHeight(MarkRoom(), QTextBlockFormat::LineDistanceHeight);
  all.mergeBlockFormat(spaced);
}

int TTypesetView::HeightFor(int width) const {
  QTextDocument document;
  Lay(document, width);
  return static_cast<int>(std::ceil(document.size().height())) + MarkRoom();
}

void TTypesetView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  Lay(document_, wraps_ ? width() : -1);
  const int room = MarkRoom();
  painter.translate(0, room);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.palette.setColor(QPalette::Text, palette().color(QPalette::Text));
  document_.documentLayout()->draw(&painter, context);
  if (room > 0) DrawMarks(painter);
}

// Each mark centred over its symbol, a capital and its lowercase letters in
// the drawn text; none when the symbols and the marks do not pair up.
void TTypesetView::DrawMarks(QPainter& painter) {
  static const QRegularExpression symbol(QStringLiteral("[A-Z][a-z]*"));
  struct TPlace {
    QTextBlock Block;
    int From = 0, To = 0;
  };
  std::vector<TPlace> places;
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
    for (auto match = symbol.globalMatch(block.text()); match.hasNext();) {
      const QRegularExpressionMatch found = match.next();
      places.push_back(
          {block, static_cast<int>(found.capturedStart()), static_cast<int>(found.capturedEnd())});
    }
  }
  if (places.size() != static_cast<std::size_t>(marks_.size())) return;
  painter.setFont(MarkFont());
  painter.setPen(palette().color(QPalette::Text));
  // A sign before its digits in every language.
  painter.setLayoutDirection(Qt::LeftToRight);
  const QFontMetricsF metrics(MarkFont());
  const double gap = metrics.horizontalAdvance(u' ') / 2;
  int lastLine = -1;
  double freeFrom = 0;  // where the line's next mark may start, clear of the last
  for (std::size_t k = 0; k < places.size(); ++k) {
    const QString mark = QChar(0x2066) + marks_[static_cast<qsizetype>(k)] + QChar(0x2069);
    const TPlace& place = places[k];
    const QTextLayout* layout = place.Block.layout();
    if (marks_[static_cast<qsizetype>(k)].isEmpty() || layout == nullptr) continue;
    const QTextLine line = layout->lineForTextPosition(place.From);
    if (!line.isValid()) continue;
    const QPointF origin = layout->position();
    const double centre = origin.x() + (line.cursorToX(place.From) + line.cursorToX(place.To)) / 2;
    const double width = metrics.horizontalAdvance(mark);
    // Centred over its symbol, moved right where it would touch the last.
    double left = centre - width / 2;
    if (line.lineNumber() == lastLine) left = std::max(left, freeFrom);
    lastLine = line.lineNumber();
    freeFrom = left + width + gap;
    painter.drawText(QPointF(left, origin.y() + line.y() - metrics.descent()), mark);
  }
}

}  // namespace molvane
