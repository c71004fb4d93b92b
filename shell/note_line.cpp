#include "shell/note_line.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "shell/bidi_text.h"

namespace molvane {
namespace {

QString NotePrefix() {
  return TNoteLine::tr("Note: ");
}

// English has no catalogue of its own, so its one note keeps a text of its own.
QString MoreNotes(qsizetype more) {
  return more == 1 ? TNoteLine::tr(" (1 more note)")
                   : TNoteLine::tr(" (%n more notes)", nullptr, static_cast<int>(more));
}

}  // namespace

QString NoteLineText(const QStringList& notes, const QFontMetrics& metrics, int width) {
  if (notes.isEmpty()) return {};
  // Cut in the middle, a note keeps its species at the start and the
  // spelling to use at the end.
  const QString first = NotePrefix() + notes.first();
  if (notes.size() == 1) return metrics.elidedText(first, Qt::ElideMiddle, width);
  // The count of the others stays whole; only the first note is cut.
  const QString more = MoreNotes(notes.size() - 1);
  const QString cut =
      metrics.elidedText(first, Qt::ElideMiddle, width - metrics.horizontalAdvance(more));
  if (!cut.isEmpty() && metrics.horizontalAdvance(cut + more) <= width) return cut + more;
  return metrics.elidedText(first + more, Qt::ElideRight, width);
}

TNoteLine::TNoteLine(QLabel* line) : QObject(line), line_(line) {
  line_->setAccessibleName(tr("Note"));
  line_->installEventFilter(this);
  SetNotes({});
}

void TNoteLine::SetNotes(const QStringList& notes) {
  notes_ = notes;
  const QString whole = notes_.join(QLatin1Char('\n'));
  line_->setToolTip(whole);
  line_->setWhatsThis(whole);
  line_->setAccessibleDescription(whole);
  if (QWidget* page = line_->parentWidget()) page->setAccessibleDescription(whole);
  line_->setVisible(HasNotes());
  Fit();
}

bool TNoteLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == line_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
    Fit();
  }
  return false;
}

void TNoteLine::Fit() {
  line_->setText(WithFormulasLeftToRight(
      NoteLineText(notes_, line_->fontMetrics(), line_->contentsRect().width())));
}

}  // namespace molvane
