// The result pages: up to nine balanced equations, five on the first page
// and four on the second, drawn typeset over their plain texts; copying,
// saving and printing them.
#include "shell/result_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "results/balance_texts.h"
#include "results/formats.h"
#include "results/text.h"
#include "results/words.h"
#include "shell/core_words.h"
#include "shell/document_output.h"
#include "shell/equation_forms.h"
#include "shell/font_scaling.h"
#include "shell/note_line.h"
#include "shell/pictures.h"
#include "shell/readable_colours.h"
#include "shell/typeset_view.h"
#include "shell/window_style.h"
#include "ui_resultpage.h"
#include "ui_resultpage2.h"

namespace molvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// Sizes of the design that are set in code, in design pixels.
constexpr int kDesignArrowPixels = 16;
constexpr int kDesignEquationMargin = 2;
constexpr int kDesignEquationHeight = 40;
// An equation side's width in the window at its smallest.
constexpr int kDesignSideWidth = 185;
// The page number beside a note ends where the buttons end.
constexpr int kDesignPageNumberRightMargin = 13;
// The most lines a side wraps to; a longer side keeps one line and scrolls.
constexpr int kMostSideLines = 4;
// How long the word that the equations were copied stays on the page.
constexpr int kCopiedWordMilliseconds = 4000;
// The equations' size on paper: a reading size, larger than the body text.
constexpr int kPrintedEquationPoints = 14;
// The equations' zoom steps, in percent, and the remembered one.
constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};
const QString kZoomKey = u"results/equationZoom"_s;
// The remembered choices of the plain notation and of oxidation numbers.
const QString kPlainNotationKey = u"results/plainNotation"_s;
const QString kOxidationNumbersKey = u"results/oxidationNumbers"_s;
// The colour the design names for the no-equation message.
const QColor kMessageRed(255, 0, 0);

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

// A side's plain text with each term kept whole on its line, as the typeset
// side keeps it: a line breaks only after a plus. Its text reads back with
// ordinary spaces.
QString WithWholeTerms(const std::string& side) {
  QString text = QString::fromStdString(side);
  constexpr QChar kNoBreak(0x00A0);
  for (qsizetype i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != u' ') continue;
    const bool beforePlus = text[i + 1] == u'+';
    const bool afterPlus = text[i - 1] == u'+';
    if (beforePlus || (!afterPlus && text[i + 1] != u' ')) text[i] = kNoBreak;
  }
  return text;
}

// The forms the context menu copies beside the plain lines.
struct TCopyForm {
  TFormat Format;
  const char* Label;
  const char* Name;
};
constexpr TCopyForm kCopyForms[] = {
    {TFormat::Latex, QT_TRANSLATE_NOOP("molvane::TResultPage", "Copy as LaTeX (mhchem)"),
     "CopyAsLatex"},
    {TFormat::Unicode, QT_TRANSLATE_NOOP("molvane::TResultPage", "Copy as Unicode"),
     "CopyAsUnicode"},
    {TFormat::MathMl, QT_TRANSLATE_NOOP("molvane::TResultPage", "Copy as MathML"), "CopyAsMathMl"},
};

TDocumentDialogs ResultDialogs() {
  return {TResultPage::tr("Save the results"),          TResultPage::tr("PDF files (*.pdf)"),
          TResultPage::tr("HTML files (*.html *.htm)"), u"SaveResultsDialog"_s,
          TResultPage::tr("Print the results"),         u"PrintResultsDialog"_s};
}

// The species analysis as the analysis page shows it, for the saved results:
// its headings on one line each, typeset formulas in the species column.
QString AnalysisTableHtml(const TBalanceResult& result) {
  QString html = u"<h2>%1</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>"_s.arg(
      TResultPage::tr("Species analysis").toHtmlEscaped());
  for (int column = 0; column < kGridColumns; ++column) {
    html += u"<th>%1</th>"_s.arg(GridHeading(column, u' ').simplified().toHtmlEscaped());
  }
  html += u"</tr>"_s;
  for (const TGridRow& row : result.Grid.Rows) {
    QString cells;
    bool any = false;
    for (int column = 0; column < kGridColumns; ++column) {
      const QString text = GridCellText(row, column).trimmed();
      any = any || !text.isEmpty();
      // The species column holds formulas, typeset as on the result pages.
      const QString shown = column == kGridSpeciesColumn && !text.isEmpty()
                                ? Html(WriteFormula(TFormat::Html, text.toStdString()))
                                : text.toHtmlEscaped();
      cells += u"<td>%1</td>"_s.arg(shown);
    }
    if (any) html += u"<tr>"_s + cells + u"</tr>"_s;
  }
  return html + u"</table>"_s;
}

}  // namespace

