// The result's equations through the formats writers: each term's
// coefficient and the species' plain reading, the text form as shown.
#include "shell/equation_forms.h"

#include <span>
#include <vector>

#include "species/typed_forms.h"

namespace molvane {
namespace {

// The terms of one side with the storage their views point into.
struct TSideTerms {
  std::vector<std::string> Coefficients;
  std::vector<std::string> Plain;
  std::vector<TTermView> Views;
};

void ReadSide(const TBalanceResult& result, const TEquation& equation, std::span<const TTerm> terms,
              TSideTerms& side) {
  side.Coefficients.reserve(terms.size());
  side.Plain.reserve(terms.size());
  for (const TTerm& term : terms) {
    std::string& coefficient = side.Coefficients.emplace_back();
    AppendCoefficient(coefficient, equation, term);
    const std::string& shown =
        result.Species[static_cast<std::size_t>(term.Species - 1)].SpeciesText;
    side.Plain.push_back(PlainReading(shown));
  }
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const std::string& shown =
        result.Species[static_cast<std::size_t>(terms[i].Species - 1)].SpeciesText;
    side.Views.push_back({side.Coefficients[i], side.Plain[i],
                          shown == side.Plain[i] ? std::string_view() : std::string_view(shown)});
  }
}

}  // namespace

std::string ResultEquation(TFormat format, const TBalanceResult& result, int e) {
  const TEquation& equation = result.Equations()[static_cast<std::size_t>(e - 1)];
  TSideTerms left, right;
  ReadSide(result, equation, equation.Left(), left);
  ReadSide(result, equation, equation.Right(), right);
  return WriteEquation(format, left.Views, right.Views);
}

std::string ResultSideHtml(const TBalanceResult& result, int e, bool left) {
  const TEquation& equation = result.Equations()[static_cast<std::size_t>(e - 1)];
  TSideTerms side;
  ReadSide(result, equation, left ? equation.Left() : equation.Right(), side);
  std::string html;
  for (std::size_t i = 0; i < side.Views.size(); ++i) {
    if (i > 0) html += " + ";
    const std::string_view coefficient = side.Views[i].Coefficient;
    if (!coefficient.empty() && coefficient != "1") {
      html += coefficient;
      html += ' ';
    }
    html += WriteFormula(TFormat::Html, side.Views[i].Formula);
  }
  return html;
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
