/*
 * Adds up each element, and the charge, on both sides of an equation. CountRows turns the species
 * records into a grid of counts, one row per element and one column per species; SideSums
 * multiplies it by the coefficients and puts each product on its species' side. Table, sides and
 * coefficients must therefore share one species order.
 */
#include "results/side_sums.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace molvane {

TRowCounts CountRows(const TSpeciesTable& table, int speciesCount) {
  TRowCounts counts;
  const int n = std::clamp(speciesCount, 0, kMaxSpecies);
  std::array<int, 256> rowOf{};
  rowOf.fill(-1);
  bool charged = false;
  for (int j = 0; j < n; ++j) {
    const TSpeciesRecord& record = table[static_cast<std::size_t>(j)];
    charged |= record.Charge != 0;
    for (int e = 0; e < SlotsInUse(record); ++e) {
      const auto slot = static_cast<std::size_t>(e);
      int& row = rowOf[record.ElementNumber[slot]];
      // A negative entry marks an element not met yet, so rows follow first appearance: H2O then
      // NaCl gives H, O, Na, Cl.
      if (row < 0) {
        row = static_cast<int>(counts.Rows.size());
        counts.Rows.push_back({TSumRowKind::Element, record.ElementSymbol[slot]});
        counts.Counts.emplace_back(static_cast<std::size_t>(n), 0);
      }
      counts.Counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)] +=
          record.ElementQuantity[slot];
    }
  }
  // One charged species is enough for this row, which always comes last.
  if (charged) {
    counts.Rows.push_back({TSumRowKind::Charge, {}});
    std::vector<int>& row = counts.Counts.emplace_back();
    for (int j = 0; j < n; ++j) row.push_back(table[static_cast<std::size_t>(j)].Charge);
  }
  return counts;
}

std::vector<TSumRow> SideSums(const TSpeciesTable& table, std::span<const TEquationSide> sides,
                              std::span<const Integer> coefficients) {
  const int n = static_cast<int>(std::min(sides.size(), coefficients.size()));
  const TRowCounts counts = CountRows(table, n);
  std::vector<TSumRow> rows;
  for (std::size_t r = 0; r < counts.Rows.size(); ++r) {
    TSumRow& row = rows.emplace_back();
    row.Row = counts.Rows[r];
    for (int j = 0; j < n; ++j) {
      const auto s = static_cast<std::size_t>(j);
      const int count = counts.Counts[r][s];
      // A zero product gets no term, so a side may end up with none.
      if (count == 0 || coefficients[s] == 0) continue;
      TSideSum& side = sides[s] == TEquationSide::Left ? row.Left : row.Right;
      side.Terms.push_back({coefficients[s], count, j});
      side.Total += coefficients[s] * count;
    }
  }
  return rows;
}

}  // namespace molvane
