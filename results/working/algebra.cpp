/*
 * Balances a reaction whose sides are given, in exact fractions, and records the steps so that
 * they can be told as a school method. SolveByAlgebra goes on only when BalanceSpecies counts one
 * solution; it turns the counts into signed rows and sets one coefficient to 1. Each pass then
 * takes a row with a single unknown, or failing that asks FindSystem for rows to solve together.
 * What a pass finds goes into the solver's Known and Values, which the next pass reads. Last, the
 * fractions are cleared and the check sums are taken.
 */
#include "results/algebra.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

namespace molvane {

namespace {

using Rational = boost::multiprecision::cpp_rational;

// cpp_rational keeps lowest terms with the sign on the numerator, so 4/-6 comes out as -2 over 3.
Fraction ToFraction(const Rational& value) {
  return {numerator(value), denominator(value)};
}

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

// A row as Σ weight × x = 0 over every species: the count on the left, its
// negation on the right.
struct Row {
  std::vector<int> Weights;
};

// Known and Values run parallel to the species as given. A value counts only once its Known flag
// is set; until then it is a placeholder zero.
struct Solver {
  std::vector<Row> Rows;
  std::vector<bool> Known;
  std::vector<Rational> Values;

  std::vector<int> UnknownsIn(std::size_t r) const {
    std::vector<int> unknowns;
    for (std::size_t j = 0; j < Known.size(); ++j)
      if (Rows[r].Weights[j] != 0 && !Known[j]) unknowns.push_back(static_cast<int>(j));
    return unknowns;
  }
  // Σ weight × value over the known species of row r.
  Rational KnownSum(std::size_t r) const {
    Rational sum = 0;
    for (std::size_t j = 0; j < Known.size(); ++j)
      if (Known[j] && Rows[r].Weights[j] != 0) sum += Values[j] * Rows[r].Weights[j];
    return sum;
  }
};

// Solves the rows (indices into solver.Rows) for the unknowns, as many as the
// rows; false when they do not fix them.
bool SolveTogether(const Solver& solver, const std::vector<int>& rows,
                   const std::vector<int>& unknowns, std::vector<Rational>& values) {
  const std::size_t k = unknowns.size();
  // One line per row: k weights, then the right-hand side, which is the known sum moved across and
  // so negated. The elimination indexes k lines, so there must be as many rows as unknowns.
  std::vector<std::vector<Rational>> matrix;
  for (int r : rows) {
    std::vector<Rational>& line = matrix.emplace_back();
    for (int u : unknowns) line.emplace_back(solver.Rows[At(r)].Weights[At(u)]);
    line.push_back(-solver.KnownSum(At(r)));
  }
  for (std::size_t c = 0; c < k; ++c) {
    std::size_t p = c;
    while (p < k && matrix[p][c] == 0) ++p;
    // No pivot means the rows depend on each other. The values are left untouched and FindSystem
    // tries its next choice.
    if (p == k) return false;
    std::swap(matrix[p], matrix[c]);
    // A copy, because the loop below overwrites this very cell with 1 while other cells still have
    // to be divided. The factor further down is copied for the same reason.
    const Rational pivot = matrix[c][c];
    for (Rational& cell : matrix[c]) cell /= pivot;
    for (std::size_t i = 0; i < k; ++i) {
      if (i == c || matrix[i][c] == 0) continue;
      const Rational factor = matrix[i][c];
      for (std::size_t j = c; j <= k; ++j) matrix[i][j] -= factor * matrix[c][j];
    }
  }
  values.clear();
  for (std::size_t i = 0; i < k; ++i) values.push_back(matrix[i][k]);
  return true;
}

// The smallest system that substitution cannot avoid: the fewest rows whose
// unknowns are as many as they and which fix them, the earliest rows first.
bool FindSystem(const Solver& solver, TAlgebraStep& step, std::vector<Rational>& values) {
  std::vector<int> pending;
  for (std::size_t r = 0; r < solver.Rows.size(); ++r)
    if (!solver.UnknownsIn(r).empty()) pending.push_back(static_cast<int>(r));
  const std::size_t p = pending.size();
  // Starts at 2 because the caller comes here only when no row has exactly one unknown.
  for (std::size_t k = 2; k <= p; ++k) {
    // Every choice of k of the pending rows, in lexicographic order.
    std::vector<std::size_t> pick(k);
    for (std::size_t i = 0; i < k; ++i) pick[i] = i;
    while (true) {
      std::vector<int> rows;
      std::vector<bool> in(solver.Known.size());
      for (std::size_t i : pick) {
        rows.push_back(pending[i]);
        for (int u : solver.UnknownsIn(At(pending[i]))) in[At(u)] = true;
      }
      std::vector<int> unknowns;
      for (std::size_t j = 0; j < in.size(); ++j)
        if (in[j]) unknowns.push_back(static_cast<int>(j));
      if (unknowns.size() == k && SolveTogether(solver, rows, unknowns, values)) {
        step.Equations = std::move(rows);
        step.Unknowns = std::move(unknowns);
        return true;
      }
      // Finds the last pick that can still move up, raises it and packs the later ones right
      // behind it. With p = 4 and k = 2, the pick 0, 3 is followed by 1, 2, and after 2, 3 the
      // size k is used up.
      std::size_t i = k;
      while (i > 0 && pick[i - 1] == p - k + i - 1) --i;
      if (i == 0) break;
      ++pick[i - 1];
      for (std::size_t next = i; next < k; ++next) pick[next] = pick[next - 1] + 1;
    }
  }
  return false;
}

}  // namespace

std::vector<TEquationSide> SolutionSides(const SolutionSet& solutions, int n, int e) {
  std::vector<TEquationSide> sides;
  for (int j = 1; j <= n; ++j)
    sides.push_back(solutions.Sign(e, j) < 0 ? TEquationSide::Left : TEquationSide::Right);
  return sides;
}

std::optional<TAlgebra> SolveByAlgebra(const TSpeciesTable& table,
                                       std::span<const TEquationSide> sides) {
  const int n = static_cast<int>(sides.size());
  if (n < 1 || n > kMaxSpecies) return std::nullopt;
  const SolutionSet solutions = BalanceSpecies(table, n);
  if (solutions.Count != 1) return std::nullopt;

  TAlgebra algebra;
  algebra.Sides.assign(sides.begin(), sides.end());
  algebra.Letters.assign(At(n), 0);
  // Letters run through the left side first. Sides right, left, right give species 1 the letter 0,
  // species 0 the letter 1 and species 2 the letter 2; Lettered is the inverse of Letters.
  for (const TEquationSide side : {TEquationSide::Left, TEquationSide::Right})
    for (int j = 0; j < n; ++j)
      if (sides[At(j)] == side) {
        algebra.Letters[At(j)] = static_cast<int>(algebra.Lettered.size());
        algebra.Lettered.push_back(j);
      }

  const TRowCounts counts = CountRows(table, n);
  Solver solver;
  // Equations and solver rows are added in pairs, so a row index stored in a step also finds its
  // equation.
  for (std::size_t r = 0; r < counts.Rows.size(); ++r) {
    TAlgebraEquation& equation = algebra.Equations.emplace_back();
    equation.Row = counts.Rows[r];
    Row& row = solver.Rows.emplace_back();
    row.Weights.assign(At(n), 0);
    for (int j : algebra.Lettered) {
      const int count = counts.Counts[r][At(j)];
      if (count == 0) continue;
      const bool left = sides[At(j)] == TEquationSide::Left;
      (left ? equation.Left : equation.Right).push_back({count, j});
      row.Weights[At(j)] = left ? count : -count;
    }
  }

  // The coefficient set to 1: of the species that take part, the one in the
  // most element equations, then the one with the most atoms.
  auto rank = [&](int j) {
    int equations = 0;
    long atoms = 0;
    for (std::size_t r = 0; r < counts.Rows.size(); ++r) {
      if (counts.Rows[r].Kind != TSumRowKind::Element) continue;
      const int count = counts.Counts[r][At(j)];
      equations += count != 0 ? 1 : 0;
      atoms += count;
    }
    return std::pair{equations, atoms};
  };
  algebra.One = -1;
  for (int j = 0; j < n; ++j) {
    // A species whose coefficient is zero in the solution cannot be set to 1 without contradicting
    // the rows.
    if (solutions.Sign(1, j + 1) == 0) continue;
    // The pair compares equations before atoms, and the strict comparison leaves a full tie with
    // the earlier species.
    if (algebra.One < 0 || rank(j) > rank(algebra.One)) algebra.One = j;
  }
  if (algebra.One < 0) return std::nullopt;

  solver.Known.assign(At(n), false);
  solver.Values.assign(At(n), Rational(0));
  solver.Known[At(algebra.One)] = true;
  solver.Values[At(algebra.One)] = 1;
  int unknownsLeft = n - 1;
  while (unknownsLeft > 0) {
    TAlgebraStep step;
    std::vector<Rational> values;
    bool found = false;
    for (std::size_t r = 0; r < solver.Rows.size() && !found; ++r) {
      const std::vector<int> unknowns = solver.UnknownsIn(r);
      if (unknowns.size() != 1) continue;
      const int u = unknowns.front();
      // weight × x + known = 0, so Factor × x = Rest on the unknown's side.
      const int weight = solver.Rows[r].Weights[At(u)];
      // With 2a = 3c and a = 1, the known sum is 2, the rest -2 and the weight -3, so c = 2/3.
      // Turning both signs for an unknown on the right records 3c = 2.
      const Rational rest = -solver.KnownSum(r);
      step.Kind = TAlgebraStepKind::Substitution;
      step.Equations = {static_cast<int>(r)};
      step.Unknowns = {u};
      const bool left = sides[At(u)] == TEquationSide::Left;
      step.Factor = left ? weight : -weight;
      step.Rest = ToFraction(left ? rest : Rational(-rest));
      values = {rest / weight};
      found = true;
    }
    if (!found) {
      step.Kind = TAlgebraStepKind::System;
      if (!FindSystem(solver, step, values)) return std::nullopt;
      // The unknowns in the letters' order.
      std::vector<std::pair<int, Rational>> foundValues;
      for (std::size_t i = 0; i < step.Unknowns.size(); ++i)
        foundValues.emplace_back(step.Unknowns[i], values[i]);
      // Each value is sorted along with its unknown, as the two lists must keep matching
      // positions.
      std::sort(foundValues.begin(), foundValues.end(), [&](const auto& x, const auto& y) {
        return algebra.Letters[At(x.first)] < algebra.Letters[At(y.first)];
      });
      for (std::size_t i = 0; i < foundValues.size(); ++i) {
        step.Unknowns[i] = foundValues[i].first;
        values[i] = foundValues[i].second;
      }
    }
    for (std::size_t i = 0; i < step.Unknowns.size(); ++i) {
      const auto u = At(step.Unknowns[i]);
      solver.Known[u] = true;
      solver.Values[u] = values[i];
      step.Values.push_back(ToFraction(values[i]));
      --unknownsLeft;
    }
    algebra.Steps.push_back(std::move(step));
  }

  for (const Rational& value : solver.Values) {
    algebra.Values.push_back(ToFraction(value));
    algebra.Multiplier = LeastCommonMultiple(algebra.Multiplier, denominator(value));
  }
  // The given sides stay in Sides, and only this copy is corrected: -2 on the left counts as 2 on
  // the right in the check.
  std::vector<TEquationSide> belongs = algebra.Sides;
  std::vector<Integer> magnitudes;
  for (int j = 0; j < n; ++j) {
    // The multiplier is a multiple of this denominator, so the product is whole and its numerator
    // is the full value.
    const Rational whole = solver.Values[At(j)] * algebra.Multiplier;
    const Integer& coefficient = algebra.Coefficients.emplace_back(numerator(whole));
    if (coefficient == 0) algebra.NoPart.push_back(j);
    if (coefficient < 0) {
      algebra.OtherSide.push_back(j);
      belongs[At(j)] =
          belongs[At(j)] == TEquationSide::Left ? TEquationSide::Right : TEquationSide::Left;
    }
    magnitudes.push_back(abs(coefficient));
  }
  algebra.Check = SideSums(table, belongs, magnitudes);
  return algebra;
}

}  // namespace molvane
