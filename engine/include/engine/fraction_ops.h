#pragma once

// The fraction operations, written once for both integer types: Integer
// (arbitrary precision) and Word (checked 64 bits). A fraction is any struct
// with Numerator and Denominator of one of them: Fraction or WordFraction.

#include <type_traits>
#include <utility>

#include "engine/fraction.h"
#include "engine/word.h"

namespace molvane::detail {

struct WordFraction {
  Word Numerator;
  Word Denominator;
};

// The integer vocabulary for Integers (word.h has it for Words).
inline bool IsZero(const Integer& x) {
  return x.is_zero();
}
inline bool IsNegative(const Integer& x) {
  return x.sign() < 0;
}
inline bool IsOne(const Integer& x) {
  return x == 1;
}
inline void Negate(Integer& x) {
  x.backend().negate();
}
inline Integer Abs(const Integer& x) {
  return abs(x);
}
// Greatest common divisor of the magnitudes.
inline Integer Gcd(const Integer& a, const Integer& b) {
  return boost::multiprecision::gcd(a, b);
}

// a div b, truncated; a zero divisor (only reachable through operands with a
// zero denominator, which the engine never makes) gives 0 instead of a trap.
template <class Int>
Int Quotient(const Int& a, const Int& b) {
  if constexpr (std::is_same_v<Int, Word>) {
    return a / b;  // throws on 0 like every other overflow of a Word
  } else {
    if (IsZero(b)) return Int(0);
    return a / b;
  }
}

// The first multiple of the larger argument that the smaller one divides,
// found as larger × (|smaller| / gcd) instead of by search. The zero cases
// keep their fixed results: (0, 1) and (1, 0) give 1, any other zero 0.
template <class Int>
Int Lcm(const Int& a, const Int& b) {
  if (IsZero(a) || IsZero(b)) {
    const bool oneAndZero = (IsZero(a) && IsOne(b)) || (IsOne(a) && IsZero(b));
    return Int(oneAndZero ? 1 : 0);
  }
  const bool aLarger = !(a < b);
  const Int& larger = aLarger ? a : b;
  const Int& smaller = aLarger ? b : a;
  if (IsOne(smaller) || (smaller == Int(-1))) return larger;
  if (IsOne(larger)) return Abs(smaller);
  Int magnitude = Abs(smaller);
  magnitude /= Gcd(larger, magnitude);
  return larger * magnitude;
}

template <class F>
void NormalizeSign(F& f) {
  if (IsNegative(f.Denominator)) {
    Negate(f.Numerator);
    Negate(f.Denominator);
  }
}

// Lowest terms, positive denominator; a zero numerator or denominator keeps
// the pair (only the sign is normalised): 0/6 stays 0/6, 5/0 stays 5/0.
template <class F>
void ReduceInPlace(F& f) {
  if (IsOne(f.Denominator)) return;
  if (!IsZero(f.Numerator) && !IsZero(f.Denominator)) {
    auto g = Gcd(f.Numerator, f.Denominator);
    if (!IsOne(g)) {
      f.Numerator /= g;
      f.Denominator /= g;
    }
  }
  NormalizeSign(f);
}

template <class F>
void MultiplyInto(F& out, const F& x, const F& y) {
  out.Numerator = x.Numerator * y.Numerator;
  out.Denominator = x.Denominator * y.Denominator;
  NormalizeSign(out);
}

// dividend ÷ divisor.
template <class F>
void DivideInto(F& out, const F& divisor, const F& dividend) {
  out.Numerator = dividend.Numerator * divisor.Denominator;
  out.Denominator = dividend.Denominator * divisor.Numerator;
  NormalizeSign(out);
}

// y := y − t over the least common multiple of the denominators; zero as 0/1,
// then reduced.
template <class F>
void SubtractInPlace(F& y, const F& t) {
  if (IsOne(y.Denominator) && IsOne(t.Denominator)) {
    y.Numerator = y.Numerator - t.Numerator;  // L is 1, nothing to reduce
    return;
  }
  auto l = Lcm(t.Denominator, y.Denominator);
  y.Numerator = Quotient(l, y.Denominator) * y.Numerator - Quotient(l, t.Denominator) * t.Numerator;
  y.Denominator = std::move(l);
  NormalizeSign(y);
  if (IsZero(y.Numerator)) y.Denominator = 1;
  ReduceInPlace(y);
}

template <class F>
bool IsExactlyOne(const F& f) {
  return IsOne(f.Numerator) && IsOne(f.Denominator);
}

}  // namespace molvane::detail
