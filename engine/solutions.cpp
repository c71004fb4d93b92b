#include "engine/solutions.h"

#include <cassert>

#include "engine/exact.h"

namespace molvane {

namespace {

using detail::Composition;
using detail::Word;

int Rows(int count) {
  return detail::ClampCount(count, kGridSize);
}
int Columns(int count) {
  return detail::ClampCount(count, kGridSize);
}

std::int32_t Small(Word x) {
  return static_cast<std::int32_t>(x.Value());
}
std::int32_t Small(const Integer& x) {
  return x.convert_to<std::int32_t>();
}

void AddProduct(__int128& sum, Word c, std::int32_t q) {
  sum += static_cast<__int128>(c.Value()) * q;
}
void AddProduct(Integer& sum, const Integer& c, std::int32_t q) {
  sum += c * q;
}
template <class Int>
using Sum = std::conditional_t<std::is_same_v<Int, Word>, __int128, Integer>;

// Matrix × coefficients is zero in every row, and each equation's integers
// have no common factor.
template <class Grid>
bool HoldsT(const Composition& built, const Grid& coefficients, int count) {
  using Int = decltype(coefficients.At(1, 1).Numerator);
  for (int e = 1; e <= count; ++e) {
    Int divisor = 0;
    for (int j = 1; j <= built.Columns; ++j) {
      const auto& c = coefficients.At(e, j);
      if (!detail::IsOne(c.Denominator)) return false;
      if (detail::IsZero(c.Numerator)) continue;
      divisor =
          detail::IsZero(divisor) ? detail::Abs(c.Numerator) : detail::Gcd(divisor, c.Numerator);
    }
    if (!detail::IsOne(divisor)) return false;
    for (int k = 1; k <= built.Rows; ++k) {
      Sum<Int> sum = 0;
      for (int j = 1; j <= built.Columns; ++j)
        AddProduct(sum, coefficients.At(e, j).Numerator, built.Cells[k - 1][j - 1]);
      if (sum != 0) return false;
    }
  }
  return true;
}

// The engine run on one integer type; returns the count of equations.
// Grids of Integers come cleared; of words, only the cells in use are cleared.
template <class Grid>
void ClearBlock(Grid& grid, int rows, int columns) {
  if constexpr (std::is_same_v<Grid, detail::WordGrid>) grid.ClearBlock(rows, columns);
}

template <class Grid>
int RunT(const TSpeciesTable& table, int n, Grid& matrix, Grid& coefficients, Composition& built) {
  int slots = 0;
  for (int j = 0; j < n; ++j) slots += detail::ClampCount(table[j].ElementCount, kSlotCount);
  ClearBlock(matrix, 1 + std::min(slots, kMaxSetElements), n);
  const int m = detail::BuildMatrixT(matrix, table, n);
  if (m == 0) return 0;
  built.Rows = m;
  built.Columns = n;
  for (int k = 1; k <= m; ++k)
    for (int j = 1; j <= n; ++j) built.Cells[k - 1][j - 1] = Small(matrix.At(k, j).Numerator);

  detail::ForwardEliminateT(matrix, 1, 1, m, n);
  detail::NormalizeRowsT(matrix, m, n);
  detail::BackSubstituteT(matrix, m, n, m, n);
  const int count = detail::CountSolutionsT(matrix, m, n);
  if (count == 0) return 0;
  ClearBlock(coefficients, count, n);
  detail::ExtractSolutionsT(matrix, coefficients, count, m, n);
  detail::ScaleSolutionsT(coefficients, count, n);
  for (int e = 1; e <= count; ++e)
    for (int j = 1; j <= n; ++j)
      if (!detail::IsZero(coefficients.At(e, j).Numerator)) return count;
  return 0;
}

}  // namespace

int CountZeroRows(const CompositionMatrix& matrix, int componentCount, int speciesCount) {
  return detail::CountZeroRowsT(matrix, Rows(componentCount), Columns(speciesCount));
}

int CountSolutions(const CompositionMatrix& matrix, int componentCount, int speciesCount) {
  return detail::CountSolutionsT(matrix, Rows(componentCount), Columns(speciesCount));
}

void ExtractSolutions(const CompositionMatrix& matrix, FractionGrid& coefficients, int count,
                      int componentCount, int speciesCount) {
  detail::ExtractSolutionsT(matrix, coefficients, detail::ClampCount(count, kGridSize),
                            Rows(componentCount), Columns(speciesCount));
}

void ScaleSolutions(FractionGrid& coefficients, int count, int speciesCount) {
  detail::ScaleSolutionsT(coefficients, detail::ClampCount(count, kGridSize),
                          Columns(speciesCount));
}

// Runs on 64-bit words while every value fits, otherwise again on Integers.
// Before returning, every equation is checked against the matrix as built. A
// failed check is an engine fault: it stops a debug build here, and a release
// build reports the set as having no equation rather than show a wrong one.
// (The tests run every result through SolutionsHold as well, in any build.)
SolutionSet BalanceSpecies(const TSpeciesTable& table, int speciesCount) {
  SolutionSet result;
  if (speciesCount < 1 || speciesCount > kMaxSpecies) return result;
  const int n = speciesCount;
  Composition built;
  int count = 0;
  bool holds = false;
  try {
    detail::WordGrid matrix, coefficients;
    count = RunT(table, n, matrix, coefficients, built);
    holds = HoldsT(built, coefficients, count);
    for (int e = 1; e <= count; ++e)
      for (int j = 1; j <= n; ++j)
        result.Coefficients.At(e, j).Numerator = coefficients.At(e, j).Numerator.Value();
  } catch (const detail::WordOverflow&) {
    CompositionMatrix matrix;
    result.Coefficients.Clear();
    count = RunT(table, n, matrix, result.Coefficients, built);
    holds = HoldsT(built, result.Coefficients, count);
  }
  assert(holds && "the engine produced an equation that does not balance");
  result.Count = static_cast<std::int16_t>(holds ? count : 0);
  return result;
}

}  // namespace molvane
