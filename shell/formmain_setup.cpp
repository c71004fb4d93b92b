// The setup page: the species count, the reaction medium and its Next.
#include <QFrame>
#include <QLineEdit>

#include "shell/font_scaling.h"
#include "shell/formmain.h"
#include "shell/speciesspin.h"
#include "ui_formmain.h"

namespace molvane {

void TFormMain::NeutralButtonClick() {
  ApplyMediumChoice(TMedium::Neutral);
}

void TFormMain::AcidicButtonClick() {
  ApplyMediumChoice(TMedium::Acidic);
}

void TFormMain::BasicButtonClick() {
  ApplyMediumChoice(TMedium::Basic);
}

// The solvent species fill the first two boxes (a neutral medium empties
// them), and the count may not drop below the boxes they need plus one.
void TFormMain::ApplyMediumChoice(TMedium medium) {
  medium_ = medium;
  const std::span<const std::string_view> solvent = MediumSpecies(medium);
  const int lowestCount = MinSpecies(medium);
  TSpeciesSpin* spin = ui_->TotalSpeciesSpin;
  spin->setMinimum(lowestCount);
  if (spin->ReadValue() > kMaxSpecies) spin->setValue(kMaxSpecies);
  if (spin->ReadValue() < lowestCount) spin->setValue(lowestCount);
  for (int box = 1; box <= 2; ++box) {
    const std::size_t index = static_cast<std::size_t>(box - 1);
    const std::string_view text = index < solvent.size() ? solvent[index] : std::string_view();
    boxes_[box - 1]->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

void TFormMain::EnterCompoundsClick() {
  const bool typedByUser = ui_->NeutralButton->isChecked();
  boxes_[0]->setEnabled(typedByUser);
  boxes_[1]->setEnabled(typedByUser);

  ResetCompoundBoxes();
  ShowBoxes(ui_->TotalSpeciesSpin->ClampedValue());
  ShowPage(TPage::CompIn);
}

// The first count boxes and the frame around them. Rows of boxes are 37
// design pixels apart; the frame's top edge stays put.
void TFormMain::ShowBoxes(int count) {
  SpeciesCount = static_cast<std::int16_t>(count);
  const int rows = (SpeciesCount + 1) / 2;
  QRect bevel = scaling_->DesignGeometry(ui_->BoxBevel);
  bevel.setHeight(50 + 37 * (rows - 1));
  scaling_->Place(ui_->BoxBevel, bevel);
  SetupCompoundEntry();
}

}  // namespace molvane
