#pragma once

// The redox sections of the working: the oxidation numbers of every
// species, what the equation oxidises and reduces, and the half-reactions
// (or, for a molecular equation, the oxidation-number method), as blocks of
// the working's document (results/working_document.h). Every sentence is a
// catalogue entry of context "Working" with its parts.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/integer.h"
#include "results/set_shape.h"
#include "results/words.h"
#include "results/working_document.h"
#include "species/species_record.h"
#include "species/typed_forms.h"

namespace molvane {

// The sentences the redox sections say, one catalogue entry each.
enum class TRedoxWords : std::uint8_t {
  RuleOrder,              // the rules, in the order they apply
  And,                    // between two numbers of one element in a table cell
  In,                     // "N −3 in NH4+"
  Ions,                   // %1 a salt of known ions: %2 (the numbers each ion gives)
  Average,                // %1: the rules fix only the average of %2, %3
  Undetermined,           // %1: the rules cannot tell %2 apart: their average %3
  Oxidised,               // %1 oxidised, from %2 to %3
  Reduced,                // %1 reduced, from %2 to %3
  Disproportionated,      // %1 from %2 to %3 and %4: disproportionation
  Comproportionated,      // %1 from %2 and %3 to %4: comproportionation
  OxidisingAgent,         // %1 the oxidising agent, %2 electrons gained per formula unit
  ReducingAgent,          // %1 the reducing agent, %2 electrons lost per formula unit
  OxidisingAgentOnly,     // %1 the oxidising agent (its atoms go to several numbers)
  ReducingAgentOnly,      // %1 the reducing agent (its atoms go to several numbers)
  BothAgents,             // %1 both the oxidising and the reducing agent
  Electrons,              // %1 electrons lost and %2 gained over the equation
  FromAverages,           // the changes of %1 are read from averages
  IonElectron,            // the ion-electron method, in %1 solution
  Acidic,                 // the word for %1 above
  Basic,                  // the word for %1 above
  OxidationHalf,          // the oxidation half-reaction's heading sentence
  ReductionHalf,          // the reduction half-reaction's heading sentence
  Couple,                 // step: the couple's species
  BalanceElements,        // step: %1 balanced
  BalanceOxygen,          // step: O with H2O
  BalanceHydrogen,        // step: H with H+
  AddHydroxide,           // step (basic): as many OH− on both sides as H+
  Neutralise,             // step (basic): H+ and OH− as H2O, water cancelled
  BalanceCharge,          // step: charge %1 and %2, %3 electrons
  AlreadyBalanced,        // a step with nothing to do: %1 already balanced
  Multiply,               // oxidation × %1, reduction × %2: %3 electrons each, the lcm
  AddHalves,              // the halves added
  CancelBoth,             // what stands on both sides cancelled: the equation
  OxidationNumberMethod,  // no half-reactions: the oxidation-number method
  Increase,               // %1 reducing agent up by %2 per formula unit: %3
  Decrease,               // %1 oxidising agent down by %2 per formula unit: %3
  Factors,                // lcm of %1 and %2 is %3: %4 %5 for every %6 %7
  ByInspection,           // the rest by inspection: the equation
  NetIonic,               // written as ions, the spectators %1 cancel: the net ionic equation
  SpectatorsBack,         // the spectators added back: the set's equation
};

// The catalogue entry of a sentence of the redox sections.
TWords RedoxWords(TRedoxWords kind);

// The redox sections of one balanced equation of an accepted set, in
// order: OxidationNumbers, RedoxAnalysis and, when a method applies,
// HalfReactions; none when no oxidation number changes.
//
// table: the set's species, speciesCount of them (the medium's included),
// numbered from 0 in the blocks (TMathKind::Formula). coefficients: the
// equation, species j at [j], signed (negative on the left, 0 absent), as
// TScaling::Coefficients has it. sides: the typed sides of a whole
// equation, or none; when given and the equation has its first species on
// the other side, it is read turned round. medium: the half-reactions are
// balanced with H+ in acidic solution and with OH- in basic; in a neutral
// set, with OH- when the set holds OH-, else with H+.
//
// The half-reactions are shown only when their sum gives the equation back
// (every term a species of the set). A set of salts and acids of known ions
// that has none is written as ions (KMnO4 as K+ and MnO4-, HCl as H+ and
// Cl-: HalideIons), the spectator ions cancelled (in part where some of an
// ion also takes part: of 16 Cl- from HCl, 6 stay chloride and 10 are
// oxidised), and the half-reactions of that net ionic equation shown when
// their sum gives it back. Else the oxidation-number method when it
// applies (one reducing and one other oxidising agent); else neither.
std::vector<TDocumentSection> RedoxSections(const TSpeciesTable& table, int speciesCount,
                                            std::span<const TEquationSide> sides,
                                            std::span<const Integer> coefficients, TMedium medium);

}  // namespace molvane
