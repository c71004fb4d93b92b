#pragma once

// Chemistry as documents write it: a formula or an equation in the plain
// line the program prints, in Unicode with real subscripts, as an HTML
// fragment, as LaTeX for the mhchem package, or as presentation MathML.
// The typeset forms write each formula from its plain reading's tokens, so
// every form gives the same chemistry whatever was typed.
//
// Each form is one description (TFormatDescription), a row of kFormats in
// results/formats.cpp, and one writer walks whichever description it is
// given. A new form is a TFormat value below, its row there (its name for
// --format, its escaper, formula marks, term joiner, arrow and wrapper), and
// its catalogue words: the window's "Copy as" entry in
// shell/formmain_results.cpp and the --format list of molvane-balance's
// usage and manual page.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace molvane {

enum class TFormat { Text, Unicode, Html, Latex, MathMl };

// The form a user names: "text", "unicode", "html", "latex", "mathml".
std::optional<TFormat> FormatNamed(std::string_view name);

// One term of an equation side.
struct TTermView {
  std::string_view Coefficient;  // decimal digits; "" (or "1") for 1, which is not written
  std::string_view Formula;      // the species' plain reading
  // The species as typed, which the text form writes as the program always
  // has; "" writes the plain reading.
  std::string_view Typed = {};
};

// Appends text with what the form's markup would read escaped.
using TEscaper = void (*)(std::string& out, std::string_view text);
void AppendUnescaped(std::string& out, std::string_view text);
// &, <, >, " and ' as entities, for HTML and XML alike.
void AppendHtmlEscaped(std::string& out, std::string_view text);
// What TeX (and so mhchem) would read as a command or a group.
void AppendTexEscaped(std::string& out, std::string_view text);

using TDigitGlyphs = std::array<std::string_view, 10>;

// How a formula's tokens are marked by AppendMarkedFormula; a symbol,
// bracket, multiplier or other text is written through the form's escaper.
struct TFormulaMarks {
  std::string_view CountOpen{}, CountClose{};  // around a count ("<sub>", "</sub>")
  const TDigitGlyphs* CountDigits = nullptr;   // each digit of a count, when mapped
  // Around a charge (its magnitude when not 1, then its sign): the last
  // token of the formula, and one with more after it.
  std::string_view ChargeOpen{}, ChargeClose{};
  std::string_view InnerChargeOpen{}, InnerChargeClose{};
  const TDigitGlyphs* ChargeDigits = nullptr;
  std::string_view Plus{}, Minus{};    // a charge's signs
  std::string_view Attachment{};       // the dot of a hydrate or adduct
  std::string_view AfterMultiplier{};  // after a multiplier that more follows
};

struct TFormatDescription;
// Appends the formula given by its plain reading in the form.
using TFormulaWriter = void (*)(std::string& out, std::string_view plain,
                                const TFormatDescription& format);
// The plain reading as it is.
void AppendPlainFormula(std::string& out, std::string_view plain, const TFormatDescription& format);
// Token by token, with the form's Marks.
void AppendMarkedFormula(std::string& out, std::string_view plain,
                         const TFormatDescription& format);
// Presentation MathML: one <mrow>, each symbol or bracketed group a base
// that takes its count and charge as scripts.
void AppendMathMlFormula(std::string& out, std::string_view plain,
                         const TFormatDescription& format);

struct TFormatDescription {
  std::string_view Name{};  // as --format names it
  TEscaper Escape = AppendUnescaped;
  TFormulaWriter Formula = AppendPlainFormula;
  TFormulaMarks Marks{};
  bool WritesTyped = false;  // a term is written as typed, not from its formula
  // Around a coefficient that is written: "", " " writes "2 H2".
  std::string_view CoefficientOpen{}, CoefficientClose{};
  std::string_view Joiner{};  // between the terms of a side
  std::string_view Arrow{};   // between the sides
  // Around one formula or one whole equation ("\ce{", "}").
  std::string_view WrapperOpen{}, WrapperClose{};
  // Inside the wrapper, around an equation's sides and arrow.
  std::string_view EquationOpen{}, EquationClose{};
};

// The row of a form.
const TFormatDescription& FormatDescription(TFormat format);

// One formula: Text gives plain as it is, Latex \ce{...}, MathMl a whole
// <math> element.
std::string WriteFormula(TFormat format, std::string_view plain);
std::string WriteFormula(const TFormatDescription& format, std::string_view plain);

// One equation on one line: Text is "2 H2 + O2 = 2 H2O", byte for byte the
// line the result pages copy and molvane-balance prints; Unicode
// "2 H₂ + O₂ → 2 H₂O"; Html a fragment with <sub> and <sup>; Latex
// "\ce{2 H2 + O2 -> 2 H2O}"; MathMl one <math> element.
std::string WriteEquation(TFormat format, std::span<const TTermView> left,
                          std::span<const TTermView> right);
std::string WriteEquation(const TFormatDescription& format, std::span<const TTermView> left,
                          std::span<const TTermView> right);

// One side's terms joined as the form joins them, without the wrapper:
// Html "2 H<sub>2</sub> + O<sub>2</sub>".
std::string WriteEquationSide(TFormat format, std::span<const TTermView> side);

}  // namespace molvane