// ---------------------------------------------------------------- the look

TEquationLook::TEquationLook(QObject* parent) : QObject(parent) {
  plain_ = QSettings().value(kPlainNotationKey, false).toBool();
  oxidationNumbers_ = QSettings().value(kOxidationNumbersKey, false).toBool();
  const int zoom = QSettings().value(kZoomKey, kZoomSteps[0]).toInt();
  zoom_ = std::find(std::begin(kZoomSteps), std::end(kZoomSteps), zoom) != std::end(kZoomSteps)
              ? zoom
              : kZoomSteps[0];
}

void TEquationLook::SetPlain(bool plain) {
  if (plain == plain_) return;
  plain_ = plain;
  QSettings().setValue(kPlainNotationKey, plain);
  emit Changed();
}

void TEquationLook::SetOxidationNumbers(bool shown) {
  if (shown == oxidationNumbers_) return;
  oxidationNumbers_ = shown;
  QSettings().setValue(kOxidationNumbersKey, shown);
  emit Changed();
}

void TEquationLook::ZoomBy(int steps) {
  const auto* at = std::find(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_);
  const auto index = std::clamp<std::ptrdiff_t>((at - std::begin(kZoomSteps)) + steps, 0,
                                                std::ssize(kZoomSteps) - 1);
  zoom_ = kZoomSteps[index];
  QSettings().setValue(kZoomKey, zoom_);
  emit Changed();
}

void TEquationLook::ResetZoom() {
  zoom_ = kZoomSteps[0];
  QSettings().setValue(kZoomKey, zoom_);
  emit Changed();
}

// ---------------------------------------------------------------- a page

TResultPage::TResultPage(TEquationLook* look, QWidget* parent) : QWidget(parent), look_(look) {}

TResultPage::~TResultPage() = default;

void TResultPage::Adopt(const TDesign& design) {
  design_ = design;
  review_ = design.Review;
  restart_ = design.Restart;
  quit_ = design.Quit;
  // Reactants on the left in every language, and formulas left to right.
  design.Sides->setLayoutDirection(Qt::LeftToRight);
  for (auto* sides : {&design_.Left, &design_.Right}) {
    for (QPlainTextEdit* side : *sides) {
      side->setLayoutDirection(Qt::LeftToRight);
      side->installEventFilter(this);
    }
  }
  // Room above and below the boxes for the focus ring.
  QMargins margins = design.Sides->layout()->contentsMargins();
  margins.setTop(std::max(margins.top(), 2));
  margins.setBottom(std::max(margins.bottom(), 2));
  design.Sides->layout()->setContentsMargins(margins);
  // What a screen reader says for the slots, which the design gives no text.
  for (std::size_t k = 0; k < design_.Left.size(); ++k) {
    const int slot = design.FirstSlot + static_cast<int>(k);
    design_.Left[k]->setAccessibleName(tr("Equation %1, left side").arg(slot));
    design_.Right[k]->setAccessibleName(tr("Equation %1, right side").arg(slot));
    design_.Arrows[k]->setAccessibleName(tr("Equation %1, arrow").arg(slot));
    design_.Arrows[k]->setAccessibleDescription(tr("The left side balances the right side."));
  }
  review_->setIcon(GlyphIcon(TGlyph::SmallTable));
  restart_->setIcon(GlyphIcon(TGlyph::CircleArrow));
  quit_->setIcon(GlyphIcon(TGlyph::NoEntry));
  // A button lays out its picture before the caption in its own direction.
  quit_->setLayoutDirection(Qt::RightToLeft);
  connect(review_, &QPushButton::clicked, this, &TResultPage::ReviewRequested);
  connect(restart_, &QPushButton::clicked, this, &TResultPage::RestartRequested);
  connect(quit_, &QPushButton::clicked, this, &TResultPage::QuitRequested);
  noteLine_ = new TNoteLine(design.Note);
  // A note is a note, in the page's own text colour.
  design.Note->setPalette(QPalette());
  BuildTools();
  connect(look_, &TEquationLook::Changed, this, &TResultPage::FollowLook);
}

