#pragma once

// The school's algebraic method for a set with exactly one independent
// equation, as data: a letter per species on its side, one equation per
// element and one for the charge, one coefficient set to 1, substitution
// where each step has one unknown (a small system solved together when none
// has), the fractions cleared and the check in sums. It holds numbers,
// species indices and element symbols only, so that every writer walks the
// same steps without working any of them out again. Computed only on request.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/integer.h"
#include "engine/solutions.h"
#include "results/side_sums.h"
#include "species/species_record.h"
#include "species/typed_forms.h"
#include "textbook/fraction.h"

namespace molvane {

// Count × the letter of species Species (counted from 0). Count is an atom
// count, or a charge with its sign.
struct TAlgebraTerm {
  int Count = 0;
  int Species = 0;
};

// One row's equation, left sum = right sum (`H: 2a = 2c`); a side without a
// term is 0. Terms follow the letters' order.
struct TAlgebraEquation {
  TSumRowLabel Row;
  std::vector<TAlgebraTerm> Left;
  std::vector<TAlgebraTerm> Right;
};

enum class TAlgebraStepKind : std::uint8_t {
  // One equation with one unknown left: Factor × unknown = Rest.
  Substitution,
  // No equation has one unknown left: as many equations as unknowns in them,
  // solved together.
  System,
};

// One step after the coefficient set to 1; every value is that of the
// species' letter, exact, in lowest terms.
struct TAlgebraStep {
  TAlgebraStepKind Kind = TAlgebraStepKind::Substitution;
  std::vector<int> Equations;    // indices into TAlgebra::Equations; one for a substitution
  std::vector<int> Unknowns;     // species found, in the letters' order; one for a substitution
  std::vector<Fraction> Values;  // one per unknown
  // For a substitution, the equation with the values known so far put in and
  // the unknown's terms on its own side: Factor × unknown = Rest (Factor is
  // its count, negated when it stands on the right).
  int Factor = 0;
  Fraction Rest;
};

struct TAlgebra {
  // Each species' side, as given.
  std::vector<TEquationSide> Sides;
  // The letter of each species (0 for a, 1 for b, ...): the left side's
  // species first, then the right side's, each in the order given.
  std::vector<int> Letters;
  std::vector<int> Lettered;  // the species in the letters' order
  // One per element in order of first appearance, then the charge when any
  // species is charged (CountRows).
  std::vector<TAlgebraEquation> Equations;
  // The species whose coefficient is set to 1: of those that take part, the
  // one in the most element equations, then the one with the most atoms,
  // then the first given.
  int One = 0;
  std::vector<TAlgebraStep> Steps;
  // Every species' value after the steps (One's is 1).
  std::vector<Fraction> Values;
  // The least common multiple of the values' denominators (1 when all are
  // whole), and each value times it: the whole coefficients, coprime. A
  // coefficient is 0 for a species that takes no part, and negative for one
  // given on the side it does not belong to.
  Integer Multiplier{1};
  std::vector<Integer> Coefficients;
  std::vector<int> NoPart;     // species whose coefficient is 0
  std::vector<int> OtherSide;  // species whose coefficient is negative
  // The check in sums of the result: every row's sums with the coefficients'
  // magnitudes, each species on the side it belongs to (its given side, the
  // other one for those in OtherSide).
  std::vector<TSumRow> Check;
};

// The method for species 0..n-1 of an accepted set, each on its side (n =
// sides.size()); nullopt unless the set has exactly one independent equation.
std::optional<TAlgebra> SolveByAlgebra(const TSpeciesTable& table,
                                       std::span<const TEquationSide> sides);

// The sides equation e (from 1) of a solution gives species 1..n: left for
// a negative coefficient, right otherwise (also for a species that takes no
// part).
std::vector<TEquationSide> SolutionSides(const SolutionSet& solutions, int n, int e = 1);

}  // namespace molvane
