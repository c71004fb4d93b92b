// The frame of the main window: building it from its design, showing pages,
// the keyboard's default and cancel buttons, and the navigation handlers.
#include "shell/formmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "results/analysis_grid.h"
#include "shell/analysis_page.h"
#include "shell/bidi_text.h"
#include "shell/box_length.h"
#include "shell/entry_help.h"
#include "shell/font_scaling.h"
#include "shell/note_line.h"
#include "shell/page_texts.h"
#include "shell/pages.h"
#include "shell/pictures.h"
#include "shell/quitform.h"
#include "shell/readable_colours.h"
#include "shell/result_page.h"
#include "shell/window_style.h"
#include "ui_formmain.h"

namespace molvane {
namespace {

// Sizes of the design that are set in code, in design pixels.
constexpr QSize kDesignWindowSize(490, 331);
constexpr int kDesignButtonWidth = 97;
constexpr int kButtonsInARow = 4;  // the most on one page
constexpr QSize kDesignPictureSize(140, 225);
constexpr int kProgramTitleExtraPoints = 8;

// The colour the design names for the help line.
const QColor kMessageRed(255, 0, 0);

void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TFormMain>()) {
  ui_->setupUi(this);
  setWindowIcon(ProgramIcon());

  boxes_ = {ui_->Compound1, ui_->Compound2, ui_->Compound3, ui_->Compound4, ui_->Compound5,
            ui_->Compound6, ui_->Compound7, ui_->Compound8, ui_->Compound9, ui_->Compound10};
  // A box holds kMaxBoxLength characters of its plain reading, however long
  // its typed text; the validator, not a length in the design, keeps it so.
  auto* boxLength = new TBoxLengthValidator(this);
  for (QLineEdit* box : boxes_) box->setValidator(boxLength);
  // Formulas read left to right in a window laid out right to left too.
  for (QLineEdit* box : boxes_) box->setLayoutDirection(Qt::LeftToRight);
  plusSigns_ = {ui_->Plus1, ui_->Plus2, ui_->Plus3, ui_->Plus4, ui_->Plus5,
                ui_->Plus6, ui_->Plus7, ui_->Plus8, ui_->Plus9};
  BuildPages();
  pageKeys_ = {{
      {ui_->NextToIntro, ui_->TitleQuitButton},
      {ui_->EnterCompounds, ui_->SetupQuitBtn},
      {nullptr, ui_->CompInQuitBtn},
      {analysisPage_->DefaultButton(), analysisPage_->CancelButton()},
      {firstResult_->DefaultButton(), firstResult_->CancelButton()},
      {secondResult_->DefaultButton(), secondResult_->CancelButton()},
      {ui_->ReturnBtn, ui_->RulesQuitBtn},
      {ui_->AboutReturnBtn, ui_->AboutQuitBtn},
  }};

  GiveButtonsPictures();
  FillFixedTexts();
  NameControls();
  for (QLabel* sign : plusSigns_) SetBold(sign);
  SetupCompoundEntry();
  UseWindowStyle(this);
  ApplyColours();
  // A row of buttons keeps every button's place while one is hidden, and the
  // note line below it its room while it is empty.
  for (QWidget* kept : ui_->NotebookMain->findChildren<QPushButton*>()) KeepPlaceWhenHidden(kept);
  // The smallest window is the design size at the font, or what the pages need.
  layout()->setSizeConstraint(QLayout::SetMinimumSize);
  designScale_ = std::make_unique<TDesignScale>(this);
  ScaleToFont();
  resize(minimumSizeHint().expandedTo(ui_->NotebookMain->minimumSize()));
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));

  // The dialog keys and the formula boxes' own keys are read before any
  // control sees them.
  for (QWidget* child : ui_->NotebookMain->findChildren<QWidget*>()) {
    child->installEventFilter(this);
  }
  ConnectHandlers();
  ConnectBoxHelpAndPastes();
  BuildWorkingPage();

  quitForm_ = new TQuitForm(this);
  quitForm_->setObjectName(QStringLiteral("QuitForm"));
  quitForm_->hide();
  SpeciesTableReady = 0;

  ui_->NotebookMain->setCurrentWidget(ui_->Title);
  FocusFirstControl(ui_->Title);
}

TFormMain::~TFormMain() = default;

