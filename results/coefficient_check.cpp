#include "results/coefficient_check.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace molvane {

bool TTypedTerms::AnyTyped() const {
  return std::any_of(Coefficients.begin(), Coefficients.end(),
                     [](const TTypedCoefficient& term) { return term.Typed; });
}

void ReadTypedTerms(const TEquationReading& reading, TTypedTerms& terms) {
  terms.Clear();
  if (!reading.Accepted()) return;
  const std::size_t n = std::min(reading.Species.size(), reading.Coefficients.size());
  for (std::size_t j = 0; j < n; ++j) {
    terms.Sides.push_back(static_cast<int>(j) < reading.LeftCount ? TEquationSide::Left
                                                                  : TEquationSide::Right);
    std::string_view digits = reading.Coefficients[j];
    TTypedCoefficient& term = terms.Coefficients.emplace_back();
    if (digits.empty()) continue;
    term.Typed = true;
    // Decimal digits alone: a leading 0 would make the text octal.
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    term.Value = Integer(std::string(digits));
  }
}

TCoefficientCheck CheckCoefficients(const TSpeciesTable& table,
                                    std::span<const TEquationSide> sides,
                                    std::span<const TTypedCoefficient> typed) {
  TCoefficientCheck check;
  const std::size_t n = std::min(sides.size(), typed.size());
  Integer factor{0};
  for (std::size_t j = 0; j < n; ++j) {
    const TTypedCoefficient& term = typed[j];
    if (!term.Typed) check.Untyped.push_back(static_cast<int>(j));
    const Integer& value =
        check.Coefficients.emplace_back(term.Typed ? Integer(abs(term.Value)) : Integer(1));
    factor = gcd(factor, value);
  }
  check.Sides.assign(sides.begin(), sides.begin() + static_cast<std::ptrdiff_t>(n));
  check.Rows = SideSums(table, sides.first(n), check.Coefficients);
  for (std::size_t r = 0; r < check.Rows.size(); ++r)
    if (!check.Rows[r].Balanced()) check.Differing.push_back(static_cast<int>(r));
  check.Factor = factor;
  if (factor == 0)
    check.Verdict = TCoefficientVerdict::AllZero;
  else if (!check.Differing.empty())
    check.Verdict = TCoefficientVerdict::DoNotBalance;
  else
    check.Verdict =
        factor == 1 ? TCoefficientVerdict::Balance : TCoefficientVerdict::BalanceWithFactor;
  return check;
}

}  // namespace molvane
