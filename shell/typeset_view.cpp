#include "shell/typeset_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <cmath>

namespace molvane {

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

void TTypesetView::Lay(QTextDocument& document, double width) const {
  document.setDefaultFont(font());
  document.setHtml(html_);
  document.setTextWidth(width);
}

int TTypesetView::HeightFor(int width) const {
  QTextDocument document;
  Lay(document, width);
  return static_cast<int>(std::ceil(document.size().height()));
}

void TTypesetView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  Lay(document_, wraps_ ? width() : -1);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.palette.setColor(QPalette::Text, palette().color(QPalette::Text));
  document_.documentLayout()->draw(&painter, context);
}

}  // namespace molvane
