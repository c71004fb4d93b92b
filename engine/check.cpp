#include "engine/check.h"

#include <algorithm>
#include <string>
#include <vector>

namespace molvane {

bool SolutionsHold(const TSpeciesTable& table, int speciesCount, const SolutionSet& solutions) {
  if (speciesCount < 1 || speciesCount > kMaxSpecies) return solutions.Count == 0;
  if (solutions.Count < 0 || solutions.Count > kMaxEquations) return false;
  std::vector<std::string> symbols;
  for (int j = 0; j < speciesCount; ++j)
    for (int e = 0; e < table[j].ElementCount && e < kSlotCount; ++e)
      if (std::find(symbols.begin(), symbols.end(), table[j].ElementSymbol[e]) == symbols.end())
        symbols.push_back(table[j].ElementSymbol[e]);

  for (int equation = 1; equation <= solutions.Count; ++equation) {
    Integer divisor = 0;
    Integer charge = 0;
    for (int j = 1; j <= speciesCount; ++j) {
      const Integer c = solutions.Coefficient(equation, j);
      divisor = gcd(divisor, c);
      charge += c * table[j - 1].Charge;
    }
    if (divisor != 1 || charge != 0) return false;
    for (const std::string& symbol : symbols) {
      Integer atoms = 0;
      for (int j = 1; j <= speciesCount; ++j) {
        const TSpeciesRecord& record = table[j - 1];
        for (int e = 0; e < record.ElementCount && e < kSlotCount; ++e)
          if (record.ElementSymbol[e] == symbol)
            atoms += solutions.Coefficient(equation, j) * record.ElementQuantity[e];
      }
      if (atoms != 0) return false;
    }
  }
  return true;
}

}  // namespace molvane