// The pages that are classes of their own, in their places in the notebook;
// the result pages draw the equations in one look.
void TFormMain::BuildPages() {
  analysisPage_ = new TAnalysisPage(ui_->NotebookMain);
  ui_->NotebookMain->insertWidget(static_cast<int>(TPage::Analysis), analysisPage_);
  look_ = new TEquationLook(this);
  firstResult_ = new TFirstResultPage(look_, ui_->NotebookMain);
  secondResult_ = new TSecondResultPage(look_, ui_->NotebookMain);
  ui_->NotebookMain->insertWidget(static_cast<int>(TPage::Result), firstResult_);
  ui_->NotebookMain->insertWidget(static_cast<int>(TPage::Result2), secondResult_);
}

void TFormMain::GiveButtonsPictures() {
  struct TButtonPicture {
    QPushButton* Button;
    TGlyph Glyph;
    bool PictureRight;
  };
  const TButtonPicture pictures[] = {
      {ui_->NextToIntro, TGlyph::RightArrow, true},
      {ui_->TitleQuitButton, TGlyph::NoEntry, true},
      {ui_->AboutBtn, TGlyph::Question, false},
      {ui_->SetupRulesBtn, TGlyph::ClosedBook, false},
      {ui_->BackToTitle, TGlyph::LeftArrow, false},
      {ui_->EnterCompounds, TGlyph::RightArrow, true},
      {ui_->SetupQuitBtn, TGlyph::NoEntry, true},
      {ui_->CompInRulesBtn, TGlyph::ClosedBook, false},
      {ui_->BackToSetup, TGlyph::LeftArrow, false},
      {ui_->ParseCompounds, TGlyph::RightArrow, true},
      {ui_->CompInQuitBtn, TGlyph::NoEntry, true},
      {ui_->ReturnBtn, TGlyph::OpenBook, false},
      {ui_->RulesQuitBtn, TGlyph::NoEntry, true},
      {ui_->AboutReturnBtn, TGlyph::LeftArrow, false},
      {ui_->AboutQuitBtn, TGlyph::NoEntry, true},
  };
  for (const TButtonPicture& picture : pictures) {
    picture.Button->setIcon(GlyphIcon(picture.Glyph));
    // A button lays out its picture before the caption in its own direction.
    if (picture.PictureRight) picture.Button->setLayoutDirection(Qt::RightToLeft);
  }
}

void TFormMain::FillFixedTexts() {
  for (QLabel* heading : {ui_->CreditLabel1, ui_->CreditLabel3, ui_->CreditLabel5}) {
    SetBold(heading);
  }
  const QStringList credits = TitleCreditLines();
  const std::array<QLabel*, 6> creditLabels = {ui_->CreditLabel1, ui_->CreditLabel2,
                                               ui_->CreditLabel3, ui_->CreditLabel4,
                                               ui_->CreditLabel5, ui_->CreditLabel6};
  for (std::size_t i = 0; i < creditLabels.size(); ++i) creditLabels[i]->setText(credits[i]);

  // Paragraphs that the page wraps, in the reading direction, formulas left
  // to right within them.
  for (const auto& [memo, lines] :
       {std::pair{ui_->Rules, RulesLines()}, std::pair{ui_->AboutMemo, AboutLines()}}) {
    QTextOption option = memo->document()->defaultTextOption();
    option.setTextDirection(QGuiApplication::layoutDirection());
    option.setWrapMode(QTextOption::WordWrap);
    memo->document()->setDefaultTextOption(option);
    QStringList paragraphs = Paragraphs(lines);
    for (QString& paragraph : paragraphs) paragraph = WithFormulasLeftToRight(paragraph);
    memo->setPlainText(paragraphs.join(u"\n\n"));
  }

  SetBold(ui_->HelpLabel);
}

// What a screen reader says for each control that the design gives no text.
void TFormMain::NameControls() {
  // The count's text field takes the focus for its spin box.
  ui_->TotalSpeciesSpin->findChild<QLineEdit*>()->setAccessibleName(
      ui_->TotalSpeciesSpin->accessibleName());
  for (int box = 1; box <= kMaxSpecies; ++box) {
    boxes_[box - 1]->setAccessibleName(tr("Species %1").arg(box));
  }
}

