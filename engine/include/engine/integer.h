#pragma once

// Integer, the engine's widest width, and its vocabulary: the same names the
// checked machine integers have (word.h), so that the run is written once.

#include <boost/multiprecision/cpp_int.hpp>

namespace molvane {

// Arbitrary precision, so no product wraps and no denominator becomes 0.
// Small values are held inline without touching the heap.
using Integer = boost::multiprecision::cpp_int;

}  // namespace molvane

namespace molvane::detail {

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

}  // namespace molvane::detail
