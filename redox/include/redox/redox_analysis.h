#pragma once

// What a balanced equation oxidises and reduces, read from the oxidation
// numbers of its species: for every element, the atoms at each number on
// the left and on the right; the states the left holds more atoms of are
// used up, those the right holds more of are formed. An element whose
// counts differ at some number changes its oxidation number. Its atoms
// going up lose electrons, those going down gain them, counted as the
// fewest moves from the used states to the formed ones (so Cl2 to Cl- and
// ClO3- is 5 electrons lost and 5 gained, not the net 0). Over the whole
// equation the electrons lost equal those gained, since the charge balances.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/integer.h"
#include "redox/oxidation.h"
#include "redox/rational.h"

namespace molvane {

// Atoms of one element at one number, per equation as written.
struct TStateAtoms {
  Rational Number;
  Integer Atoms;
};

struct TElementChange {
  int Element = 0;  // atomic number
  // The states used up (atoms on the left minus those on the right) and
  // formed (on the right minus the left), by increasing number.
  std::vector<TStateAtoms> Used;
  std::vector<TStateAtoms> Formed;
  Rational Lost;    // electrons lost by its atoms that go up (oxidised)
  Rational Gained;  // electrons gained by its atoms that go down (reduced)
  // One state of the element goes both up and down (Cl2 to Cl- and ClO3-).
  bool Disproportionation = false;
  // One state is formed from states above and below it (Br- and BrO3- to Br2).
  bool Comproportionation = false;
};

// A species' part in the electron transfer, from its numbers and side.
enum class TRedoxRole : std::uint8_t {
  None,
  OxidisingAgent,  // a reactant holding atoms that are reduced
  ReducingAgent,   // a reactant holding atoms that are oxidised
  BothAgents,      // a reactant whose atoms go both ways (H2O2 decomposing)
  Product,         // a product holding formed states
};

struct TRedoxAnalysis {
  // Elements whose oxidation number changes, in order of first appearance.
  std::vector<TElementChange> Changes;
  Rational Lost;    // electrons lost over the whole equation
  Rational Gained;  // electrons gained: equal to Lost for a balanced equation
  bool Disproportionation = false;
  bool Comproportionation = false;
  // Species j at [j - 1].
  std::vector<TRedoxRole> Roles;
  // The (element, oxidation number) pairs whose atom counts differ between
  // the sides.
  int DifferingPairs = 0;

  bool IsRedox() const { return !Changes.empty(); }
};

// numbers and coefficients: species j at [j - 1], coefficients signed
// (negative on the left, positive on the right, 0 absent) and balanced.
TRedoxAnalysis AnalyseRedox(std::span<const TOxidationNumbers> numbers,
                            std::span<const Integer> coefficients);

// The (element, oxidation number) pairs whose atom counts differ between
// the sides of the equation: the measure the typed-sides choice keeps low.
int CountDifferingPairs(std::span<const TOxidationNumbers> numbers,
                        std::span<const Integer> coefficients);

// The oxidation-number method, for equations whose ions cannot be named:
// the change of oxidation number per formula unit of the reducing agent and
// of the oxidising agent, their lcm, and the factors that make the
// electrons lost and gained equal; the remaining elements are then balanced
// by inspection (which may add more of an agent that also acts otherwise,
// as HCl does beside KMnO4).
struct TUnitChange {
  int Element = 0;
  Rational From;
  Rational To;
  std::int64_t Atoms = 0;  // atoms per formula unit that change
};
struct TOxidationNumberMethod {
  // Exactly one reducing agent and one other oxidising agent, each of
  // whose changing atoms go to one number; otherwise nothing more is said.
  bool Done = false;
  int ReducingAgent = 0;  // species, from 1
  int OxidisingAgent = 0;
  std::vector<TUnitChange> Raised;   // in the reducing agent
  std::vector<TUnitChange> Lowered;  // in the oxidising agent
  Integer Increase;                  // per formula unit of the reducing agent
  Integer Decrease;                  // per formula unit of the oxidising agent
  Integer Lcm;
  Integer ReducingFactor;   // Lcm / Increase
  Integer OxidisingFactor;  // Lcm / Decrease
};

TOxidationNumberMethod OxidationNumberMethod(std::span<const TOxidationNumbers> numbers,
                                             std::span<const Integer> coefficients);

}  // namespace molvane
