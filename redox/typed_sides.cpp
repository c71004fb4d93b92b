#include "redox/typed_sides.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <optional>
#include <unordered_set>
#include <utility>

#include "redox/rational.h"
#include "redox/redox_analysis.h"

namespace molvane {

namespace {

using Vector = std::vector<Integer>;

// Pairs a set can have: at most kMaxSpecies species with at most
// kSlotCount elements each, at one number or two.
constexpr std::size_t kMaxPairs = 256;
using TPairMask = std::bitset<kMaxPairs>;

// Subspaces the search looks at before it gives up and says "several".
constexpr int kMaxFlats = 20000;

Integer Dot(const Vector& a, const Vector& b) {
  Integer sum = 0;
  for (std::size_t j = 0; j < a.size(); ++j) sum += a[j] * b[j];
  return sum;
}

// The vector divided by the gcd of its entries.
void MakePrimitive(Vector& v) {
  Integer divisor = 0;
  for (const Integer& x : v) divisor = boost::multiprecision::gcd(divisor, x);
  if (divisor > 1)
    for (Integer& x : v) x /= divisor;
}

struct TProblem {
  std::vector<int> Signs;     // species j at [j - 1]: -1 left, +1 right, 0 either
  std::vector<Vector> Pairs;  // atoms of each (element, number) pair in each species
};

bool KeepsSides(const std::vector<int>& signs, const Vector& c) {
  for (std::size_t j = 0; j < signs.size(); ++j)
    if (signs[j] != 0 && (signs[j] > 0 ? c[j] <= 0 : c[j] >= 0)) return false;
  return true;
}

// A t with rows · t >= 1 for every row, by the first phase of the simplex
// method on exact rationals (Bland's rule, so it ends); nullopt when none.
std::optional<std::vector<Rational>> SolveAtLeastOne(const std::vector<Vector>& rows,
                                                     std::size_t m) {
  const std::size_t r = rows.size();
  // Columns: t+ (m), t- (m), surplus (r), artificial (r), right-hand side.
  const std::size_t artificial = 2 * m + r;
  const std::size_t rhs = 2 * m + 2 * r;
  std::vector<std::vector<Rational>> table(r, std::vector<Rational>(rhs + 1));
  std::vector<std::size_t> basic(r);
  for (std::size_t i = 0; i < r; ++i) {
    for (std::size_t k = 0; k < m; ++k) {
      table[i][k] = Rational(rows[i][k]);
      table[i][m + k] = -Rational(rows[i][k]);
    }
    table[i][2 * m + i] = -1;
    table[i][artificial + i] = 1;
    table[i][rhs] = 1;
    basic[i] = artificial + i;
  }
  while (true) {
    std::size_t entering = rhs;
    for (std::size_t k = 0; k < artificial && entering == rhs; ++k) {
      Rational reduced = 0;
      for (std::size_t i = 0; i < r; ++i)
        if (basic[i] >= artificial) reduced += table[i][k];
      if (reduced > 0) entering = k;
    }
    if (entering == rhs) break;
    std::size_t leaving = r;
    Rational ratio;
    for (std::size_t i = 0; i < r; ++i) {
      if (table[i][entering] <= 0) continue;
      const Rational here = table[i][rhs] / table[i][entering];
      if (leaving == r || here < ratio || (here == ratio && basic[i] < basic[leaving])) {
        leaving = i;
        ratio = here;
      }
    }
    if (leaving == r) break;  // cannot happen: the objective is bounded by 0
    const Rational pivot = table[leaving][entering];
    for (Rational& cell : table[leaving]) cell /= pivot;
    for (std::size_t i = 0; i < r; ++i) {
      if (i == leaving || table[i][entering] == 0) continue;
      const Rational factor = table[i][entering];
      for (std::size_t k = 0; k <= rhs; ++k) table[i][k] -= factor * table[leaving][k];
    }
    basic[leaving] = entering;
  }
  std::vector<Rational> t(m);
  for (std::size_t i = 0; i < r; ++i) {
    if (basic[i] >= artificial) {
      if (table[i][rhs] != 0) return std::nullopt;
    } else if (basic[i] < m) {
      t[basic[i]] += table[i][rhs];
    } else if (basic[i] < 2 * m) {
      t[basic[i] - m] -= table[i][rhs];
    }
  }
  return t;
}

// An equation of the subspace spanned by basis with every typed species on
// its side, primitive; nullopt when there is none.
std::optional<Vector> KeepingPoint(const std::vector<int>& signs,
                                   const std::vector<Vector>& basis) {
  if (basis.empty()) return std::nullopt;
  for (const Vector& w : basis) {
    if (KeepsSides(signs, w)) return w;
    Vector negated = w;
    for (Integer& x : negated) x = -x;
    if (KeepsSides(signs, negated)) return negated;
  }
  if (basis.size() == 1) return std::nullopt;
  const std::size_t m = basis.size();
  std::vector<Vector> rows;
  for (std::size_t j = 0; j < signs.size(); ++j) {
    if (signs[j] == 0) continue;
    Vector& row = rows.emplace_back(m);
    for (std::size_t i = 0; i < m; ++i) row[i] = signs[j] * basis[i][j];
  }
  const std::optional<std::vector<Rational>> t = SolveAtLeastOne(rows, m);
  if (!t) return std::nullopt;
  Integer scale = 1;
  for (const Rational& x : *t) {
    const Integer d = boost::multiprecision::denominator(x);
    scale = scale / boost::multiprecision::gcd(scale, d) * d;
  }
  Vector point(signs.size());
  for (std::size_t i = 0; i < m; ++i) {
    const Integer factor = boost::multiprecision::numerator((*t)[i]) *
                           (scale / boost::multiprecision::denominator((*t)[i]));
    if (factor == 0) continue;
    for (std::size_t j = 0; j < point.size(); ++j) point[j] += factor * basis[i][j];
  }
  MakePrimitive(point);
  return point;
}

// The pairs whose counts are equal in every equation of the subspace.
TPairMask EqualPairs(const TProblem& problem, const std::vector<Vector>& basis) {
  TPairMask equal;
  for (std::size_t p = 0; p < problem.Pairs.size(); ++p) {
    equal[p] = std::all_of(basis.begin(), basis.end(),
                           [&](const Vector& w) { return Dot(problem.Pairs[p], w) == 0; });
  }
  return equal;
}

// The subspace's equations that also make pair's counts equal.
std::vector<Vector> Restrict(const std::vector<Vector>& basis, const Vector& pair) {
  std::vector<Integer> values;
  values.reserve(basis.size());
  std::size_t pivot = basis.size();
  for (std::size_t i = 0; i < basis.size(); ++i) {
    values.push_back(Dot(pair, basis[i]));
    if (values[i] != 0 && (pivot == basis.size() || abs(values[i]) < abs(values[pivot]))) pivot = i;
  }
  std::vector<Vector> restricted;
  if (pivot == basis.size()) return basis;
  for (std::size_t i = 0; i < basis.size(); ++i) {
    if (i == pivot) continue;
    Vector w(basis[i].size());
    for (std::size_t j = 0; j < w.size(); ++j)
      w[j] = values[pivot] * basis[i][j] - values[i] * basis[pivot][j];
    MakePrimitive(w);
    restricted.push_back(std::move(w));
  }
  return restricted;
}

struct TFlat {
  std::vector<Vector> Basis;
  TPairMask Equal;
  Vector Point;
};

class TSearch {
 public:
  explicit TSearch(const TProblem& problem) : problem_(problem) {}

