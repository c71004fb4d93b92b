#pragma once

#include <QObject>
#include <QStringList>

class QFontMetrics;
class QLabel;

namespace molvane {

// What the first of several notes says on a line `width` pixels wide:
// "Note: " and the note, cut in its middle to fit, and "(2 more notes)"
// after it when there are more. Empty for no note.
QString NoteLineText(const QStringList& notes, const QFontMetrics& metrics, int width);

// A line on a page that tells what the user should know about how the
// species were read (Fe3+ is read as Fe₃ with charge +1) before trusting
// what the page shows. The whole text, one note per line, is the line's tool
// tip, What's This and accessible description, and the description of its
// page too, so that a screen reader reaches it although a label takes no
// focus. With no note the line is hidden and its page has no description.
class TNoteLine : public QObject {
  Q_OBJECT

 public:
  explicit TNoteLine(QLabel* line);

  void SetNotes(const QStringList& notes);
  bool HasNotes() const { return !notes_.isEmpty(); }

 protected:
  // Fitted again when the line's width or font changes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();

  QLabel* line_;
  QStringList notes_;
};

}  // namespace molvane
