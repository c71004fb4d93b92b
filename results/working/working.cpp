/*
 * Works out, step by step, the whole-number equations that balance a set of species, and keeps
 * each step as a section for display. ComputeWorking drives it: Compose counts atoms and charges
 * into a matrix, Reduce brings that to reduced row echelon form, FreeSpecies reads one solution
 * per pivotless column, and Scale clears the fractions. What comes out picks the closing sections:
 * NoEquation when nothing is found, otherwise Check, and Several when there is more than one
 * equation. Species are passed around as column indices, so the order of the table must stay the
 * same throughout.
 */
#include "results/working.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "results/equation_terms.h"
#include "results/media.h"
#include "textbook/fraction.h"

namespace molvane {

namespace {

// Above this many species the reduction keeps the matrix only after the last
// operation of each pivot column.
constexpr int kUnfoldedSpecies = 6;

using Coefficients = std::vector<Integer>;

// Only the numerator counts, so a zero with a denominator other than 1 is still a zero. Reduce
// relies on this, since it rewrites zeros as 0/1 only at its end.
bool IsZero(const Fraction& f) {
  return f.Numerator == 0;
}

// The sign is carried by the numerator and the denominator stays as it is: 1/2 becomes -1/2.
Fraction Negated(const Fraction& f) {
  return {-f.Numerator, f.Denominator};
}

// The value must not be zero, because its numerator becomes the denominator. Reduce calls this
// only on a pivot cell it has found to be non-zero.
Fraction Reciprocal(const Fraction& f) {
  return ReduceFraction(f.Denominator, f.Numerator);
}

// x + factor × y, reduced.
Fraction AddProduct(const Fraction& x, const Fraction& factor, const Fraction& y) {
  Fraction product = MultiplyFractions(factor, y);
  // Negating the product turns the subtraction into the wanted sum: x = 3, factor = -2 and y = 1
  // give the product -2, then 2, then 3 - 2 = 1.
  product.Numerator = -product.Numerator;
  return SubtractFractions(x, product);
}

// Rows and Counts run in parallel: Rows[r] names what Counts[r] counts, and each inner vector has
// one cell per species in table order. H2, O2 and H2O give H: 2 0 2 and O: 0 2 1.
struct Composition {
  std::vector<TRowLabel> Rows;
  std::vector<std::vector<int>> Counts;  // [row][species]
};

// Elements in order of first appearance, then the charge when any species is
// charged.
Composition Compose(const TSpeciesTable& table, int n) {
  Composition composition;
  std::array<int, 256> rowOf;
  // -1 marks an element that has no row yet; 0 cannot serve because it is the first row's index.
  rowOf.fill(-1);
  bool charged = false;
  for (int j = 0; j < n; ++j) {
    const TSpeciesRecord& record = table[static_cast<std::size_t>(j)];
    charged |= record.Charge != 0;
    for (int e = 0; e < SlotsInUse(record); ++e) {
      // A reference, so that setting it below also records the new row for later species with the
      // same element.
      int& row = rowOf[record.ElementNumber[static_cast<std::size_t>(e)]];
      if (row < 0) {
        row = static_cast<int>(composition.Rows.size());
        composition.Rows.push_back({TRowKind::Element, record.ElementSymbol[e]});
        // The row starts as zeros for all n species, so those that lack the element need no visit.
        composition.Counts.emplace_back(static_cast<std::size_t>(n), 0);
      }
      // The count is assigned, not added, so the cell is right only while a record lists an
      // element in a single slot.
      composition.Counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)] =
          record.ElementQuantity[static_cast<std::size_t>(e)];
    }
  }
  // Charge is balanced like an element, but with signed cells: H+, OH- and H2O give the row 1 -1
  // 0. A set without charges gets no such row, which would hold only zeros.
  if (charged) {
    composition.Rows.push_back({TRowKind::Charge, {}});
    std::vector<int>& row = composition.Counts.emplace_back();
    for (int j = 0; j < n; ++j) row.push_back(table[static_cast<std::size_t>(j)].Charge);
  }
  return composition;
}

