#include "redox/half_reactions.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "redox/rational.h"
#include "redox/redox_analysis.h"

namespace molvane {

namespace {

constexpr int kHydrogen = 1;
constexpr int kOxygen = 8;

// A column of a half's composition: atoms by element, and the charge.
struct TColumn {
  std::vector<std::pair<int, std::int64_t>> Atoms;
  std::int64_t Charge = 0;
};

TColumn ColumnOf(const TSpeciesRecord& record) {
  TColumn column;
  for (int k = 0; k < SlotsInUse(record); ++k) {
    const auto at = static_cast<std::size_t>(k);
    column.Atoms.emplace_back(record.ElementNumber[at], record.ElementQuantity[at]);
  }
  column.Charge = record.Charge;
  return column;
}

TColumn ColumnOf(THalfTermKind kind) {
  switch (kind) {
    case THalfTermKind::Water:
      return {{{kHydrogen, 2}, {kOxygen, 1}}, 0};
    case THalfTermKind::Hydron:
      return {{{kHydrogen, 1}}, 1};
    case THalfTermKind::Hydroxide:
      return {{{kOxygen, 1}, {kHydrogen, 1}}, -1};
    case THalfTermKind::Electron:
      return {{}, -1};
    case THalfTermKind::Species:
      break;
  }
  return {};
}

// Which medium species a record is, if any.
std::optional<THalfTermKind> MediumKind(const TSpeciesRecord& record) {
  const TColumn column = ColumnOf(record);
  for (const THalfTermKind kind :
       {THalfTermKind::Water, THalfTermKind::Hydron, THalfTermKind::Hydroxide}) {
    const TColumn medium = ColumnOf(kind);
    if (column.Charge == medium.Charge &&
        std::is_permutation(column.Atoms.begin(), column.Atoms.end(), medium.Atoms.begin(),
                            medium.Atoms.end()))
      return kind;
  }
  return std::nullopt;
}

std::int64_t AtomsOf(const TColumn& column, int z) {
  for (const auto& [element, atoms] : column.Atoms)
    if (element == z) return atoms;
  return 0;
}

// The one way (up to scale) to balance the given elements over the
// columns, primitive, with the first column negative; nullopt when there
// is none or more than one.
std::optional<std::vector<Integer>> OneEquation(const std::vector<TColumn>& columns,
                                                const std::vector<int>& elements) {
  const std::size_t n = columns.size();
  std::vector<std::vector<Rational>> rows;
  for (const int z : elements) {
    std::vector<Rational>& row = rows.emplace_back(n);
    for (std::size_t j = 0; j < n; ++j) row[j] = AtomsOf(columns[j], z);
  }
  // Reduced row-echelon form.
  std::vector<std::size_t> pivots;
  std::size_t r = 0;
  for (std::size_t c = 0; c < n && r < rows.size(); ++c) {
    std::size_t p = r;
    while (p < rows.size() && rows[p][c] == 0) ++p;
    if (p == rows.size()) continue;
    std::swap(rows[p], rows[r]);
    const Rational lead = rows[r][c];
    for (Rational& x : rows[r]) x /= lead;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (i == r || rows[i][c] == 0) continue;
      const Rational factor = rows[i][c];
      for (std::size_t k = 0; k < n; ++k) rows[i][k] -= factor * rows[r][k];
    }
    pivots.push_back(c);
    ++r;
  }
  if (pivots.size() + 1 != n) return std::nullopt;
  std::size_t free = 0;
  while (free < pivots.size() && pivots[free] == free) ++free;
  std::vector<Rational> solution(n);
  solution[free] = 1;
  for (std::size_t i = 0; i < pivots.size(); ++i) solution[pivots[i]] = -rows[i][free];
  Integer scale = 1;
  for (const Rational& x : solution) {
    const Integer d = boost::multiprecision::denominator(x);
    scale = scale / boost::multiprecision::gcd(scale, d) * d;
  }
  std::vector<Integer> equation(n);
  Integer divisor = 0;
  for (std::size_t j = 0; j < n; ++j) {
    equation[j] = boost::multiprecision::numerator(Rational(solution[j] * scale));
    divisor = boost::multiprecision::gcd(divisor, equation[j]);
  }
  if (equation.front() > 0) divisor = -divisor;
  for (Integer& x : equation) x /= divisor;
  return equation;
}

// The terms of equation with a non-zero coefficient.
THalfEquation NonZero(THalfEquation equation) {
  std::erase_if(equation, [](const THalfTerm& term) { return term.Coefficient == 0; });
  return equation;
}

// Terms of the same kind and species summed, in the order of first
// appearance, those that cancel dropped.
THalfEquation Merged(const THalfEquation& terms) {
  THalfEquation merged;
  for (const THalfTerm& term : terms) {
    auto same = std::find_if(merged.begin(), merged.end(), [&](const THalfTerm& held) {
      return held.Kind == term.Kind && held.Species == term.Species;
    });
    if (same != merged.end()) {
      same->Coefficient += term.Coefficient;
    } else {
      merged.push_back(term);
    }
  }
  return NonZero(std::move(merged));
}

// One half from its species (from 1, signed by side) and the elements
// whose numbers change in it, or nullopt when the steps cannot balance it.
std::optional<THalfReaction> Balance(const TSpeciesTable& table, const std::vector<int>& species,
                                     const std::vector<int>& changing, bool oxidation,
                                     THalfMedium medium) {
  if (species.empty()) return std::nullopt;
  std::vector<TColumn> columns;
  columns.reserve(species.size());
  for (const int signedSpecies : species)
    columns.push_back(ColumnOf(table[static_cast<std::size_t>(std::abs(signedSpecies) - 1)]));
  const std::size_t main = columns.size();
  // First the changing elements and every element but O and H.
  std::vector<int> elements = changing;
  for (const TColumn& column : columns)
    for (const auto& [z, atoms] : column.Atoms)
      if (z != kOxygen && z != kHydrogen &&
          std::find(elements.begin(), elements.end(), z) == elements.end())
        elements.push_back(z);
  std::optional<std::vector<Integer>> equation = OneEquation(columns, elements);
  if (!equation) return std::nullopt;
  if (species.front() > 0)
    for (Integer& x : *equation) x = -x;
  // Every species on the side it holds in the equation.
  for (std::size_t j = 0; j < main; ++j)
    if ((*equation)[j] == 0 || (((*equation)[j] < 0) != (species[j] < 0))) return std::nullopt;
  // Then O with water, H with H+ and the charge with electrons.
  Integer oxygen = 0;
  Integer hydrogen = 0;
  Integer charge = 0;
  for (std::size_t j = 0; j < main; ++j) {
    oxygen += (*equation)[j] * AtomsOf(columns[j], kOxygen);
    hydrogen += (*equation)[j] * AtomsOf(columns[j], kHydrogen);
    charge += (*equation)[j] * columns[j].Charge;
  }
  const Integer water = -oxygen;
  const Integer hydron = -(hydrogen + 2 * water);
  const Integer electrons = charge + hydron;
  if (electrons == 0 || ((electrons < 0) != !oxidation)) return std::nullopt;

  THalfReaction half;
  half.Oxidation = oxidation;
  for (std::size_t j = 0; j < main; ++j) {
    // H2O formed from H2O2 is the medium's water: one term with the water
    // the steps add.
    const int s = std::abs(species[j]);
    const THalfTermKind kind =
        MediumKind(table[static_cast<std::size_t>(s - 1)]).value_or(THalfTermKind::Species);
    const int index = kind == THalfTermKind::Species ? s : 0;
    half.Skeleton.push_back({kind, index, species[j] < 0 ? -1 : 1});
    half.ElementsBalanced.push_back({kind, index, (*equation)[j]});
  }
  half.OxygenBalanced = half.ElementsBalanced;
  half.OxygenBalanced.push_back({THalfTermKind::Water, 0, water});
  half.OxygenBalanced = Merged(half.OxygenBalanced);
  half.HydrogenBalanced = half.OxygenBalanced;
  half.HydrogenBalanced.push_back({THalfTermKind::Hydron, 0, hydron});
  half.HydrogenBalanced = Merged(half.HydrogenBalanced);
  THalfEquation balanced = half.HydrogenBalanced;
  if (medium == THalfMedium::Basic && hydron != 0) {
    // As many OH- on both sides as there are H+: on H+'s side they make water.
    half.HydroxideAdded = half.HydrogenBalanced;
    half.HydroxideAdded.push_back({THalfTermKind::Hydroxide, 0, hydron});
    half.HydroxideAdded.push_back({THalfTermKind::Hydroxide, 0, -hydron});
    half.Neutralised = half.ElementsBalanced;
    half.Neutralised.push_back({THalfTermKind::Water, 0, water + hydron});
    half.Neutralised.push_back({THalfTermKind::Hydroxide, 0, -hydron});
    half.Neutralised = Merged(half.Neutralised);
    balanced = half.Neutralised;
  }
  half.ChargeBalanced = balanced;
  half.ChargeBalanced.push_back({THalfTermKind::Electron, 0, electrons});
  half.Electrons = abs(electrons);
  return half;
}

}  // namespace

