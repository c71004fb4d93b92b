// The setup page: the species count, the reaction medium and its Next.
#include <QFrame>
#include <QLayout>
#include <QLineEdit>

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
  for (int box = 1; box <= kSolventBoxes; ++box) {
    const std::size_t index = static_cast<std::size_t>(box - 1);
    const std::string_view text = index < solvent.size() ? solvent[index] : std::string_view();
    boxes_[box - 1]->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

void TFormMain::EnterCompoundsClick() {
  // The count in the field is the count used: a number below the lowest is
  // corrected there, as leaving the field would.
  ui_->TotalSpeciesSpin->interpretText();
  const bool typedByUser = ui_->NeutralButton->isChecked();
  boxes_[0]->setEnabled(typedByUser);
  boxes_[1]->setEnabled(typedByUser);

  ResetCompoundBoxes();
  SetCountAndShowBoxes(ui_->TotalSpeciesSpin->ClampedValue());
  ShowPage(TPage::CompIn);
}

// The first count boxes; the frame around them holds the rows shown.
void TFormMain::SetCountAndShowBoxes(int count) {
  SpeciesCount = static_cast<std::int16_t>(count);
  SetupCompoundEntry();
  // Laid out now, not when the event loop comes to it.
  ui_->BoxBevel->layout()->activate();
  ui_->CompIn->layout()->activate();
}

}  // namespace molvane