// Gauss-Jordan reduction: in each column the first row from the current one
// down with a non-zero cell becomes the pivot row, is moved up, scaled to a
// leading 1, and that column is cleared in every other row.
TReductionSection Reduce(const Composition& composition, int n, bool record) {
  TReductionSection reduction;
  reduction.Rows = composition.Rows;
  TWorkingMatrix matrix;
  for (const std::vector<int>& counts : composition.Counts) {
    std::vector<Fraction>& row = matrix.emplace_back();
    for (int count : counts) row.push_back({count, 1});
  }
  const int m = static_cast<int>(matrix.size());
  // A folded run still lists every operation and only drops most of the matrix copies.
  const bool folded = n > kUnfoldedSpecies;
  // Copies the matrix as it stands at the call, so it must be called after the operation is
  // carried out. Without recording, the reduction itself runs just the same.
  auto note = [&](TRowOperation operation) {
    if (!record) return;
    reduction.Steps.push_back(
        {std::move(operation), folded ? std::nullopt : std::optional<TWorkingMatrix>(matrix)});
  };
  if (record) reduction.Start = matrix;
  // r is the row the next pivot goes to and also the number of pivots so far; the rows above it
  // are already pivot rows.
  int r = 0;
  for (int c = 0; c < n && r < m; ++c) {
    int k = r;
    while (k < m && IsZero(matrix[k][c])) ++k;
    // No pivot in this column, so its species is free. r stays put, and the next column tries the
    // same row.
    if (k == m) continue;
    // Remembered so that the code at the end of the loop can tell whether this column needed any
    // operation.
    const std::size_t stepsBefore = reduction.Steps.size();
    if (k != r) {
      std::swap(matrix[k], matrix[r]);
      note({TRowOperationKind::Swap, r, k, {}});
    }
    if (!IsExactlyOne(matrix[r][c])) {
      // A copy, since the loop below overwrites the very cell it comes from. For H2, O2 and H2O
      // the first row 2 0 2 has the factor 1/2 and becomes 1 0 1.
      const Fraction factor = Reciprocal(matrix[r][c]);
      for (Fraction& cell : matrix[r])
        if (!IsZero(cell))
          cell = ReduceFraction(cell.Numerator * factor.Numerator,
                                cell.Denominator * factor.Denominator);
      note({TRowOperationKind::Scale, r, r, factor});
    }
    // The rows above r are cleared as well as those below. FreeSpecies needs that: each pivot row
    // may then hold one pivot species and otherwise only free ones.
    for (int i = 0; i < m; ++i) {
      if (i == r || IsZero(matrix[i][c])) continue;
      // Copied before the row changes, because the cell it comes from becomes zero on the way. A
      // cell of 3 gives the factor -3, and 3 + -3 × 1 = 0.
      const Fraction factor = Negated(matrix[i][c]);
      for (int j = 0; j < n; ++j)
        if (!IsZero(matrix[r][j])) matrix[i][j] = AddProduct(matrix[i][j], factor, matrix[r][j]);
      note({TRowOperationKind::AddMultiple, i, r, factor});
    }
    // Comparing the counts also keeps back() from being called on an empty list when the first
    // column is already reduced. A column without operations has left the matrix unchanged, so no
    // copy is lost.
    if (folded && record && reduction.Steps.size() > stepsBefore)
      reduction.Steps.back().After = matrix;
    // PivotColumns[r] is the column of row r's pivot, in ascending order. FreeSpecies and the text
    // writer both index it by row.
    reduction.PivotColumns.push_back(c);
    ++r;
  }
  // Zeros as 0/1, whatever step left them.
  for (std::vector<Fraction>& row : matrix)
    for (Fraction& cell : row)
      if (IsZero(cell)) cell = {0, 1};
  // A run without any operation has no matrices to leave out, so it is not reported as folded.
  reduction.Folded = folded && !reduction.Steps.empty();
  reduction.Reduced = std::move(matrix);
  return reduction;
}

// Each free species set to 1 in turn, the others at 0; none when no column
// has a pivot.
TFreeSpeciesSection FreeSpecies(const TReductionSection& reduction, int n) {
  // Row r of the reduced matrix says: pivot species + sum of cell × free species = 0. With one
  // free species at 1 and the others at 0, the pivot species is therefore the negated cell. For
  // H2, O2 and H2O the rows 1 0 1 and 0 1 1/2 give a = -1, b = -1/2, c = 1.
  TFreeSpeciesSection section;
  section.SpeciesCount = n;
  section.Rank = static_cast<int>(reduction.PivotColumns.size());
  std::vector<bool> pivot(static_cast<std::size_t>(n));
  for (int p : reduction.PivotColumns) pivot[static_cast<std::size_t>(p)] = true;
  for (int j = 0; j < n; ++j)
    (pivot[static_cast<std::size_t>(j)] ? section.PivotSpecies : section.FreeSpecies).push_back(j);
  // With rank 0 every species is free, yet Solutions stays empty, and so ComputeWorking takes the
  // path for a set without an equation.
  if (section.Rank == 0) return section;
  for (int f : section.FreeSpecies) {
    TFreeSolution& solution = section.Solutions.emplace_back();
    solution.FreeSpecies = f;
    solution.Values.assign(static_cast<std::size_t>(n), Fraction{0, 1});
    solution.Values[static_cast<std::size_t>(f)] = {1, 1};
    // Row r belongs to the species in PivotColumns[r]; rows past the rank hold only zeros and say
    // nothing.
    for (int r = 0; r < section.Rank; ++r)
      solution.Values[static_cast<std::size_t>(reduction.PivotColumns[r])] =
          Negated(reduction.Reduced[r][f]);
  }
  return section;
}

