#pragma once

// The result's equations and the working's sided equations in any of the
// writers' forms (results/formats.h), for the tool's --format and its
// worksheets.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/balance_texts.h"
#include "results/formats.h"
#include "results/working.h"

namespace molvane {

// One term with the texts its view points into.
struct TFormTerm {
  std::string Coefficient;  // decimal digits, "" for 1
  std::string Plain;        // the species' plain reading
  std::string Typed;        // the species as typed

  TTermView View() const { return {Coefficient, Plain, Typed}; }
};

TFormTerm FormTerm(std::string coefficient, std::string_view typed);

struct TFormSides {
  std::vector<TFormTerm> Left;
  std::vector<TFormTerm> Right;
};

// Equation e (from 1) of the result as terms.
TFormSides ResultSides(const TBalanceResult& result, int e);
// A sided equation of the working, its species named by species.
TFormSides WorkingSides(const TSidedEquation& equation, std::span<const TWorkingSpecies> species);

std::string WriteSides(TFormat format, const TFormSides& sides);

// Equation e (from 1) of the result on one line in format; the text form is
// exactly AppendEquationLine's line.
std::string FormattedEquation(const TBalanceResult& result, int e, TFormat format);

}  // namespace molvane
