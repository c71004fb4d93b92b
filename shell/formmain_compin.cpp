// The species entry page: which boxes are shown, the Enter walk, the red
// marking of rejected boxes, pastes and whole equations, and the validation
// behind its Next.
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <string>
#include <vector>

#include "results/analysis_grid.h"
#include "results/balance_texts.h"
#include "results/set_shape.h"
#include "results/words.h"
#include "shell/analysis_page.h"
#include "shell/box_length.h"
#include "shell/box_paste.h"
#include "shell/core_words.h"
#include "shell/entry_help.h"
#include "shell/formmain.h"
#include "shell/note_line.h"
#include "shell/readable_colours.h"
#include "shell/result_page.h"
#include "species/species_codes.h"
#include "species/typed_forms.h"
#include "ui_formmain.h"

namespace molvane {
namespace {

QString TooLongMessage(int box) {
  return TFormMain::tr("Box %1 holds at most %2 characters; nothing was pasted.")
      .arg(box)
      .arg(kMaxBoxLength);
}

// The analysis grid's rows while a set is read.

// The one spelling a box's hint or note suggests: the hint's respelling
// (h2o → H2O), else the ion a number-then-sign note names (Fe3+ → Fe+3).
QString Suggested(const TBoxVerdict& box) {
  if (!box.Hint.Empty()) return QString::fromStdString(box.Hint.Parts[0]);
  if (box.Note.Kind == TNoteKind::NumberThenSign) return QString::fromStdString(box.Note.Parts[3]);
  return {};
}

// The check of the coefficients typed in a pasted equation, as notes: the
// verdict, then the word on terms typed without one.
QStringList CoefficientCheckNotes(const TBalanceResult& result) {
  if (!result.CoefficientCheck) return {};
  const TCoefficientCheckWords words = CoefficientCheckWords(*result.CoefficientCheck);
  QString part = QString::fromStdString(words.Factor);
  for (const TCoefficientCheckWords::TRow& row : words.Differing) {
    if (!part.isEmpty()) part += QStringLiteral("; ");
    part += row.Symbol.empty() ? CoreText(ChargeRowWords()) : QString::fromStdString(row.Symbol);
    part += QStringLiteral(": ") + QString::fromStdString(row.Left) + QStringLiteral(" | ") +
            QString::fromStdString(row.Right);
  }
  const QString verdict = CoreText(words.Verdict);
  QStringList notes{verdict.contains(QLatin1String("%1")) ? verdict.arg(part) : verdict};
  if (words.Untyped) notes << CoreText(UntypedCoefficientWords());
  return notes;
}

}  // namespace

void TFormMain::SetupCompoundEntry() {
  // The first two boxes and the sign between them are always shown.
  for (int box = kBoxesAlwaysShown + 1; box <= kMaxSpecies; ++box) boxes_[box - 1]->hide();
  for (int sign = kBoxesAlwaysShown; sign <= kMaxSpecies - 1; ++sign) {
    plusSigns_[sign - 1]->hide();
  }
  for (int box = kBoxesAlwaysShown + 1; box <= kMaxSpecies; ++box) {
    if (SpeciesCount >= box) {
      boxes_[box - 1]->show();
      plusSigns_[box - 2]->show();
    }
  }
}

void TFormMain::ConnectBoxHelpAndPastes() {
  entryHelp_ = new TEntryHelp(boxes_, ui_->HelpLabel, this);
  entryHelp_->ApplyColours(palette());
  // An accepted spelling replaces the box's text, as if typed.
  connect(entryHelp_, &TEntryHelp::SuggestionAccepted, this,
          [this](int box, const QString& spelling) {
            UnmarkBox(box);
            boxes_[box - 1]->setText(spelling);
          });
  auto* paste = new TBoxPasteFilter(
      [this](QLineEdit* box, const QString& text) { PasteIntoBox(BoxNumber(box), text); }, this);
  paste->setObjectName(QStringLiteral("BoxPasteFilter"));
  for (QLineEdit* box : boxes_) box->installEventFilter(paste);
}

// A paste goes in as typing would, but whole or not at all: a box that would
// hold more than it takes is left as it was, and the help line says why. A
// box that would then hold a whole equation is filled from it instead.
void TFormMain::PasteIntoBox(int box, const QString& text) {
  QLineEdit* edit = boxes_[box - 1];
  QString after = edit->text();
  if (edit->hasSelectedText()) {
    after.replace(edit->selectionStart(), edit->selectionLength(), text);
  } else {
    after.insert(edit->cursorPosition(), text);
  }
  if (FillFromEquation(box, after) != TEquationFill::NoEquation) return;
  if (!BoxHolds(after)) {
    entryHelp_->Say(TooLongMessage(box));
    return;
  }
  // The box's text changes, so its mark goes, as with a typed character.
  if (!edit->toolTip().isEmpty()) UnmarkBox(box);
  edit->insert(text);
}

// Marked: pure red with the reason as tool tip, and its text in a shade that
// reads well on the red. Normal: the platform's own colour (no palette of the
// box's own) and no tool tip.
void TFormMain::MarkBox(int box, const QString& message) {
  QPalette red;
  red.setColor(QPalette::Base, QColor(255, 0, 0));
  red.setColor(QPalette::Text, ReadableOn(palette().color(QPalette::Text), QColor(255, 0, 0)));
  boxes_[box - 1]->setPalette(red);
  boxes_[box - 1]->setToolTip(message);
  entryHelp_->SetReason(box, message);
}

void TFormMain::UnmarkBox(int box) {
  boxes_[box - 1]->setPalette(QPalette());
  boxes_[box - 1]->setToolTip(QString());
}

void TFormMain::ResetCompoundBoxes() {
  for (int box = 1; box <= kMaxSpecies; ++box) UnmarkBox(box);
  entryHelp_->ClearReasons();
}

void TFormMain::ResetComp(int box) {
  UnmarkBox(box);
}

// A whole equation in box `box` ("KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2")
// puts its species into that box and the ones after it, and the count
// becomes the boxes before it plus its species, raised or lowered. When that
// count is outside the allowed range, or a species is too long for a box,
// nothing changes and the help line says why.
TFormMain::TEquationFill TFormMain::FillFromEquation(int box, const QString& text) {
  // The window counts the boxes itself, to say which boxes would not hold
  // the species; the road reads the equation and says why it cannot.
  const TEquationPaste paste = ReadEquationPaste(medium_, {}, text.toStdString());
  if (!paste.IsEquation) return TEquationFill::NoEquation;
  if (IsEquationShape(paste.Shape.Code)) {
    entryHelp_->Say(CoreShape(paste.Shape));
    return TEquationFill::Refused;
  }
  const int count = static_cast<int>(paste.Species.size());
  const int last = box + count - 1;
  if (last > kMaxSpecies) {
    entryHelp_->Say(
        tr("The equation has %n species, more than boxes %1 to %2 hold.", nullptr, count)
            .arg(box)
            .arg(kMaxSpecies));
    return TEquationFill::Refused;
  }
  const int lowest = ui_->TotalSpeciesSpin->minimum();
  if (last < lowest) {
    entryHelp_->Say(tr("The equation has %n species; with the boxes before it that makes %1, "
                       "fewer than the %2 this reaction needs.",
                       nullptr, count)
                        .arg(last)
                        .arg(lowest));
    return TEquationFill::Refused;
  }
  QStringList texts;
  for (const std::string& one : paste.Species) texts << QString::fromStdString(one);
  for (int i = 0; i < count; ++i) {
    if (!BoxHolds(texts[i])) {
      entryHelp_->Say(TooLongMessage(box + i));
      return TEquationFill::Refused;
    }
  }
  for (int i = 0; i < count; ++i) {
    QLineEdit* target = boxes_[box + i - 1];
    if (target->text() == texts[i]) continue;
    UnmarkBox(box + i);  // a new text, as if typed
    target->setText(texts[i]);
  }
  if (last != SpeciesCount) {
    ui_->TotalSpeciesSpin->setValue(last);
    SetCountAndShowBoxes(last);
  }
  pasted_ = {box, paste.Species, paste.Typed, ReadEquation(text.toStdString()).LeftCount};
  // How the equation was read ("H2+O2 is read as H2 + O2"), until the focus
  // moves or a box changes.
  QStringList notes;
  for (const TReadingNote& note : paste.Notes) notes << CoreNote(note);
  if (!notes.isEmpty()) entryHelp_->Say(notes.join(QLatin1Char('\n')));
  return TEquationFill::Filled;
}

void TFormMain::NextEditBox(int character) {
  if (character == kEnterCharacter) {
    // An equation typed into a box: this Enter fills the boxes from it.
    for (int box = 1; box <= kMaxSpecies; ++box) {
      if (boxes_[box - 1]->hasFocus() &&
          FillFromEquation(box, boxes_[box - 1]->text()) != TEquationFill::NoEquation) {
        return;
      }
    }
    // One Enter does one thing: Next in the last box shown, or else one box on.
    for (int box = kMaxSpecies; box >= 2; --box) {
      if (boxes_[box - 1]->hasFocus() && SpeciesCount == box) ui_->ParseCompounds->click();
    }
    for (int box = kMaxSpecies - 1; box >= 1; --box) {
      // Its text selected, as Tab leaves it, so that typing replaces it.
      if (boxes_[box - 1]->hasFocus() && SpeciesCount >= box + 1) {
        boxes_[box]->setFocus(Qt::TabFocusReason);
      }
    }
    return;
  }
  // A box marked while it held the focus never received it anew; the first
  // character typed clears it.
  for (int box = 1; box <= kMaxSpecies; ++box) {
    if (boxes_[box - 1]->hasFocus() && !boxes_[box - 1]->toolTip().isEmpty()) UnmarkBox(box);
  }
}

// The texts last given, read in their medium: the coefficients and sides
// of the equation that filled the boxes are checked and kept while the
// boxes hold its species as it left them.
void TFormMain::BalanceGiven() {
  const int first = static_cast<int>(MediumSpecies(givenMedium_).size()) + 1;
  const bool pasted = pasted_.FirstBox == first && pasted_.Species == givenTexts_;
  lastPasted_ = pasted && pasted_.Left > 0;
  BalanceTexts({.Medium = givenMedium_,
                .Texts = givenTexts_,
                .Analysis = true,
                .Typed = pasted && pasted_.Typed.AnyTyped() ? &pasted_.Typed : nullptr,
                .TypedLeft = pasted ? pasted_.Left : -1,
                .Every = everyEquation_},
               *lastResult_);
  FindMediumThatBalances();
}

void TFormMain::ParseCompoundsClick() {
  // A click that lands after its page was left does nothing.
  if (ActivePage() != TPage::CompIn) return;
  if (!lastResult_) return;  // only when creating it failed
  offer_.reset();
  analysisPage_->ClearGrid();

  // The solvent's boxes hold the medium's own species; the rest are typed.
  // An equation typed into one of them fills the boxes from it first.
  const int first = static_cast<int>(MediumSpecies(medium_).size()) + 1;
  for (int box = first; box <= SpeciesCount; ++box) {
    if (FillFromEquation(box, boxes_[box - 1]->text()) == TEquationFill::Refused) return;
  }
  givenTexts_.clear();
  for (int box = first; box <= SpeciesCount; ++box) {
    givenTexts_.push_back(boxes_[box - 1]->text().toStdString());
  }
  givenMedium_ = medium_;
  BalanceGiven();

  if (lastResult_->Accepted) {
    analysisPage_->ShowResult(*lastResult_);
  } else {
    ResetCompoundBoxes();
    for (int species = 1; species <= SpeciesCount; ++species) {
      if (lastResult_->Boxes[species - 1].Code != TSpeciesCode::Accepted)
        SetupCompoundErrorMsg(species);
    }
  }
  ShowReadingNotes();
  // A set refused only for an element in one species that balances in
  // another medium goes on to the result page, which offers it.
  if (!lastResult_->Accepted && offer_) {
    runFromEntry_ = true;
    RunMatrixClick();
    runFromEntry_ = false;
    return;
  }
  if (!lastResult_->Accepted) return;

  if (ui_->ShowResults->isChecked()) {
    SetRunMatrixBack(false);
    ShowPage(TPage::Analysis);
  } else {
    runFromEntry_ = true;
    analysisPage_->DefaultButton()->click();
    runFromEntry_ = false;
  }
}

// What the last reading says about how boxes were read (Fe3+ is Fe₃ with
// charge +1): kept with each box, and the first on the help line now. An
// accepted set's notes stay on the analysis and result pages as well, as
// those pages may follow at once.
void TFormMain::ShowReadingNotes() {
  QStringList notes;
  for (int box = 1; box <= kMaxSpecies; ++box) {
    const QString note =
        box <= SpeciesCount ? CoreNote(lastResult_->Boxes[box - 1].Note) : QString();
    entryHelp_->SetNote(box, note);
    entryHelp_->SetSuggestion(
        box, box <= SpeciesCount ? Suggested(lastResult_->Boxes[box - 1]) : QString());
    if (!note.isEmpty()) notes << note;
  }
  // The set's own notes (one species spelt two ways) after the boxes'.
  for (const TReadingNote& note : lastResult_->Notes) notes << CoreNote(note);
  if (!notes.isEmpty()) entryHelp_->Say(notes.first());
  if (!lastResult_->Accepted) notes.clear();
  // The check of the student's coefficients first beside the results.
  notes = CoefficientCheckNotes(*lastResult_) + notes;
  analysisPage_->SetNotes(notes);
  firstResult_->SetNotes(notes);
  secondResult_->SetNotes(notes);
}

void TFormMain::SetupCompoundErrorMsg(int species) {
  const TBoxVerdict& verdict = lastResult_->Boxes[species - 1];
  MarkBox(species, CoreText(SpeciesWords(verdict.Code)));
  // The hint begins a line of its own, so it begins with a capital.
  QString hint = CoreHint(verdict.Hint);
  if (!hint.isEmpty()) hint[0] = hint[0].toUpper();
  entryHelp_->SetHint(species, hint);
}

}  // namespace molvane