// The sign chooses the side and is then dropped, so both sides hold positive coefficients; a
// species at 0 is on neither side. -2, -1, 2 becomes 2 and 1 on the left and 2 on the right.
TSidedEquation Sides(const Coefficients& coefficients) {
  TSidedEquation equation;
  for (std::size_t j = 0; j < coefficients.size(); ++j) {
    const Integer& c = coefficients[j];
    if (c < 0) equation.Left.push_back({-c, static_cast<int>(j)});
    if (c > 0) equation.Right.push_back({c, static_cast<int>(j)});
  }
  return equation;
}

// Keeps every intermediate list for display. From -1, -1/2, 1 the multiple is 2, the multiplied
// values are -2, -1, 2, their gcd is 1, and the coefficients stay -2, -1, 2.
TScaling Scale(const TFreeSolution& solution) {
  TScaling scaling;
  scaling.Values = solution.Values;
  scaling.Multiple = 1;
  for (const Fraction& value : solution.Values)
    scaling.Multiple = LeastCommonMultiple(scaling.Multiple, value.Denominator);
  // 0 is the neutral start for a gcd. It cannot remain 0 for the division below, since the free
  // species has the value 1 and so contributes Multiple itself.
  scaling.Divisor = 0;
  for (const Fraction& value : solution.Values) {
    // The inner division is exact because Multiple is a multiple of every denominator; dividing
    // first keeps the arithmetic in integers.
    Integer& multiplied =
        scaling.Multiplied.emplace_back(value.Numerator * (scaling.Multiple / value.Denominator));
    scaling.Divisor = gcd(scaling.Divisor, multiplied);
  }
  for (const Integer& multiplied : scaling.Multiplied)
    scaling.Coefficients.push_back(multiplied / scaling.Divisor);
  scaling.Equation = Sides(scaling.Coefficients);
  return scaling;
}

// Records the totals of both sides without comparing them. For -2, -1, 2 over H2, O2 and H2O, the
// H row gets 2 × 2 = 4 on the left and 2 × 2 = 4 on the right.
TEquationCheck Check(const Composition& composition, const Coefficients& coefficients) {
  TEquationCheck check;
  check.Equation = Sides(coefficients);
  for (std::size_t r = 0; r < composition.Rows.size(); ++r) {
    TCheckRow& row = check.Rows.emplace_back();
    row.Row = composition.Rows[r];
    // Each side's total of its own species: a charge keeps its sign.
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
      const Integer& c = coefficients[j];
      (c < 0 ? row.Left : row.Right) += abs(c) * composition.Counts[r][j];
    }
  }
  return check;
}

// The order is kept, so index e here is the same equation as whole.Equations[e].
std::vector<Coefficients> EquationsOf(const TWholeNumbersSection& whole) {
  std::vector<Coefficients> equations;
  for (const TScaling& scaling : whole.Equations) equations.push_back(scaling.Coefficients);
  return equations;
}

// The species of the medium fill the first columns, so an index below fromMedium marks them. The
// unknowns are single letters counted from 'a', which needs a small n.
std::vector<TWorkingSpecies> SpeciesOf(const TSpeciesTable& table, int n, int fromMedium) {
  std::vector<TWorkingSpecies> species;
  species.reserve(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j)
    species.push_back(
        {std::string(1, static_cast<char>('a' + j)), SpeciesTyped(table, j), j < fromMedium});
  return species;
}

// The species and equations of a set the road balances with more species.
void Describe(const TBalancedWith& with, std::vector<TWorkingSpecies>& species,
              std::vector<TSidedEquation>& equations) {
  for (std::size_t j = 0; j < with.Species.size(); ++j)
    species.push_back({std::string(1, static_cast<char>('a' + j)), with.Species[j],
                       static_cast<int>(j) < with.MediumSpeciesCount});
  for (const Coefficients& coefficients : with.Equations) equations.push_back(Sides(coefficients));
}

