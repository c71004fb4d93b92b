#pragma once

// The exact rational numbers oxidation numbers and electron counts are held
// in: averages such as +8/3 stay fractions, never rounded.

#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace molvane {

using Rational = boost::multiprecision::cpp_rational;

// An oxidation number as chemistry writes it: "0", "+2", "-1", "+8/3".
std::string SignedRationalText(const Rational& value);

// Whether value is a whole number.
inline bool IsWhole(const Rational& value) {
  return boost::multiprecision::denominator(value) == 1;
}

}  // namespace molvane
