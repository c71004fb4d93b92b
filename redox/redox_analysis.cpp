/*
 * Works out from oxidation numbers and signed coefficients, negative on the left and positive on
 * the right, which elements change number, how many electrons move and which part each species
 * plays. Atoms are first netted per element and number, so whatever stands unchanged on both sides
 * cancels. The element changes are built from those differences and the roles are read from the
 * finished changes, so the order of these steps matters. The oxidation-number method builds on
 * that analysis and stops early unless one reducing and one oxidising agent can be paired.
 */
#include "redox/redox_analysis.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace molvane {

namespace {

// One element's atoms at one number, left minus right.
struct TDifference {
  int Element = 0;
  Rational Number;
  // Positive when atoms at this number are used up, negative when they are formed, zero when both
  // sides cancel.
  Integer LeftMinusRight;
};

// Differences in the order the elements first appear, then by number.
std::vector<TDifference> Differences(std::span<const TOxidationNumbers> numbers,
                                     std::span<const Integer> coefficients) {
  std::vector<TDifference> differences;
  // Species are paired with coefficients by position; entries beyond the shorter span are ignored.
  const std::size_t n = std::min(numbers.size(), coefficients.size());
  for (std::size_t j = 0; j < n; ++j) {
    if (coefficients[j] == 0) continue;
    for (const TOxidationState& state : numbers[j].States) {
      // Left coefficients are negative, so the minus sign turns them positive: 2 MnO4- on the left
      // has -2 and adds +2 Mn at +7.
      const Integer atoms = -coefficients[j] * state.Atoms;
      auto same = std::find_if(differences.begin(), differences.end(), [&](const TDifference& d) {
        return d.Element == state.Element && d.Number == state.Number;
      });
      if (same != differences.end()) {
        same->LeftMinusRight += atoms;
      } else {
        differences.push_back({state.Element, state.Number, atoms});
      }
    }
  }
  // Entries that cancelled to zero are still in the list, so callers test LeftMinusRight before
  // counting a pair.
  return differences;
}

// The element's change from its differences, sorted by number.
TElementChange ChangeOf(int element, std::vector<TDifference> states) {
  // The loop below walks the gaps between neighbouring numbers, which needs them in ascending
  // order.
  std::sort(states.begin(), states.end(),
            [](const TDifference& a, const TDifference& b) { return a.Number < b.Number; });
  TElementChange change;
  change.Element = element;
  Rational moves = 0;  // electrons moved up and down, counted without sign
  Rational net = 0;    // right's sum of numbers minus the left's
  Integer below = 0;   // used minus formed atoms at the numbers so far
  // The surplus of atoms below each gap has to cross it, one electron per atom and unit of width.
  // For 3 Cl2 = 5 Cl- + ClO3- the differences are -5 at -1, +6 at 0 and -1 at +5: the first gap
  // adds 1 * 5, the second 5 * 1, so moves is 10 and net is 0.
  for (std::size_t k = 0; k < states.size(); ++k) {
    const TDifference& state = states[k];
    if (state.LeftMinusRight > 0) change.Used.push_back({state.Number, state.LeftMinusRight});
    if (state.LeftMinusRight < 0) change.Formed.push_back({state.Number, -state.LeftMinusRight});
    net -= state.Number * Rational(state.LeftMinusRight);
    below += state.LeftMinusRight;
    if (k + 1 < states.size())
      moves += (states[k + 1].Number - state.Number) * Rational(abs(below));
  }
  // moves is lost plus gained and net is lost minus gained, so half their sum and half their
  // difference separate the two; 10 and 0 give 5 each. This relies on the element's atoms
  // balancing, so that below ends at zero.
  change.Lost = (moves + net) / 2;
  change.Gained = (moves - net) / 2;
  auto any = [](const std::vector<TStateAtoms>& list, auto test) {
    return std::any_of(list.begin(), list.end(), test);
  };
  // Disproportionation needs a single used number with formed numbers on both sides of it, as Cl
  // at 0 going to -1 and +5.
  for (const TStateAtoms& used : change.Used) {
    const bool up =
        any(change.Formed, [&](const TStateAtoms& f) { return f.Number > used.Number; });
    const bool down =
        any(change.Formed, [&](const TStateAtoms& f) { return f.Number < used.Number; });
    change.Disproportionation = change.Disproportionation || (up && down);
  }
  // The mirror case: one formed number reached from both sides, as Br at 0 from -1 and +5.
  for (const TStateAtoms& formed : change.Formed) {
    const bool fromAbove =
        any(change.Used, [&](const TStateAtoms& u) { return u.Number > formed.Number; });
    const bool fromBelow =
        any(change.Used, [&](const TStateAtoms& u) { return u.Number < formed.Number; });
    change.Comproportionation = change.Comproportionation || (fromAbove && fromBelow);
  }
  return change;
}

// The pointer refers into analysis.Changes, so it holds only while that vector is left alone. Null
// means the element has no entry there.
const TElementChange* ChangeFor(const TRedoxAnalysis& analysis, int element) {
  for (const TElementChange& change : analysis.Changes)
    if (change.Element == element) return &change;
  return nullptr;
}

// Expects a nonzero coefficient and a complete analysis.Changes. The flags gather over all
// elements of the species, so one that raises one element and lowers another also counts as both
// agents.
TRedoxRole RoleOf(const TRedoxAnalysis& analysis, const TOxidationNumbers& numbers,
                  const Integer& coefficient) {
  bool up = false;
  bool down = false;
  bool formed = false;
  for (const TOxidationState& state : numbers.States) {
    const TElementChange* change = ChangeFor(analysis, state.Element);
    if (change == nullptr) continue;
    const auto at = [&](const std::vector<TStateAtoms>& list) {
      return std::any_of(list.begin(), list.end(),
                         [&](const TStateAtoms& s) { return s.Number == state.Number; });
    };
    if (coefficient > 0) {
      formed = formed || at(change->Formed);
      continue;
    }
    // Atoms at a number that is not used up on balance say nothing about the role.
    if (!at(change->Used)) continue;
    for (const TStateAtoms& f : change->Formed) {
      up = up || f.Number > state.Number;
      down = down || f.Number < state.Number;
    }
  }
  if (coefficient > 0) return formed ? TRedoxRole::Product : TRedoxRole::None;
  if (up && down) return TRedoxRole::BothAgents;
  if (up) return TRedoxRole::ReducingAgent;
  if (down) return TRedoxRole::OxidisingAgent;
  return TRedoxRole::None;
}

}  // namespace