// One row of tools beside the title and the note line: copying, the
// working, saving and printing; and the page's keys and the sides' menu for
// the notation and the zoom.
void TResultPage::BuildTools() {
  const QString suffix = design_.FirstSlot == 1 ? QString() : u"2"_s;
  // Tool buttons at the ends of the title line, on the Tab path after the
  // page's own controls, and reached by their letters and shortcuts.
  const auto button = [&](const QString& text, const QString& name, const QString& accessible) {
    return NewTextTool(this, text, name + suffix, accessible);
  };
  copy_ = button(tr("&Copy"), u"CopyBtn"_s, tr("Copy all equations"));
  working_ = button(tr("&Working"), u"WorkingBtn"_s, tr("Show the working"));
  save_ = button(tr("&Save…"), u"SaveBtn"_s, tr("Save the results"));
  print_ = button(tr("&Print…"), u"PrintBtn"_s, tr("Print the results"));
  const auto action = [&](const QString& text, const QString& name, const QKeySequence& key) {
    auto* a = new QAction(text, this);
    a->setObjectName(name + suffix);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    return a;
  };
  saveAction_ = action(tr("&Save…"), u"SaveResults"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
  printAction_ = action(tr("&Print…"), u"PrintResults"_s, QKeySequence(Qt::CTRL | Qt::Key_P));
  plainAction_ =
      action(tr("P&lain Notation"), u"PlainNotation"_s, QKeySequence(Qt::CTRL | Qt::Key_L));
  plainAction_->setCheckable(true);
  plainAction_->setChecked(look_->Plain());
  // Over the typeset symbols, as school books write them.
  numbersAction_ = action(tr("Oxidation &Numbers"), u"OxidationNumbers"_s, QKeySequence());
  numbersAction_->setCheckable(true);
  numbersAction_->setChecked(look_->OxidationNumbers());
  // Ctrl+W as well as the caption's letter, which a shortcut of the
  // button's own would replace.
  QAction* working =
      action(tr("Show the working"), u"ShowWorking"_s, QKeySequence(Qt::CTRL | Qt::Key_W));
  QAction* larger = action(tr("Zoom In"), u"ZoomIn"_s, QKeySequence::ZoomIn);
  QAction* smaller = action(tr("Zoom Out"), u"ZoomOut"_s, QKeySequence::ZoomOut);
  QAction* usual = action(tr("Usual Size"), u"ZoomReset"_s, QKeySequence(Qt::CTRL | Qt::Key_0));
  // Ctrl+= as well, where plus needs Shift.
  larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(working, &QAction::triggered, this, &TResultPage::WorkingRequested);
  connect(larger, &QAction::triggered, look_, [this] { look_->ZoomBy(1); });
  connect(smaller, &QAction::triggered, look_, [this] { look_->ZoomBy(-1); });
  connect(usual, &QAction::triggered, look_, &TEquationLook::ResetZoom);
  connect(copy_, &QToolButton::clicked, this, &TResultPage::CopyButtonClick);
  connect(working_, &QToolButton::clicked, this, &TResultPage::WorkingRequested);
  connect(save_, &QToolButton::clicked, this, &TResultPage::SaveResultsClick);
  connect(print_, &QToolButton::clicked, this, &TResultPage::PrintResultsClick);
  connect(saveAction_, &QAction::triggered, this, &TResultPage::SaveResultsClick);
  connect(printAction_, &QAction::triggered, this, &TResultPage::PrintResultsClick);
  connect(plainAction_, &QAction::toggled, look_, &TEquationLook::SetPlain);
  connect(numbersAction_, &QAction::toggled, look_, &TEquationLook::SetOxidationNumbers);
  // In the title's row, at its two ends, so that the title never runs
  // under them whatever the language and the font.
  design_.TitleRow->insertWidget(0, copy_, 0, Qt::AlignTop);
  design_.TitleRow->addWidget(working_, 0, Qt::AlignTop);
  // Saving and printing at the two ends of the note's line, the page
  // number between them.
  design_.NoteRow->insertWidget(0, save_, 0, Qt::AlignBottom);
  design_.NoteRow->addWidget(print_, 0, Qt::AlignBottom);

  // Ctrl+C anywhere on the page, and more entries in the sides' own menu.
  auto* copyKey = new QShortcut(QKeySequence::Copy, this);
  copyKey->setContext(Qt::WidgetWithChildrenShortcut);
  connect(copyKey, &QShortcut::activated, this, &TResultPage::CopyKeyPress);
  std::vector<QPlainTextEdit*> sides = design_.Left;
  sides.insert(sides.end(), design_.Right.begin(), design_.Right.end());
  for (QPlainTextEdit* side : sides) {
    side->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(side, &QWidget::customContextMenuRequested, this,
            [this, side](const QPoint& at) { ShowContextMenu(side, at); });
    auto* drawing = new TTypesetView(side->viewport());
    drawing->setObjectName(side->objectName() + u"Typeset"_s);
    drawing->hide();
    side->viewport()->installEventFilter(new TFollowSize(drawing));
    typeset_.push_back(drawing);
  }
}

void TResultPage::ShowContextMenu(QPlainTextEdit* side, const QPoint& at) {
  QMenu* menu = side->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  QAction* all = menu->addAction(tr("Copy All Equations"));
  all->setObjectName(u"CopyAllEquations"_s);
  connect(all, &QAction::triggered, this, &TResultPage::CopyAllEquationsClick);
  for (const TCopyForm& form : kCopyForms) {
    QAction* copyAs = menu->addAction(tr(form.Label));
    copyAs->setObjectName(QLatin1String(form.Name));
    const TFormat format = form.Format;
    connect(copyAs, &QAction::triggered, this, [this, format] { CopyAsClick(format); });
  }
  menu->addSeparator();
  menu->addAction(saveAction_);
  menu->addAction(printAction_);
  menu->addAction(plainAction_);
  menu->addAction(numbersAction_);
  numbersAction_->setEnabled(!look_->Plain());
  // Shown without waiting in a loop of its own, so the window runs on.
  menu->popup(side->viewport()->mapToGlobal(at));
}

void TResultPage::ShowResult(const TBalanceResult* result, bool withAnalysis) {
  result_ = result;
  withAnalysis_ = withAnalysis;
  const int count = result != nullptr ? result->Solutions.Count : 0;
  const std::vector<TEquationText> equations =
      result != nullptr ? PageSides(*result) : std::vector<TEquationText>{};
  // Each box holds its whole side, however long, and its tool tip shows it
  // whole for a side too long for the box.
  for (std::size_t k = 0; k < design_.Left.size(); ++k) {
    const std::size_t e = static_cast<std::size_t>(design_.FirstSlot - 1) + k;
    const bool shown = e < equations.size() && static_cast<int>(e) < count;
    QPlainTextEdit* left = design_.Left[k];
    QPlainTextEdit* right = design_.Right[k];
    left->setPlainText(shown ? WithWholeTerms(equations[e].Left) : QString());
    right->setPlainText(shown ? WithWholeTerms(equations[e].Right) : QString());
    left->setToolTip(left->toPlainText().trimmed());
    right->setToolTip(right->toPlainText().trimmed());
    left->setVisible(shown);
    right->setVisible(shown);
    design_.Arrows[k]->setVisible(shown);
  }
  // The count and its noun in one text, so that each language gives the
  // noun its form for the count (and Chinese and Japanese their counter word).
  design_.Title->setText(tr("%n Balanced Chemical Equation(s)", nullptr, std::max(count, 0)));
  // Copying needs an equation; the working says why there is none.
  copy_->setEnabled(!equations.empty() && count > 0);
  ShowCount(count);
  ArrangeNoteLine();
  DrawTypesetSides();
  if (GrowEquations()) HoldTheSides();  // for the new sides' lengths
}

void TResultPage::SetNotes(const QStringList& notes) {
  noteLine_->SetNotes(notes);
  ArrangeNoteLine();
}

// The note line spans the page below the buttons; beside the page number it
// ends before it, and the number moves to the right edge, under Quit, so
// that both show whole.
void TResultPage::ArrangeNoteLine() {
  QLabel* number = design_.PageNumber;
  const bool beside = noteLine_->HasNotes() && !number->isHidden();
  number->setAlignment(beside ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
  number->setContentsMargins(
      0, 0, beside ? ScaledPixels(kDesignPageNumberRightMargin, fontFactor_) : 0, 0);
  QSizePolicy policy = number->sizePolicy();
  policy.setHorizontalPolicy(beside ? QSizePolicy::Fixed : QSizePolicy::Expanding);
  // Without notes the line keeps its room through the page number.
  policy.setRetainSizeWhenHidden(!noteLine_->HasNotes());
  number->setSizePolicy(policy);
}

void TResultPage::ScaleToFont(double factor) {
  fontFactor_ = factor;
  MakeTitle(design_.Title, window()->font(), kPageTitleExtraPoints);
  SizeEquations();
  ArrangeNoteLine();
}

void TResultPage::FitTools() {
  save_->setMinimumWidth(0);
  print_->setMinimumWidth(0);
  const int wider = std::max(save_->sizeHint().width(), print_->sizeHint().width());
  save_->setMinimumWidth(wider);
  print_->setMinimumWidth(wider);
}

void TResultPage::FollowLook() {
  {
    const QSignalBlocker still(plainAction_);
    plainAction_->setChecked(look_->Plain());
    const QSignalBlocker stillNumbers(numbersAction_);
    numbersAction_->setChecked(look_->OxidationNumbers());
  }
  DrawTypesetSides();
  SizeEquations();
}

// The boxes, their texts and arrows at the font and the zoom.
void TResultPage::SizeEquations() {
  const double zoom = look_->Zoom() / 100.0;
  const double factor = fontFactor_ * zoom;
  const auto scaled = [factor](int designPixels) { return ScaledPixels(designPixels, factor); };
  QFont arrowFont;
  arrowFont.setPixelSize(scaled(kDesignArrowPixels));
  arrowFont.setBold(true);
  for (QLabel* arrow : design_.Arrows) arrow->setFont(arrowFont);
  QFont text = window()->font();
  if (text.pointSizeF() > 0) {
    text.setPointSizeF(text.pointSizeF() * zoom);
  } else {
    text.setPixelSize(ScaledPixels(text.pixelSize(), zoom));
  }
  equationFont_ = text;
  oneLineHeight_ = scaled(kDesignEquationHeight);
  for (auto* sides : {&design_.Left, &design_.Right}) {
    for (QPlainTextEdit* side : *sides) {
      side->setFixedHeight(oneLineHeight_);
      side->document()->setDocumentMargin(scaled(kDesignEquationMargin));
    }
  }
  GrowEquations();
  HoldTheSides();
}

// The page and the window grow to hold the sides at their heights.
void TResultPage::HoldTheSides() {
  design_.Sides->updateGeometry();
  if (layout() != nullptr) layout()->activate();
  if (QLayout* frame = window()->layout()) {
    frame->activate();
    window()->resize(window()->size().expandedTo(window()->minimumSizeHint()));
  }
}

// The sides' text grows with the width the sides get past their smallest,
// as far as one line fits the box's height and every side that fitted its
// box at the zoom still fits it, and shrinks back with the window; then the
// rows' heights. Whether a row's height changed.
bool TResultPage::GrowEquations() {
  if (design_.Left.empty()) return false;
  const QPlainTextEdit* first = design_.Left.front();
  const auto grown = [this](double growth) {
    QFont text = equationFont_;
    if (text.pointSizeF() > 0) {
      text.setPointSizeF(text.pointSizeF() * growth);
    } else {
      text.setPixelSize(std::max(1, static_cast<int>(std::floor(text.pixelSize() * growth))));
    }
    return text;
  };
  const double smallest = ScaledPixels(kDesignSideWidth, fontFactor_);
  constexpr double kGrowthStep = 0.05;
  // In whole steps, so that the window at its smallest keeps the zoom's size.
  double growth = std::max(1.0, std::floor(first->width() / smallest / kGrowthStep) * kGrowthStep);
  const double margin = first->document()->documentMargin();
  // The room inside the frame of a one-line box.
  const double lineRoom = oneLineHeight_ - 2 * first->frameWidth() - 2 * margin;
  const auto fitsLine = [lineRoom](const QFont& text) {
    return QFontMetricsF(text).lineSpacing() + 2 <= lineRoom;  // and the cursor's room
  };
  const auto fits = [&](const QFont& text, const QPlainTextEdit* side) {
    const double room = side->contentsRect().width() - 2 * margin - 1;  // whole pixels
    return QFontMetricsF(text).horizontalAdvance(side->toPlainText().trimmed()) <= room;
  };
  // The sides in the order of their drawings, left sides then right.
  std::vector<QPlainTextEdit*> sides = design_.Left;
  sides.insert(sides.end(), design_.Right.begin(), design_.Right.end());
  std::vector<bool> fitted;
  fitted.reserve(sides.size());
  for (const QPlainTextEdit* side : sides) fitted.push_back(fits(equationFont_, side));
  const auto allFit = [&](double tried) {
    const QFont text = grown(tried);
    if (!fitsLine(text)) return false;
    for (std::size_t k = 0; k < sides.size(); ++k) {
      if (fitted[k] && !fits(text, sides[k])) return false;
    }
    return true;
  };
  while (growth > 1.0 && !allFit(growth)) growth = std::max(1.0, growth - kGrowthStep);
  equationGrowth_ = growth;
  const QFont text = growth > 1.0 ? grown(growth) : equationFont_;
  // A side longer than its box keeps the zoom's size.
  for (std::size_t k = 0; k < sides.size(); ++k) {
    const QFont& shown = fitted[k] ? text : equationFont_;
    if (sides[k]->font() != shown) sides[k]->setFont(shown);
    if (k < typeset_.size() && typeset_[k]->font() != shown) typeset_[k]->setFont(shown);
  }
  return FitRowHeights();
}

// A side longer than its box wraps after a plus, and both boxes of its row
// grow to show every line. A side with a term wider than its box, or that
// needs more than kMostSideLines lines, keeps one line and its scroll bar.
// Whether a row's height changed.
bool TResultPage::FitRowHeights() {
  const std::size_t perSide = design_.Left.size();
  bool changed = false;
  for (std::size_t k = 0; k < perSide; ++k) {
    int needed = oneLineHeight_;
    for (const std::size_t at : {k, k + perSide}) {
      QPlainTextEdit* side = at < perSide ? design_.Left[k] : design_.Right[k];
      const double margin = side->document()->documentMargin();
      const QFontMetricsF metrics(side->font());
      // Less a letter, for the box's own rounding of the line it lays out.
      const double room =
          side->contentsRect().width() - 2 * margin - 1 - metrics.averageCharWidth();
      // The lines the terms fill, each line as long as the room allows; the
      // side's last blank counts, as the box lays it out.
      const QStringList terms = side->toPlainText().split(u" + "_s, Qt::SkipEmptyParts);
      int lines = terms.isEmpty() ? 1 : 0;
      double used = 0;
      bool whole = true;
      for (qsizetype t = 0; t < terms.size(); ++t) {
        const QString term = terms[t] + (t + 1 < terms.size() ? u" +"_s : QString());
        const double width = metrics.horizontalAdvance(term);
        whole = whole && width <= room;
        const double joined = used + (used > 0 ? metrics.horizontalAdvance(u' ') : 0) + width;
        if (lines == 0 || joined > room) {
          ++lines;
          used = width;
        } else {
          used = joined;
        }
      }
      const bool wraps = whole && lines <= kMostSideLines;
      const QPlainTextEdit::LineWrapMode mode =
          wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
      if (side->lineWrapMode() != mode) side->setLineWrapMode(mode);
      // A wrapped side needs no sideways scrolling.
      side->setHorizontalScrollBarPolicy(wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
      TTypesetView* drawing = typeset_[at];
      drawing->SetWraps(wraps);
      if (side->isHidden()) continue;
      const bool marked = !drawing->isHidden() && drawing->HasMarks();
      // A side that scrolls keeps one line, and the room for its marks.
      if (!wraps) {
        if (marked) needed = std::max(needed, oneLineHeight_ + drawing->MarkRoom());
        continue;
      }
      // One line of the plain text is one line of the drawing, which is narrower.
      if (lines == 1 && !marked) continue;
      const int frame = 2 * side->frameWidth();
      // The drawing's lines where it is drawn, else the plain text's.
      const int content =
          drawing->isHidden()
              ? static_cast<int>(std::ceil(lines * metrics.lineSpacing() + 2 * margin))
              : drawing->HeightFor(side->viewport()->width());
      needed = std::max(needed, content + frame + 2);  // and the cursor's room
    }
    for (QPlainTextEdit* side : {design_.Left[k], design_.Right[k]}) {
      if (side->minimumHeight() == needed && side->maximumHeight() == needed) continue;
      side->setFixedHeight(needed);
      changed = true;
    }
  }
  return changed;
}

// The typeset sides drawn over the boxes, unless the plain notation is chosen.
void TResultPage::DrawTypesetSides() {
  const int written = result_ != nullptr ? static_cast<int>(result_->Equations().size()) : 0;
  const std::size_t perSide = design_.Left.size();
  for (std::size_t k = 0; k < typeset_.size(); ++k) {
    const bool left = k < perSide;
    const int e = design_.FirstSlot + static_cast<int>(left ? k : k - perSide);
    TTypesetView* drawing = typeset_[k];
    const bool drawn = !look_->Plain() && e <= written;
    if (drawn) {
      drawing->SetHtml(Html(ResultSideHtml(*result_, e, left)));
      QStringList marks;
      if (look_->OxidationNumbers()) {
        for (const std::string& number : ResultSideOxidationNumbers(*result_, e, left))
          marks << QString::fromStdString(number);
      }
      drawing->SetMarks(marks);
      drawing->setGeometry(drawing->parentWidget()->rect());
    }
    drawing->setVisible(drawn);
  }
}

bool TResultPage::eventFilter(QObject* watched, QEvent* event) {
  // The room the sides get across; their heights follow from it.
  if (event->type() == QEvent::Resize) {
    const auto* resize = static_cast<QResizeEvent*>(event);
    if (resize->size().width() != resize->oldSize().width() && GrowEquations()) HoldTheSides();
  }
  return QWidget::eventFilter(watched, event);
}

void TResultPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) design_.Note->setPalette(QPalette());
}

// ---------------------------------------------------------------- copying

void TResultPage::CopyKeyPress() {
  auto* side = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
  if (side != nullptr && side->textCursor().hasSelection()) {
    side->copy();
    return;
  }
  CopyAllEquationsClick();
}

// Every equation of the result, both pages', in their order: the plain
// lines, and HTML whose subscripts survive a paste into a document.
void TResultPage::CopyAllEquationsClick() {
  if (result_ == nullptr) return;
  QStringList lines;
  for (const TEquationText& equation : PageSides(*result_)) {
    lines << QString::fromStdString(EquationLine(equation));
  }
  if (lines.isEmpty()) return;
  auto* copied = new QMimeData;
  copied->setText(lines.join(QLatin1Char('\n')));
  copied->setHtml(Html(ResultEquations(TFormat::Html, *result_)));
  QApplication::clipboard()->setMimeData(copied);
}

void TResultPage::CopyAsClick(TFormat format) {
  if (result_ == nullptr || result_->Equations().empty()) return;
  QApplication::clipboard()->setText(Html(ResultEquations(format, *result_)));
}

void TResultPage::CopyButtonClick() {
  if (result_ == nullptr || result_->Equations().empty()) return;
  CopyAllEquationsClick();
  // The button says for a moment that it copied, to the eye and to a
  // screen reader.
  copy_->setText(tr("Copied"));
  copy_->setAccessibleDescription(tr("The equations were copied to the clipboard."));
  copy_->adjustSize();
  QTimer::singleShot(kCopiedWordMilliseconds, copy_, [button = copy_] {
    button->setText(tr("&Copy"));
    button->setAccessibleDescription(QString());
    button->adjustSize();
  });
}

// ---------------------------------------------------------------- documents

// The page's HTML: a title, the equations typeset at reading size, then the
// species analysis when it was asked for.
QString TResultPage::ResultsHtml() const {
  const QString title = tr("Balanced equations").toHtmlEscaped();
  QString html =
      u"<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><h1>%1</h1>"_s.arg(title);
  if (result_ != nullptr && !result_->Equations().empty()) {
    html += u"<div style=\"font-size: %1pt\">"_s.arg(kPrintedEquationPoints) +
            Html(ResultEquations(TFormat::Html, *result_)) + u"</div>"_s;
  } else {
    html += u"<p>%1</p>"_s.arg(NoEquationText().toHtmlEscaped());
  }
  if (withAnalysis_ && result_ != nullptr && !result_->Grid.Rows.empty())
    html += AnalysisTableHtml(*result_);
  return html + u"</body></html>"_s;
}

QString TResultPage::NoEquationText() const {
  return CoreText(NoEquationWords());
}

bool TResultPage::WriteResultsPdf(const QString& path, const QPageSize& size) const {
  return WriteHtmlPdf(ResultsHtml(), path, size);
}

void TResultPage::SaveResultsClick() {
  OpenSaveDialog(
      this, ResultDialogs(), [this] { return ResultsHtml(); },
      [this](bool saved) {
        save_->setAccessibleDescription(saved ? tr("Saved.") : tr("Could not save."));
      });
}

void TResultPage::PrintResultsClick() {
  OpenPrintDialog(this, ResultDialogs(), [this] { return ResultsHtml(); });
}

// ---------------------------------------------------------------- the first page

TFirstResultPage::TFirstResultPage(TEquationLook* look, QWidget* parent)
    : TResultPage(look, parent), ui_(std::make_unique<Ui::TFirstResultPage>()) {
  ui_->setupUi(this);
  Adopt({ui_->ResultTitle,
         ui_->ResultSides,
         {ui_->LHS1, ui_->LHS2, ui_->LHS3, ui_->LHS4, ui_->LHS5},
         {ui_->RHS1, ui_->RHS2, ui_->RHS3, ui_->RHS4, ui_->RHS5},
         {ui_->BalanceSymbol1, ui_->BalanceSymbol2, ui_->BalanceSymbol3, ui_->BalanceSymbol4,
          ui_->BalanceSymbol5},
         ui_->layout26,
         ui_->ResultNote,
         ui_->ResultPageNum,
         ui_->layout28,
         ui_->ReviewBtn,
         ui_->RestartBtn,
         ui_->ResultQuitBtn,
         1});
  ui_->NextToResult2->setIcon(GlyphIcon(TGlyph::RightArrow));
  ui_->NextToResult2->setLayoutDirection(Qt::RightToLeft);
  connect(ui_->NextToResult2, &QPushButton::clicked, this, &TFirstResultPage::MoreRequested);
  SetBold(ui_->ResultError);
  ui_->ResultError->hide();

  // Below the no-equation text: why, and the way to the medium that works.
  reason_ = new QLabel(this);
  reason_->setObjectName(u"ResultReason"_s);
  reason_->setTextFormat(Qt::RichText);
  reason_->setWordWrap(true);
  reason_->setAlignment(Qt::AlignCenter);
  reason_->setAccessibleName(tr("Why there is no equation"));
  reason_->hide();
  medium_ = new QToolButton(this);
  medium_->setObjectName(u"UseMediumBtn"_s);
  medium_->setAccessibleName(tr("Balance in the medium that works"));
  medium_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  medium_->hide();
  // For a pasted whole equation: every independent equation instead of the
  // one that keeps its typed sides.
  every_ = new QCheckBox(tr("&Every independent equation"), this);
  every_->setObjectName(u"EveryEquationBox"_s);
  every_->setAccessibleName(tr("Every independent equation"));
  every_->hide();
  auto* page = static_cast<QBoxLayout*>(layout());
  const int buttons = page->indexOf(ui_->layout29);
  page->insertWidget(buttons, every_, 0, Qt::AlignHCenter);
  page->insertWidget(buttons, medium_, 0, Qt::AlignHCenter);
  page->insertWidget(buttons, reason_);
  connect(medium_, &QToolButton::clicked, this, &TFirstResultPage::UseMediumRequested);
  connect(every_, &QCheckBox::toggled, this, &TFirstResultPage::EveryEquationToggled);
  ApplyColours();
}

TFirstResultPage::~TFirstResultPage() = default;

void TFirstResultPage::ShowCount(int count) {
  ui_->ResultError->setVisible(count < 1);
  if (count < 1) ui_->ResultError->setText(CoreText(NoEquationWords()));
  const bool secondPage = count > kSlots;
  ui_->NextToResult2->setVisible(secondPage);
  ui_->ResultPageNum->setVisible(secondPage);
}

QString TFirstResultPage::NoEquationText() const {
  return ui_->ResultError->text();
}

void TFirstResultPage::SetErrorText(const QString& text) {
  ui_->ResultError->setText(text);
}

void TFirstResultPage::ShowReason(const QString& reason, std::optional<TMedium> balancesIn) {
  QString text = reason;
  if (balancesIn) {
    const bool basic = *balancesIn == TMedium::Basic;
    if (!text.isEmpty()) text += u"<br>"_s;
    text += basic ? tr("It balances in basic solution.") : tr("It balances in acidic solution.");
    medium_->setText(basic ? tr("Balance in &Basic Solution") : tr("Balance in &Acidic Solution"));
    medium_->setAccessibleName(medium_->text().remove(QLatin1Char('&')));
  }
  medium_->setVisible(balancesIn.has_value());
  reason_->setText(text);
  reason_->setVisible(!text.isEmpty());
}

void TFirstResultPage::ShowEveryEquationChoice(bool shown) {
  every_->setVisible(shown);
}

// The no-equation message in red that reads well on the palette's window.
void TFirstResultPage::ApplyColours() {
  QPalette error;
  error.setColor(QPalette::WindowText, ReadableOn(kMessageRed, palette().color(QPalette::Window)));
  ui_->ResultError->setPalette(error);
}

void TFirstResultPage::changeEvent(QEvent* event) {
  TResultPage::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) ApplyColours();
}

