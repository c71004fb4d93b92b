// The two result pages: up to nine balanced equations, five on the first and
// four on the second, and copying them.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "results/balance_texts.h"
#include "results/formats.h"
#include "results/text.h"
#include "results/words.h"
#include "shell/core_words.h"
#include "shell/document_output.h"
#include "shell/equation_forms.h"
#include "shell/font_scaling.h"
#include "shell/formmain.h"
#include "shell/note_line.h"
#include "shell/typeset_view.h"
#include "ui_formmain.h"

namespace molvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// The page number beside a note ends where the buttons end.
constexpr int kDesignPageNumberRightMargin = 13;
// How long the word that the equations were copied stays on the page.
constexpr int kCopiedWordMilliseconds = 4000;
// The equations' size on paper: a reading size, larger than the body text.
constexpr int kPrintedEquationPoints = 14;
// The equations' zoom steps, in percent, and the remembered one.
constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};
const QString kZoomKey = u"results/equationZoom"_s;
// The remembered choice of the plain notation.
const QString kPlainNotationKey = u"results/plainNotation"_s;

// Keeps a drawing over a box's viewport as large as the viewport.
class TFollowSize : public QObject {
 public:
  explicit TFollowSize(QWidget* follower) : QObject(follower), follower_(follower) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize)
      follower_->setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
  }

 private:
  QWidget* follower_;
};

QString Html(const std::string& text) {
  return QString::fromStdString(text);
}

// The forms the context menu copies beside the plain lines.
struct TCopyForm {
  TFormat Format;
  const char* Label;
  const char* Name;
};
constexpr TCopyForm kCopyForms[] = {
    {TFormat::Latex, QT_TRANSLATE_NOOP("molvane::TFormMain", "Copy as LaTeX (mhchem)"),
     "CopyAsLatex"},
    {TFormat::Unicode, QT_TRANSLATE_NOOP("molvane::TFormMain", "Copy as Unicode"), "CopyAsUnicode"},
    {TFormat::MathMl, QT_TRANSLATE_NOOP("molvane::TFormMain", "Copy as MathML"), "CopyAsMathMl"},
};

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
        for (const TCopyForm& form : kCopyForms) {
          QAction* action = menu->addAction(tr(form.Label));
          action->setObjectName(QLatin1String(form.Name));
          const TFormat format = form.Format;
          connect(action, &QAction::triggered, this, [this, format] { CopyAsClick(format); });
        }
        menu->addSeparator();
        const TResultTools& tools = resultTools_[ui_->Result->isAncestorOf(side) ? 0 : 1];
        menu->addAction(tools.Save);
        menu->addAction(tools.Print);
        menu->addAction(tools.Plain);
        // Shown without waiting in a loop of its own, so the window runs on.
        menu->popup(side->viewport()->mapToGlobal(at));
      });
    }
  }
  BuildResultTools();
  BuildWorkingPage();
}

void TFormMain::CopyKeyPress() {
  auto* side = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
  if (side != nullptr && side->textCursor().hasSelection()) {
    side->copy();
    return;
  }
  CopyAllEquationsClick();
}

// Every equation the result pages show, both pages, in their order: the
// plain lines, and HTML whose subscripts survive a paste into a document.
void TFormMain::CopyAllEquationsClick() {
  if (!lastResult_) return;
  QStringList lines;
  for (const TEquationText& equation : PageSides(*lastResult_)) {
    lines << QString::fromStdString(EquationLine(equation));
  }
  if (lines.isEmpty()) return;
  auto* copied = new QMimeData;
  copied->setText(lines.join(QLatin1Char('\n')));
  copied->setHtml(Html(ResultEquations(TFormat::Html, *lastResult_)));
  QApplication::clipboard()->setMimeData(copied);
}

void TFormMain::CopyAsClick(TFormat format) {
  if (!lastResult_ || lastResult_->Equations().empty()) return;
  QApplication::clipboard()->setText(Html(ResultEquations(format, *lastResult_)));
}

void TFormMain::CopyButtonClick() {
  if (!lastResult_ || lastResult_->Equations().empty()) return;
  CopyAllEquationsClick();
  // The button says for a moment that it copied, to the eye and to a
  // screen reader.
  for (const TResultTools& tools : resultTools_) {
    tools.Copy->setText(tr("Copied"));
    tools.Copy->setAccessibleDescription(tr("The equations were copied to the clipboard."));
    tools.Copy->adjustSize();
    QTimer::singleShot(kCopiedWordMilliseconds, tools.Copy, [button = tools.Copy] {
      button->setText(tr("&Copy"));
      button->setAccessibleDescription(QString());
      button->adjustSize();
    });
  }
}