std::optional<TAddedEquations> Added(const std::optional<TBalancedWith>& with) {
  if (!with) return std::nullopt;
  TAddedEquations added;
  // with->Added is an index into its own species list, whereas the result carries the species'
  // text.
  added.Added = with->Species[static_cast<std::size_t>(with->Added)];
  Describe(*with, added.Species, added.Equations);
  return added;
}

// What the set would balance with: a medium, water for an uncharged set, or
// the one common species that makes it balance.
void Suggestions(TNoEquationSection& section, const TSpeciesTable& table, int n, int fromMedium,
                 TMedium medium) {
  std::vector<std::string> texts;
  // The medium's species are skipped here, as the medium itself is handed on separately.
  for (int j = fromMedium; j < n; ++j) texts.push_back(SpeciesTyped(table, j));
  const bool charged = std::any_of(table.begin(), table.begin() + n,
                                   [](const TSpeciesRecord& record) { return record.Charge != 0; });
  // Other media are tried only for a set that has none chosen yet, and water on its own only when
  // no species is charged.
  if (medium == TMedium::Neutral) {
    for (const TBalancedWith& with : MediaThatBalance(texts)) {
      TMediumEquations& found = section.Media.emplace_back();
      found.Medium = with.Medium;
      Describe(with, found.Species, found.Equations);
    }
    if (!charged) section.WithWater = Added(BalancedWithAdded(medium, texts, "H2O"));
  }
  // Counts the common species that each balance the set when added alone. `only` is overwritten at
  // every hit, so it has a meaning only when the count ends at 1; two or more hits give no
  // suggestion.
  int balancing = 0;
  std::optional<TBalancedWith> only;
  for (const std::string_view species : CommonAdditions()) {
    std::optional<TBalancedWith> with = BalancedWithAdded(medium, texts, species);
    if (!with) continue;
    ++balancing;
    only = std::move(with);
  }
  if (balancing == 1) section.OneAddition = Added(only);
}

// Each species that holds an element no other species holds, by atomic
// number as the set's validation counts them; none when every element is
// shared.
std::optional<TRefusal> RefusalOf(const TSpeciesTable& table, int n) {
  // First pass counts the species holding each element, second pass picks the elements counted
  // once. H2, O2, H2O and NaCl give H and O a count of 2 but Na and Cl a count of 1, so NaCl is
  // listed with both. Charge plays no part here.
  std::array<int, 256> holders{};
  for (int j = 0; j < n; ++j) {
    const TSpeciesRecord& record = table[static_cast<std::size_t>(j)];
    for (int e = 0; e < SlotsInUse(record); ++e)
      ++holders[record.ElementNumber[static_cast<std::size_t>(e)]];
  }
  TRefusal refusal;
  for (int j = 0; j < n; ++j) {
    const TSpeciesRecord& record = table[static_cast<std::size_t>(j)];
    TUnsharedSpecies unshared{j, {}};
    for (int e = 0; e < SlotsInUse(record); ++e)
      if (holders[record.ElementNumber[static_cast<std::size_t>(e)]] == 1)
        unshared.Elements.push_back(record.ElementSymbol[static_cast<std::size_t>(e)]);
    if (!unshared.Elements.empty()) refusal.Unshared.push_back(std::move(unshared));
  }
  if (refusal.Unshared.empty()) return std::nullopt;
  return refusal;
}

