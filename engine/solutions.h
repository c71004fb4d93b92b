#pragma once

#include <cstdint>

#include "engine/matrix.h"
#include "species/species_record.h"

namespace molvane {

inline constexpr int kMaxEquations = 9;

// The engine's result. Coefficients.At(e, j), for e = 1..Count and
// j = 1..speciesCount, holds the integer coefficient of species j in equation
// e over 1: negative on the left-hand side, positive on the right, 0 absent.
struct SolutionSet {
  std::int16_t Count = 0;
  FractionGrid Coefficients;
};

int CountZeroRows(const CompositionMatrix& matrix, int componentCount, int speciesCount);
int CountSolutions(const CompositionMatrix& matrix, int componentCount, int speciesCount);
void ExtractSolutions(const CompositionMatrix& matrix, FractionGrid& coefficients, int count,
                      int componentCount, int speciesCount);
void ScaleSolutions(FractionGrid& coefficients, int count, int speciesCount);

// The whole engine run over species 1..speciesCount of an accepted set.
// Every equation it returns balances exactly and has coprime coefficients.
SolutionSet BalanceSpecies(const TSpeciesTable& table, int speciesCount);

}  // namespace molvane
