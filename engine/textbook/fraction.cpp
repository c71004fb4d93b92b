#include "textbook/fraction.h"

#include "fraction_ops.h"

namespace molvane {

Integer LeastCommonMultiple(const Integer& a, const Integer& b) {
  return textbook::Lcm(a, b);
}

Fraction ReduceFraction(const Integer& numerator, const Integer& denominator) {
  Fraction result{numerator, denominator};
  textbook::ReduceInPlace(result);
  return result;
}

Fraction MultiplyFractions(const Fraction& x, const Fraction& y) {
  Fraction result;
  textbook::MultiplyInto(result, x, y);
  return result;
}

Fraction DivideFractions(const Fraction& divisor, const Fraction& dividend) {
  Fraction result;
  textbook::DivideInto(result, divisor, dividend);
  return result;
}

Fraction SubtractFractions(const Fraction& y, const Fraction& t) {
  Fraction result = y;
  textbook::SubtractInPlace(result, t);
  return result;
}

}  // namespace molvane
