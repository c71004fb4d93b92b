// The species analysis page: the grid of species, charges, weights and
// elements of the last accepted set.
#include "shell/analysis_page.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "results/analysis_grid.h"
#include "results/balance_texts.h"
#include "shell/bidi_text.h"
#include "shell/core_words.h"
#include "shell/font_scaling.h"
#include "shell/note_line.h"
#include "shell/pictures.h"
#include "ui_analysispage.h"

namespace molvane {
namespace {

// Sizes of the design that are set in code, in design pixels.
constexpr int kDesignGridRowHeight = 18;
constexpr int kDesignGridNarrowestColumn = 10;
constexpr int kDesignGridWidth = 477;
constexpr std::array<int, kGridColumns> kDesignGridColumnWidths = {122, 50, 71, 60, 61, 91};
constexpr int kGridRowsAtCreation = 118;    // the grid's rows before any set is read
constexpr int kGridRowsBeforeReading = 99;  // and before each reading
constexpr int kLeastRows = 9;               // the rows shown for a small set, filled with blanks

}  // namespace

TAnalysisPage::TAnalysisPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TAnalysisPage>()) {
  ui_->setupUi(this);
  ui_->AnalysisRulesBtn->setIcon(GlyphIcon(TGlyph::ClosedBook));
  ui_->BackToCompIn->setIcon(GlyphIcon(TGlyph::LeftArrow));
  ui_->CompResultQuitBtn->setIcon(GlyphIcon(TGlyph::NoEntry));
  // A button lays out its picture before the caption in its own direction.
  ui_->CompResultQuitBtn->setLayoutDirection(Qt::RightToLeft);
  SetReview(false);
  ShapeGrid();
  notes_ = new TNoteLine(ui_->AnalysisNote);
  // The note line keeps its room while it is empty.
  QSizePolicy kept = ui_->AnalysisNote->sizePolicy();
  kept.setRetainSizeWhenHidden(true);
  ui_->AnalysisNote->setSizePolicy(kept);
  // A note is a note, in the page's own text colour.
  ui_->AnalysisNote->setPalette(QPalette());
  ui_->ResultGrid->installEventFilter(this);
  connect(ui_->RunMatrix, &QPushButton::clicked, this, &TAnalysisPage::NextRequested);
  connect(ui_->BackToCompIn, &QPushButton::clicked, this, &TAnalysisPage::BackRequested);
  connect(ui_->AnalysisRulesBtn, &QPushButton::clicked, this, &TAnalysisPage::RulesRequested);
  connect(ui_->CompResultQuitBtn, &QPushButton::clicked, this, &TAnalysisPage::QuitRequested);
}

TAnalysisPage::~TAnalysisPage() = default;

QPushButton* TAnalysisPage::DefaultButton() const {
  return ui_->RunMatrix;
}

QPushButton* TAnalysisPage::CancelButton() const {
  return ui_->CompResultQuitBtn;
}

// The grid's headings are its horizontal header, two lines high, so they
// stay in place while the rows scroll.
// It scrolls by whole rows, so that no row is left half shown.
void TAnalysisPage::ShapeGrid() {
  QTableWidget* grid = ui_->ResultGrid;
  grid->setColumnCount(kGridColumns);
  grid->setRowCount(kGridRowsAtCreation);
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < kGridColumns; ++column) {
    grid->setHorizontalHeaderItem(column, new QTableWidgetItem(QStringLiteral("\n")));
  }
}

void TAnalysisPage::ClearGrid() {
  ui_->ResultGrid->setRowCount(kGridRowsBeforeReading);
}

