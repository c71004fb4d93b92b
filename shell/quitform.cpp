#include "shell/quitform.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>

#include "shell/font_scaling.h"
#include "shell/pictures.h"
#include "shell/window_style.h"
#include "ui_quitform.h"

namespace molvane {
namespace {

// Sizes of the design that are set in code, in design pixels.
constexpr QSize kDesignSize(226, 99);

}  // namespace

TQuitForm::TQuitForm(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TQuitForm>()),
      exitAction_([] { QApplication::exit(0); }) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setWindowIcon(ProgramIcon());

  ui_->ExitYesBtn->setIcon(GlyphIcon(TGlyph::RedTick));
  ui_->ExitNoBtn->setIcon(GlyphIcon(TGlyph::NoEntry));
  // Both pictures stand right of the caption.
  ui_->ExitYesBtn->setLayoutDirection(Qt::RightToLeft);
  ui_->ExitNoBtn->setLayoutDirection(Qt::RightToLeft);
  // Enter presses whichever of the two holds the focus. No is the default,
  // so that it is also drawn as the default while the window is inactive.
  ui_->ExitYesBtn->setAutoDefault(true);
  ui_->ExitNoBtn->setAutoDefault(true);
  ui_->ExitNoBtn->setDefault(true);
  UseWindowStyle(this);
  designScale_ = std::make_unique<TDesignScale>(this);
  ScaleToFont();

  connect(ui_->ExitYesBtn, &QPushButton::clicked, this, &TQuitForm::ExitYesBtnClick);
  connect(ui_->ExitNoBtn, &QPushButton::clicked, this, &TQuitForm::ExitNoBtnClick);
}

TQuitForm::~TQuitForm() = default;

// The window keeps one size: the design size at the font, or what its
// texts need.
void TQuitForm::ScaleToFont() {
  const double factor = FontScaleFactor(font());
  designScale_->Scale(factor);
  const int icon = ScaledPixels(kDesignIconPixels, factor);
  ui_->ExitYesBtn->setIconSize({icon, icon});
  ui_->ExitNoBtn->setIconSize({icon, icon});
  layout()->activate();
  setFixedSize(
      QSize(ScaledPixels(kDesignSize.width(), factor), ScaledPixels(kDesignSize.height(), factor))
          .expandedTo(layout()->minimumSize()));
}

void TQuitForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::FontChange) ScaleToFont();
}

void TQuitForm::ShowCentred() {
  if (isVisible()) return;
  const QScreen* where = parentWidget() != nullptr ? parentWidget()->screen() : screen();
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()));
  ui_->ExitNoBtn->setFocus();
  show();
  raise();
  activateWindow();
}

// The keyboard goes back to the main window, also where no window manager
// hands it on.
void TQuitForm::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (parentWidget() != nullptr && parentWidget()->isVisible()) parentWidget()->activateWindow();
}

void TQuitForm::ExitYesBtnClick() {
  EndProgram();
}

void TQuitForm::ExitNoBtnClick() {
  hide();
}

void TQuitForm::EndProgram() {
  exitAction_();
}

void TQuitForm::SetExitAction(std::function<void()> action) {
  exitAction_ = std::move(action);
}

}  // namespace molvane