// The sizes set in code, at the window's font: the titles, the pictures, the
// equations' arrows and margins, the grid's rows and columns and the smallest
// window. A window at its smallest stays at its smallest.
void TFormMain::ScaleToFont() {
  fontFactor_ = FontScaleFactor(font());
  const double factor = fontFactor_;
  const auto scaled = [factor](int designPixels) { return ScaledPixels(designPixels, factor); };
  if (designScale_) designScale_->Scale(factor);
  const QFont windowFont = font();
  MakeTitle(ui_->ProgramTitle, windowFont, kProgramTitleExtraPoints);
  for (QLabel* title : {ui_->SetupTitle, ui_->CompInTitle, ui_->RulesTitle, ui_->AboutTitle}) {
    MakeTitle(title, windowFont, kPageTitleExtraPoints);
  }
  const int iconPixels = scaled(kDesignIconPixels);
  // Every button's picture, the working page's way back included.
  for (QAbstractButton* button : ui_->NotebookMain->findChildren<QAbstractButton*>()) {
    if (!button->icon().isNull()) button->setIconSize({iconPixels, iconPixels});
  }
  // A caption in a taller script (Chinese, Japanese) may need more than the
  // design's height.
  ui_->ShowResults->setMinimumHeight(
      std::max(ui_->ShowResults->minimumHeight(), ui_->ShowResults->sizeHint().height()));
  ui_->TitleImage->setMinimumSize(scaled(kDesignPictureSize.width()),
                                  scaled(kDesignPictureSize.height()));

  firstResult_->ScaleToFont(factor);
  secondResult_->ScaleToFont(factor);

  analysisPage_->ScaleToFont(factor);

  const bool atSmallest = size() == minimumSize();
  ui_->NotebookMain->setMinimumHeight(scaled(kDesignWindowSize.height()));
  FitCommandButtons();
  layout()->activate();
  if (atSmallest) resize(minimumSize());
}

// The picture fills its place, drawn at the size it is shown.
void TFormMain::DrawTitlePicture() {
  const QSize picture = ui_->TitleImage->size();
  ui_->TitleImage->setPixmap(
      MoleculePicture(picture.width(), picture.height(), devicePixelRatioF()));
}

// The command buttons share one size, the design's or, where a language's
// caption needs more, the widest caption's, so that no caption is cut.
void TFormMain::FitCommandButtons() {
  const QList<QPushButton*> buttons = ui_->NotebookMain->findChildren<QPushButton*>();
  int widest = 0;
  for (QPushButton* button : buttons) {
    button->setMinimumWidth(0);
    widest = std::max(widest, button->sizeHint().width());
  }
  const int design = ScaledPixels(kDesignButtonWidth, fontFactor_);
  for (QPushButton* button : buttons) button->setMinimumWidth(std::max(design, widest));
  firstResult_->FitTools();
  secondResult_->FitTools();
  // The window grows to hold a row of them.
  const int wider = kButtonsInARow * std::max(0, widest - design);
  ui_->NotebookMain->setMinimumWidth(ScaledPixels(kDesignWindowSize.width(), fontFactor_) + wider);
  if (layout() != nullptr) {
    layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));
  }
}

// The colours the design names, in shades that read well on the palette's
// own colours; everything else takes the palette's colours as they are.
void TFormMain::ApplyColours() {
  const QPalette& colours = palette();
  // Bold red on the button face.
  QPalette help;
  const QColor face = colours.color(QPalette::Button);
  help.setColor(QPalette::Window, face);
  help.setColor(QPalette::WindowText, ReadableOn(kMessageRed, face));
  // Red is for faults: the help line, which gives a red box's reason. The
  // reading notes are notes, in the page's own text colour.
  ui_->HelpLabel->setPalette(help);
  if (entryHelp_ != nullptr) entryHelp_->ApplyColours(colours);

  // The greyed solvent boxes stay readable.
  QPalette entry;
  entry.setColor(QPalette::Disabled, QPalette::Text,
                 ReadableOn(colours.color(QPalette::Disabled, QPalette::Text),
                            colours.color(QPalette::Disabled, QPalette::Base)));
  ui_->CompIn->setPalette(entry);
}

void TFormMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) ApplyColours();
  if (event->type() == QEvent::FontChange) ScaleToFont();
}

