// The species entry page: which boxes are shown, the Enter walk, the red
// marking of rejected boxes, and the validation behind its Next.
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <string>

#include "results/analysis_grid.h"
#include "shell/formmain.h"
#include "species/validation.h"
#include "ui_formmain.h"

namespace molvane {

void TFormMain::SetupCompoundEntry() {
  for (int box = 3; box <= kMaxSpecies; ++box) boxes_[box - 1]->hide();
  for (int sign = 2; sign <= kMaxSpecies - 1; ++sign) plusSigns_[sign - 1]->hide();
  for (int box = 3; box <= kMaxSpecies; ++box) {
    if (SpeciesCount >= box) {
      boxes_[box - 1]->show();
      plusSigns_[box - 2]->show();
    }
  }
}

// Marked: pure red with the reason as tool tip. Normal: the platform's own
// colour (no palette of the box's own) and no tool tip.
void TFormMain::MarkBox(int box, const QString& message) {
  QPalette red;
  red.setColor(QPalette::Base, QColor(255, 0, 0));
  boxes_[box - 1]->setPalette(red);
  boxes_[box - 1]->setToolTip(message);
}

void TFormMain::UnmarkBox(int box) {
  boxes_[box - 1]->setPalette(QPalette());
  boxes_[box - 1]->setToolTip(QString());
}

void TFormMain::ResetCompoundBoxes() {
  for (int box = 1; box <= kMaxSpecies; ++box) UnmarkBox(box);
}

void TFormMain::ResetComp(int box) {
  UnmarkBox(box);
}

void TFormMain::NextEditBox(int character) {
  if (character == 13) {
    // One Enter does one thing: Next in the last box shown, or else one box on.
    for (int box = kMaxSpecies; box >= 2; --box) {
      if (boxes_[box - 1]->hasFocus() && SpeciesCount == box) ui_->ParseCompounds->click();
    }
    for (int box = kMaxSpecies - 1; box >= 1; --box) {
      if (boxes_[box - 1]->hasFocus() && SpeciesCount >= box + 1) boxes_[box]->setFocus();
    }
    return;
  }
  // A box marked while it held the focus never received it anew; the first
  // character typed clears it.
  for (int box = 1; box <= kMaxSpecies; ++box) {
    if (boxes_[box - 1]->hasFocus() && !boxes_[box - 1]->toolTip().isEmpty()) UnmarkBox(box);
  }
}

void TFormMain::ParseCompoundsClick() {
  if (!SpeciesTable) return;  // only when creating it failed
  ui_->ResultGrid->setRowCount(101 - kGridFixedRows);

  std::array<std::string, kMaxSpecies> texts;
  for (int box = 1; box <= kMaxSpecies; ++box) {
    texts[box - 1] = boxes_[box - 1]->text().toStdString();
  }
  const TSetVerdict verdict = ValidateSpeciesSet(texts, SpeciesCount, *SpeciesTable);

  if (verdict.Accepted) {
    SetupGridData();
  } else {
    ResetCompoundBoxes();
    for (int species = 1; species <= SpeciesCount; ++species) {
      if ((*SpeciesTable)[species - 1].ErrorCode != 0) SetupCompoundErrorMsg(species);
    }
    return;
  }

  if (ui_->ShowResults->isChecked()) {
    ui_->BackToCompIn->show();
    ui_->RunMatrix->setText(QStringLiteral("&Next"));
    ShowPage(QStringLiteral("CompAnalysis"));
  } else {
    ui_->RunMatrix->click();
  }
}

void TFormMain::SetupCompoundErrorMsg(int species) {
  const std::string_view message = SpeciesErrorMessage((*SpeciesTable)[species - 1].ErrorCode);
  MarkBox(species, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

}  // namespace molvane
