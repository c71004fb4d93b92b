#pragma once

#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace molvane {

// A rich-text drawing laid over an equation box: the box keeps its plain
// text for screen readers, selection and copying, and this paints the same
// side typeset, in the box's own font and colours.
class TTypesetView : public QWidget {
  Q_OBJECT

 public:
  explicit TTypesetView(QWidget* parent = nullptr);
  void SetHtml(const QString& html);
  QString Html() const { return html_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString html_;
  QTextDocument document_;
};

}  // namespace molvane