// ---------------------------------------------------------------- the second page

TSecondResultPage::TSecondResultPage(TEquationLook* look, QWidget* parent)
    : TResultPage(look, parent), ui_(std::make_unique<Ui::TSecondResultPage>()) {
  ui_->setupUi(this);
  Adopt({ui_->Result2Title,
         ui_->Result2Sides,
         {ui_->LHS6, ui_->LHS7, ui_->LHS8, ui_->LHS9},
         {ui_->RHS6, ui_->RHS7, ui_->RHS8, ui_->RHS9},
         {ui_->BalanceSymbol6, ui_->BalanceSymbol7, ui_->BalanceSymbol8, ui_->BalanceSymbol9},
         ui_->layout31,
         ui_->Result2Note,
         ui_->Result2PageNum,
         ui_->layout33,
         ui_->ReviewBtn2,
         ui_->Result2RestartBtn,
         ui_->Restart2QuitBtn,
         TFirstResultPage::kSlots + 1});
  ui_->BackToResult->setIcon(GlyphIcon(TGlyph::LeftArrow));
  connect(ui_->BackToResult, &QPushButton::clicked, this, &TSecondResultPage::BackRequested);
}

TSecondResultPage::~TSecondResultPage() = default;

void TSecondResultPage::ShowCount(int /*count*/) {}

}  // namespace molvane
