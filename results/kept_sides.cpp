#include "kept_sides.h"

#include <array>
#include <span>
#include <string>
#include <unordered_map>

#include "redox/oxidation.h"
#include "redox/typed_sides.h"

namespace molvane {

namespace {

// Whether equation e, its signs times sign, has every typed species on its side.
bool KeepsSides(const SolutionSet& solutions, int e, std::span<const TTypedSide> sides, int sign) {
  for (std::size_t j = 0; j < sides.size(); ++j) {
    const int s = sign * solutions.Sign(e, static_cast<int>(j) + 1);
    if ((sides[j] == TTypedSide::Left && s >= 0) || (sides[j] == TTypedSide::Right && s <= 0)) {
      return false;
    }
  }
  return true;
}

// The oxidation numbers of the species met lately, by text. Working them
// out is most of what the choice costs, and a batch, or a page that follows
// the typing, meets the same species again and again (H2O, H2SO4, O2, the
// equation being typed). Each thread keeps its own; past kRemembered texts
// it starts again.
const TOxidationNumbers& NumbersOf(const TSpeciesRecord& record) {
  constexpr std::size_t kRemembered = 512;
  thread_local std::unordered_map<std::string, TOxidationNumbers> remembered;
  if (const auto found = remembered.find(record.SpeciesText); found != remembered.end()) {
    return found->second;
  }
  if (remembered.size() >= kRemembered) remembered.clear();
  return remembered.emplace(record.SpeciesText, OxidationNumbers(record)).first->second;
}

// The solutions as the one equation coefficients.
void HoldOnly(const std::vector<Integer>& coefficients, SolutionSet& solutions) {
  solutions.Clear();
  solutions.Count = 1;
  for (std::size_t j = 0; j < coefficients.size(); ++j) {
    solutions.SetCoefficient(1, static_cast<int>(j) + 1, coefficients[j]);
  }
}

// Equation 1 the other way round.
void Reverse(int count, SolutionSet& solutions) {
  for (int j = 1; j <= count; ++j) {
    solutions.SetCoefficient(1, j, Integer(-solutions.Coefficient(1, j)));
  }
}

}  // namespace

void KeepTypedSides(const TSpeciesTable& table, int count, int firstTyped, int firstRight,
                    SolutionSet& solutions, TTypedSides& outcome,
                    std::vector<TSideChange>& changes) {
  std::array<TTypedSide, kMaxSpecies> kept{};
  for (int j = 0; j < count; ++j) {
    kept[static_cast<std::size_t>(j)] = j < firstTyped   ? TTypedSide::Either
                                        : j < firstRight ? TTypedSide::Left
                                                         : TTypedSide::Right;
  }
  const std::span<const TTypedSide> sides(kept.data(), static_cast<std::size_t>(count));
  // One independent equation is the only one there is, read one way or the
  // other: no oxidation numbers are needed when either way keeps the sides.
  if (solutions.Count == 1 && KeepsSides(solutions, 1, sides, 1)) {
    outcome = TTypedSides::Unchanged;
    return;
  }
  if (solutions.Count == 1 && KeepsSides(solutions, 1, sides, -1)) {
    Reverse(count, solutions);
    outcome = TTypedSides::Kept;
    return;
  }
  std::vector<TOxidationNumbers> numbers;
  numbers.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) numbers.push_back(NumbersOf(table[static_cast<std::size_t>(j)]));
  const TSidesChoice choice = ChooseTypedSides(sides, numbers, solutions);
  switch (choice.Verdict) {
    case TSidesVerdict::One:
      HoldOnly(choice.Coefficients, solutions);
      outcome = TTypedSides::Kept;
      return;
    case TSidesVerdict::Several:
      outcome = TTypedSides::RatioNotFixed;
      return;
    case TSidesVerdict::None:
      break;
    case TSidesVerdict::NoEquation:
      outcome = TTypedSides::Unchanged;
      return;
  }
  outcome = TTypedSides::NotKept;
  if (solutions.Count == 1) HoldOnly(choice.Coefficients, solutions);
  changes.clear();
  for (int j = firstTyped; j < count; ++j) {
    const Integer& c = choice.Coefficients[static_cast<std::size_t>(j)];
    const bool left = j < firstRight;
    const int sign = c < 0 ? -1 : c > 0 ? 1 : 0;
    if (sign == (left ? -1 : 1)) continue;
    changes.push_back({.Species = j, .TypedLeft = left, .Sign = sign});
  }
}

}  // namespace molvane
