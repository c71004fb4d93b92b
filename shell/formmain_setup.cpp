// The setup page: the species count, the kind of solution and its Next.
#include <QFrame>
#include <QLineEdit>

#include "shell/formmain.h"
#include "shell/speciesspin.h"
#include "ui_formmain.h"

namespace molvane {

void TFormMain::NeutralButtonClick() {
  ApplySolutionChoice(kMinSpecies, QString(), QString());
}

void TFormMain::AcidicButtonClick() {
  ApplySolutionChoice(kMinSpecies + 1, QStringLiteral("H+"), QStringLiteral("H2O"));
}

void TFormMain::BasicButtonClick() {
  ApplySolutionChoice(kMinSpecies + 1, QStringLiteral("OH-"), QStringLiteral("H2O"));
}

// The solvent species fill the first two boxes, and the count may not drop
// below the boxes they need plus one.
void TFormMain::ApplySolutionChoice(int lowestCount, const QString& first, const QString& second) {
  TSpeciesSpin* spin = ui_->TotalSpeciesSpin;
  spin->setMinimum(lowestCount);
  if (spin->ReadValue() > kMaxSpecies) spin->setValue(kMaxSpecies);
  if (spin->ReadValue() < lowestCount) spin->setValue(lowestCount);
  boxes_[0]->setText(first);
  boxes_[1]->setText(second);
}

void TFormMain::EnterCompoundsClick() {
  const bool typedByUser = ui_->NeutralButton->isChecked();
  boxes_[0]->setEnabled(typedByUser);
  boxes_[1]->setEnabled(typedByUser);

  SpeciesCount = static_cast<std::int16_t>(ui_->TotalSpeciesSpin->ClampedValue());

  // Rows of boxes are 37 pixels apart; the frame's top edge stays put.
  const int rows = (SpeciesCount + 1) / 2;
  QRect bevel = ui_->BoxBevel->geometry();
  bevel.setHeight(50 + 37 * (rows - 1));
  ui_->BoxBevel->setGeometry(bevel);

  ResetCompoundBoxes();
  SetupCompoundEntry();
  ShowPage(QStringLiteral("CompIn"));
}

}  // namespace molvane
