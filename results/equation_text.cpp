#include "results/equation_text.h"

#include <algorithm>

namespace molvane {

namespace {

// Appends "+ " when the side already has a term, then the magnitude (left out
// when 1), the formula and one space. Sides are never cut: a cut side would
// show an equation that does not balance.
void AppendTerm(std::string& side, const SolutionSet& solutions, int e, int j,
                const std::string& formula) {
  if (!side.empty()) side += "+ ";
  const std::size_t start = side.size();
  solutions.AppendMagnitude(side, e, j);
  if (side.compare(start, std::string::npos, "1") == 0) {
    side.resize(start);
  } else {
    side += ' ';
  }
  side += formula;
  side += ' ';
}

std::string_view Trimmed(std::string_view side) {
  const std::size_t first = side.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return side.substr(first, side.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<TEquationText> WriteEquations(const SolutionSet& solutions, const TSpeciesTable& table,
                                          int speciesCount) {
  std::vector<TEquationText> equations;
  WriteEquations(solutions, table, speciesCount, equations);
  return equations;
}

void WriteEquations(const SolutionSet& solutions, const TSpeciesTable& table, int speciesCount,
                    std::vector<TEquationText>& equations) {
  const int count = std::clamp<int>(solutions.Count, 0, kMaxEquations);
  const int n = std::clamp(speciesCount, 0, kMaxSpecies);
  equations.resize(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    TEquationText& equation = equations[static_cast<std::size_t>(i - 1)];
    equation.Left.clear();
    equation.Right.clear();
    for (int j = 1; j <= n; ++j) {
      const int sign = solutions.Sign(i, j);
      if (sign == 0) continue;
      AppendTerm(sign < 0 ? equation.Left : equation.Right, solutions, i, j,
                 table[j - 1].SpeciesText);
    }
  }
}

std::string EquationLine(const TEquationText& equation) {
  std::string line(Trimmed(equation.Left));
  line += " = ";
  line += Trimmed(equation.Right);
  return line;
}

}  // namespace molvane