void TAnalysisPage::ShowResult(const TBalanceResult& result) {
  const std::vector<TGridRow>& rows = result.Grid.Rows;
  const int rowCount = std::max(static_cast<int>(rows.size()), kLeastRows);

  QTableWidget* grid = ui_->ResultGrid;
  grid->clearSelection();
  grid->setRowCount(rowCount);
  for (int row = 0; row < rowCount; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      // An empty cell holds a blank, as the grid's cells always have.
      QString text = row < static_cast<int>(rows.size())
                         ? GridCellText(rows[static_cast<std::size_t>(row)], column)
                         : QString();
      if (text.isEmpty()) text = QStringLiteral(" ");
      QTableWidgetItem* item = grid->item(row, column);
      if (item == nullptr) {
        item = new QTableWidgetItem();
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
      }
      // Formulas and charges ("OH-", "-2") keep their order when the window
      // is laid out right to left.
      item->setText(column == kGridNameColumn ? text : WithFormulasLeftToRight(text));
    }
  }
  for (int column = 0; column < kGridColumns; ++column) {
    grid->horizontalHeaderItem(column)->setText(GridHeading(column, u'\n'));
  }
  FitGridColumns();  // the headings are the language's
  grid->scrollToTop();
}

void TAnalysisPage::SetNotes(const QStringList& notes) {
  notes_->SetNotes(notes);
}

void TAnalysisPage::SetReview(bool review) {
  ui_->BackToCompIn->setVisible(!review);
  QPushButton* next = ui_->RunMatrix;
  next->setText(review ? tr("Re&turn") : tr("&Next"));
  next->setIcon(GlyphIcon(review ? TGlyph::LeftArrow : TGlyph::RightArrow));
  // A button lays out its picture before the caption in its own direction.
  if (review) {
    next->unsetLayoutDirection();
  } else {
    next->setLayoutDirection(Qt::RightToLeft);
  }
}

void TAnalysisPage::ScaleToFont(double factor) {
  fontFactor_ = factor;
  MakeTitle(ui_->AnalysisTitle, window()->font(), kPageTitleExtraPoints);
  QTableWidget* grid = ui_->ResultGrid;
  const int rowHeight = ScaledPixels(kDesignGridRowHeight, factor);
  grid->verticalHeader()->setMinimumSectionSize(rowHeight);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->horizontalHeader()->setMinimumSectionSize(ScaledPixels(kDesignGridNarrowestColumn, factor));
  FitGridColumns();
}

// The columns keep their design widths at the font, and share out whatever
// the grid is wider than its design, in proportion to them.
void TAnalysisPage::FitGridColumns() {
  QTableWidget* grid = ui_->ResultGrid;
  int designTotal = 0;
  for (const int width : kDesignGridColumnWidths) designTotal += width;
  const int extra = std::max(0, grid->width() - ScaledPixels(kDesignGridWidth, fontFactor_));
  // Each column at least as wide as its heading's lines; what that takes
  // comes from the columns with room to spare.
  const QHeaderView* header = grid->horizontalHeader();
  const int headerMargins =
      2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  std::array<int, kGridColumns> widths{};
  std::array<int, kGridColumns> needed{};
  int deficit = 0;
  for (int column = 0; column < kGridColumns; ++column) {
    const auto at = static_cast<std::size_t>(column);
    const int design = kDesignGridColumnWidths[at];
    widths[at] = ScaledPixels(design, fontFactor_) + extra * design / designTotal;
    const QTableWidgetItem* heading = grid->horizontalHeaderItem(column);
    for (const QString& line : (heading != nullptr ? heading->text() : QString()).split(u'\n'))
      needed[at] =
          std::max(needed[at], header->fontMetrics().horizontalAdvance(line) + headerMargins);
    deficit += std::max(0, needed[at] - widths[at]);
    widths[at] = std::max(widths[at], needed[at]);
  }
  for (int column = kGridColumns - 1; column >= 0 && deficit > 0; --column) {
    const auto at = static_cast<std::size_t>(column);
    const int spare = std::min(deficit, std::max(0, widths[at] - needed[at]));
    widths[at] -= spare;
    deficit -= spare;
  }
  for (int column = 0; column < kGridColumns; ++column)
    grid->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

bool TAnalysisPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->ResultGrid && event->type() == QEvent::Resize) FitGridColumns();
  return QWidget::eventFilter(watched, event);
}

void TAnalysisPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) ui_->AnalysisNote->setPalette(QPalette());
}

}  // namespace molvane
