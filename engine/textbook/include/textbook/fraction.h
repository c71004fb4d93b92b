#pragma once

// The textbook's exact fractions: the value type of the composition matrix
// and its reduction (matrix.h), on Integers so that no value wraps.

#include "engine/integer.h"

namespace molvane {

// An exact rational value. Stored results keep the denominator positive; a
// value is zero when its numerator is 0, whatever its denominator.
struct Fraction {
  Integer Numerator{0};
  Integer Denominator{1};
};

// Ordinary least common multiple of two positive values; (0, 1) and (1, 0)
// give 1 and (0, 0) gives 0.
Integer LeastCommonMultiple(const Integer& a, const Integer& b);
// Lowest terms with a positive denominator; 0/6 stays 0/6 and 5/0 stays 5/0.
Fraction ReduceFraction(const Integer& numerator, const Integer& denominator);
// x × y, sign-normalised, not reduced.
Fraction MultiplyFractions(const Fraction& x, const Fraction& y);
// dividend ÷ divisor, sign-normalised, not reduced.
Fraction DivideFractions(const Fraction& divisor, const Fraction& dividend);
// y − t, sign-normalised, zero as 0/1, reduced.
Fraction SubtractFractions(const Fraction& y, const Fraction& t);

// A value of exactly one: numerator 1 and denominator 1 (how a pivot is found).
inline bool IsExactlyOne(const Fraction& f) {
  return f.Numerator == 1 && f.Denominator == 1;
}

}  // namespace molvane