// One row of tools above each result page's buttons: copying, the working,
// saving and printing, and the notation the equations are drawn in.
void TFormMain::BuildResultTools() {
  plainNotation_ = QSettings().value(kPlainNotationKey, false).toBool();
  const int zoom = QSettings().value(kZoomKey, kZoomSteps[0]).toInt();
  equationZoom_ =
      std::find(std::begin(kZoomSteps), std::end(kZoomSteps), zoom) != std::end(kZoomSteps)
          ? zoom
          : kZoomSteps[0];
  QWidget* pages[] = {ui_->Result, ui_->Result2};
  for (std::size_t p = 0; p < resultTools_.size(); ++p) {
    const QString suffix = p == 0 ? QString() : u"2"_s;
    TResultTools& tools = resultTools_[p];
    // Tool buttons at the ends of the title line, on the Tab path after the
    // page's own controls, and reached by their letters and shortcuts.
    const auto button = [&](const QString& text, const QString& name, const QString& accessible) {
      auto* b = new QToolButton(pages[p]);
      b->setText(text);
      b->setObjectName(name + suffix);
      b->setAccessibleName(accessible);
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
      b->setFocusPolicy(Qt::StrongFocus);
      return b;
    };
    tools.Copy = button(tr("&Copy"), u"CopyBtn"_s, tr("Copy all equations"));
    tools.Working = button(tr("&Working"), u"WorkingBtn"_s, tr("Show the working"));
    tools.SaveButton = button(tr("&Save…"), u"SaveBtn"_s, tr("Save the results"));
    tools.PrintButton = button(tr("&Print…"), u"PrintBtn"_s, tr("Print the results"));
    // Saving, printing and the notation as the page's own keys, and
    // entries in the equation boxes' menu.
    const auto action = [&](const QString& text, const QString& name, const QKeySequence& key) {
      auto* a = new QAction(text, pages[p]);
      a->setObjectName(name + suffix);
      a->setShortcut(key);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      pages[p]->addAction(a);
      return a;
    };
    tools.Save = action(tr("&Save…"), u"SaveResults"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    tools.Print = action(tr("&Print…"), u"PrintResults"_s, QKeySequence(Qt::CTRL | Qt::Key_P));
    tools.Plain =
        action(tr("P&lain Notation"), u"PlainNotation"_s, QKeySequence(Qt::CTRL | Qt::Key_L));
    tools.Plain->setCheckable(true);
    tools.Plain->setChecked(plainNotation_);
    // Ctrl+W as well as the caption's letter, which a shortcut of the
    // button's own would replace.
    QAction* working =
        action(tr("Show the working"), u"ShowWorking"_s, QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(working, &QAction::triggered, this, &TFormMain::ShowWorkingClick);
    QAction* larger = action(tr("Zoom In"), u"ZoomIn"_s, QKeySequence::ZoomIn);
    QAction* smaller = action(tr("Zoom Out"), u"ZoomOut"_s, QKeySequence::ZoomOut);
    QAction* usual = action(tr("Usual Size"), u"ZoomReset"_s, QKeySequence(Qt::CTRL | Qt::Key_0));
    // Ctrl+= as well, where plus needs Shift.
    larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, [this] { ZoomEquations(1); });
    connect(smaller, &QAction::triggered, this, [this] { ZoomEquations(-1); });
    connect(usual, &QAction::triggered, this, &TFormMain::ResetEquationZoom);
    connect(tools.Copy, &QToolButton::clicked, this, &TFormMain::CopyButtonClick);
    connect(tools.Working, &QToolButton::clicked, this, &TFormMain::ShowWorkingClick);
    connect(tools.SaveButton, &QToolButton::clicked, this, &TFormMain::SaveResultsClick);
    connect(tools.PrintButton, &QToolButton::clicked, this, &TFormMain::PrintResultsClick);
    connect(tools.Save, &QAction::triggered, this, &TFormMain::SaveResultsClick);
    connect(tools.Print, &QAction::triggered, this, &TFormMain::PrintResultsClick);
    connect(tools.Plain, &QAction::toggled, this, &TFormMain::SetPlainNotation);
    // In the title's row, at its two ends, so that the title never runs
    // under them whatever the language and the font.
    QBoxLayout* titleRow = p == 0 ? ui_->layout26 : ui_->layout31;
    titleRow->insertWidget(0, tools.Copy, 0, Qt::AlignTop);
    titleRow->addWidget(tools.Working, 0, Qt::AlignTop);
    // Saving and printing at the two ends of the note's line, the page
    // number between them.
    QBoxLayout* noteRow = p == 0 ? ui_->layout28 : ui_->layout33;
    noteRow->insertWidget(0, tools.SaveButton, 0, Qt::AlignBottom);
    noteRow->addWidget(tools.PrintButton, 0, Qt::AlignBottom);
  }
  // Below the no-equation text: why, and the way to the medium that works.
  noEquationReason_ = new QLabel(ui_->Result);
  noEquationReason_->setObjectName(u"ResultReason"_s);
  noEquationReason_->setTextFormat(Qt::RichText);
  noEquationReason_->setWordWrap(true);
  noEquationReason_->setAlignment(Qt::AlignCenter);
  noEquationReason_->setAccessibleName(tr("Why there is no equation"));
  noEquationReason_->hide();
  mediumButton_ = new QToolButton(ui_->Result);
  mediumButton_->setObjectName(u"UseMediumBtn"_s);
  mediumButton_->setAccessibleName(tr("Balance in the medium that works"));
  mediumButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  mediumButton_->hide();
  // For a pasted whole equation: every independent equation instead of the
  // one that keeps its typed sides.
  everyEquationBox_ = new QCheckBox(tr("&Every independent equation"), ui_->Result);
  everyEquationBox_->setObjectName(u"EveryEquationBox"_s);
  everyEquationBox_->setAccessibleName(tr("Every independent equation"));
  everyEquationBox_->hide();
  if (auto* pageLayout = qobject_cast<QBoxLayout*>(ui_->Result->layout())) {
    int at = pageLayout->count();
    for (int i = 0; i < pageLayout->count(); ++i) {
      QLayout* item = pageLayout->itemAt(i)->layout();
      if (item != nullptr && item->indexOf(ui_->ReviewBtn) >= 0) at = i;
    }
    pageLayout->insertWidget(at, everyEquationBox_, 0, Qt::AlignHCenter);
    pageLayout->insertWidget(at, mediumButton_, 0, Qt::AlignHCenter);
    pageLayout->insertWidget(at, noEquationReason_);
  }
  connect(mediumButton_, &QToolButton::clicked, this, &TFormMain::UseSuggestedMediumClick);
  connect(everyEquationBox_, &QCheckBox::toggled, this, &TFormMain::EveryEquationToggled);

  for (std::size_t k = 0; k < typeset_.size(); ++k) {
    QPlainTextEdit* side = k < kEquationSlots ? leftSides_[k] : rightSides_[k - kEquationSlots];
    auto* label = new TTypesetView(side->viewport());
    label->setObjectName(side->objectName() + QStringLiteral("Typeset"));
    label->hide();
    side->viewport()->installEventFilter(new TFollowSize(label));
    typeset_[k] = label;
  }
  FitCommandButtons();  // Save and Print of one width
  SizeEquations();      // at the remembered zoom
}

void TFormMain::ZoomEquations(int steps) {
  const auto* at = std::find(std::begin(kZoomSteps), std::end(kZoomSteps), equationZoom_);
  const auto index = std::clamp<std::ptrdiff_t>((at - std::begin(kZoomSteps)) + steps, 0,
                                                std::ssize(kZoomSteps) - 1);
  equationZoom_ = kZoomSteps[index];
  QSettings().setValue(kZoomKey, equationZoom_);
  SizeEquations();
}

void TFormMain::ResetEquationZoom() {
  equationZoom_ = kZoomSteps[0];
  QSettings().setValue(kZoomKey, equationZoom_);
  SizeEquations();
}

void TFormMain::SetPlainNotation(bool plain) {
  plainNotation_ = plain;
  QSettings().setValue(kPlainNotationKey, plain);
  for (const TResultTools& tools : resultTools_) {
    const QSignalBlocker still(tools.Plain);
    tools.Plain->setChecked(plain);
  }
  DrawTypesetSides();
}

// The typeset sides drawn over the boxes, which keep their plain texts for
// screen readers, selection and copying.
void TFormMain::DrawTypesetSides() {
  const int written = lastResult_ ? static_cast<int>(lastResult_->Equations().size()) : 0;
  for (std::size_t k = 0; k < typeset_.size(); ++k) {
    const bool left = k < kEquationSlots;
    const int slot = static_cast<int>(left ? k : k - kEquationSlots) + 1;
    TTypesetView* label = typeset_[k];
    const bool drawn = !plainNotation_ && slot <= std::min(written, kEquationSlots);
    if (drawn) {
      label->SetHtml(Html(ResultSideHtml(*lastResult_, slot, left)));
      label->setGeometry(label->parentWidget()->rect());
    }
    label->setVisible(drawn);
  }
}

// The page's HTML: a title, the equations typeset at reading size, then the
// analysis table when it was shown, with its headings and typeset formulas.
QString TFormMain::ResultsHtml() const {
  const QString title = tr("Balanced equations").toHtmlEscaped();
  QString html =
      u"<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><h1>%1</h1>"_s.arg(title);
  if (lastResult_ && !lastResult_->Equations().empty()) {
    html += u"<div style=\"font-size: %1pt\">"_s.arg(kPrintedEquationPoints) +
            Html(ResultEquations(TFormat::Html, *lastResult_)) + u"</div>"_s;
  } else {
    html += u"<p>%1</p>"_s.arg(ui_->ResultError->text().toHtmlEscaped());
  }
  const QTableWidget* grid = ui_->ResultGrid;
  if (ui_->ShowResults->isChecked() && grid->rowCount() > 0) {
    html += u"<h2>%1</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>"_s.arg(
        tr("Species analysis").toHtmlEscaped());
    // The two lines of each heading make one.
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QString heading = grid->horizontalHeaderItem(c)->text().simplified();
      html += u"<th>%1</th>"_s.arg(heading.toHtmlEscaped());
    }
    html += u"</tr>"_s;
    for (int r = 0; r < grid->rowCount(); ++r) {
      QString cells;
      bool any = false;
      for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem* item = grid->item(r, c);
        QString text = item != nullptr ? item->text() : QString();
        text.removeIf([](QChar k) { return k.category() == QChar::Other_Format; });
        any = any || !text.trimmed().isEmpty();
        // The species column holds formulas, typeset as on the result pages.
        const QString cell = c == 0 && !text.trimmed().isEmpty()
                                 ? Html(WriteFormula(TFormat::Html, text.trimmed().toStdString()))
                                 : text.toHtmlEscaped();
        cells += u"<td>%1</td>"_s.arg(cell);
      }
      if (any) html += u"<tr>"_s + cells + u"</tr>"_s;
    }
    html += u"</table>"_s;
  }
  return html + u"</body></html>"_s;
}

