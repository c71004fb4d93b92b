#include "redox/typed_sides.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_set>
#include <utility>

#include "redox/rational.h"
#include "redox/redox_analysis.h"

namespace molvane {

namespace {

// A value past 64 bits: the choice is made again on Integers.
struct TOverflow {};

// A 64-bit integer whose every operation checks for overflow, so that the
// search runs on machine words and gives what it gives on Integers.
class TWord {
 public:
  TWord() = default;
  TWord(std::int64_t value) : value_(value) {}  // NOLINT: implicit on purpose
  explicit TWord(const Integer& value) {
    if (value > std::numeric_limits<std::int64_t>::max() ||
        value < std::numeric_limits<std::int64_t>::min())
      throw TOverflow{};
    value_ = static_cast<std::int64_t>(value);
  }
  std::int64_t Value() const { return value_; }

  friend TWord operator+(TWord a, TWord b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a.value_, b.value_, &r)) throw TOverflow{};
    return r;
  }
  friend TWord operator-(TWord a, TWord b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a.value_, b.value_, &r)) throw TOverflow{};
    return r;
  }
  friend TWord operator*(TWord a, TWord b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a.value_, b.value_, &r)) throw TOverflow{};
    return r;
  }
  friend TWord operator/(TWord a, TWord b) {
    if (b.value_ == -1) return -a;
    return a.value_ / b.value_;
  }
  TWord operator-() const {
    if (value_ == std::numeric_limits<std::int64_t>::min()) throw TOverflow{};
    return -value_;
  }
  TWord& operator+=(TWord b) { return *this = *this + b; }
  TWord& operator/=(TWord b) { return *this = *this / b; }
  friend bool operator==(TWord a, TWord b) = default;
  friend auto operator<=>(TWord a, TWord b) = default;

 private:
  std::int64_t value_ = 0;
};

TWord Gcd(TWord a, TWord b) {
  const std::int64_t x = a < 0 ? (-a).Value() : a.Value();
  const std::int64_t y = b < 0 ? (-b).Value() : b.Value();
  return std::gcd(x, y);
}
Integer Gcd(const Integer& a, const Integer& b) {
  return boost::multiprecision::gcd(a, b);
}
Integer ToInteger(TWord x) {
  return x.Value();
}
const Integer& ToInteger(const Integer& x) {
  return x;
}
template <class Int>
Int FromInteger(const Integer& x) {
  return Int(x);
}

template <class Int>
using Vector = std::vector<Int>;

// Pairs a set can have: at most kMaxSpecies species with at most
// kMaxElements elements each, and an element has at most two numbers in a
// species only where it is written twice.
constexpr std::size_t kMaxPairs = 128;
using TPairMask = std::bitset<kMaxPairs>;

// Subspaces the search looks at before it gives up and says "several".
constexpr int kMaxFlats = 20000;
// Inequalities the elimination keeps before it hands over to the simplex.
constexpr std::size_t kMaxInequalities = 400;

template <class Int>
Int Dot(const Vector<Int>& a, const Vector<Int>& b) {
  Int sum = 0;
  for (std::size_t j = 0; j < a.size(); ++j)
    if (a[j] != 0 && b[j] != 0) sum += a[j] * b[j];
  return sum;
}

// The vector divided by the gcd of its entries.
template <class Int>
void MakePrimitive(Vector<Int>& v) {
  Int divisor = 0;
  for (const Int& x : v)
    if (x != 0) divisor = Gcd(divisor, x);
  if (divisor > 1)
    for (Int& x : v) x /= divisor;
}

template <class Int>
struct TProblem {
  std::vector<int> Signs;          // species j at [j - 1]: -1 left, +1 right, 0 either
  std::vector<Vector<Int>> Pairs;  // atoms of each (element, number) pair in each species
};

template <class Int>
bool KeepsSides(const std::vector<int>& signs, const Vector<Int>& c) {
  for (std::size_t j = 0; j < signs.size(); ++j)
    if (signs[j] != 0 && (signs[j] > 0 ? c[j] <= 0 : c[j] >= 0)) return false;
  return true;
}

