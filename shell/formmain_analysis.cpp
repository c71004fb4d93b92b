// The species analysis page: the grid of species, charges, weights and
// elements of the last accepted set.
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <string>

#include "results/balance_texts.h"
#include "shell/bidi_text.h"
#include "shell/core_words.h"
#include "shell/formmain.h"
#include "ui_formmain.h"

namespace molvane {
namespace {

constexpr int kNameColumn = 5;  // the element's name

}  // namespace

void TFormMain::SetupGridData() {
  const TGridData& cells = lastResult_->Grid;

  QTableWidget* grid = ui_->ResultGrid;
  grid->clearSelection();
  grid->setRowCount(cells.RowCount - kGridFixedRows);
  for (int row = kGridFixedRows; row < cells.RowCount; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const std::string& cell = cells.Cells[row][column];
      // The name column holds element names; the others formulas and numbers.
      const QString text = column == kNameColumn ? ElementName(cell) : QString::fromStdString(cell);
      QTableWidgetItem* item = grid->item(row - kGridFixedRows, column);
      if (item == nullptr) {
        item = new QTableWidgetItem();
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row - kGridFixedRows, column, item);
      }
      // Formulas and charges ("OH-", "-2") keep their order when the window
      // is laid out right to left.
      item->setText(column == kNameColumn ? text : WithFormulasLeftToRight(text));
    }
  }
  for (int column = 0; column < kGridColumns; ++column) {
    grid->horizontalHeaderItem(column)->setText(CoreText(GridHeadingWords(0, column)) +
                                                QLatin1Char('\n') +
                                                CoreText(GridHeadingWords(1, column)));
  }
  FitGridColumns();  // the headings are the language's
  grid->scrollToTop();
}

}  // namespace molvane
