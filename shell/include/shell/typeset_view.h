#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

class QPainter;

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
  // Small marks over the element symbols, one per symbol in the order the
  // side writes them (oxidation numbers); an empty mark leaves its symbol
  // bare, and no marks draw none.
  void SetMarks(QStringList marks);
  const QStringList& Marks() const { return marks_; }
  bool HasMarks() const { return !marks_.isEmpty(); }
  int MarkRoom() const;  // above each line, for the marks
  // The drawing's height at a width, wrapped, its marks included.
  int HeightFor(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Lay(QTextDocument& document, double width) const;
  QFont MarkFont() const;
  void DrawMarks(QPainter& painter);

  QString html_;
  QStringList marks_;
  bool wraps_ = false;
  QTextDocument document_;
};

}  // namespace molvane
