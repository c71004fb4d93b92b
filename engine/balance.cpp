#include "engine/balance.h"

#include <cassert>
#include <type_traits>

#include "engine/fraction_free.h"

namespace molvane {

namespace detail {

namespace {

// Squares of the largest minor each width holds, with room for a sum of ten
// products of two minors: 2^123 for Words (sums in 128 bits), 2^251 for
// DoubleWords (sums in 256 bits). A small margin covers the rounding of the product of
// lengths in a double.
constexpr double kWordMinorSquared = 0x1p123 * (1 - 1e-9);
constexpr double kDoubleWordMinorSquared = 0x1p251 * (1 - 1e-9);

void Store(SolutionSet& result, int e, int j, DoubleWord c) {
  if (c.Value() >= INT64_MIN && c.Value() <= INT64_MAX) {
    result.SetCoefficient(e, j, static_cast<std::int64_t>(c.Value()));
  } else {
    result.SetCoefficient(e, j, Integer(c.Value()));
  }
}
void Store(SolutionSet& result, int e, int j, const Integer& c) {
  result.SetCoefficient(e, j, c);
}

// The run on one integer type; a failed check of the equations against the
// counts is an engine fault: it stops a debug build here, and a release build
// reports the set as having no equation rather than show a wrong one. (The
// tests check every result apart from the engine as well, in any build.)
template <class Int>
void Run(const AtomCounts& counts, SolutionSet& result) {
  Equations<Int> equations;
  SolveCounts(counts, equations);
  const bool holds = Balances(counts, equations);
  assert(holds && "the engine produced an equation that does not balance");
  if (!holds) return;
  result.Count = static_cast<std::int16_t>(equations.Count);
  for (int e = 1; e <= equations.Count; ++e) {
    const auto& coefficients = equations.Coefficients[e - 1];
    if constexpr (std::is_same_v<Int, Word>) {
      // The set comes cleared, and words keep it InWords.
      std::int64_t* const row = result.WordRow(e);
      if (row == nullptr) continue;
      for (int j = 0; j < counts.Columns; ++j) row[j] = coefficients[j].Value();
    } else {
      for (int j = 1; j <= counts.Columns; ++j) Store(result, e, j, coefficients[j - 1]);
    }
  }
}

// Into a cleared set.
void RunIn(Width width, const AtomCounts& counts, SolutionSet& result) {
  switch (width) {
    case Width::Words:
      return Run<Word>(counts, result);
    case Width::DoubleWords:
      return Run<DoubleWord>(counts, result);
    case Width::Integers:
      break;
  }
  Run<Integer>(counts, result);
}

}  // namespace

Width WidthFor(const AtomCounts& counts) {
  // No column is longer than a column of Rows cells of the largest
  // magnitude, which settles the usual set without measuring each column.
  const double column = static_cast<double>(counts.Rows) * static_cast<double>(counts.Largest) *
                        static_cast<double>(counts.Largest);
  double bound = 1;
  for (int j = 0; j < counts.Columns && column > 1; ++j) bound *= column;
  if (bound < kWordMinorSquared) return Width::Words;
  double product = 1;
  for (int j = 0; j < counts.Columns; ++j) {
    std::int64_t length = 0;  // squared
    for (int k = 0; k < counts.Rows; ++k)
      length += static_cast<std::int64_t>(counts.Cells[k][j]) * counts.Cells[k][j];
    if (length > 1) product *= static_cast<double>(length);
  }
  if (product < kWordMinorSquared) return Width::Words;
  return product < kDoubleWordMinorSquared ? Width::DoubleWords : Width::Integers;
}

std::optional<SolutionSet> BalanceSpeciesIn(Width width, const TSpeciesTable& table,
                                            int speciesCount) {
  if (speciesCount < 1 || speciesCount > kMaxSpecies) return SolutionSet{};
  AtomCounts counts;
  if (CountAtoms(counts, table, speciesCount) == 0) return SolutionSet{};
  SolutionSet result;
  try {
    RunIn(width, counts, result);
  } catch (const WidthOverflow&) {
    return std::nullopt;
  }
  return result;
}

}  // namespace detail

// The narrowest width the counts allow; should a value pass it after all,
// the run is repeated on Integers, which hold any value.
void BalanceSpecies(const TSpeciesTable& table, int speciesCount, SolutionSet& out) {
  out.Clear();
  if (speciesCount < 1 || speciesCount > kMaxSpecies) return;
  AtomCounts counts;
  if (CountAtoms(counts, table, speciesCount) == 0) return;
  const detail::Width width = detail::WidthFor(counts);
  try {
    detail::RunIn(width, counts, out);
  } catch (const detail::WidthOverflow&) {
    out.Clear();
    detail::RunIn(detail::Width::Integers, counts, out);
  }
}

SolutionSet BalanceSpecies(const TSpeciesTable& table, int speciesCount) {
  SolutionSet result;
  BalanceSpecies(table, speciesCount, result);
  return result;
}

}  // namespace molvane