void TFormMain::ConnectHandlers() {
  const auto onClick = [this](QPushButton* button, void (TFormMain::*handler)()) {
    connect(button, &QPushButton::clicked, this, handler);
  };
  onClick(ui_->NextToIntro, &TFormMain::NextToIntroClick);
  onClick(ui_->AboutBtn, &TFormMain::AboutBtnClick);
  onClick(ui_->AboutReturnBtn, &TFormMain::AboutReturnBtnClick);
  for (QPushButton* quit : {ui_->TitleQuitButton, ui_->SetupQuitBtn, ui_->CompInQuitBtn,
                            ui_->RulesQuitBtn, ui_->AboutQuitBtn}) {
    onClick(quit, &TFormMain::TitleQuitButtonClick);
  }
  onClick(ui_->SetupRulesBtn, &TFormMain::SetupRulesBtnClick);
  onClick(ui_->CompInRulesBtn, &TFormMain::CompInRulesBtnClick);
  onClick(ui_->ReturnBtn, &TFormMain::ReturnBtnClick);

  onClick(ui_->BackToTitle, &TFormMain::BackToIntroClick);
  onClick(ui_->EnterCompounds, &TFormMain::EnterCompoundsClick);
  // A radio button's handler runs only when it becomes ticked.
  const auto onTicked = [this](QRadioButton* radio, void (TFormMain::*handler)()) {
    connect(radio, &QRadioButton::toggled, this, [this, handler](bool ticked) {
      if (ticked) (this->*handler)();
    });
  };
  onTicked(ui_->NeutralButton, &TFormMain::NeutralButtonClick);
  onTicked(ui_->AcidicButton, &TFormMain::AcidicButtonClick);
  onTicked(ui_->BasicButton, &TFormMain::BasicButtonClick);

  onClick(ui_->BackToSetup, &TFormMain::BackToSetupClick);
  onClick(ui_->ParseCompounds, &TFormMain::ParseCompoundsClick);

  connect(analysisPage_, &TAnalysisPage::NextRequested, this, &TFormMain::RunMatrixClick);
  connect(analysisPage_, &TAnalysisPage::BackRequested, this, &TFormMain::BackToCompInClick);
  connect(analysisPage_, &TAnalysisPage::RulesRequested, this, &TFormMain::AnalysisRulesBtnClick);
  connect(analysisPage_, &TAnalysisPage::QuitRequested, this, &TFormMain::TitleQuitButtonClick);

  for (TResultPage* page :
       {static_cast<TResultPage*>(firstResult_), static_cast<TResultPage*>(secondResult_)}) {
    connect(page, &TResultPage::ReviewRequested, this, &TFormMain::ReviewBtnClick);
    connect(page, &TResultPage::RestartRequested, this, &TFormMain::RestartBtnClick);
    connect(page, &TResultPage::QuitRequested, this, &TFormMain::TitleQuitButtonClick);
    connect(page, &TResultPage::WorkingRequested, this, &TFormMain::ShowWorkingClick);
  }
  connect(firstResult_, &TFirstResultPage::MoreRequested, this, &TFormMain::NextToResult2Click);
  connect(firstResult_, &TFirstResultPage::UseMediumRequested, this,
          &TFormMain::UseSuggestedMediumClick);
  connect(firstResult_, &TFirstResultPage::EveryEquationToggled, this,
          &TFormMain::EveryEquationToggled);
  connect(secondResult_, &TSecondResultPage::BackRequested, this, &TFormMain::BackToResultClick);
}

// ---------------------------------------------------------------- pages

void TFormMain::ShowPage(TPage page) {
  QStackedWidget* notebook = ui_->NotebookMain;
  if (page == ActivePage()) return;
  notebook->setCurrentIndex(static_cast<int>(page));
  FocusFirstControl(notebook->currentWidget());
}

TPage TFormMain::ActivePage() const {
  return static_cast<TPage>(ui_->NotebookMain->currentIndex());
}

QWidget* TFormMain::PageWidget(TPage page) const {
  return ui_->NotebookMain->widget(static_cast<int>(page));
}

// The tab order runs page by page from the window itself, so the first
// control met on the way that can take the focus is the page's first.
void TFormMain::FocusFirstControl(QWidget* page) {
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w)) continue;
    if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    if (!w->isEnabled() || !w->isVisibleTo(this)) continue;
    w->setFocus(Qt::TabFocusReason);
    return;
  }
}

// ---------------------------------------------------------------- keys

int TFormMain::BoxNumber(const QObject* object) const {
  for (int box = 1; box <= kMaxSpecies; ++box) {
    if (boxes_[box - 1] == object) return box;
  }
  return 0;
}

