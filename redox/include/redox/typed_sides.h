#pragma once

// The balanced equation that keeps the sides a student typed.
//
// Every balanced equation of a set is a combination of the engine's
// independent equations (its null-space basis). Among those with every
// typed species strictly on its side (a reactant's coefficient negative, a
// product's positive), the choice is the one with the fewest (element,
// oxidation number) pairs whose atom counts differ between the left and the
// right: only the redox couples change, as the textbook's equation has it
// (2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O changes Mn
// +7, Mn +2, O -1 and O 0; any other with the typed sides changes O -2 too).
//
// Found exactly: making a pair's counts equal is a linear condition on the
// equation, so the equations that make a set of pairs equal form a
// subspace. The search walks these subspaces from the whole basis down,
// one condition at a time, keeping those that still hold an equation with
// every typed species on its side (a small exact feasibility step over
// rationals), and takes the one that makes the most pairs equal. When that
// leaves a single equation it is the answer; when it leaves more than one
// (Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O, where the NO/NO2 ratio is free),
// or two choices tie, there is no one answer. Sets are small (at most ten
// species), so the search rarely looks at more than a few subspaces; past
// 20000 it stops and says "several" rather than guess.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/integer.h"
#include "engine/solutions.h"
#include "redox/oxidation.h"

namespace molvane {

enum class TTypedSide : std::uint8_t {
  Left,    // typed as a reactant: its coefficient must be negative
  Right,   // typed as a product: positive
  Either,  // not typed (a medium's H+, OH-, H2O): any coefficient, 0 too
};

enum class TSidesVerdict : std::uint8_t {
  NoEquation,  // the basis is empty
  One,         // exactly one equation keeps the typed sides with the fewest changing pairs
  Several,     // more than one does: no one answer
  None,        // no balanced equation keeps every typed species on its side
};

struct TSidesChoice {
  TSidesVerdict Verdict = TSidesVerdict::NoEquation;
  // Species j at [j - 1], negative on the left, coprime. One: the answer;
  // Several: one of the equations left, not to be shown as the answer;
  // None: an equation that balances, with the fewest species moved.
  std::vector<Integer> Coefficients;
  // The (element, oxidation number) pairs whose counts differ in it.
  int DifferingPairs = 0;
  // Several: independent equations left by the best choice (1 when two
  // choices tie at a single equation each), and how many choices tie.
  int Freedom = 0;
  int Ties = 0;
  // None: the typed species (from 1) that are on the other side in
  // Coefficients, and those absent from it (coefficient 0).
  std::vector<int> ChangedSides;
  std::vector<int> Absent;
};

// sides and numbers: species j at [j - 1]; basis: the set's independent
// equations (BalanceSpecies) over those species.
TSidesChoice ChooseTypedSides(std::span<const TTypedSide> sides,
                              std::span<const TOxidationNumbers> numbers, const SolutionSet& basis);

}  // namespace molvane