// A t with rows · t >= 1 for every row, by the first phase of the simplex
// method on exact rationals (Bland's rule, so it ends); nullopt when none.
std::optional<std::vector<Rational>> SolveAtLeastOne(const std::vector<Vector<Integer>>& rows,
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

// The typed species' rows of the subspace: row j · t is species j's
// coefficient in the equation sum t_i w_i, times its side's sign.
template <class Int>
std::vector<Vector<Int>> SideRows(const std::vector<int>& signs,
                                  const std::vector<Vector<Int>>& basis) {
  std::vector<Vector<Int>> rows;
  for (std::size_t j = 0; j < signs.size(); ++j) {
    if (signs[j] == 0) continue;
    Vector<Int>& row = rows.emplace_back(basis.size());
    for (std::size_t i = 0; i < basis.size(); ++i)
      row[i] = signs[j] < 0 ? -basis[i][j] : basis[i][j];
  }
  return rows;
}

// Whether some t has row · t > 0 for every row: Fourier-Motzkin
// elimination, each variable's positive and negative rows combined so that
// it drops out; nullopt when the rows grow past kMaxInequalities.
template <class Int>
std::optional<bool> StrictlySolvable(std::vector<Vector<Int>> rows, std::size_t m) {
  for (std::size_t k = 0; k < m; ++k) {
    std::vector<Vector<Int>> next;
    std::vector<const Vector<Int>*> positive;
    std::vector<const Vector<Int>*> negative;
    for (const Vector<Int>& row : rows) {
      if (row[k] > 0) {
        positive.push_back(&row);
      } else if (row[k] < 0) {
        negative.push_back(&row);
      } else {
        next.push_back(row);
      }
    }
    // Without rows of both signs, t_k alone can satisfy its rows.
    if (!positive.empty() && !negative.empty()) {
      for (const Vector<Int>* p : positive) {
        for (const Vector<Int>* q : negative) {
          Vector<Int>& row = next.emplace_back(m);
          const Int a = -(*q)[k];
          const Int b = (*p)[k];
          for (std::size_t i = k + 1; i < m; ++i) row[i] = a * (*p)[i] + b * (*q)[i];
          MakePrimitive(row);
        }
      }
    }
    for (const Vector<Int>& row : next)
      if (std::all_of(row.begin(), row.end(), [](const Int& x) { return x == 0; })) return false;
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    if (next.size() > kMaxInequalities) return std::nullopt;
    rows = std::move(next);
  }
  return rows.empty();
}

template <class Int>
std::vector<Vector<Integer>> ToIntegers(const std::vector<Vector<Int>>& vectors) {
  std::vector<Vector<Integer>> integers;
  integers.reserve(vectors.size());
  for (const Vector<Int>& v : vectors) {
    Vector<Integer>& w = integers.emplace_back();
    w.reserve(v.size());
    for (const Int& x : v) w.push_back(ToInteger(x));
  }
  return integers;
}

// An equation of the subspace spanned by basis with every typed species on
// its side, primitive; nullopt when there is none.
template <class Int>
std::optional<Vector<Integer>> KeepingPoint(const std::vector<int>& signs,
                                            const std::vector<Vector<Int>>& basis) {
  for (const Vector<Int>& w : basis) {
    for (const int sign : {1, -1}) {
      Vector<Integer> v = ToIntegers<Int>({w}).front();
      if (sign < 0)
        for (Integer& x : v) x = -x;
      if (KeepsSides(signs, v)) return v;
    }
  }
  if (basis.size() < 2) return std::nullopt;
  const std::vector<Vector<Integer>> integers = ToIntegers(basis);
  const std::size_t m = integers.size();
  const std::optional<std::vector<Rational>> t = SolveAtLeastOne(SideRows(signs, integers), m);
  if (!t) return std::nullopt;
  Integer scale = 1;
  for (const Rational& x : *t) {
    const Integer d = boost::multiprecision::denominator(x);
    scale = scale / boost::multiprecision::gcd(scale, d) * d;
  }
  Vector<Integer> point(signs.size());
  for (std::size_t i = 0; i < m; ++i) {
    const Integer factor = boost::multiprecision::numerator((*t)[i]) *
                           (scale / boost::multiprecision::denominator((*t)[i]));
    if (factor == 0) continue;
    for (std::size_t j = 0; j < point.size(); ++j) point[j] += factor * integers[i][j];
  }
  MakePrimitive(point);
  return point;
}

// Whether the subspace spanned by basis holds an equation with every typed
// species on its side.
template <class Int>
bool Keeps(const std::vector<int>& signs, const std::vector<Vector<Int>>& basis) {
  if (basis.empty()) return false;
  for (const Vector<Int>& w : basis) {
    if (KeepsSides(signs, w)) return true;
    bool negated = true;
    for (std::size_t j = 0; j < signs.size() && negated; ++j)
      negated = signs[j] == 0 || (signs[j] > 0 ? w[j] < 0 : w[j] > 0);
    if (negated) return true;
  }
  if (basis.size() == 1) return false;
  if (const std::optional<bool> solvable = StrictlySolvable(SideRows(signs, basis), basis.size()))
    return *solvable;
  return KeepingPoint(signs, basis).has_value();
}

// The pairs whose counts are equal in every equation of the subspace.
template <class Int>
TPairMask EqualPairs(const TProblem<Int>& problem, const std::vector<Vector<Int>>& basis) {
  TPairMask equal;
  for (std::size_t p = 0; p < problem.Pairs.size(); ++p) {
    equal[p] = std::all_of(basis.begin(), basis.end(),
                           [&](const Vector<Int>& w) { return Dot(problem.Pairs[p], w) == 0; });
  }
  return equal;
}

// The subspace's equations that also make pair's counts equal.
template <class Int>
std::vector<Vector<Int>> Restrict(const std::vector<Vector<Int>>& basis, const Vector<Int>& pair) {
  std::vector<Int> values;
  values.reserve(basis.size());
  std::size_t pivot = basis.size();
  for (std::size_t i = 0; i < basis.size(); ++i) {
    values.push_back(Dot(pair, basis[i]));
    if (values[i] != 0 &&
        (pivot == basis.size() || (values[i] < 0 ? -values[i] : values[i]) <
                                      (values[pivot] < 0 ? -values[pivot] : values[pivot])))
      pivot = i;
  }
  if (pivot == basis.size()) return basis;
  std::vector<Vector<Int>> restricted;
  for (std::size_t i = 0; i < basis.size(); ++i) {
    if (i == pivot) continue;
    Vector<Int> w(basis[i].size());
    for (std::size_t j = 0; j < w.size(); ++j)
      w[j] = values[pivot] * basis[i][j] - values[i] * basis[pivot][j];
    MakePrimitive(w);
    restricted.push_back(std::move(w));
  }
  return restricted;
}

template <class Int>
struct TFlat {
  std::vector<Vector<Int>> Basis;
  TPairMask Equal;
};

template <class Int>
class TSearch {
 public:
  explicit TSearch(const TProblem<Int>& problem) : problem_(problem) {}

  void Run(TFlat<Int> root) {
    visited_.insert(root.Equal);
    Explore(std::move(root));
  }
  std::vector<TFlat<Int>>& Best() { return best_; }
  bool Complete() const { return flats_ <= kMaxFlats; }

 private:
  void Explore(TFlat<Int> flat) {
    if (++flats_ > kMaxFlats) return;
    if (flat.Basis.size() > 1) {
      for (std::size_t p = 0; p < problem_.Pairs.size(); ++p) {
        if (flat.Equal[p]) continue;
        std::vector<Vector<Int>> basis = Restrict(flat.Basis, problem_.Pairs[p]);
        const TPairMask equal = EqualPairs(problem_, basis);
        if (!visited_.insert(equal).second) continue;
        if (Keeps(problem_.Signs, basis)) Explore({std::move(basis), equal});
      }
    }
    const std::size_t count = flat.Equal.count();
    if (!best_.empty() && count < best_.front().Equal.count()) return;
    if (!best_.empty() && count > best_.front().Equal.count()) best_.clear();
    best_.push_back(std::move(flat));
  }

  const TProblem<Int>& problem_;
  std::unordered_set<TPairMask> visited_;
  std::vector<TFlat<Int>> best_;
  int flats_ = 0;
};

template <class Int>
TProblem<Int> MakeProblem(std::span<const TTypedSide> sides,
                          std::span<const TOxidationNumbers> numbers) {
  TProblem<Int> problem;
  const std::size_t n = sides.size();
  for (const TTypedSide side : sides)
    problem.Signs.push_back(side == TTypedSide::Left ? -1 : side == TTypedSide::Right ? 1 : 0);
  // Each pair as its element and its number's numerator and denominator,
  // compared as machine integers (a number is at most the charge, 99, over
  // the atoms).
  struct TKey {
    int Element;
    std::int64_t Numerator, Denominator;
    bool operator==(const TKey&) const = default;
  };
  std::vector<TKey> keys;
  for (std::size_t j = 0; j < n && j < numbers.size(); ++j) {
    for (const TOxidationState& state : numbers[j].States) {
      const TKey key{state.Element,
                     static_cast<std::int64_t>(boost::multiprecision::numerator(state.Number)),
                     static_cast<std::int64_t>(boost::multiprecision::denominator(state.Number))};
      const std::size_t p =
          static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
      if (p == keys.size()) {
        if (keys.size() == kMaxPairs) continue;
        keys.push_back(key);
        problem.Pairs.emplace_back(n, Int(0));
      }
      problem.Pairs[p][j] += Int(state.Atoms);
    }
  }
  return problem;
}

template <class Int>
std::vector<Vector<Int>> BasisOf(const SolutionSet& basis, std::size_t n) {
  std::vector<Vector<Int>> vectors;
  for (int e = 1; e <= basis.Count && e <= kMaxEquations; ++e) {
    Vector<Int>& w = vectors.emplace_back(n);
    for (std::size_t j = 0; j < n; ++j)
      w[j] = FromInteger<Int>(basis.Coefficient(e, static_cast<int>(j) + 1));
  }
  return vectors;
}

// The choice among the equations that keep the problem's signs; nullopt
// when none does.
template <class Int>
std::optional<TSidesChoice> Choose(const TProblem<Int>& problem,
                                   const std::vector<Vector<Int>>& basis) {
  if (!Keeps(problem.Signs, basis)) return std::nullopt;
  TSearch<Int> search(problem);
  search.Run({basis, EqualPairs(problem, basis)});
  const std::vector<TFlat<Int>>& best = search.Best();
  TSidesChoice choice;
  const TFlat<Int>& first = best.front();
  const bool one = search.Complete() && best.size() == 1 && first.Basis.size() == 1;
  choice.Verdict = one ? TSidesVerdict::One : TSidesVerdict::Several;
  choice.Coefficients = KeepingPoint(problem.Signs, first.Basis).value();
  // A point of the best subspace makes no further pair equal (that would
  // be a better subspace), so its differing pairs are the subspace's.
  choice.DifferingPairs = static_cast<int>(problem.Pairs.size() - first.Equal.count());
  if (!one) {
    choice.Freedom = static_cast<int>(first.Basis.size());
    choice.Ties = static_cast<int>(best.size());
  }
  return choice;
}

template <class Int>
TSidesChoice ChooseOn(std::span<const TTypedSide> sides, std::span<const TOxidationNumbers> numbers,
                      const SolutionSet& solutions) {
  const std::size_t n = sides.size();
  const std::vector<Vector<Int>> vectors = BasisOf<Int>(solutions, n);
  if (vectors.empty()) return {};
  TProblem<Int> problem = MakeProblem<Int>(sides, numbers);
  if (std::optional<TSidesChoice> choice = Choose(problem, vectors)) return *choice;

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
      const std::optional<TSidesChoice> choice = Choose(problem, vectors);
      if (!choice) continue;
      moved.Coefficients = choice->Coefficients;
      moved.DifferingPairs = choice->DifferingPairs;
      for (std::size_t k = 0; k < typed.size(); ++k)
        if (chosen[k]) moved.ChangedSides.push_back(static_cast<int>(typed[k]) + 1);
      return moved;
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
  }
  // Some species takes part in no equation: the engine's first one, turned
  // so that fewer species change sides.
  moved.Coefficients = ToIntegers<Int>({vectors.front()}).front();
  const auto wrong = [&](const Vector<Integer>& c) {
    return std::count_if(typed.begin(), typed.end(),
                         [&](std::size_t j) { return c[j] != 0 && (c[j] > 0) != (signs[j] > 0); });
  };
  Vector<Integer> negated = moved.Coefficients;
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

}  // namespace

TSidesChoice ChooseTypedSides(std::span<const TTypedSide> sides,
                              std::span<const TOxidationNumbers> numbers,
                              const SolutionSet& basis) {
  try {
    return ChooseOn<TWord>(sides, numbers, basis);
  } catch (const TOverflow&) {
    return ChooseOn<Integer>(sides, numbers, basis);
  }
}

}  // namespace molvane
