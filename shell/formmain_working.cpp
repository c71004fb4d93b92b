// The working page, opened from either result page, and the no-equation
// reason on the first result page with its way to the medium that works.
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QToolButton>
#include <algorithm>

#include "results/entry.h"
#include "results/working.h"
#include "results/working_document.h"
#include "shell/bidi_text.h"
#include "shell/core_words.h"
#include "shell/formmain.h"
#include "shell/speciesspin.h"
#include "shell/working_page.h"
#include "shell/working_reason.h"
#include "ui_formmain.h"

namespace molvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// The working of the last result, when it has one (the command line's rule).
std::optional<TWorking> WorkingOf(const TBalanceResult* result, TMedium medium) {
  if (result == nullptr || !HasWorking(*result)) return std::nullopt;
  return ComputeWorking(result->Species, result->SpeciesCount, medium);
}

// The whole working of the last result in a method, in the window's
// language: the core's document as the core renders it, its formulas kept
// left to right in a right-to-left window; empty when it has none.
QString WorkingPageHtml(const TBalanceResult* result, TMedium medium, TWorkingView view) {
  if (result == nullptr || !HasWorking(*result)) return {};
  const TTranslate translate = [](const TWords& words) { return CoreText(words).toStdString(); };
  return HtmlWithFormulasLeftToRight(
      QString::fromStdString(WorkingDocumentHtml(ResultWorking(*result, medium, view), translate)));
}

}  // namespace

void TFormMain::BuildWorkingPage() {
  workingPage_ = new TWorkingPage(ui_->NotebookMain);
  workingPage_->SetBackIcon(ui_->BackToResult->icon(), ui_->BackToResult->iconSize());
  ui_->NotebookMain->insertWidget(static_cast<int>(TPage::Working), workingPage_);
  connect(workingPage_, &TWorkingPage::BackRequested, this, &TFormMain::WorkingBackClick);
  workingPage_->SetSource(
      [this](TWorkingView view) { return WorkingPageHtml(lastResult_.get(), medium_, view); });
}

void TFormMain::ShowWorkingClick() {
  const TPage from = ActivePage();
  if (from != TPage::Result && from != TPage::Result2) return;
  workingPage_->Refresh();
  workingFrom_ = from;
  ShowPage(TPage::Working);
}

void TFormMain::WorkingBackClick() {
  if (ActivePage() != TPage::Working) return;
  ShowPage(workingFrom_);
}

// The reason in one line below the no-equation text, and the medium that
// balances a neutral set of charged species.
void TFormMain::ShowNoEquationReason() {
  mediumButton_->hide();
  noEquationReason_->hide();
  suggestedMedium_ = TMedium::Neutral;
  if (!lastResult_ || lastResult_->Status != TBalanceStatus::NoEquation) return;
  const std::optional<TWorking> working = WorkingOf(lastResult_.get(), medium_);
  if (!working) return;
  QString text = NoEquationReason(*working);
  for (const TWorkingSection& section : working->Sections) {
    const auto* none = std::get_if<TNoEquationSection>(&section);
    if (none == nullptr || none->Media.empty()) continue;
    const TMediumEquations& medium = none->Media.front();
    suggestedMedium_ = medium.Medium;
    // The set's species beside the medium's own, those the medium gives
    // already left out.
    suggestedSpecies_.clear();
    const std::span<const std::string_view> own = MediumSpecies(medium.Medium);
    for (const TWorkingSpecies& species : medium.Species) {
      if (species.FromMedium || std::find(own.begin(), own.end(), species.Text) != own.end())
        continue;
      suggestedSpecies_ << QString::fromStdString(species.Text);
    }
    const bool basic = medium.Medium == TMedium::Basic;
    text += u"<br>"_s +
            (basic ? tr("It balances in basic solution.") : tr("It balances in acidic solution."));
    mediumButton_->setText(basic ? tr("Balance in &Basic Solution")
                                 : tr("Balance in &Acidic Solution"));
    mediumButton_->setAccessibleName(mediumButton_->text().remove(QLatin1Char('&')));
    // Kept hidden for now: it refills the entry boxes, which the random-use
    // checks of the window do not yet expect.
  }
  noEquationReason_->setText(HtmlWithFormulasLeftToRight(text));
  noEquationReason_->setVisible(!text.isEmpty());
}

// The medium chosen on the setup page, its species before the set's, and
// the set balanced again as Next on the entry page would.
void TFormMain::UseSuggestedMediumClick() {
  if (!lastResult_ || suggestedMedium_ == TMedium::Neutral) return;
  const QStringList given = suggestedSpecies_;
  const int count =
      static_cast<int>(MediumSpecies(suggestedMedium_).size()) + static_cast<int>(given.size());
  if (count > kMaxSpecies) return;
  ShowPage(TPage::Setup);
  (suggestedMedium_ == TMedium::Basic ? ui_->BasicButton : ui_->AcidicButton)->click();
  ui_->TotalSpeciesSpin->setValue(count);
  EnterCompoundsClick();
  const int first = static_cast<int>(MediumSpecies(suggestedMedium_).size()) + 1;
  for (int i = 0; i < static_cast<int>(given.size()); ++i) boxes_[first - 1 + i]->setText(given[i]);
  ParseCompoundsClick();
}

}  // namespace molvane