// Changes keeps the order in which elements first appear, and Roles has one entry per paired
// species in input order. Lost and Gained are summed over the elements.
TRedoxAnalysis AnalyseRedox(std::span<const TOxidationNumbers> numbers,
                            std::span<const Integer> coefficients) {
  TRedoxAnalysis analysis;
  const std::vector<TDifference> differences = Differences(numbers, coefficients);
  std::vector<int> elements;
  for (const TDifference& d : differences) {
    if (d.LeftMinusRight != 0) ++analysis.DifferingPairs;
    if (std::find(elements.begin(), elements.end(), d.Element) == elements.end())
      elements.push_back(d.Element);
  }
  for (const int element : elements) {
    std::vector<TDifference> states;
    bool changes = false;
    for (const TDifference& d : differences) {
      if (d.Element != element) continue;
      // Cancelled numbers can come along: they only split a gap in two and add nothing to Used or
      // Formed.
      states.push_back(d);
      changes = changes || d.LeftMinusRight != 0;
    }
    // Keeps unchanged elements out of Changes, which is what lets a null from ChangeFor mean "no
    // change".
    if (!changes) continue;
    TElementChange change = ChangeOf(element, std::move(states));
    analysis.Lost += change.Lost;
    analysis.Gained += change.Gained;
    analysis.Disproportionation = analysis.Disproportionation || change.Disproportionation;
    analysis.Comproportionation = analysis.Comproportionation || change.Comproportionation;
    analysis.Changes.push_back(std::move(change));
  }
  const std::size_t n = std::min(numbers.size(), coefficients.size());
  analysis.Roles.reserve(n);
  // Runs after the loop above because RoleOf looks up every element of a species in Changes.
  for (std::size_t j = 0; j < n; ++j) {
    analysis.Roles.push_back(coefficients[j] == 0 ? TRedoxRole::None
                                                  : RoleOf(analysis, numbers[j], coefficients[j]));
  }
  return analysis;
}

