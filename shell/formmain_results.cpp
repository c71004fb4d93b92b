// The two result pages in the window: showing the last result on them.
#include <QStackedWidget>
#include <algorithm>

#include "results/balance_texts.h"
#include "shell/formmain.h"
#include "shell/result_page.h"
#include "ui_formmain.h"

namespace molvane {

TResultPage* TFormMain::ResultPage(TPage page) const {
  if (page == TPage::Result) return firstResult_;
  if (page == TPage::Result2) return secondResult_;
  return nullptr;
}

void TFormMain::RunMatrixClick() {
  // Run from the analysis page, or at once by Next on the entry page; a click
  // that lands after its page was left does nothing.
  if (ActivePage() != TPage::Analysis && !runFromEntry_) return;
  if (!lastResult_) return;  // only when creating it failed
  const bool withAnalysis = ui_->ShowResults->isChecked();
  firstResult_->ShowResult(lastResult_.get(), withAnalysis);
  secondResult_->ShowResult(lastResult_.get(), withAnalysis);
  ShowNoEquationReason();
  firstResult_->ShowEveryEquationChoice(lastPasted_ && lastResult_->Accepted);
  ShowPage(TPage::Result);
}

// The pasted equation balanced again, with every independent equation or
// with its typed sides kept.
void TFormMain::EveryEquationToggled(bool every) {
  everyEquation_ = every;
  if (!lastResult_ || !lastPasted_ || ActivePage() != TPage::Result) return;
  BalanceGiven();
  ShowReadingNotes();
  if (!lastResult_->Accepted) return;
  runFromEntry_ = true;
  RunMatrixClick();
  runFromEntry_ = false;
}

}  // namespace molvane
