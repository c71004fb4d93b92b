#include "shell/entry_help.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

#include "shell/bidi_text.h"
#include "shell/readable_colours.h"

namespace molvane {
namespace {

// Shorter than this, a box's text in the help line would say nothing.
constexpr int kShortestShownText = 3;

// A hint follows its reason on a line of its own.
QString WithHint(const QString& line, const QString& hint) {
  return hint.isEmpty() ? line : line + QLatin1Char('\n') + hint;
}

// The link's markup around its words (tr's "Use %1") and the key's name.
// Its colour is the line's own: rich text would take the application's.
constexpr char kUseLink[] = "<a href=\"use\" style=\"color: %3\">%1</a> (%2)";

// The key that accepts a suggestion, and its twin on the keypad.
const QKeySequence kUseKey(Qt::CTRL | Qt::Key_Return);
const QKeySequence kUseKeypadKey(Qt::CTRL | Qt::Key_Enter);

// The box layout that holds widget, searched from layout down; null for none.
QBoxLayout* LayoutHolding(QLayout* layout, QWidget* widget, int& at) {
  if (layout == nullptr) return nullptr;
  if (auto* box = qobject_cast<QBoxLayout*>(layout); box != nullptr) {
    at = box->indexOf(widget);
    if (at >= 0) return box;
  }
  for (int k = 0; k < layout->count(); ++k) {
    if (QBoxLayout* found = LayoutHolding(layout->itemAt(k)->layout(), widget, at)) return found;
  }
  return nullptr;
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

  // Under the help line, shown only while the box with the focus has a
  // suggestion.
  useLine_ = new QLabel(helpLine_->parentWidget());
  useLine_->setObjectName(QStringLiteral("UseSpelling"));
  useLine_->setAccessibleName(tr("Use the suggested spelling"));
  useLine_->setTextFormat(Qt::RichText);
  useLine_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  useLine_->setAlignment(Qt::AlignCenter);
  useLine_->hide();
  int at = -1;
  if (QBoxLayout* layout = LayoutHolding(helpLine_->parentWidget()->layout(), helpLine_, at)) {
    layout->insertWidget(at + 1, useLine_);
  }
  connect(useLine_, &QLabel::linkActivated, this, [this] { AcceptSuggestion(); });
  for (const QKeySequence& key : {kUseKey, kUseKeypadKey}) {
    auto* shortcut = new QShortcut(key, helpLine_->window());
    connect(shortcut, &QShortcut::activated, this, &TEntryHelp::AcceptSuggestion);
  }
}

void TEntryHelp::SetSuggestion(int box, const QString& spelling) {
  TBoxHelp& help = help_[box - 1];
  help.SuggestionText = boxes_[box - 1]->text();
  help.Suggestion = spelling;
  Refresh();
}

QString TEntryHelp::Suggestion(int box) const {
  const TBoxHelp& help = help_[box - 1];
  if (help.Suggestion.isEmpty() || boxes_[box - 1]->text() != help.SuggestionText) return {};
  return help.Suggestion;
}

void TEntryHelp::ApplyColours(const QPalette& window) {
  QPalette link;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    link.setColor(
        group, QPalette::Link,
        ReadableOn(window.color(group, QPalette::Link), window.color(group, QPalette::Window)));
  }
  useLine_->setPalette(link);
  Refresh();
}

void TEntryHelp::AcceptSuggestion() {
  const int box = FocusedBox();
  if (box == 0) return;
  const QString spelling = Suggestion(box);
  if (spelling.isEmpty()) return;
  help_[box - 1].Suggestion.clear();
  emit SuggestionAccepted(box, spelling);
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
  help.Suggestion.clear();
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
    help.Suggestion.clear();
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
  const int focused = FocusedBox();
  const QString spelling = focused != 0 && message_.isEmpty() ? Suggestion(focused) : QString();
  if (spelling.isEmpty()) {
    useLine_->hide();
    return;
  }
  useLine_->setText(
      QString::fromLatin1(kUseLink).arg(tr("Use %1").arg(spelling).toHtmlEscaped(),
                                        kUseKey.toString(QKeySequence::NativeText).toHtmlEscaped(),
                                        useLine_->palette().color(QPalette::Link).name()));
  useLine_->show();
}

}  // namespace molvane