TNoEquationSection NoEquation(const Composition& composition, const TReductionSection& reduction,
                              const TSpeciesTable& table, int n, int fromMedium, TMedium medium) {
  TNoEquationSection section;
  // No pivot means that every cell is zero: no species holds an atom or a charge, and there is
  // nothing to explain or suggest.
  if (reduction.PivotColumns.empty()) {
    section.Kind = TNoEquationKind::NothingToBalance;
    return section;
  }
  std::vector<bool> inPlay(static_cast<std::size_t>(n), true);
  // A row with a single holder forces that species to 0, which can leave another row with a single
  // holder, so the search restarts after each exclusion. With H2, NaCl and Na, H excludes H2, then
  // Cl excludes NaCl, and only then is Na alone in its row. Each round but the last removes a
  // species, so the loop ends.
  for (bool excluded = true; excluded;) {
    excluded = false;
    for (std::size_t r = 0; r < composition.Rows.size() && !excluded; ++r) {
      int holders = 0, holder = 0;
      for (int j = 0; j < n; ++j)
        if (inPlay[static_cast<std::size_t>(j)] &&
            composition.Counts[r][static_cast<std::size_t>(j)] != 0) {
          ++holders;
          holder = j;
        }
      // Rows with no holder left are passed over too; they no longer constrain anything.
      if (holders != 1) continue;
      section.Exclusions.push_back({composition.Rows[r], holder});
      inPlay[static_cast<std::size_t>(holder)] = false;
      excluded = true;
    }
  }
  for (int j = 0; j < n; ++j)
    if (inPlay[static_cast<std::size_t>(j)]) section.Remaining.push_back(j);
  // Rows that still matter for the remaining species; after the loop above each of them has at
  // least two holders.
  for (std::size_t r = 0; r < composition.Rows.size(); ++r)
    if (std::any_of(section.Remaining.begin(), section.Remaining.end(),
                    [&](int j) { return composition.Counts[r][static_cast<std::size_t>(j)] != 0; }))
      section.RemainingRows.push_back(composition.Rows[r]);
  Suggestions(section, table, n, fromMedium, medium);
  return section;
}

// Σ multiplier × equation, divided by the gcd; empty when a species is 0.
Coefficients Combine(const std::vector<Coefficients>& equations, const Coefficients& multipliers) {
  // Needs at least one equation, and a multiplier for each. An empty result is the signal for
  // failure, which FindCombination tests.
  const std::size_t n = equations.front().size();
  Coefficients sum(n, 0);
  for (std::size_t e = 0; e < equations.size(); ++e)
    for (std::size_t j = 0; j < n; ++j) sum[j] += multipliers[e] * equations[e][j];
  Integer divisor = 0;
  for (const Integer& c : sum) {
    // The divisor is never 0 when the division is reached, because one zero coefficient already
    // ends the function here.
    if (c == 0) return {};
    divisor = gcd(divisor, c);
  }
  for (Integer& c : sum) c /= divisor;
  return sum;
}

// First every sum and difference of the equations (the first one taken
// once), then powers of t = 2, 3, ...: for each species the coefficient is a
// non-zero polynomial in t of degree below the equation count, so some t up
// to species × equations works.
std::optional<TCombination> FindCombination(const std::vector<Coefficients>& equations) {
  const std::size_t k = equations.size();
  const std::size_t n = equations.front().size();
  // Wraps one attempt, so both searches below stop at the first multipliers that give every
  // species a part.
  auto found = [&](const Coefficients& multipliers) -> std::optional<TCombination> {
    Coefficients coefficients = Combine(equations, multipliers);
    if (coefficients.empty()) return std::nullopt;
    return TCombination{multipliers, coefficients, Sides(coefficients)};
  };
  // Bit e - 1 of signs makes multiplier e negative. Three equations give four patterns: 1 1 1, 1
  // -1 1, 1 1 -1 and 1 -1 -1. The first stays positive because negating all of them only swaps the
  // sides. The shift needs k from 1 to 32.
  for (std::uint32_t signs = 0; signs < (std::uint32_t{1} << (k - 1)); ++signs) {
    Coefficients multipliers(k, 1);
    for (std::size_t e = 1; e < k; ++e)
      if ((signs >> (e - 1)) & 1) multipliers[e] = -1;
    if (auto combination = found(multipliers)) return combination;
  }
  // Each species' polynomial has at most k - 1 roots, so n species rule out at most n × (k - 1)
  // values of t, while the loop tries n × k of them.
  for (int t = 2; t <= static_cast<int>(n * k) + 1; ++t) {
    Coefficients multipliers(k, 1);
    // Builds 1, t, t², ...: for t = 2 and three equations the multipliers are 1, 2, 4.
    for (std::size_t e = 1; e < k; ++e) multipliers[e] = multipliers[e - 1] * t;
    if (auto combination = found(multipliers)) return combination;
  }
  // Reached only when some species is 0 in every equation, a case that Several sorts out before
  // calling.
  return std::nullopt;
}

TSeveralEquationsSection Several(const std::vector<Coefficients>& equations) {
  TSeveralEquationsSection section;
  section.Count = static_cast<int>(equations.size());
  const std::size_t n = equations.front().size();
  for (std::size_t j = 0; j < n; ++j)
    if (std::all_of(equations.begin(), equations.end(),
                    [&](const Coefficients& equation) { return equation[j] == 0; }))
      section.NeverTakingPart.push_back(static_cast<int>(j));
  // A species that is 0 in every equation is 0 in every combination, so searching would be
  // pointless.
  if (section.NeverTakingPart.empty()) section.Combination = FindCombination(equations);
  return section;
}

}  // namespace

