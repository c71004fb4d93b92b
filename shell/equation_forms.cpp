// The result's equations through the formats writers, from the terms every
// writer reads (results/equation_terms.h).
#include "shell/equation_forms.h"

#include <optional>
#include <span>
#include <utility>

#include "redox/oxidation.h"
#include "results/equation_terms.h"

namespace molvane {

std::string ResultEquation(TFormat format, const TBalanceResult& result, int e) {
  return WriteEquationTerms(format, EquationTerms(result, e));
}

std::string ResultSideHtml(const TBalanceResult& result, int e, bool left) {
  const TEquationTerms terms = EquationTerms(result, e);
  std::string html;
  for (const TTermTexts& term : left ? terms.Left : terms.Right) {
    if (!html.empty()) html += "&nbsp;+ ";
    const TTermView view = term.View();
    html += "<span style=\"white-space: nowrap\">" +
            WriteEquationSide(TFormat::Html, std::span(&view, 1)) + "</span>";
  }
  return html;
}

std::vector<std::string> ResultSideOxidationNumbers(const TBalanceResult& result, int e,
                                                    bool left) {
  const TEquationTerms terms = EquationTerms(result, e);
  std::vector<std::string> over;
  for (const TTermTexts& term : left ? terms.Left : terms.Right) {
    const TOxidationNumbers numbers =
        OxidationNumbers(result.Species[static_cast<std::size_t>(term.Species)]);
    for (const std::optional<Rational>& number : NumbersOverSymbols(term.Plain, numbers)) {
      std::string text = number ? SignedRationalText(*number) : std::string();
      // The typographic minus, as the typeset forms write it.
      if (!text.empty() && text.front() == '-') text.replace(0, 1, "−");
      over.push_back(std::move(text));
    }
  }
  return over;
}

std::string ResultEquations(TFormat format, const TBalanceResult& result) {
  std::string text;
  const int count = static_cast<int>(result.Equations().size());
  for (int e = 1; e <= count; ++e) {
    if (format == TFormat::Html) {
      text += "<p>" + ResultEquation(format, result, e) + "</p>";
    } else {
      if (e > 1) text += '\n';
      text += ResultEquation(format, result, e);
    }
  }
  return text;
}

}  // namespace molvane
