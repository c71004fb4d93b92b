#pragma once

// Checks of engine results written independently of the engine: sums of
// atoms and charges straight from the records, and the exact rank of an
// integer matrix by fraction-free elimination.

#include <map>
#include <string>
#include <vector>

#include "engine/solutions.h"
#include "species/species_record.h"

namespace molvane::testing {

using IntegerMatrix = std::vector<std::vector<Integer>>;

// Empty when equations 1..Count are integral, coprime and balanced; else why not.
inline std::string BalanceFault(const TSpeciesTable& table, int n, const SolutionSet& solutions) {
  for (int e = 1; e <= solutions.Count; ++e) {
    Integer charge = 0, divisor = 0;
    std::map<std::string, Integer> atoms;
    for (int j = 1; j <= n; ++j) {
      const Fraction& c = solutions.Coefficients.At(e, j);
      if (c.Denominator != 1) return "equation " + std::to_string(e) + " is not integral";
      const TSpeciesRecord& record = table[j - 1];
      charge += c.Numerator * record.Charge;
      divisor = gcd(divisor, c.Numerator);
      for (int slot = 0; slot < record.ElementCount; ++slot)
        atoms[record.ElementSymbol[slot]] += c.Numerator * record.ElementQuantity[slot];
    }
    if (charge != 0) return "equation " + std::to_string(e) + " leaves a charge";
    for (const auto& [symbol, sum] : atoms)
      if (sum != 0) return "equation " + std::to_string(e) + " does not balance " + symbol;
    if (divisor != 1)
      return "equation " + std::to_string(e) + " has the common factor " + divisor.str();
  }
  return {};
}

// Charge row, then one row per distinct element; one column per species.
inline IntegerMatrix CompositionOf(const TSpeciesTable& table, int n) {
  std::map<std::string, std::vector<Integer>> elements;
  IntegerMatrix rows(1, std::vector<Integer>(static_cast<std::size_t>(n)));
  for (int j = 0; j < n; ++j) {
    rows[0][static_cast<std::size_t>(j)] = table[j].Charge;
    for (int slot = 0; slot < table[j].ElementCount; ++slot) {
      auto& row = elements[table[j].ElementSymbol[slot]];
      row.resize(static_cast<std::size_t>(n));
      row[static_cast<std::size_t>(j)] += table[j].ElementQuantity[slot];
    }
  }
  for (auto& [symbol, row] : elements) rows.push_back(row);
  return rows;
}

// Bareiss elimination: every division is exact.
inline int Rank(IntegerMatrix rows) {
  if (rows.empty()) return 0;
  const std::size_t m = rows.size(), n = rows[0].size();
  std::size_t rank = 0;
  Integer previous = 1;
  for (std::size_t column = 0; column < n && rank < m; ++column) {
    std::size_t pivot = rank;
    while (pivot < m && rows[pivot][column] == 0) ++pivot;
    if (pivot == m) continue;
    std::swap(rows[pivot], rows[rank]);
    for (std::size_t i = rank + 1; i < m; ++i) {
      for (std::size_t j = column + 1; j < n; ++j)
        rows[i][j] = (rows[i][j] * rows[rank][column] - rows[i][column] * rows[rank][j]) / previous;
      rows[i][column] = 0;
    }
    previous = rows[rank][column];
    ++rank;
  }
  return static_cast<int>(rank);
}

inline IntegerMatrix EquationRows(const SolutionSet& solutions, int n) {
  IntegerMatrix rows;
  for (int e = 1; e <= solutions.Count; ++e) {
    rows.emplace_back();
    for (int j = 1; j <= n; ++j) rows.back().push_back(solutions.Coefficients.At(e, j).Numerator);
  }
  return rows;
}

}  // namespace molvane::testing
