#include "shell/box_paste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace molvane {

namespace {

std::optional<QString> PlatformSelection() {
  const QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard->supportsSelection()) return std::nullopt;
  return clipboard->text(QClipboard::Selection);
}

}  // namespace

TBoxPasteFilter::TBoxPasteFilter(TPaste paste, QObject* parent)
    : QObject(parent), paste_(std::move(paste)), selection_(PlatformSelection) {}

void TBoxPasteFilter::SetSelectionSource(TSelection selection) {
  selection_ = std::move(selection);
}

bool TBoxPasteFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || box->isReadOnly() || !box->isEnabled()) return false;
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    paste_(box, QApplication::clipboard()->text());
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
    // The press has put the cursor where the click is; the box's own paste
    // of the selection on the release is replaced by the window's.
    const std::optional<QString> selection = selection_();
    if (!selection) return false;
    box->deselect();
    paste_(box, *selection);
    return true;
  }
  if (event->type() == QEvent::Drop) {
    // Text dropped from elsewhere goes in where it is dropped, as a paste;
    // text moved within the box is left to the box.
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->source() == box || !drop->mimeData()->hasText()) return false;
    box->deselect();
    box->setCursorPosition(box->cursorPositionAt(drop->position().toPoint()));
    paste_(box, drop->mimeData()->text());
    drop->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::ContextMenu) {
    // The box's own menu, its Paste going through the window. Shown without
    // a loop of its own, so the window runs on while it is open.
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the entry wired to the box's paste(), by name in
    // some Qt versions.
    for (QAction* action : menu->actions()) {
      const bool wired = disconnect(action, &QAction::triggered, box, &QLineEdit::paste) ||
                         disconnect(action, SIGNAL(triggered()), box, SLOT(paste()));
      if (!wired) continue;
      action->setObjectName(QStringLiteral("edit-paste"));
      connect(action, &QAction::triggered, box,
              [this, box] { paste_(box, QApplication::clipboard()->text()); });
    }
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return false;
}

}  // namespace molvane
