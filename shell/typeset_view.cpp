#include "shell/typeset_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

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

void TTypesetView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  document_.setDefaultFont(font());
  document_.setHtml(html_);
  document_.setTextWidth(width());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.palette.setColor(QPalette::Text, palette().color(QPalette::Text));
  document_.documentLayout()->draw(&painter, context);
}

}  // namespace molvane