bool TFormMain::WriteResultsPdf(const QString& path, const QPageSize& size) const {
  return WriteHtmlPdf(ResultsHtml(), path, size);
}

namespace {

TDocumentDialogs ResultDialogs() {
  return {TFormMain::tr("Save the results"),          TFormMain::tr("PDF files (*.pdf)"),
          TFormMain::tr("HTML files (*.html *.htm)"), u"SaveResultsDialog"_s,
          TFormMain::tr("Print the results"),         u"PrintResultsDialog"_s};
}

}  // namespace

void TFormMain::SaveResultsClick() {
  OpenSaveDialog(
      this, ResultDialogs(), [this] { return ResultsHtml(); },
      [this](bool saved) {
        for (const TResultTools& tools : resultTools_)
          tools.SaveButton->setAccessibleDescription(saved ? tr("Saved.") : tr("Could not save."));
      });
}

void TFormMain::PrintResultsClick() {
  OpenPrintDialog(this, ResultDialogs(), [this] { return ResultsHtml(); });
}

void TFormMain::RunMatrixClick() {
  // Run from the analysis page, or at once by Next on the entry page; a click
  // that lands after its page was left does nothing.
  if (ActivePage() != TPage::Analysis && !runFromEntry_) return;
  ui_->ResultError->hide();
  if (!lastResult_) return;  // only when creating it failed
  const int count = lastResult_->Solutions.Count;
  ResetLHS_RHS(count);
  const std::vector<TEquationText> equations = PageSides(*lastResult_);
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
  GrowEquations();  // for the new sides' lengths
  DrawTypesetSides();
  ShowNoEquationReason();
  everyEquationBox_->setVisible(lastPasted_ && lastResult_->Accepted);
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
  // The count and its noun in one text, so that each language gives the
  // noun its form for the count (and Chinese and Japanese their counter word).
  const QString title = tr("%n Balanced Chemical Equation(s)", nullptr, std::max(count, 0));
  ui_->ResultTitle->setText(title);
  ui_->Result2Title->setText(title);
  if (count < 1) {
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
