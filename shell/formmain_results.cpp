// The two result pages: up to nine balanced equations, five on "Result" and
// four on "Result2".
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "results/balance_texts.h"
#include "results/text.h"
#include "shell/formmain.h"
#include "shell/page_names.h"
#include "ui_formmain.h"

namespace molvane {

void TFormMain::RunMatrixClick() {
  ui_->ResultError->hide();
  if (!SpeciesTable) return;  // only when creating it failed
  const int count = lastResult_->Solutions.Count;
  ResetLHS_RHS(count);
  const std::vector<TEquationText>& equations = lastResult_->Equations;
  // Each box holds its whole side, however long.
  const int written = std::min<int>(static_cast<int>(equations.size()), kEquationSlots);
  for (int slot = 1; slot <= written; ++slot) {
    leftSides_[slot - 1]->setPlainText(QString::fromStdString(equations[slot - 1].Left));
    rightSides_[slot - 1]->setPlainText(QString::fromStdString(equations[slot - 1].Right));
  }
  SetupResultOutput(count);
  ShowPage(kPageResult);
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
    ui_->ResultNumber->setText(QStringLiteral("0"));
    ui_->Result2Number->setText(QStringLiteral("0"));
    ui_->ResultError->show();
    ui_->ResultError->setText(QString::fromUtf8(kNoEquationMessage.data(),
                                                static_cast<qsizetype>(kNoEquationMessage.size())));
  }
  const bool secondPage = count >= 6;
  ui_->NextToResult2->setVisible(secondPage);
  ui_->ResultPageNum->setVisible(secondPage);
  for (int slot = 1; slot <= kEquationSlots; ++slot) {
    if (count >= slot) {
      leftSides_[slot - 1]->show();
      rightSides_[slot - 1]->show();
      arrows_[slot - 1]->show();
    }
  }
}

}  // namespace molvane