namespace {

// The changes per formula unit of species j's atoms that go up (raised) or
// down; nullopt when some go to more than one number.
std::optional<std::vector<TUnitChange>> UnitChanges(const TRedoxAnalysis& analysis,
                                                    const TOxidationNumbers& numbers, bool raised) {
  std::vector<TUnitChange> changes;
  for (const TOxidationState& state : numbers.States) {
    const TElementChange* change = ChangeFor(analysis, state.Element);
    if (change == nullptr) continue;
    const bool used = std::any_of(change->Used.begin(), change->Used.end(),
                                  [&](const TStateAtoms& u) { return u.Number == state.Number; });
    if (!used) continue;
    std::vector<Rational> targets;
    for (const TStateAtoms& formed : change->Formed)
      if (raised ? formed.Number > state.Number : formed.Number < state.Number)
        targets.push_back(formed.Number);
    // No formed number lies in the wanted direction, so these atoms add nothing to this half of
    // the method.
    if (targets.empty()) continue;
    // With two targets the share of atoms going to each is not settled here, so no electron count
    // per unit can be given.
    if (targets.size() > 1) return std::nullopt;
    changes.push_back({state.Element, state.Number, targets.front(), state.Atoms});
  }
  return changes;
}

// The electrons per formula unit, when whole.
std::optional<Integer> PerFormulaUnit(const std::vector<TUnitChange>& changes) {
  Rational total = 0;
  // Cr2O7-2 to Cr+3 gives |3 - 6| * 2 = 6. Averaged numbers can still come out whole: Fe at +8/3
  // going to +3 gives 1/3 * 3 = 1 for Fe3O4.
  for (const TUnitChange& change : changes) total += abs(change.To - change.From) * change.Atoms;
  // Zero, also the total of an empty list, would later be a divisor, and the least common multiple
  // needs whole numbers.
  if (total == 0 || !IsWhole(total)) return std::nullopt;
  return boost::multiprecision::numerator(total);
}

}  // namespace

// Done is set to true only in the last step. An early return can leave an agent already filled in,
// so test Done before using the other fields.
TOxidationNumberMethod OxidationNumberMethod(std::span<const TOxidationNumbers> numbers,
                                             std::span<const Integer> coefficients) {
  TOxidationNumberMethod method;
  const TRedoxAnalysis analysis = AnalyseRedox(numbers, coefficients);
  for (std::size_t j = 0; j < analysis.Roles.size(); ++j) {
    // Species are numbered from 1, which leaves 0 to mean "none found yet".
    const int species = static_cast<int>(j) + 1;
    switch (analysis.Roles[j]) {
      case TRedoxRole::ReducingAgent:
        if (method.ReducingAgent != 0) return method;
        method.ReducingAgent = species;
        break;
      case TRedoxRole::OxidisingAgent:
        if (method.OxidisingAgent != 0) return method;
        method.OxidisingAgent = species;
        break;
      case TRedoxRole::BothAgents:
        return method;
      case TRedoxRole::None:
      case TRedoxRole::Product:
        break;
    }
  }
  if (method.ReducingAgent == 0 || method.OxidisingAgent == 0) return method;
  const auto raised =
      UnitChanges(analysis, numbers[static_cast<std::size_t>(method.ReducingAgent - 1)], true);
  const auto lowered =
      UnitChanges(analysis, numbers[static_cast<std::size_t>(method.OxidisingAgent - 1)], false);
  if (!raised || !lowered) return method;
  const std::optional<Integer> increase = PerFormulaUnit(*raised);
  const std::optional<Integer> decrease = PerFormulaUnit(*lowered);
  if (!increase || !decrease) return method;
  method.Raised = *raised;
  method.Lowered = *lowered;
  method.Increase = *increase;
  method.Decrease = *decrease;
  // Dividing by the gcd first is exact. An increase of 2 for H2O2 and a decrease of 5 for MnO4-
  // give 2 / 1 * 5 = 10, hence factors 5 and 2.
  method.Lcm = *increase / boost::multiprecision::gcd(*increase, *decrease) * *decrease;
  method.ReducingFactor = method.Lcm / *increase;
  method.OxidisingFactor = method.Lcm / *decrease;
  method.Done = true;
  return method;
}

// Gives the same count as DifferingPairs without building changes or roles: 2 Fe+3 + 2 I- = 2 Fe+2
// + I2 has four, two for Fe and two for I.
int CountDifferingPairs(std::span<const TOxidationNumbers> numbers,
                        std::span<const Integer> coefficients) {
  int count = 0;
  for (const TDifference& d : Differences(numbers, coefficients))
    if (d.LeftMinusRight != 0) ++count;
  return count;
}

}  // namespace molvane