THalfReactions HalfReactions(const TSpeciesTable& table, std::span<const TOxidationNumbers> numbers,
                             std::span<const Integer> coefficients, THalfMedium medium) {
  THalfReactions result;
  const std::size_t n =
      std::min({numbers.size(), coefficients.size(), static_cast<std::size_t>(kMaxSpecies)});
  const TRedoxAnalysis analysis = AnalyseRedox(numbers.first(n), coefficients.first(n));
  if (!analysis.IsRedox()) return result;
  result.Status = THalfStatus::CannotSplit;

  // The species of each half, signed by side: -j for a reactant, j for a
  // product.
  std::vector<int> oxidation;
  std::vector<int> reduction;
  for (std::size_t j = 0; j < n; ++j) {
    // H2O, H+ and OH- belong to a half only when their own atoms change
    // (H2O formed from H2O2).
    if (coefficients[j] == 0) continue;
    const int s = static_cast<int>(j) + 1;
    if (coefficients[j] < 0) {
      const TRedoxRole role = analysis.Roles[j];
      if (role == TRedoxRole::ReducingAgent || role == TRedoxRole::BothAgents)
        oxidation.push_back(-s);
      if (role == TRedoxRole::OxidisingAgent || role == TRedoxRole::BothAgents)
        reduction.push_back(-s);
      continue;
    }
    // A product formed from atoms below (oxidised) or above (reduced) it.
    bool fromBelow = false;
    bool fromAbove = false;
    for (const TOxidationState& state : numbers[j].States) {
      for (const TElementChange& change : analysis.Changes) {
        if (change.Element != state.Element) continue;
        const bool formed =
            std::any_of(change.Formed.begin(), change.Formed.end(),
                        [&](const TStateAtoms& f) { return f.Number == state.Number; });
        if (!formed) continue;
        for (const TStateAtoms& used : change.Used) {
          fromBelow = fromBelow || used.Number < state.Number;
          fromAbove = fromAbove || used.Number > state.Number;
        }
      }
    }
    if (fromBelow) oxidation.push_back(s);
    if (fromAbove) reduction.push_back(s);
  }
  std::vector<int> raised;
  std::vector<int> lowered;
  for (const TElementChange& change : analysis.Changes) {
    if (change.Lost > 0) raised.push_back(change.Element);
    if (change.Gained > 0) lowered.push_back(change.Element);
  }
  std::optional<THalfReaction> oxidised = Balance(table, oxidation, raised, true, medium);
  std::optional<THalfReaction> reduced = Balance(table, reduction, lowered, false, medium);
  if (!oxidised || !reduced) return result;
  result.Halves.push_back(*std::move(oxidised));
  result.Halves.push_back(*std::move(reduced));

  Integer lcm = 1;
  for (const THalfReaction& half : result.Halves)
    lcm = lcm / boost::multiprecision::gcd(lcm, half.Electrons) * half.Electrons;
  result.ElectronLcm = lcm;
  for (THalfReaction& half : result.Halves) {
    half.Multiplier = lcm / half.Electrons;
    for (THalfTerm term : half.ChargeBalanced) {
      term.Coefficient *= half.Multiplier;
      result.Added.push_back(std::move(term));
    }
  }
  result.Cancelled = Merged(result.Added);
  Integer divisor = 0;
  for (const THalfTerm& term : result.Cancelled)
    divisor = boost::multiprecision::gcd(divisor, term.Coefficient);
  if (divisor > 1)
    for (THalfTerm& term : result.Cancelled) term.Coefficient /= divisor;
  result.Status = THalfStatus::Done;
  return result;
}

}  // namespace molvane
