#pragma once

// The ion-electron method: a balanced redox equation of ions written as its
// half-reactions, as school guides work them.
//
// The species of the equation are split into an oxidation half (the
// reactants whose atoms go up, the products they form) and a reduction half
// (the reactants whose atoms go down, the products they form); H2O, H+ and
// OH- of the set belong to neither. Each half is then balanced in the
// textbook's order: the changing elements (and every element but O and H),
// O with H2O, H with H+, in basic solution H+ neutralised by as many OH- on
// both sides (H+ and OH- as H2O, the water on both sides cancelled), then
// the charge with electrons. The halves are multiplied so that their
// electrons match (their lcm), added, and what stands on both sides
// cancelled. A half that these steps cannot balance (a molecular equation
// whose spectators the halves do not hold) leaves the method undone.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/integer.h"
#include "redox/oxidation.h"
#include "species/species_record.h"

namespace molvane {

enum class THalfMedium : std::uint8_t { Acidic, Basic };

enum class THalfTermKind : std::uint8_t {
  Species,    // a species of the set
  Water,      // H2O
  Hydron,     // H+
  Hydroxide,  // OH-
  Electron,   // e-
};

// A term of a half-reaction: its signed coefficient, negative on the left.
// A kind may stand on both sides in an intermediate step.
struct THalfTerm {
  THalfTermKind Kind = THalfTermKind::Species;
  int Species = 0;  // from 1, for THalfTermKind::Species
  Integer Coefficient;
  bool operator==(const THalfTerm&) const = default;
};
using THalfEquation = std::vector<THalfTerm>;

struct THalfReaction {
  bool Oxidation = false;
  // The half-reaction after each step, in the textbook's order.
  THalfEquation Skeleton;          // the couple's species, one of each
  THalfEquation ElementsBalanced;  // every element but O and H
  THalfEquation OxygenBalanced;    // with H2O
  THalfEquation HydrogenBalanced;  // with H+
  THalfEquation HydroxideAdded;    // basic only: as many OH- on both sides as H+
  THalfEquation Neutralised;       // basic only: H+ and OH- as H2O, water cancelled
  THalfEquation ChargeBalanced;    // with e-: the half-reaction
  Integer Electrons;
  Integer Multiplier;  // electron lcm over Electrons
};

enum class THalfStatus : std::uint8_t {
  Done,
  NotRedox,     // no oxidation number changes
  CannotSplit,  // a half that the steps cannot balance (see the header)
};

struct THalfReactions {
  THalfStatus Status = THalfStatus::NotRedox;
  std::vector<THalfReaction> Halves;  // the oxidation half first
  Integer ElectronLcm;
  THalfEquation Added;      // the halves multiplied and added, every term kept
  THalfEquation Cancelled;  // what stands on both sides cancelled: the equation
};

// table and numbers: species 1..coefficients.size(); coefficients: a
// balanced equation of them, signed, negative on the left.
THalfReactions HalfReactions(const TSpeciesTable& table, std::span<const TOxidationNumbers> numbers,
                             std::span<const Integer> coefficients, THalfMedium medium);

}  // namespace molvane
