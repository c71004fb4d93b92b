#pragma once

// The check of the coefficients a student typed in a whole equation, before
// the answer is given: whether they balance, balance but share a factor, or
// do not, with each element's and the charge's sums on both sides so that the
// rows that differ can be named (`H: 2×2 = 4 | 1×2 = 2`). Data only; the
// sentences are the writers'.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/integer.h"
#include "results/side_sums.h"
#include "species/species_record.h"
#include "species/typed_forms.h"

namespace molvane {

// One term's coefficient as typed: Typed is false when the term had none, and
// it counts as 1 (Value is then ignored).
struct TTypedCoefficient {
  Integer Value{1};
  bool Typed = false;
};

enum class TCoefficientVerdict : std::uint8_t {
  Balance,            // every row totals the same on both sides, no common factor
  BalanceWithFactor,  // they balance, and all share Factor (> 1)
  DoNotBalance,       // the rows in Differing total differently
  AllZero,            // every coefficient is 0: no equation to check
};

struct TCoefficientCheck {
  TCoefficientVerdict Verdict = TCoefficientVerdict::DoNotBalance;
  // The coefficients counted, untyped ones as 1, and the sides, one per
  // species.
  std::vector<Integer> Coefficients;
  std::vector<TEquationSide> Sides;
  // The species that had no coefficient typed, counted as 1; empty when every
  // term had one.
  std::vector<int> Untyped;
  // The greatest common divisor of the coefficients.
  Integer Factor{1};
  // Every row's sums (see SideSums), and the indices of those whose two
  // totals differ, in row order.
  std::vector<TSumRow> Rows;
  std::vector<int> Differing;
};

// The terms of a whole equation as typed: each species' coefficient and side,
// in the order of the reading's species.
struct TTypedTerms {
  std::vector<TTypedCoefficient> Coefficients;
  std::vector<TEquationSide> Sides;
  // Whether any term had a coefficient, so that there is something to check.
  bool AnyTyped() const;
  void Clear() {
    Coefficients.clear();
    Sides.clear();
  }
};

// The terms of an accepted reading, into terms (its storage kept); cleared
// for a refused one.
void ReadTypedTerms(const TEquationReading& reading, TTypedTerms& terms);

// Checks the coefficients of species 0..n-1 of table, each on its side (the
// spans have n entries each).
TCoefficientCheck CheckCoefficients(const TSpeciesTable& table,
                                    std::span<const TEquationSide> sides,
                                    std::span<const TTypedCoefficient> typed);

}  // namespace molvane
