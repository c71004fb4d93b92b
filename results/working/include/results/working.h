#pragma once

// The working: how the equations of an accepted set are found, step by step
// as a teacher would write them on the board, or why there is none or
// several. It holds data only (counts, exact fractions, row operations and
// kinds of sentence with their arguments), so that every writer (the documents'
// text and HTML, JSON) walks the same content without deriving any of it
// again; the documents (working_document.h) are built from it.
// Computed only on request, never on the road.

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/integer.h"
#include "results/balance_texts.h"
#include "results/equation_terms.h"
#include "species/species_record.h"
#include "textbook/fraction.h"

namespace molvane {

// What a row of the inventory counts: atoms of one element, or the charge.
enum class TRowKind { Element, Charge };

struct TRowLabel {
  TRowKind Kind = TRowKind::Element;
  std::string Symbol;  // the element's symbol; empty for the charge
};

// One species of the skeleton with its unknown.
struct TWorkingSpecies {
  std::string Unknown;      // "a", "b", ... in entry order
  std::string Text;         // as shown
  bool FromMedium = false;  // H+, OH- or H2O given by the acidic or basic medium
};

// A coefficient of one species in a sum; species are numbered from 0, as
// everywhere in the core (results/equation_text.h).
struct TWorkingTerm {
  Integer Coefficient;
  int Species = 0;
};

// An equation of whole numbers with its sides decided: the terms of the left
// side and of the right, each with a positive coefficient, in entry order.
struct TSidedEquation {
  std::vector<TWorkingTerm> Left;
  std::vector<TWorkingTerm> Right;
};

// A sided equation as the writers' terms (results/equation_terms.h), its
// species named by species.
TEquationTerms WorkingTerms(const TSidedEquation& equation,
                            std::span<const TWorkingSpecies> species);

// Rows of exact fractions, [row][species].
using TWorkingMatrix = std::vector<std::vector<Fraction>>;

// 1. The skeleton: one unknown per species, every species in one sum whose
// signs are decided at the end (negative to the left, positive to the right).
struct TSkeletonSection {
  std::vector<TWorkingSpecies> Species;
  TMedium Medium = TMedium::Neutral;
};

// 2. The atom inventory: one row per element in order of first appearance,
// then the charge when any species is charged; one column per species.
struct TInventorySection {
  std::vector<TRowLabel> Rows;
  std::vector<std::vector<int>> Counts;  // [row][species]
};

// 3. One equation per row of the inventory: the sum of count × unknown over
// the species that hold it is 0.
struct TRowEquation {
  TRowLabel Row;
  std::vector<TWorkingTerm> Terms;  // the species with a non-zero count
};
struct TRowEquationsSection {
  std::vector<TRowEquation> Equations;
};

// 4. The reduction to reduced row-echelon form. Rows are counted from 0.
enum class TRowOperationKind {
  Swap,         // exchange Row and Other
  Scale,        // Row := Factor × Row
  AddMultiple,  // Row := Row + Factor × Other
};
struct TRowOperation {
  TRowOperationKind Kind = TRowOperationKind::Swap;
  int Row = 0;
  int Other = 0;
  Fraction Factor;
};
struct TReductionStep {
  TRowOperation Operation;
  // The matrix after the operation; left out inside a long run (folded), but
  // kept after the last operation of each pivot column.
  std::optional<TWorkingMatrix> After;
};
struct TReductionSection {
  std::vector<TRowLabel> Rows;  // the label of each row as the inventory has it
  TWorkingMatrix Start;
  std::vector<TReductionStep> Steps;
  TWorkingMatrix Reduced;
  std::vector<int> PivotColumns;  // of rows 0..rank-1 of the reduced matrix
  bool Folded = false;            // some intermediate matrices are left out
};

// 5. The free species: the columns without a pivot, and each set to 1 in
// turn with the other free species at 0.
struct TFreeSolution {
  int FreeSpecies = 0;
  std::vector<Fraction> Values;  // one per species
};
struct TFreeSpeciesSection {
  int SpeciesCount = 0;
  int Rank = 0;
  std::vector<int> PivotSpecies;
  std::vector<int> FreeSpecies;
  std::vector<TFreeSolution> Solutions;  // one per independent equation
};

// 6. Whole numbers, one per independent equation: multiplied by the least
// common multiple of the denominators, divided by the gcd, the negative
// terms on the other side.
struct TScaling {
  std::vector<Fraction> Values;
  Integer Multiple;  // lcm of the denominators
  std::vector<Integer> Multiplied;
  Integer Divisor;                    // gcd of the multiplied values
  std::vector<Integer> Coefficients;  // signed: negative on the left
  TSidedEquation Equation;
};
struct TWholeNumbersSection {
  std::vector<TScaling> Equations;
  // A refused set's species that cannot take part (TWorking::Refusal), each
  // 0 in every equation here: these are the equations of the set without
  // them, not the set's answer.
  std::vector<int> Without;
  // The other species that are 0 in every equation, in an accepted set:
  // they take no part.
  std::vector<int> TakingNoPart;
};

// 7. The check: for each row of the inventory, the left total and the right
// total of one equation.
struct TCheckRow {
  TRowLabel Row;
  Integer Left;
  Integer Right;
};
struct TEquationCheck {
  TSidedEquation Equation;
  std::vector<TCheckRow> Rows;
};
struct TCheckSection {
  std::vector<TEquationCheck> Equations;
  std::vector<int> Without;  // as in TWholeNumbersSection
};

// 8. Why there is no equation. Each exclusion: the row is held, among the
// species still in play, by one species only, so that species cannot take
// part. What is left after the exclusions has only the zero solution (no
// species at all when the exclusions took every one). What would balance
// it, each by the road's own rule (results/media.h): the acidic or basic
// medium for a neutral set that holds charged species, H2O for an uncharged
// one, and the one common species that makes it balance.
struct TExclusion {
  TRowLabel Row;
  int Species = 0;
};
struct TMediumEquations {
  TMedium Medium = TMedium::Acidic;
  std::vector<TWorkingSpecies> Species;  // the medium's two, then the set's
  std::vector<TSidedEquation> Equations;
};
// The set with one species added after its own that makes it balance.
struct TAddedEquations {
  std::string Added;                     // the species added, as given
  std::vector<TWorkingSpecies> Species;  // the medium's, the set's, then the added one
  std::vector<TSidedEquation> Equations;
};
enum class TNoEquationKind {
  NothingToBalance,  // no species holds an atom or a charge
  OnlyZeroSolution,
};
struct TNoEquationSection {
  TNoEquationKind Kind = TNoEquationKind::OnlyZeroSolution;
  std::vector<TExclusion> Exclusions;
  std::vector<int> Remaining;            // the species left after the exclusions
  std::vector<TRowLabel> RemainingRows;  // the rows those species hold
  // Empty unless a medium helps: the media MediaThatBalance (results/media.h)
  // finds, with its equations.
  std::vector<TMediumEquations> Media;
  // An uncharged neutral set that balances once H2O is added.
  std::optional<TAddedEquations> WithWater;
  // The one of CommonAdditions() (results/media.h) that, added, makes the
  // set balance; none when no one or several do.
  std::optional<TAddedEquations> OneAddition;
};

// 9. Several independent equations: every balanced equation of the species
// is a combination of them. Combination: one in which every species takes
// part, with the multiplier of each independent equation; none when some
// species takes part in no equation (those are listed).
struct TCombination {
  std::vector<Integer> Multipliers;  // one per independent equation
  std::vector<Integer> Coefficients;
  TSidedEquation Equation;
};
struct TSeveralEquationsSection {
  int Count = 0;
  std::optional<TCombination> Combination;
  std::vector<int> NeverTakingPart;
  std::vector<int> Without;  // as in TWholeNumbersSection
};

enum class TWorkingSectionKind {
  Skeleton,
  Inventory,
  RowEquations,
  Reduction,
  FreeSpecies,
  WholeNumbers,
  Check,
  NoEquation,
  SeveralEquations,
};

// A named section; the alternatives are in the order of TWorkingSectionKind.
using TWorkingSection = std::variant<TSkeletonSection, TInventorySection, TRowEquationsSection,
                                     TReductionSection, TFreeSpeciesSection, TWholeNumbersSection,
                                     TCheckSection, TNoEquationSection, TSeveralEquationsSection>;

inline TWorkingSectionKind SectionKind(const TWorkingSection& section) {
  return static_cast<TWorkingSectionKind>(section.index());
}

// Why the road refuses the set: each species that holds an element no other
// species holds cannot take part.
struct TUnsharedSpecies {
  int Species = 0;
  std::vector<std::string> Elements;  // the elements only this species holds
};
struct TRefusal {
  std::vector<TUnsharedSpecies> Unshared;
};

struct TWorking {
  std::vector<TWorkingSpecies> Species;
  // The sections that apply, in the order they are worked.
  std::vector<TWorkingSection> Sections;
  // The set's answer, each equation a signed coefficient per species
  // (negative on the left): exactly BalanceSpecies' equations, in its order,
  // for an accepted set; none for a refused one.
  std::vector<std::vector<Integer>> Equations;
  // Set when the road refuses the set because an element is in one species.
  std::optional<TRefusal> Refusal;
  // For a refused set, the equations found without the species that cannot
  // take part (0 in each), which the whole numbers and check show.
  std::vector<std::vector<Integer>> WithoutSpecies;
};

// The working of species 1..speciesCount, whose leading species are the
// medium's own (MediumSpecies(medium), none when neutral). The records must
// have parsed; the set may be accepted, or refused only because an element
// appears in one species (the working then says so in Refusal, and its
// equations are those of the set without those species).
TWorking ComputeWorking(const TSpeciesTable& table, int speciesCount,
                        TMedium medium = TMedium::Neutral);

}  // namespace molvane
