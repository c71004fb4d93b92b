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
#include "results/media.h"
#include "results/words.h"
#include "results/working.h"
#include "results/working_document.h"
#include "shell/bidi_text.h"
#include "shell/core_words.h"
#include "shell/font_scaling.h"
#include "shell/formmain.h"
#include "shell/pictures.h"
#include "shell/result_page.h"
#include "shell/speciesspin.h"
#include "shell/window_style.h"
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
  const int iconPixels = ScaledPixels(kDesignIconPixels, fontFactor_);
  workingPage_->SetBackIcon(GlyphIcon(TGlyph::LeftArrow), {iconPixels, iconPixels});
  ui_->NotebookMain->insertWidget(static_cast<int>(TPage::Working), workingPage_);
  UseWindowStyleWithin(workingPage_);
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

// The medium in which a neutral set balances, by the road's own rule (the
// command line's --steps offers the same): for a set with no equation, or
// one refused only because an element is in one species.
void TFormMain::FindMediumThatBalances() {
  offer_.reset();
  if (givenMedium_ != TMedium::Neutral) return;
  const TBalanceResult& result = *lastResult_;
  bool unsharedOnly = result.Status == TBalanceStatus::Rejected;
  for (int box = 1; unsharedOnly && box <= result.SpeciesCount; ++box) {
    const TSpeciesCode code = result.Boxes[box - 1].Code;
    unsharedOnly = code == TSpeciesCode::Accepted || code == TSpeciesCode::Unshared;
  }
  if (result.Status != TBalanceStatus::NoEquation && !unsharedOnly) return;
  std::vector<TBalancedWith> media = MediaThatBalance(givenTexts_);
  if (media.empty()) return;
  const std::size_t count =
      static_cast<std::size_t>(media.front().MediumSpeciesCount) + media.front().Texts.size();
  if (count > static_cast<std::size_t>(kMaxSpecies)) return;
  offer_ = std::move(media.front());
}

// The reason in one line below the no-equation text, and the medium that
// balances the set.
void TFormMain::ShowNoEquationReason() {
  if (!lastResult_) return;
  QString text;
  if (lastResult_->Status == TBalanceStatus::NoEquation) {
    if (const std::optional<TWorking> working = WorkingOf(lastResult_.get(), givenMedium_)) {
      text = NoEquationReason(*working);
    }
  } else if (offer_) {
    // Refused for an element in one species: the red boxes' reason.
    firstResult_->SetErrorText(CoreText(SpeciesWords(TSpeciesCode::Unshared)));
  }
  firstResult_->ShowReason(HtmlWithFormulasLeftToRight(text),
                           offer_ ? std::optional(offer_->Medium) : std::nullopt);
}

// The medium chosen on the setup page, its species before the set's, and
// the set balanced again as Next on the entry page would.
void TFormMain::UseSuggestedMediumClick() {
  if (!offer_) return;
  const TBalancedWith offer = *offer_;
  const int first = offer.MediumSpeciesCount + 1;
  const int count = offer.MediumSpeciesCount + static_cast<int>(offer.Texts.size());
  ShowPage(TPage::Setup);
  (offer.Medium == TMedium::Basic ? ui_->BasicButton : ui_->AcidicButton)->click();
  ui_->TotalSpeciesSpin->setValue(count);
  EnterCompoundsClick();
  for (int i = 0; i < static_cast<int>(offer.Texts.size()); ++i) {
    boxes_[first - 1 + i]->setText(QString::fromStdString(offer.Texts[i]));
  }
  ParseCompoundsClick();
}

}  // namespace molvane
