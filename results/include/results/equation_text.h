#pragma once

// Equations as parts, and the writers that make texts of them. Each
// equation is held as its terms, side by side; a writer runs only when its
// form is asked for.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions.h"
#include "species/species_record.h"

namespace molvane {

// A term's coefficient, its magnitude: in a machine word when it fits one,
// else (the engine's coefficients have no upper bound) held by the equation.
struct TCoefficient {
  std::uint64_t Word = 0;  // when InWord
  bool InWord = true;
};

// Species are numbered from 0 throughout the core: a term's species, the
// working's (results/working.h) and a box's verdict are all the index into
// the species table. Only the words shown to a person count from 1
// ("species 2 (O2): ...").
struct TTerm {
  TCoefficient Coefficient;
  int Species = 0;  // from 0, the index into the species table
};

// One equation: the left side's terms, then the right side's, each side in
// species order.
struct TEquation {
  std::array<TTerm, kMaxSpecies> Terms;
  int LeftCount = 0;
  int TermCount = 0;
  // By term position, the magnitudes of the coefficients not InWord, kept
  // apart so that the usual equation's terms stay small.
  std::array<Integer, kMaxSpecies> Big;

  std::span<const TTerm> Left() const {
    return {Terms.data(), static_cast<std::size_t>(LeftCount)};
  }
  std::span<const TTerm> Right() const {
    return {Terms.data() + LeftCount, static_cast<std::size_t>(TermCount - LeftCount)};
  }
  // The magnitude of a term of this equation whose coefficient is not InWord.
  const Integer& BigOf(const TTerm& term) const {
    return Big[static_cast<std::size_t>(&term - Terms.data())];
  }
};

// The terms of equation e of the solutions (from 1), coefficients as
// magnitudes on their side.
void ReadTerms(SolutionSet& solutions, int e, int speciesCount, TEquation& equation);

// The decimal digits of the coefficient of a term of equation, appended to text.
void AppendCoefficient(std::string& text, const TEquation& equation, const TTerm& term);

// One equation as the result pages show it: each side's terms joined by
// "+ ", each term ending in one space ("2 H2 + O2 ", "2 H2O ").
struct TEquationText {
  std::string Left;
  std::string Right;
};

// The result pages' sides of an equation, written from the species texts
// into sides, whose storage is kept.
void WritePageSides(const TEquation& equation, const TSpeciesTable& table, TEquationText& sides);

// One equation on one line, as it is copied from the result pages and
// printed by molvane-balance: " = " between the sides ("2 H2 + O2 = 2 H2O"),
// appended to line.
void AppendEquationLine(std::string& line, const TEquation& equation, const TSpeciesTable& table);
// The same from the result pages' sides, without their outer spaces.
std::string EquationLine(const TEquationText& equation);

}  // namespace molvane
