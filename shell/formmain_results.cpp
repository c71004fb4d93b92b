// The two result pages: up to nine balanced equations, five on the first and
// four on the second, and copying them.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "results/balance_texts.h"
#include "results/text.h"
#include "results/words.h"
#include "shell/core_words.h"
#include "shell/font_scaling.h"
#include "shell/formmain.h"
#include "shell/note_line.h"
#include "ui_formmain.h"

namespace molvane {
namespace {

// The page number beside a note ends where the buttons end.
constexpr int kDesignPageNumberRightMargin = 13;

}  // namespace

// Ctrl+C anywhere on a result page, and one more entry in the equation
// boxes' own menu. A read-only box leaves the copy key to the shortcut.
void TFormMain::ConnectEquationCopy() {
  for (QWidget* page : {ui_->Result, ui_->Result2}) {
    auto* copy = new QShortcut(QKeySequence::Copy, page);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &TFormMain::CopyKeyPress);
  }
  for (auto* sides : {&leftSides_, &rightSides_}) {
    for (QPlainTextEdit* side : *sides) {
      side->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(side, &QWidget::customContextMenuRequested, this, [this, side](const QPoint& at) {
        QMenu* menu = side->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction* all = menu->addAction(tr("Copy All Equations"));
        all->setObjectName(QStringLiteral("CopyAllEquations"));
        connect(all, &QAction::triggered, this, &TFormMain::CopyAllEquationsClick);
        // Shown without waiting in a loop of its own, so the window runs on.
        menu->popup(side->viewport()->mapToGlobal(at));
      });
    }
  }
}

void TFormMain::CopyKeyPress() {
  auto* side = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
  if (side != nullptr && side->textCursor().hasSelection()) {
    side->copy();
    return;
  }
  CopyAllEquationsClick();
}

// Every equation the result pages show, both pages, in their order.
void TFormMain::CopyAllEquationsClick() {
  if (!lastResult_) return;
  QStringList lines;
  for (const TEquationText& equation : WriteSides(*lastResult_)) {
    lines << QString::fromStdString(EquationLine(equation));
  }
  if (!lines.isEmpty()) QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TFormMain::RunMatrixClick() {
  // Run from the analysis page, or at once by Next on the entry page; a click
  // that lands after its page was left does nothing.
  if (ActivePage() != TPage::Analysis && !runFromEntry_) return;
  ui_->ResultError->hide();
  if (!lastResult_) return;  // only when creating it failed
  const int count = lastResult_->Solutions.Count;
  ResetLHS_RHS(count);
  const std::vector<TEquationText> equations = WriteSides(*lastResult_);
  // Each box holds its whole side, however long, and its tool tip shows it
  // whole for a side too long for the box.
  const int written = std::min<int>(static_cast<int>(equations.size()), kEquationSlots);
  for (int slot = 1; slot <= kEquationSlots; ++slot) {
    QPlainTextEdit* left = leftSides_[slot - 1];
    QPlainTextEdit* right = rightSides_[slot - 1];
    if (slot <= written) {
      left->setPlainText(QString::fromStdString(equations[slot - 1].Left));
      right->setPlainText(QString::fromStdString(equations[slot - 1].Right));
    }
    left->setToolTip(slot <= written ? left->toPlainText().trimmed() : QString());
    right->setToolTip(slot <= written ? right->toPlainText().trimmed() : QString());
  }
  SetupResultOutput(count);
  ShowPage(TPage::Result);
}

// A result page's note line spans the page below the buttons; beside the page
// number it ends before it, and the number moves to the right edge, under
// Quit, so that both show whole.
void TFormMain::ArrangeNoteLines() {
  const struct {
    QLabel* Note;
    QLabel* PageNumber;
    TNoteLine* Line;
  } pages[] = {{ui_->ResultNote, ui_->ResultPageNum, noteLines_[1]},
               {ui_->Result2Note, ui_->Result2PageNum, noteLines_[2]}};
  for (const auto& page : pages) {
    const bool beside = page.Line->HasNotes() && !page.PageNumber->isHidden();
    page.PageNumber->setAlignment(beside ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    page.PageNumber->setContentsMargins(
        0, 0, beside ? ScaledPixels(kDesignPageNumberRightMargin, fontFactor_) : 0, 0);
    QSizePolicy policy = page.PageNumber->sizePolicy();
    policy.setHorizontalPolicy(beside ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    // Without notes the line keeps its room through the page number.
    policy.setRetainSizeWhenHidden(!page.Line->HasNotes());
    page.PageNumber->setSizePolicy(policy);
  }
}

void TFormMain::ResetLHS_RHS(int count) {
  for (int slot = 1; slot <= kEquationSlots && slot <= count; ++slot) {
    leftSides_[slot - 1]->clear();
  }
  for (int slot = 1; slot <= kEquationSlots && slot <= count; ++slot) {
    rightSides_[slot - 1]->clear();
  }
}

void TFormMain::SetupResultOutput(int count) {
  for (int slot = 1; slot <= kEquationSlots; ++slot) {
    leftSides_[slot - 1]->hide();
    rightSides_[slot - 1]->hide();
    arrows_[slot - 1]->hide();
  }
  const QString number = QString::fromStdString(IntegerText(count));
  ui_->ResultNumber->setText(number);
  ui_->Result2Number->setText(number);
  if (count < 1) {
    const QString none = QString::number(0);
    ui_->ResultNumber->setText(none);
    ui_->Result2Number->setText(none);
    ui_->ResultError->show();
    ui_->ResultError->setText(CoreText(NoEquationWords()));
  }
  const bool secondPage = count > kSlotsOnFirstPage;
  ui_->NextToResult2->setVisible(secondPage);
  ui_->ResultPageNum->setVisible(secondPage);
  ArrangeNoteLines();
  for (int slot = 1; slot <= kEquationSlots; ++slot) {
    if (count >= slot) {
      leftSides_[slot - 1]->show();
      rightSides_[slot - 1]->show();
      arrows_[slot - 1]->show();
    }
  }
}

}  // namespace molvane
