#pragma once

// The remaining textbook steps on the reduced matrix (matrix.h): how many
// equations it has, their fractional coefficients with one free species at 1
// each, and those scaled to integers. BalanceSpecies gives the same
// equations in the same order.

#include "textbook/matrix.h"

namespace molvane {

int CountZeroRows(const CompositionMatrix& matrix, int componentCount, int speciesCount);
// One equation per species without a pivot: n − p; none when no species has
// a pivot (or the matrix is not reduced and the figure makes no sense).
int CountSolutions(const CompositionMatrix& matrix, int componentCount, int speciesCount);
void ExtractSolutions(const CompositionMatrix& matrix, FractionMatrix& coefficients, int count,
                      int componentCount, int speciesCount);
void ScaleSolutions(FractionMatrix& coefficients, int count, int speciesCount);

}  // namespace molvane
