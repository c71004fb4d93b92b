#pragma once

// Chemistry as documents write it: a formula or an equation in the plain
// line the program prints, in Unicode with real subscripts, as an HTML
// fragment, as LaTeX for the mhchem package, or as presentation MathML.
// The typeset forms write each formula from its plain reading's tokens, so
// every form gives the same chemistry whatever was typed.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace molvane {

enum class TFormat { Text, Unicode, Html, Latex, MathMl };

// The name a user gives for a form: "text", "unicode", "html", "latex",
// "mathml".
std::string_view FormatName(TFormat format);
std::optional<TFormat> FormatNamed(std::string_view name);

// One term of an equation side.
struct TTermView {
  std::string_view Coefficient;  // decimal digits; "" (or "1") for 1, which is not written
  std::string_view Formula;      // the species' plain reading
  // The species as typed, which the text form writes as the program always
  // has; "" when it is the plain reading.
  std::string_view Typed = {};
};

// One formula: Text gives plain as it is, Latex \ce{...}, MathMl a whole
// <math> element.
std::string WriteFormula(TFormat format, std::string_view plain);

// One equation on one line: Text is "2 H2 + O2 = 2 H2O", byte for byte the
// line the result pages copy and molvane-balance prints; Unicode
// "2 H₂ + O₂ → 2 H₂O"; Html a fragment with <sub> and <sup>; Latex
// "\ce{2 H2 + O2 -> 2 H2O}"; MathMl one <math> element.
std::string WriteEquation(TFormat format, std::span<const TTermView> left,
                          std::span<const TTermView> right);

}  // namespace molvane
