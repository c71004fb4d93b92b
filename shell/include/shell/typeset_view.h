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
  // Whether the drawing wraps at its width (between terms, which the HTML
  // keeps whole), or stays one line as the box beneath it does.
  void SetWraps(bool wraps);
  // The drawing's height at a width, wrapped.
  int HeightFor(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Lay(QTextDocument& document, double width) const;

  QString html_;
  bool wraps_ = false;
  QTextDocument document_;
};

}  // namespace molvane