// Enter and Escape as on a dialog: Escape presses the page's cancel button;
// Enter presses the focused button, or else the page's default button,
// unless the focused control takes Enter itself. Returns whether the key
// was used.
bool TFormMain::HandleDialogKey(QKeyEvent* event) {
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter && event->key() != Qt::Key_Escape) return false;
  const TPageKeys& keys = pageKeys_[static_cast<std::size_t>(ActivePage())];
  const auto press = [](QPushButton* button) {
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) return false;
    button->click();
    return true;
  };
  if (!enter) return press(keys.Cancel);

  QWidget* focus = QApplication::focusWidget();
  if (focus == ui_->Rules || focus == ui_->AboutMemo) return false;
  if (auto* focusedButton = qobject_cast<QPushButton*>(focus);
      focusedButton != nullptr && ui_->NotebookMain->currentWidget()->isAncestorOf(focusedButton)) {
    return press(focusedButton);
  }
  // The result pages' tools (Copy, Save, Print, Working) take Enter too.
  if (auto* tool = qobject_cast<QToolButton*>(focus);
      tool != nullptr && ui_->NotebookMain->currentWidget()->isAncestorOf(tool)) {
    if (!tool->isVisible() || !tool->isEnabled()) return false;
    tool->click();
    return true;
  }
  return press(keys.Default);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == ui_->TitleImage) DrawTitlePicture();
    return false;
  }
  const int box = BoxNumber(watched);
  if (event->type() == QEvent::FocusIn && box != 0) {
    // Entering the box, not the window coming back to the front.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ResetComp(box);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // A key not used by the focused control travels up to its parents; act
  // only on its first delivery.
  if (watched != QApplication::focusWidget()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (box != 0) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      NextEditBox(kEnterCharacter);
      return true;
    }
    const QString text = key->text();
    const bool typed =
        key->key() == Qt::Key_Backspace ||
        (!text.isEmpty() && text != QLatin1String("\t") && text != QLatin1String("\x1b"));
    if (typed) NextEditBox(text.isEmpty() ? kBackspaceCharacter : text.at(0).unicode());
  }
  return HandleDialogKey(key);
}

void TFormMain::keyPressEvent(QKeyEvent* event) {
  if (!HandleDialogKey(event)) QWidget::keyPressEvent(event);
}

void TFormMain::closeEvent(QCloseEvent* event) {
  event->accept();
  quitForm_->hide();
  quitForm_->EndProgram();
}

// ---------------------------------------------------------------- navigation

void TFormMain::NextToIntroClick() {
  ShowPage(TPage::Setup);
  if (SpeciesTableReady == 0) {
    // Without memory for it the error is reported and the next Begin tries again.
    try {
      lastResult_ = std::make_unique<TBalanceResult>();
      SpeciesTableReady = 1;
    } catch (const std::bad_alloc&) {
      QMessageBox::critical(this, windowTitle(), tr("Out of memory."));
    }
  }
}

void TFormMain::AboutBtnClick() {
  ShowPage(TPage::About);
}

void TFormMain::AboutReturnBtnClick() {
  ShowPage(TPage::Title);
}

void TFormMain::TitleQuitButtonClick() {
  quitForm_->ShowCentred();
}

void TFormMain::SetupRulesBtnClick() {
  ShowPage(TPage::Rules);
  ReturnPage = TPage::Setup;
}

void TFormMain::CompInRulesBtnClick() {
  ShowPage(TPage::Rules);
  ReturnPage = TPage::CompIn;
}

void TFormMain::AnalysisRulesBtnClick() {
  ShowPage(TPage::Rules);
  ReturnPage = TPage::Analysis;
}

void TFormMain::ReturnBtnClick() {
  ShowPage(ReturnPage);
}

void TFormMain::BackToIntroClick() {
  ShowPage(TPage::Title);
}

void TFormMain::BackToSetupClick() {
  ShowPage(TPage::Setup);
}

void TFormMain::BackToCompInClick() {
  ResetCompoundBoxes();
  ShowPage(TPage::CompIn);
}

// The analysis page's Next leads on to the results, or back to them when
// the page was opened to review the set: its arrow says which.
void TFormMain::SetRunMatrixBack(bool back) {
  analysisPage_->SetReview(back);
  FitCommandButtons();
}

void TFormMain::ReviewBtnClick() {
  // A refused set is reviewed where its boxes are marked.
  if (lastResult_ && !lastResult_->Accepted) {
    ShowPage(TPage::CompIn);
    return;
  }
  SetRunMatrixBack(true);
  ShowPage(TPage::Analysis);
}

void TFormMain::NextToResult2Click() {
  ShowPage(TPage::Result2);
}

void TFormMain::BackToResultClick() {
  ShowPage(TPage::Result);
}

void TFormMain::RestartBtnClick() {
  ShowPage(TPage::Setup);
  for (QLineEdit* box : boxes_) box->clear();
  // Runs NeutralButtonClick when Neutral was not ticked.
  ui_->NeutralButton->setChecked(true);
}

}  // namespace molvane
