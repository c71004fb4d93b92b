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

// Room for the usual side, composed on the stack and stored with one copy.
constexpr std::size_t kSideRoom = 512;

// One side as AppendTerm writes it, in a buffer of its own.
class TStackSide {
 public:
  // False, with the side left unfinished, when the term might not fit.
  bool Append(const SolutionSet& solutions, int e, int j, const std::string& formula) {
    constexpr std::size_t kMostFixed = sizeof "+ " - 1 + SolutionSet::kWordTextLength + 2;
    if (length_ + kMostFixed + formula.size() > kSideRoom) return false;
    char* out = text_ + length_;
    if (length_ != 0) {
      *out++ = '+';
      *out++ = ' ';
    }
    char* const digits = out;
    out = solutions.WriteWordMagnitude(out, e, j);
    if (out - digits == 1 && *digits == '1') {
      out = digits;
    } else {
      *out++ = ' ';
    }
    out = std::copy(formula.begin(), formula.end(), out);
    *out++ = ' ';
    length_ = static_cast<std::size_t>(out - text_);
    return true;
  }
  std::string_view Text() const { return {text_, length_}; }

 private:
  char text_[kSideRoom];  // the first length_ characters in use
  std::size_t length_ = 0;
};

// Both sides of equation e of a set InWords, when each fits its buffer.
bool WriteOnStack(const SolutionSet& solutions, const TSpeciesTable& table, int n, int e,
                  TEquationText& equation) {
  TStackSide left, right;
  for (int j = 1; j <= n; ++j) {
    const int sign = solutions.Sign(e, j);
    if (sign == 0) continue;
    if (!(sign < 0 ? left : right).Append(solutions, e, j, table[j - 1].SpeciesText)) return false;
  }
  equation.Left.assign(left.Text());
  equation.Right.assign(right.Text());
  return true;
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
    if (solutions.InWords() && WriteOnStack(solutions, table, n, i, equation)) continue;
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
