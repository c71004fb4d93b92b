#pragma once

// Oxidation numbers of every element of an accepted species, by the rules
// school chemistry teaches, in exact rationals.
//
// A formula split at its attachments ("CuSO4.5H2O") is worked part by part,
// the whole species' charge given to the first part. Each part, in order:
//
//  1. An element alone is 0; a one-element ion shares its charge over its
//     atoms (Fe+3 is +3, O2-2 is -1, I3- is -1/3, an average).
//  2. A salt of known ions (NH4NO3, K2SO4, MnSO4, Fe2(SO4)3, K4Fe(CN)6) is
//     split into them: each polyatomic ion from the table of common ions
//     keeps its own numbers (found by the rules below, ion by ion), a metal
//     of fixed charge keeps it, a halide is -1, and at most one metal of
//     variable charge takes what the charge sum leaves. So NH4NO3 has N -3
//     and N +5, not an average +1, and MnSO4 has Mn +2. Used only when
//     exactly one reading of the formula as ions fits (fewest unknown
//     metals, then fewest ions).
//  3. Otherwise the rules, each applied only while another element is
//     still without a number, so that the last one is always left to the
//     charge sum:
//       F -1;
//       group 1 +1, group 2 +2, Al +3;
//       H +1, or -1 when every other element is a metal, B or Si (a
//       hydride);
//       O -2 (when O is the last element the charge sum fixes it: -1 in
//       peroxides, +2 in OF2, whatever the rules above force);
//       the most electronegative remaining element its usual negative
//       number (Cl -1, N -3, S -2, C -4, ...), repeated while more than one
//       element remains and one of them has a usual negative number;
//       the last one by the charge sum.
//     A charge sum over several atoms gives their average (Fe3O4 +8/3,
//     S4O6-2 +5/2). When more than one element remains without a number
//     (CuFeS2: Cu and Fe), or the charge sum gives an element a number past
//     what it ever takes, the elements the rules could not fix share the
//     average over their atoms, marked as such: never a guess shown as fact.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "redox/rational.h"
#include "species/species_record.h"

namespace molvane {

// The rule that fixed a number.
enum class TOxidationRule : std::uint8_t {
  Element,          // an element alone: 0
  MonatomicIon,     // a one-element ion: its charge over its atoms
  KnownIon,         // part of a salt of known ions
  Fluorine,         // F -1
  GroupOne,         // group 1 +1
  GroupTwo,         // group 2 +2
  Aluminium,        // Al +3
  Hydrogen,         // H +1
  Hydride,          // H -1 beside metals
  Oxygen,           // O -2
  Electronegative,  // the most electronegative remaining element, its usual negative number
  ChargeSum,        // the last element: what makes the numbers add up to the charge
  Undetermined,     // the rules cannot tell these elements apart: their average
};

// Atoms of one element at one oxidation number, per formula unit. An
// element appears once per number it has (NH4NO3: N -3 and N +5).
struct TOxidationState {
  int Element = 0;  // atomic number
  Rational Number;
  std::int64_t Atoms = 0;
  TOxidationRule Rule = TOxidationRule::Element;
  // An average over atoms the formula cannot tell apart: a fraction, or
  // shared by elements the rules could not fix.
  bool Average = false;
};

// One ion of a salt of known ions, with the numbers it gives its elements
// (per ion).
struct TSaltIon {
  std::string Formula;  // in the plain notation: "NH4+", "SO4-2", "Mn+2"
  std::vector<TOxidationState> States;
  std::int64_t Count = 0;  // per formula unit
};

struct TOxidationNumbers {
  // In the order the elements first appear in the formula.
  std::vector<TOxidationState> States;
  // Some state is an Average: say so wherever the numbers are shown.
  bool Averaged = false;
  // The species was read as a salt of known ions (a part of it at least).
  bool FromIons = false;
  // Those ions, each once, in the order of the formula.
  std::vector<TSaltIon> Ions;
};

// The numbers of an accepted species, its element counts and charge from
// the record, its structure (brackets, attachments, the ions) from the
// plain reading of its SpeciesText. A record that is not accepted has none.
TOxidationNumbers OxidationNumbers(const TSpeciesRecord& record);
// The same for a species text as typed, parsed first.
TOxidationNumbers OxidationNumbers(std::string_view typed);

// A halide salt that dissolves as ions, or a hydrohalic acid (KCl, MnCl2,
// FeCl3, NaF, HCl, HBr), as its ions, for writing it as ions: the cation
// with the number the rules give it (+1 to +3), the halide -1, in the order
// of the formula. None for anything else: HF (a weak acid), the halides of
// nonmetals (PCl3, ICl), the covalent ones of +4 (TiCl4), the insoluble
// (AgCl, CuI, PbCl2, CaF2).
std::vector<TSaltIon> HalideIons(const TOxidationNumbers& numbers);

// The number over each element symbol of a plain reading, in the order it
// writes them, as school books write them over the formula (NH4NO3: N -3,
// H +1, N +5, O -2). An element of one number has it over every symbol; one
// of several numbers (a salt of known ions) takes its ions' numbers in their
// order. None where a number cannot be placed.
std::vector<std::optional<Rational>> NumbersOverSymbols(std::string_view plain,
                                                        const TOxidationNumbers& numbers);

}  // namespace molvane
