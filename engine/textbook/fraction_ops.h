#pragma once

// The fraction operations in place, as the textbook steps use them on the
// cells of a matrix; fraction.h has them as functions of values.

#include <utility>

#include "textbook/fraction.h"

namespace molvane::textbook {

using detail::Abs;
using detail::Gcd;
using detail::IsNegative;
using detail::IsOne;
using detail::IsZero;
using detail::Negate;

// a div b, truncated; a zero divisor (only reachable through operands with a
// zero denominator, which the steps never make) gives 0 instead of a trap.
inline Integer Quotient(const Integer& a, const Integer& b) {
  if (IsZero(b)) return Integer(0);
  return a / b;
}

// The first multiple of the larger argument that the smaller one divides,
// found as larger × (|smaller| / gcd) instead of by search. The zero cases
// keep their fixed results: (0, 1) and (1, 0) give 1, any other zero 0.
inline Integer Lcm(const Integer& a, const Integer& b) {
  if (IsZero(a) || IsZero(b)) {
    const bool oneAndZero = (IsZero(a) && IsOne(b)) || (IsOne(a) && IsZero(b));
    return Integer(oneAndZero ? 1 : 0);
  }
  const bool aLarger = !(a < b);
  const Integer& larger = aLarger ? a : b;
  const Integer& smaller = aLarger ? b : a;
  if (IsOne(smaller) || smaller == -1) return larger;
  if (IsOne(larger)) return Abs(smaller);
  Integer magnitude = Abs(smaller);
  magnitude /= Gcd(larger, magnitude);
  return larger * magnitude;
}

inline void NormalizeSign(Fraction& f) {
  if (IsNegative(f.Denominator)) {
    Negate(f.Numerator);
    Negate(f.Denominator);
  }
}

// Lowest terms, positive denominator; a zero numerator or denominator keeps
// the pair (only the sign is normalised): 0/6 stays 0/6, 5/0 stays 5/0.
inline void ReduceInPlace(Fraction& f) {
  if (IsOne(f.Denominator)) return;
  if (!IsZero(f.Numerator) && !IsZero(f.Denominator)) {
    Integer g = Gcd(f.Numerator, f.Denominator);
    if (!IsOne(g)) {
      f.Numerator /= g;
      f.Denominator /= g;
    }
  }
  NormalizeSign(f);
}

inline void MultiplyInto(Fraction& out, const Fraction& x, const Fraction& y) {
  out.Numerator = x.Numerator * y.Numerator;
  out.Denominator = x.Denominator * y.Denominator;
  NormalizeSign(out);
}

// dividend ÷ divisor.
inline void DivideInto(Fraction& out, const Fraction& divisor, const Fraction& dividend) {
  out.Numerator = dividend.Numerator * divisor.Denominator;
  out.Denominator = dividend.Denominator * divisor.Numerator;
  NormalizeSign(out);
}

// y := y − t over the least common multiple of the denominators; zero as 0/1,
// then reduced.
inline void SubtractInPlace(Fraction& y, const Fraction& t) {
  if (IsOne(y.Denominator) && IsOne(t.Denominator)) {
    y.Numerator = y.Numerator - t.Numerator;  // L is 1, nothing to reduce
    return;
  }
  Integer l = Lcm(t.Denominator, y.Denominator);
  y.Numerator = Quotient(l, y.Denominator) * y.Numerator - Quotient(l, t.Denominator) * t.Numerator;
  y.Denominator = std::move(l);
  NormalizeSign(y);
  if (IsZero(y.Numerator)) y.Denominator = 1;
  ReduceInPlace(y);
}

}  // namespace molvane::textbook
