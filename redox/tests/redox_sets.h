#pragma once

// Equations typed as a student types them, for the redox tests: the
// species in order with their sides and, when given, their coefficients.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/integer.h"
#include "redox/oxidation.h"
#include "redox/rational.h"
#include "redox/typed_sides.h"
#include "results/balance_texts.h"
#include "species/element_table.h"

namespace molvane::testing {

struct TTypedEquation {
  std::vector<std::string> Texts;
  std::vector<TTypedSide> Sides;
  std::vector<Integer> Coefficients;  // signed, negative on the left
};

// "2 KMnO4 + 5 H2O2 = ..." with " + " between the terms and " = " between
// the sides; a term's coefficient, when it has one, is a number and a space.
inline TTypedEquation ReadTyped(std::string_view equation) {
  TTypedEquation typed;
  const std::size_t arrow = equation.find(" = ");
  const std::string_view sides[2] = {equation.substr(0, arrow), equation.substr(arrow + 3)};
  for (int side = 0; side < 2; ++side) {
    std::string_view rest = sides[side];
    while (!rest.empty()) {
      const std::size_t plus = rest.find(" + ");
      std::string_view term = rest.substr(0, plus);
      rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 3);
      Integer coefficient = 1;
      const std::size_t space = term.find(' ');
      if (space != std::string_view::npos) {
        coefficient = Integer(std::string(term.substr(0, space)));
        term = term.substr(space + 1);
      }
      typed.Texts.emplace_back(term);
      typed.Sides.push_back(side == 0 ? TTypedSide::Left : TTypedSide::Right);
      typed.Coefficients.push_back(side == 0 ? Integer(-coefficient) : coefficient);
    }
  }
  return typed;
}

inline std::vector<TOxidationNumbers> NumbersOf(const TBalanceResult& result) {
  std::vector<TOxidationNumbers> numbers;
  numbers.reserve(static_cast<std::size_t>(result.SpeciesCount));
  for (int j = 0; j < result.SpeciesCount; ++j)
    numbers.push_back(OxidationNumbers(result.Species[static_cast<std::size_t>(j)]));
  return numbers;
}

// The equation in the typed order, the coefficient's magnitude before each
// species (none for 1), "?" for a species on the other side than typed.
inline std::string TypedOrderText(const TTypedEquation& typed, const std::vector<Integer>& c) {
  std::string text[2];
  for (std::size_t j = 0; j < typed.Texts.size(); ++j) {
    const int side = typed.Sides[j] == TTypedSide::Left ? 0 : 1;
    std::string& out = text[side];
    if (!out.empty()) out += " + ";
    if ((c[j] < 0) != (side == 0) || c[j] == 0) out += "? ";
    const Integer magnitude = abs(c[j]);
    if (magnitude != 1) out += magnitude.str() + " ";
    out += typed.Texts[j];
  }
  return text[0] + " = " + text[1];
}

inline std::string SymbolOf(int z) {
  return std::string(BuildElementTable().Symbol[static_cast<std::size_t>(z)]);
}

// Every element and the charge add up over the records; no common factor.
inline ::testing::AssertionResult Balances(const TBalanceResult& result,
                                           const std::vector<Integer>& c) {
  if (static_cast<int>(c.size()) != result.SpeciesCount)
    return ::testing::AssertionFailure() << "wrong length";
  Integer charge = 0;
  Integer divisor = 0;
  std::vector<Integer> atoms(kElementCount + 1);
  for (int j = 0; j < result.SpeciesCount; ++j) {
    const TSpeciesRecord& record = result.Species[static_cast<std::size_t>(j)];
    const Integer& cj = c[static_cast<std::size_t>(j)];
    charge += cj * record.Charge;
    divisor = boost::multiprecision::gcd(divisor, cj);
    for (int k = 0; k < SlotsInUse(record); ++k)
      atoms[record.ElementNumber[static_cast<std::size_t>(k)]] +=
          cj * record.ElementQuantity[static_cast<std::size_t>(k)];
  }
  if (charge != 0) return ::testing::AssertionFailure() << "charge off by " << charge;
  for (int z = 1; z <= kElementCount; ++z)
    if (atoms[static_cast<std::size_t>(z)] != 0)
      return ::testing::AssertionFailure() << SymbolOf(z) << " off by " << atoms[z];
  if (divisor != 1) return ::testing::AssertionFailure() << "common factor " << divisor;
  return ::testing::AssertionSuccess();
}

}  // namespace molvane::testing
