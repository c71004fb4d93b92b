#pragma once

#include <QObject>
#include <QPalette>
#include <QString>
#include <array>
#include <span>

#include "species/species_record.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace molvane {

// What the species entry page tells about its boxes beyond the red mark,
// for the keyboard and for a screen reader. A rejected box keeps its reason
// while it is marked and while it holds the text that was rejected, even
// after its mark is cleared: on the help line while the box has the focus
// ("Box 3 (Fe+100): Charge must be between +99 and -99."), as its What's
// This (Shift+F1) and as its accessible description, with its hint, when it
// has one, on a second line ("did you mean H2O?"). A note about how a box
// was read is kept the same way until the set is read again. A passing
// message (a refused paste) stays on the help line until the focus moves or
// a box changes.
class TEntryHelp : public QObject {
  Q_OBJECT

 public:
  TEntryHelp(std::span<QLineEdit* const, kMaxSpecies> boxes, QLabel* helpLine, QObject* parent);

  // Box 1..10 was rejected for that reason, or read with that note.
  void SetReason(int box, const QString& reason);
  // The hint that goes with the reason just set; empty for none.
  void SetHint(int box, const QString& hint);
  void SetNote(int box, const QString& note);
  // Forgets every reason, as the marks are all reset; the notes stay until
  // the next reading.
  void ClearReasons();
  // Shows a message on the help line until the focus moves or a box changes.
  void Say(const QString& message);
  // The spelling a hint or a note of box 1..10 suggests (h2o → H2O, Fe3+ →
  // Fe+3), kept while the box holds its present text; empty for none. While
  // the box has the focus, a link under the help line and Ctrl+Enter accept
  // it; the box's text stays until then.
  void SetSuggestion(int box, const QString& spelling);
  QString Suggestion(int box) const;
  // Accepts the suggestion of the box with the focus, if it has one.
  void AcceptSuggestion();
  // The link's colour, readable on the window's background of the palette.
  void ApplyColours(const QPalette& window);

 signals:
  // The user accepted spelling for box 1..10.
  void SuggestionAccepted(int box, const QString& spelling);

 public:
  // The reason (and its hint), else the note, for box 1..10 while it holds
  // the text they were given for, and the reason while the box is marked;
  // empty otherwise.
  QString Help(int box) const;
  // What the help line says while box 1..10 has the focus.
  QString HelpLine(int box) const;

 protected:
  // A line fitted to the help line's width is fitted again when the width or
  // the font changes (the window follows the desktop's font).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each with the box's text it was given for.
  struct TBoxHelp {
    QString ReasonText, Reason, Hint;
    QString NoteText, Note;
    QString SuggestionText, Suggestion;
  };

  bool ReasonHolds(int box) const;
  bool NoteHolds(int box) const;
  void Refresh();
  int FocusedBox() const;

  std::array<QLineEdit*, kMaxSpecies> boxes_{};
  std::array<TBoxHelp, kMaxSpecies> help_{};
  QLabel* helpLine_ = nullptr;
  QLabel* useLine_ = nullptr;  // the link that accepts a suggestion
  QString usualHelp_;          // the line's text from the design
  QString message_;
  QWidget* messageFocus_ = nullptr;  // where the focus was when the message was said
};

}  // namespace molvane
