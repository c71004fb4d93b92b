#include "shell/entry_help.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "shell/bidi_text.h"

namespace molvane {
namespace {

// Shorter than this, a box's text in the help line would say nothing.
constexpr int kShortestShownText = 3;

// A hint follows its reason on a line of its own.
QString WithHint(const QString& line, const QString& hint) {
  return hint.isEmpty() ? line : line + QLatin1Char('\n') + hint;
}

}  // namespace

TEntryHelp::TEntryHelp(std::span<QLineEdit* const, kMaxSpecies> boxes, QLabel* helpLine,
                       QObject* parent)
    : QObject(parent), helpLine_(helpLine), usualHelp_(helpLine->text()) {
  std::copy(boxes.begin(), boxes.end(), boxes_.begin());
  for (QLineEdit* box : boxes_) {
    connect(box, &QLineEdit::textChanged, this, [this] {
      message_.clear();
      Refresh();
    });
  }
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != messageFocus_) message_.clear();
    Refresh();
  });
  helpLine_->installEventFilter(this);
}

bool TEntryHelp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == helpLine_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
    Refresh();
  }
  return false;
}

void TEntryHelp::SetReason(int box, const QString& reason) {
  TBoxHelp& help = help_[box - 1];
  help.ReasonText = boxes_[box - 1]->text();
  help.Reason = reason;
  help.Hint.clear();
  Refresh();
}

void TEntryHelp::SetHint(int box, const QString& hint) {
  help_[box - 1].Hint = hint;
  Refresh();
}

void TEntryHelp::SetNote(int box, const QString& note) {
  TBoxHelp& help = help_[box - 1];
  help.NoteText = boxes_[box - 1]->text();
  help.Note = note;
  Refresh();
}

void TEntryHelp::ClearReasons() {
  for (TBoxHelp& help : help_) {
    help.Reason.clear();
    help.Hint.clear();
  }
  message_.clear();
  Refresh();
}

void TEntryHelp::Say(const QString& message) {
  message_ = message;
  messageFocus_ = QApplication::focusWidget();
  Refresh();
}

// A marked box keeps its reason whatever it holds, as its tool tip does.
bool TEntryHelp::ReasonHolds(int box) const {
  const TBoxHelp& help = help_[box - 1];
  if (help.Reason.isEmpty()) return false;
  const QLineEdit* edit = boxes_[box - 1];
  return edit->toolTip() == help.Reason || edit->text() == help.ReasonText;
}

bool TEntryHelp::NoteHolds(int box) const {
  const TBoxHelp& help = help_[box - 1];
  return !help.Note.isEmpty() && boxes_[box - 1]->text() == help.NoteText;
}

QString TEntryHelp::Help(int box) const {
  if (ReasonHolds(box)) return WithHint(help_[box - 1].Reason, help_[box - 1].Hint);
  if (NoteHolds(box)) return help_[box - 1].Note;
  return {};
}

QString TEntryHelp::HelpLine(int box) const {
  const TBoxHelp& help = help_[box - 1];
  // "Box 3 (Fe+100): reason". A long text is shortened in the middle, or left
  // out where even a short one leaves no room on one line; the reason stays
  // whole, on a second line where it needs one. A note too long for the line
  // is cut at its end (What's This holds it whole); it names its species
  // itself.
  const QFontMetrics metrics = helpLine_->fontMetrics();
  const int width = helpLine_->contentsRect().width();
  if (!ReasonHolds(box)) {
    return NoteHolds(box) ? metrics.elidedText(help.Note, Qt::ElideRight, width) : QString();
  }
  const QString number = QString::number(box);
  QString alone = tr("Box %1: %2").arg(number, help.Reason);
  const QString withText = tr("Box %1 (%2): %3");
  const int room = width - metrics.horizontalAdvance(withText.arg(number, QString(), help.Reason));
  QString text = help.ReasonText;
  if (metrics.horizontalAdvance(text) > room) {
    if (room < metrics.horizontalAdvance(text.left(kShortestShownText) + QChar(0x2026))) {
      text.clear();
    } else {
      text = metrics.elidedText(text, Qt::ElideMiddle, room);
    }
  }
  if (text.isEmpty()) return WithHint(alone, help.Hint);
  return WithHint(withText.arg(number, text, help.Reason), help.Hint);
}

int TEntryHelp::FocusedBox() const {
  const QWidget* focus = QApplication::focusWidget();
  for (int box = 1; box <= kMaxSpecies; ++box) {
    if (boxes_[box - 1] == focus) return box;
  }
  return 0;
}

void TEntryHelp::Refresh() {
  for (int box = 1; box <= kMaxSpecies; ++box) {
    const QString help = Help(box);
    boxes_[box - 1]->setWhatsThis(help);
    boxes_[box - 1]->setAccessibleDescription(help);
  }
  // The focused box's help, or else the first red box's reason, whatever
  // has the focus (a button clicked, the window itself).
  int shown = FocusedBox();
  if (shown == 0 || Help(shown).isEmpty()) {
    shown = 0;
    for (int box = 1; box <= kMaxSpecies && shown == 0; ++box) {
      if (ReasonHolds(box)) shown = box;
    }
  }
  // A passing message stands whole, wrapped where it needs to be.
  QString line = message_;
  if (line.isEmpty() && shown != 0) line = HelpLine(shown);
  helpLine_->setText(WithFormulasLeftToRight(line.isEmpty() ? usualHelp_ : line));
}

}  // namespace molvane
