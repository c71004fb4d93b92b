// The species analysis page: the grid of species, charges, weights and
// elements of the last accepted set.
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "results/balance_texts.h"
#include "shell/bidi_text.h"
#include "shell/core_words.h"
#include "shell/formmain.h"
#include "ui_formmain.h"

namespace molvane {
namespace {

constexpr int kNameColumn = 5;  // the element's name
constexpr int kLeastRows = 9;   // the rows shown for a small set, filled with blanks

}  // namespace

void TFormMain::SetupGridData() {
  const std::vector<TGridRow>& rows = lastResult_->Grid.Rows;
  const int rowCount = std::max(static_cast<int>(rows.size()), kLeastRows);

  QTableWidget* grid = ui_->ResultGrid;
  grid->clearSelection();
  grid->setRowCount(rowCount);
  for (int row = 0; row < rowCount; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const std::string* cell = row < static_cast<int>(rows.size())
                                    ? &rows[static_cast<std::size_t>(row)][column]
                                    : nullptr;
      // An empty cell holds a blank, as the grid's cells always have. The
      // name column holds element names; the others formulas and numbers.
      QString text = QStringLiteral(" ");
      if (cell != nullptr && !cell->empty()) {
        text = column == kNameColumn ? ElementName(*cell) : QString::fromStdString(*cell);
      }
      QTableWidgetItem* item = grid->item(row, column);
      if (item == nullptr) {
        item = new QTableWidgetItem();
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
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
