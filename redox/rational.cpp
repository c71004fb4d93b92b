/*
 * Writes a rational as a sign, numerator and, unless whole, a denominator: 8/3 gives "+8/3", -2
 * gives "-2", zero "0".
 */
#include "redox/rational.h"

namespace molvane {

std::string SignedRationalText(const Rational& value) {
  if (value == 0) return "0";
  std::string text = value > 0 ? "+" : "-";
  const Rational magnitude = abs(value);
  text += boost::multiprecision::numerator(magnitude).str();
  if (!IsWhole(magnitude)) text += "/" + boost::multiprecision::denominator(magnitude).str();
  return text;
}

}  // namespace molvane
