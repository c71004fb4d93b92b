#include "results/coefficient_check.h"

#include <algorithm>
#include <cstddef>

namespace molvane {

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
