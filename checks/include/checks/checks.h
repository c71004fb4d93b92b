#pragma once

// Checks of the parser, the set validation, the engine and the equation text
// that do not trust any of them: they recompute what must hold from the
// records with plain integer arithmetic and compare. Used by the fuzz targets
// and by the robustness tests. Every check returns an empty text when all
// holds, otherwise a description of the first violation found.

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions.h"
#include "results/balance_texts.h"
#include "results/equation_text.h"
#include "species/species_record.h"

namespace molvane {

using CheckInteger = boost::multiprecision::cpp_int;
using IntegerMatrix = std::vector<std::vector<CheckInteger>>;

// Invariants of a record whose parse ended with code 0: one to ten distinct
// symbols of the element table with their names, quantities 0..32767, charge
// within ±99, element masses and the molecular weight recomputed in slot
// order, untouched slots past the last in use. With shared set, every slot in
// use must carry that ElementShared flag.
std::string CheckAcceptedRecord(const TSpeciesRecord& record,
                                std::optional<int> shared = std::nullopt);

// One row for the charge and one per distinct element, one column per species
// 1..speciesCount, built from the records alone.
IntegerMatrix CompositionRows(const TSpeciesTable& table, int speciesCount);

// Rank by fraction-free (Bareiss) elimination, exact at any size.
int IntegerRank(IntegerMatrix rows);

// What the engine's count must be: the null space's dimension, or 0 when the
// matrix is all zero (no species has a pivot).
int ExpectedEquationCount(const IntegerMatrix& rows, int speciesCount);

// Every equation 1..Count balances each element and the charge, has coprime,
// not all zero coefficients, and the equations are independent and as many
// as ExpectedEquationCount.
std::string CheckSolutionSet(const TSpeciesTable& table, int speciesCount,
                             const SolutionSet& solutions);

// The sides each equation must read as: the species with non-zero
// coefficients in entry order, "N text " or "text ", joined by "+ ".
std::vector<TEquationText> ExpectedEquationTexts(const SolutionSet& solutions,
                                                 std::span<const std::string> texts);

// What the checks have run through, so a test can tell a sample that
// reached the engine from one that was all rejected.
struct TCheckCounts {
  long Texts = 0;
  long AcceptedTexts = 0;
  long Sets = 0;
  long AcceptedSets = 0;
  long Equations = 0;
};

// Runs species texts and whole sets the way the window does. It keeps one
// record and one result between calls, as the program keeps its species
// table, so that a result depending on what an earlier run left shows up as
// a difference from a fresh one.
class TInputChecker {
 public:
  // Parses one box text (the box keeps at most 60 characters).
  std::string CheckSpeciesText(std::string_view text);
  // Runs 2..10 box texts through BalanceTexts and checks every part of its
  // result.
  std::string CheckSpeciesSet(std::span<const std::string> texts);
  const TCheckCounts& Counts() const { return counts_; }

 private:
  TCheckCounts counts_;
  TSpeciesRecord reusedRecord_;
  TBalanceResult reusedResult_;
};

}  // namespace molvane
