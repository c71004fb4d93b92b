#pragma once

// Fractions and matrices of the textbook steps as short texts, for tests.

#include <string>

#include "textbook/matrix.h"

namespace molvane::testing {

inline std::string FractionText(const Fraction& f) {
  std::string text = f.Numerator.str();
  if (f.Denominator != 1) text += "/" + f.Denominator.str();
  return text;
}

// Rows 1..rows, columns 1..columns: cells separated by ", ", rows by "; ",
// fractions as a/b and integers without /1.
inline std::string MatrixText(const FractionMatrix& matrix, int rows, int columns) {
  std::string text;
  for (int r = 1; r <= rows; ++r) {
    if (r > 1) text += "; ";
    for (int c = 1; c <= columns; ++c) {
      if (c > 1) text += ", ";
      text += FractionText(matrix.At(r, c));
    }
  }
  return text;
}

}  // namespace molvane::testing