TWorking ComputeWorking(const TSpeciesTable& table, int speciesCount, TMedium medium) {
  TWorking working;
  // The count is clamped first, and everything after uses n; an empty set returns without any
  // section.
  const int n = std::clamp(speciesCount, 0, kMaxSpecies);
  const int fromMedium = std::min(static_cast<int>(MediumSpecies(medium).size()), n);
  working.Species = SpeciesOf(table, n, fromMedium);
  if (n == 0) return working;
  // Sections are appended in the order they are shown, so moving a block here also moves it on the
  // page.
  working.Sections.emplace_back(TSkeletonSection{working.Species, medium});

  const Composition composition = Compose(table, n);
  working.Sections.emplace_back(TInventorySection{composition.Rows, composition.Counts});
  TRowEquationsSection rowEquations;
  for (std::size_t r = 0; r < composition.Rows.size(); ++r) {
    TRowEquation& equation = rowEquations.Equations.emplace_back();
    equation.Row = composition.Rows[r];
    for (int j = 0; j < n; ++j)
      if (const int count = composition.Counts[r][static_cast<std::size_t>(j)]; count != 0)
        equation.Terms.push_back({count, j});
  }
  working.Sections.emplace_back(std::move(rowEquations));

  TReductionSection reduction = Reduce(composition, n, true);
  TFreeSpeciesSection free = FreeSpecies(reduction, n);
  TWholeNumbersSection whole;
  for (const TFreeSolution& solution : free.Solutions) whole.Equations.push_back(Scale(solution));
  const std::vector<Coefficients> found = EquationsOf(whole);
  // An unshared element's row has one non-zero cell, which forces its species to 0 in every
  // equation. The equations found for the whole set are therefore those of the set without these
  // species, and they are stored as such, leaving Equations empty.
  working.Refusal = RefusalOf(table, n);
  std::vector<int> without;
  if (working.Refusal) {
    for (const TUnsharedSpecies& unshared : working.Refusal->Unshared)
      without.push_back(unshared.Species);
    working.WithoutSpecies = found;
  } else {
    working.Equations = found;
  }

  TNoEquationSection none;
  // Must run before the next line, which moves the reduction away.
  if (found.empty()) none = NoEquation(composition, reduction, table, n, fromMedium, medium);
  working.Sections.emplace_back(std::move(reduction));
  working.Sections.emplace_back(std::move(free));
  if (found.empty()) {
    working.Sections.emplace_back(std::move(none));
    return working;
  }
  whole.Without = without;
  // Species left out by a refusal are not named a second time as taking no part.
  for (int j = 0; j < n; ++j)
    if (std::find(without.begin(), without.end(), j) == without.end() &&
        std::all_of(found.begin(), found.end(), [&](const Coefficients& equation) {
          return equation[static_cast<std::size_t>(j)] == 0;
        }))
      whole.TakingNoPart.push_back(j);
  working.Sections.emplace_back(std::move(whole));
  TCheckSection check;
  check.Without = without;
  // `found` is a separate copy of the coefficients, so it is still intact although `whole` has
  // just been moved.
  for (const Coefficients& coefficients : found)
    check.Equations.push_back(Check(composition, coefficients));
  working.Sections.emplace_back(std::move(check));
  if (found.size() > 1) {
    TSeveralEquationsSection several = Several(found);
    several.Without = without;
    working.Sections.emplace_back(std::move(several));
  }
  return working;
}

// Term indices point into the list the equation was built from, so the species passed must be that
// same list. A suggestion with added species has its own. A coefficient of 1 becomes an empty
// string, as it is not written out.
TEquationTerms WorkingTerms(const TSidedEquation& equation,
                            std::span<const TWorkingSpecies> species) {
  TEquationTerms terms;
  for (const auto& [sided, side] :
       {std::pair{&equation.Left, &terms.Left}, std::pair{&equation.Right, &terms.Right}}) {
    for (const TWorkingTerm& term : *sided) {
      const Integer magnitude = abs(term.Coefficient);
      side->push_back(TypedTerm(magnitude == 1 ? std::string() : magnitude.str(), term.Species,
                                species[static_cast<std::size_t>(term.Species)].Text));
    }
  }
  return terms;
}

}  // namespace molvane
