// The working page, its tools and its document.
#include "shell/working_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <utility>

#include "results/working_document.h"
#include "shell/document_output.h"
#include "shell/window_style.h"

namespace molvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The method last chosen, kept across sessions.
const QString kViewKey = u"working/view"_s;
const QString kMatrixValue = u"matrix"_s;
const QString kAlgebraValue = u"algebra"_s;

}  // namespace

TWorkingPage::TWorkingPage(QWidget* parent) : QWidget(parent) {
  setObjectName(u"Working"_s);
  auto* layout = new QVBoxLayout(this);
  // Saving and printing at the start of the title's line, as on the result
  // pages; the title keeps the rest of the line.
  auto* titleRow = new QHBoxLayout;
  const auto tool = [this](const QString& text, const QString& name, const QString& accessible) {
    return NewTextTool(this, text, name, accessible);
  };
  save_ = tool(tr("&Save…"), u"WorkingSaveBtn"_s, tr("Save the working"));
  print_ = tool(tr("&Print…"), u"WorkingPrintBtn"_s, tr("Print the working"));
  titleRow->addWidget(save_, 0, Qt::AlignTop);
  titleRow->addWidget(print_, 0, Qt::AlignTop);
  title_ = new QLabel(tr("How the Equations Are Found"), this);
  title_->setObjectName(u"WorkingTitle"_s);
  title_->setAlignment(Qt::AlignCenter);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  titleRow->addWidget(title_, 1);
  layout->addLayout(titleRow);
  // The two methods side by side under the title: the algebraic method, as
  // schools teach it first, and the matrix method.
  auto* methods = new QWidget(this);
  methods->setObjectName(u"WorkingMethod"_s);
  methods->setAccessibleName(tr("Method of the working"));
  auto* methodRow = new QHBoxLayout(methods);
  // Room round the buttons for the focus ring, drawn just outside them.
  const int ring = methods->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, methods);
  methodRow->setContentsMargins(ring, ring + 1, ring, ring + 1);
  algebra_ = new QRadioButton(tr("&Algebraic method"), methods);
  algebra_->setObjectName(u"WorkingAlgebraBtn"_s);
  algebra_->setAccessibleName(tr("Algebraic method"));
  matrix_ = new QRadioButton(tr("&Matrix method"), methods);
  matrix_->setObjectName(u"WorkingMatrixBtn"_s);
  matrix_->setAccessibleName(tr("Matrix method"));
  methodRow->addStretch(1);
  methodRow->addWidget(algebra_);
  methodRow->addWidget(matrix_);
  methodRow->addStretch(1);
  layout->addWidget(methods);
  const bool matrix = QSettings().value(kViewKey, kAlgebraValue).toString() == kMatrixValue;
  (matrix ? matrix_ : algebra_)->setChecked(true);
  view_ = new QTextBrowser(this);
  view_->setObjectName(u"WorkingText"_s);
  view_->setAccessibleName(tr("The working"));
  view_->setOpenLinks(false);
  layout->addWidget(view_, 1);
  back_ = new QToolButton(this);
  back_->setText(tr("&Back to the Equations"));
  back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_->setFocusPolicy(Qt::StrongFocus);
  back_->setObjectName(u"WorkingBackBtn"_s);
  back_->setAccessibleName(tr("Back to the equations"));
  layout->addWidget(back_, 0, Qt::AlignHCenter);
  // The working first (it has the focus when the page opens, to scroll it),
  // then the method and the way back; the tools come after the way back on
  // the Tab path, as their line comes after the page's own controls on the
  // result pages.
  setTabOrder(view_, algebra_);
  setTabOrder(algebra_, matrix_);
  setTabOrder(matrix_, back_);
  setTabOrder(back_, save_);
  setTabOrder(save_, print_);

  // Escape and Enter go back, as the other pages' cancel and default buttons do.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &TWorkingPage::BackRequested);
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    auto* enter = new QShortcut(key, this);
    enter->setContext(Qt::WidgetWithChildrenShortcut);
    connect(enter, &QShortcut::activated, this, &TWorkingPage::EnterPressed);
  }
  connect(back_, &QToolButton::clicked, this, &TWorkingPage::BackRequested);
  connect(save_, &QToolButton::clicked, this, &TWorkingPage::SaveClick);
  connect(print_, &QToolButton::clicked, this, &TWorkingPage::PrintClick);
  connect(algebra_, &QRadioButton::toggled, this, &TWorkingPage::ViewToggled);
}

void TWorkingPage::SetSource(TSource source) {
  source_ = std::move(source);
  Refresh();
}

void TWorkingPage::Refresh() {
  working_ = source_ ? source_(View()) : QString();
  view_->setHtml(working_);
}

TWorkingView TWorkingPage::View() const {
  return matrix_->isChecked() ? TWorkingView::Matrix : TWorkingView::Algebra;
}

void TWorkingPage::SetView(TWorkingView view) {
  (view == TWorkingView::Matrix ? matrix_ : algebra_)->setChecked(true);
}

// One toggle per change of method (the algebraic button's).
void TWorkingPage::ViewToggled() {
  QSettings().setValue(kViewKey, View() == TWorkingView::Matrix ? kMatrixValue : kAlgebraValue);
  Refresh();
}

void TWorkingPage::SetBackIcon(const QIcon& icon, const QSize& size) {
  back_->setIcon(icon);
  back_->setIconSize(size);
}

// Enter presses the tool that has the focus, else goes back.
void TWorkingPage::EnterPressed() {
  for (QToolButton* button : {save_, print_, back_}) {
    if (button->hasFocus()) {
      button->click();
      return;
    }
  }
  emit BackRequested();
}

QString TWorkingPage::DocumentHtml() const {
  const QString title = title_->text().toHtmlEscaped();
  const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
  return u"<html dir=\"%1\"><head><meta charset=\"utf-8\"><title>%2</title></head>"
         "<body><h1>%2</h1>"_s.arg(rightToLeft ? u"rtl"_s : u"ltr"_s, title) +
         working_ + u"</body></html>"_s;
}

bool TWorkingPage::WriteDocument(const QString& path) const {
  return WriteDocumentFile(DocumentHtml(), path);
}

namespace {

TDocumentDialogs WorkingDialogs() {
  return {TWorkingPage::tr("Save the working"),          TWorkingPage::tr("PDF files (*.pdf)"),
          TWorkingPage::tr("HTML files (*.html *.htm)"), u"SaveWorkingDialog"_s,
          TWorkingPage::tr("Print the working"),         u"PrintWorkingDialog"_s};
}

}  // namespace

void TWorkingPage::SaveClick() {
  OpenSaveDialog(
      this, WorkingDialogs(), [this] { return DocumentHtml(); },
      [this](bool saved) {
        save_->setAccessibleDescription(saved ? tr("Saved.") : tr("Could not save."));
      });
}

void TWorkingPage::PrintClick() {
  OpenPrintDialog(this, WorkingDialogs(), [this] { return DocumentHtml(); });
}

}  // namespace molvane
