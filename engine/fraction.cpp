#include "engine/fraction.h"

#include "engine/fraction_ops.h"

namespace molvane {

Integer LeastCommonMultiple(const Integer& a, const Integer& b) {
  return detail::Lcm(a, b);
}

Fraction ReduceFraction(const Integer& numerator, const Integer& denominator) {
  Fraction result{numerator, denominator};
  detail::ReduceInPlace(result);
  return result;
}

Fraction MultiplyFractions(const Fraction& x, const Fraction& y) {
  Fraction result;
  detail::MultiplyInto(result, x, y);
  return result;
}

Fraction DivideFractions(const Fraction& divisor, const Fraction& dividend) {
  Fraction result;
  detail::DivideInto(result, divisor, dividend);
  return result;
}

Fraction SubtractFractions(const Fraction& y, const Fraction& t) {
  Fraction result = y;
  detail::SubtractInPlace(result, t);
  return result;
}

}  // namespace molvane