  void Run(TFlat root) {
    visited_.insert(root.Equal);
    Explore(std::move(root));
  }
  std::vector<TFlat>& Best() { return best_; }
  bool Complete() const { return flats_ <= kMaxFlats; }

 private:
  void Explore(TFlat flat) {
    if (++flats_ > kMaxFlats) return;
    for (std::size_t p = 0; p < problem_.Pairs.size(); ++p) {
      if (flat.Equal[p]) continue;
      std::vector<Vector> basis = Restrict(flat.Basis, problem_.Pairs[p]);
      if (basis.empty()) continue;
      const TPairMask equal = EqualPairs(problem_, basis);
      if (!visited_.insert(equal).second) continue;
      std::optional<Vector> point = KeepingPoint(problem_.Signs, basis);
      if (point) Explore({std::move(basis), equal, *std::move(point)});
    }
    const std::size_t count = flat.Equal.count();
    if (!best_.empty() && count < best_.front().Equal.count()) return;
    if (!best_.empty() && count > best_.front().Equal.count()) best_.clear();
    best_.push_back(std::move(flat));
  }

  const TProblem& problem_;
  std::unordered_set<TPairMask> visited_;
  std::vector<TFlat> best_;
  int flats_ = 0;
};

TProblem MakeProblem(std::span<const TTypedSide> sides,
                     std::span<const TOxidationNumbers> numbers) {
  TProblem problem;
  const std::size_t n = sides.size();
  for (const TTypedSide side : sides)
    problem.Signs.push_back(side == TTypedSide::Left ? -1 : side == TTypedSide::Right ? 1 : 0);
  std::vector<std::pair<int, Rational>> keys;
  for (std::size_t j = 0; j < n && j < numbers.size(); ++j) {
    for (const TOxidationState& state : numbers[j].States) {
      std::size_t p = 0;
      while (p < keys.size() && (keys[p].first != state.Element || keys[p].second != state.Number))
        ++p;
      if (p == keys.size()) {
        if (keys.size() == kMaxPairs) continue;
        keys.emplace_back(state.Element, state.Number);
        problem.Pairs.emplace_back(n);
      }
      problem.Pairs[p][j] += state.Atoms;
    }
  }
  return problem;
}

std::vector<Vector> BasisOf(const SolutionSet& basis, std::size_t n) {
  std::vector<Vector> vectors;
  for (int e = 1; e <= basis.Count && e <= kMaxEquations; ++e) {
    Vector& w = vectors.emplace_back(n);
    for (std::size_t j = 0; j < n; ++j) w[j] = basis.Coefficient(e, static_cast<int>(j) + 1);
  }
  return vectors;
}

// The choice among the equations that keep signs; nullopt when none does.
std::optional<TSidesChoice> Choose(const TProblem& problem, const std::vector<Vector>& basis,
                                   std::span<const TOxidationNumbers> numbers) {
  std::optional<Vector> point = KeepingPoint(problem.Signs, basis);
  if (!point) return std::nullopt;
  TSearch search(problem);
  const TPairMask equal = EqualPairs(problem, basis);
  search.Run({basis, equal, *std::move(point)});
  std::vector<TFlat>& best = search.Best();
  TSidesChoice choice;
  const TFlat& first = best.front();
  const bool one = search.Complete() && best.size() == 1 && first.Basis.size() == 1;
  choice.Verdict = one ? TSidesVerdict::One : TSidesVerdict::Several;
  choice.Coefficients = first.Point;
  choice.DifferingPairs = CountDifferingPairs(numbers, choice.Coefficients);
  if (!one) {
    choice.Freedom = static_cast<int>(first.Basis.size());
    choice.Ties = static_cast<int>(best.size());
  }
  return choice;
}

}  // namespace

TSidesChoice ChooseTypedSides(std::span<const TTypedSide> sides,
                              std::span<const TOxidationNumbers> numbers,
                              const SolutionSet& basis) {
  const std::size_t n = sides.size();
  const std::vector<Vector> vectors = BasisOf(basis, n);
  if (vectors.empty()) return {};
  TProblem problem = MakeProblem(sides, numbers);
  if (std::optional<TSidesChoice> choice = Choose(problem, vectors, numbers)) return *choice;

  // No equation keeps the typed sides: the fewest typed species moved to
  // the other side that let one, the first such set in species order.
  TSidesChoice moved;
  moved.Verdict = TSidesVerdict::None;
  std::vector<std::size_t> typed;
  for (std::size_t j = 0; j < n; ++j)
    if (problem.Signs[j] != 0) typed.push_back(j);
  const std::vector<int> signs = problem.Signs;
  for (std::size_t size = 1; size <= typed.size(); ++size) {
    std::vector<bool> chosen(typed.size(), false);
    std::fill(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(size), true);
    do {
      problem.Signs = signs;
      for (std::size_t k = 0; k < typed.size(); ++k)
        if (chosen[k]) problem.Signs[typed[k]] = -signs[typed[k]];
      if (!KeepingPoint(problem.Signs, vectors)) continue;
      const std::optional<TSidesChoice> choice = Choose(problem, vectors, numbers);
      moved.Coefficients = choice->Coefficients;
      moved.DifferingPairs = choice->DifferingPairs;
      for (std::size_t k = 0; k < typed.size(); ++k)
        if (chosen[k]) moved.ChangedSides.push_back(static_cast<int>(typed[k]) + 1);
      return moved;
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
  }
  // Some species takes part in no equation: the engine's first one, turned
  // so that fewer species change sides.
  moved.Coefficients = vectors.front();
  const auto wrong = [&](const Vector& c) {
    return std::count_if(typed.begin(), typed.end(),
                         [&](std::size_t j) { return c[j] != 0 && (c[j] > 0) != (signs[j] > 0); });
  };
  Vector negated = moved.Coefficients;
  for (Integer& x : negated) x = -x;
  if (wrong(negated) < wrong(moved.Coefficients)) moved.Coefficients = std::move(negated);
  moved.DifferingPairs = CountDifferingPairs(numbers, moved.Coefficients);
  for (const std::size_t j : typed) {
    const Integer& c = moved.Coefficients[j];
    if (c == 0) {
      moved.Absent.push_back(static_cast<int>(j) + 1);
    } else if ((c > 0) != (signs[j] > 0)) {
      moved.ChangedSides.push_back(static_cast<int>(j) + 1);
    }
  }
  return moved;
}

}  // namespace molvane
