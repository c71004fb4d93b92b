/*
 * Holds the English patterns from which the working's documents are built, as compile-time
 * constants grouped roughly by document section. A builder picks an entry, wraps it in a TSentence
 * and supplies one part per numbered slot, in slot order; some short entries without slots go into
 * lines of mathematics as Words tokens instead. The slots are filled when a document is rendered,
 * so a pattern and the code that passes its parts have to change together. Wordings that differ by
 * number, or by whether species were already excluded, are separate entries among which the
 * builder chooses.
 */
#pragma once

// The working's words: every sentence, heading and joining pattern its
// documents use, each a catalogue entry of context "Working". Patterns take
// their parts as %1..%9. The headings are SectionHeadingWords'
// (working_document.h).

#include "results/words.h"
#include "species/text_mark.h"

namespace molvane::working_words {

// Fixes the context for the whole namespace. The same context is also written in each MOLVANE_TEXT
// call below, so a rename has to touch both places.
constexpr TWords Entry(std::string_view english) {
  return {"Working", english};
}

// Joining a list: all but the last two with kListComma, the last two with
// kListAnd ("C, H and O"; "C、H 和 O").
inline constexpr TWords kListComma = Entry(MOLVANE_TEXT("Working", "%1, %2"));
inline constexpr TWords kListAnd = Entry(MOLVANE_TEXT("Working", "%1 and %2"));
// Inside a line of mathematics.
inline constexpr TWords kChargeRow = Entry(MOLVANE_TEXT("Working", "charge"));
inline constexpr TWords kTheCharge = Entry(MOLVANE_TEXT("Working", "the charge"));
// Has no slots: the row names are separate tokens around it, so that with kAnd the line reads
// "swap R1 and R3".
inline constexpr TWords kSwap = Entry(MOLVANE_TEXT("Working", "swap"));
// A bare word between tokens, unlike kListAnd, which is a pattern that takes the two things it
// joins.
inline constexpr TWords kAnd = Entry(MOLVANE_TEXT("Working", "and"));
// Followed by a number token counted from 1, as in "equation 1 + 2 × equation 2".
inline constexpr TWords kEquation = Entry(MOLVANE_TEXT("Working", "equation"));
// Fills the slot of kPivotColumns or kFreeVariables when the list is empty, so that the sentence
// still says something after its colon.
inline constexpr TWords kNone = Entry(MOLVANE_TEXT("Working", "none"));

// The skeleton.
// clang-format off
inline constexpr TWords kSkeletonNote = Entry(MOLVANE_TEXT("Working",
    "One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right."));
// %1 is a list of letter and formula pairs, one for each species that came from the medium; the
// sentence is left out when there are none.
inline constexpr TWords kGivenByAcidic = Entry(MOLVANE_TEXT("Working",
    "%1: given by the acidic medium."));
inline constexpr TWords kGivenByBasic = Entry(MOLVANE_TEXT("Working",
    "%1: given by the basic medium."));

// The inventory.
inline constexpr TWords kInventoryNote = Entry(MOLVANE_TEXT("Working",
    "How many atoms of each element, and what charge, each species holds:"));
// Used only when the inventory is too wide to carry the formulas in its own heading.
inline constexpr TWords kLettersStandFor = Entry(MOLVANE_TEXT("Working",
    "The letters stand for these species:"));

// The row equations.
inline constexpr TWords kRowEquationsNote = Entry(MOLVANE_TEXT("Working",
    "Each row of the inventory gives one equation: every species' count times its unknown, added up, is 0."));

// The reduction.
inline constexpr TWords kRowsAsInInventory = Entry(MOLVANE_TEXT("Working",
    "Rows as in the inventory: %1."));
// For example, the rows (1, 0, 1) and (0, 1, 1/2) have this form, with pivots in the first and
// second columns.
inline constexpr TWords kEchelonGloss = Entry(MOLVANE_TEXT("Working",
    "The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot's column is 0."));
inline constexpr TWords kStart = Entry(MOLVANE_TEXT("Working", "Start:"));
// Only matrices are left out of a long run; each row operation is still listed.
inline constexpr TWords kFoldedRun = Entry(MOLVANE_TEXT("Working",
    "(Long run: each matrix is shown after the last operation of its column.)"));
inline constexpr TWords kNoOperation = Entry(MOLVANE_TEXT("Working",
    "No row operation is needed."));
inline constexpr TWords kReducedForm = Entry(MOLVANE_TEXT("Working",
    "Reduced row echelon form, its pivots marked:"));

// The free variables.
inline constexpr TWords kPivotColumns = Entry(MOLVANE_TEXT("Working", "Pivot columns: %1."));
inline constexpr TWords kRankGloss = Entry(MOLVANE_TEXT("Working",
    "The rank is the number of pivots, %1: how many of the equations say something new."));
inline constexpr TWords kFreeVariables = Entry(MOLVANE_TEXT("Working",
    "Free variables (columns without a pivot): %1."));
inline constexpr TWords kFreeGloss = Entry(MOLVANE_TEXT("Working",
    "A free variable may take any value; the values of the others follow from it."));
inline constexpr TWords kNoPivot = Entry(MOLVANE_TEXT("Working",
    "No column has a pivot, so there is no equation to find."));
// For H2, O2 and H2O the rows H and O each give a pivot, so this reads 3 - 2 = 1.
inline constexpr TWords kIndependentCount = Entry(MOLVANE_TEXT("Working",
    "Independent equations = species - rank = %1 - %2 = %3."));
// For a single free species: %1 is its own setting and %2 the values of the others, as in "c = 1:
// a = -1 and b = -1/2."
inline constexpr TWords kFreeSetToOne = Entry(MOLVANE_TEXT("Working", "%1: %2."));
// For two or more free species. The other free ones also appear in %2, with the value 0.
inline constexpr TWords kFreeSetToOneOthersZero = Entry(MOLVANE_TEXT("Working",
    "%1, the other free variables 0: %2."));

// The whole numbers.
inline constexpr TWords kEquationValues = Entry(MOLVANE_TEXT("Working", "Equation %1: %2."));
inline constexpr TWords kTimesMultiple = Entry(MOLVANE_TEXT("Working",
    "Times %1, the least common multiple of the denominators: %2."));
inline constexpr TWords kDividedBy = Entry(MOLVANE_TEXT("Working",
    "Divided by %1, their greatest common divisor: %2."));
// Takes the place of kDividedBy when the divisor is 1, since dividing would only list the same
// values again.
inline constexpr TWords kDivisorOne = Entry(MOLVANE_TEXT("Working",
    "Their greatest common divisor is 1."));
inline constexpr TWords kSidesDecided = Entry(MOLVANE_TEXT("Working",
    "Negative terms to the left, positive to the right:"));

// The check.
inline constexpr TWords kCheckNote = Entry(MOLVANE_TEXT("Working",
    "Each row: the left side's atoms (coefficient × count) | the right side's."));
// Chosen when the check has a charge row, which kBalanced would leave unmentioned.
inline constexpr TWords kBalancedWithCharge = Entry(MOLVANE_TEXT("Working",
    "Every element and the charge total the same on both sides, so the equation is balanced."));
inline constexpr TWords kBalanced = Entry(MOLVANE_TEXT("Working",
    "Every element totals the same on both sides, so the equation is balanced."));

// No equation.
inline constexpr TWords kNothingToBalance = Entry(MOLVANE_TEXT("Working",
    "No species holds an atom or a charge, so there is nothing to balance."));
inline constexpr TWords kOnlyCharged = Entry(MOLVANE_TEXT("Working",
    "Only %1 is charged, so it cannot take part."));
inline constexpr TWords kWithoutOnlyCharged = Entry(MOLVANE_TEXT("Working",
    "Without %1, %2 alone is charged, so it cannot take part."));
// %2 is written twice but is a single part, so this entry takes two parts: the element, then the
// species.
inline constexpr TWords kOnlyIn = Entry(MOLVANE_TEXT("Working",
    "%1 appears only in %2, so %2 cannot take part."));
// %1 is the list of species excluded so far, which moves the element to %2 and the species to %3
// compared with kOnlyIn.
inline constexpr TWords kWithoutOnlyIn = Entry(MOLVANE_TEXT("Working",
    "Without %1, %2 appears only in %3, so %3 cannot take part."));
// Needs at least one exclusion, because %1 names the species that were taken out.
inline constexpr TWords kNoneLeft = Entry(MOLVANE_TEXT("Working",
    "Without %1, no species is left: the only solution takes none of any species."));
inline constexpr TWords kOnlyZero = Entry(MOLVANE_TEXT("Working",
    "The only way to keep %1 balanced is to take none of each species: %2."));
// %1 is the excluded species, %2 the elements (and charge) still held, %3 the chain of letters set
// to 0.
inline constexpr TWords kWithoutOnlyZero = Entry(MOLVANE_TEXT("Working",
    "Without %1, the only way to keep %2 balanced is to take none of each species: %3."));
// %1 lists the medium's own species; the equations follow as kInAcidic or kInBasic sentences, one
// for each.
inline constexpr TWords kMediumHelps = Entry(MOLVANE_TEXT("Working",
    "The set is neutral and holds charged species; with %1 it balances:"));
inline constexpr TWords kInAcidic = Entry(MOLVANE_TEXT("Working", "In acidic solution: %1"));
inline constexpr TWords kInBasic = Entry(MOLVANE_TEXT("Working", "In basic solution: %1"));

// The check of the coefficients typed in a whole equation.
inline constexpr TWords kYouTyped = Entry(MOLVANE_TEXT("Working", "You typed: %1"));
inline constexpr TWords kYoursBalance = Entry(MOLVANE_TEXT("Working",
    "Your coefficients balance: every element and the charge total the same on both sides."));
// With 4, 2 and 4 typed, the shared factor is 2 and dividing leaves 2, 1 and 2.
inline constexpr TWords kYoursShareFactor = Entry(MOLVANE_TEXT("Working",
    "Your coefficients balance, but they share a factor: divide them by %1."));
inline constexpr TWords kYoursDoNotBalance = Entry(MOLVANE_TEXT("Working",
    "Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side."));
inline constexpr TWords kYoursAllZero = Entry(MOLVANE_TEXT("Working",
    "Your coefficients are all 0: there is no equation to check."));
inline constexpr TWords kUntypedCountAsOne = Entry(MOLVANE_TEXT("Working",
    "Terms without a coefficient count as 1."));
inline constexpr TWords kWorkedBelow = Entry(MOLVANE_TEXT("Working",
    "Below, the equation is balanced from the start."));

// A whole equation whose typed sides chose one of several equations.
inline constexpr TWords kSidesKept = Entry(MOLVANE_TEXT("Working",
    "Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react."));
inline constexpr TWords kSidesRatioNotFixed = Entry(MOLVANE_TEXT("Working",
    "Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own."));

// A set refused because an element is in one species.
inline constexpr TWords kOnlyInSpecies = Entry(MOLVANE_TEXT("Working",
    "%1 is only in %2."));
// The plural follows the number of elements, not of species: each such sentence names one species.
inline constexpr TWords kOnlyInSpeciesMany = Entry(MOLVANE_TEXT("Working",
    "%1 are only in %2."));
inline constexpr TWords kSoRefused = Entry(MOLVANE_TEXT("Working",
    "So %1 cannot take part, and the set is refused."));
inline constexpr TWords kEquationsWithout = Entry(MOLVANE_TEXT("Working",
    "The equations below are those of the set without %1."));
// Put ahead of sections whose equations belong to the reduced set, so that they are not read as
// the answer for the whole set.
inline constexpr TWords kOfTheSetWithout = Entry(MOLVANE_TEXT("Working",
    "Of the set without %1:"));

// A species that takes no part.
inline constexpr TWords kTakesNoPart = Entry(MOLVANE_TEXT("Working",
    "%1: %2 takes no part."));
// %1 is a chain such as "b = d = 0" and %2 the formulas of the same species.
inline constexpr TWords kTakeNoPart = Entry(MOLVANE_TEXT("Working",
    "%1: %2 take no part."));

// What would balance a set with no equation.
inline constexpr TWords kWithWater = Entry(MOLVANE_TEXT("Working",
    "The set holds no charged species; with H2O added it balances:"));
// %1 lists every addition that was a candidate, %2 the one that worked.
inline constexpr TWords kOnlyAddition = Entry(MOLVANE_TEXT("Working",
    "Of %1, only %2 added makes it balance:"));
inline constexpr TWords kWithAdded = Entry(MOLVANE_TEXT("Working", "With %1: %2"));

// Several equations.
inline constexpr TWords kIndependentReactions = Entry(MOLVANE_TEXT("Working",
    "This set holds %1 independent reactions: every balanced equation of these species is a combination of them."));
// %1 is the sum of multiplied equations, such as "equation 1 - 2 × equation 2". The equation
// displayed after it is the result of that sum once divided.
inline constexpr TWords kCombination = Entry(MOLVANE_TEXT("Working",
    "One in which every species takes part: %1, divided by its greatest common divisor:"));
inline constexpr TWords kOneOfMany = Entry(MOLVANE_TEXT("Working",
    "It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others."));
inline constexpr TWords kNeverTakesPart = Entry(MOLVANE_TEXT("Working",
    "No combination has every species take part: %1 takes part in none of them."));
inline constexpr TWords kNeverTakePart = Entry(MOLVANE_TEXT("Working",
    "No combination has every species take part: %1 take part in none of them."));
// clang-format on

}  // namespace molvane::working_words
