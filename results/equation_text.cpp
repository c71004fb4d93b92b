#include "results/equation_text.h"

#include <charconv>
#include <limits>

#include "results/equation_terms.h"

namespace molvane {

namespace {

constexpr std::string_view kPlus = " + ";
constexpr std::string_view kEquals = " = ";

bool IsOne(const TCoefficient& coefficient) {
  return coefficient.InWord && coefficient.Word == 1;
}

// The coefficient (left out when 1), a space and the formula.
void AppendTerm(std::string& text, const TEquation& equation, const TTerm& term,
                const TSpeciesTable& table) {
  if (!IsOne(term.Coefficient)) {
    AppendCoefficient(text, equation, term);
    text += ' ';
  }
  text += SpeciesTyped(table, term.Species);
}

// One side's terms with separator between them. Sides are never cut: a cut
// side would show an equation that does not balance.
void AppendSide(std::string& text, const TEquation& equation, std::span<const TTerm> terms,
                const TSpeciesTable& table, std::string_view separator) {
  for (std::size_t k = 0; k < terms.size(); ++k) {
    if (k > 0) text += separator;
    AppendTerm(text, equation, terms[k], table);
  }
}

// The page's form of a side: each term followed by one space, "+ " between.
void WriteSide(std::string& side, const TEquation& equation, std::span<const TTerm> terms,
               const TSpeciesTable& table) {
  side.clear();
  for (const TTerm& term : terms) {
    if (!side.empty()) side += "+ ";
    AppendTerm(side, equation, term, table);
    side += ' ';
  }
}

std::string_view Trimmed(std::string_view side) {
  const std::size_t first = side.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return side.substr(first, side.find_last_not_of(' ') - first + 1);
}

}  // namespace

void ReadTerms(SolutionSet& solutions, int e, int speciesCount, TEquation& equation) {
  int count = 0;
  if (solutions.InWords()) {
    // The usual set: its row as held, the left side's terms, then the right's.
    const std::int64_t* words = solutions.WordRow(e);
    if (words == nullptr) speciesCount = 0;
    for (int j = 1; j <= speciesCount; ++j) {
      if (words[j - 1] >= 0) continue;
      TTerm& term = equation.Terms[static_cast<std::size_t>(count++)];
      term.Species = j - 1;
      term.Coefficient.Word = 0 - static_cast<std::uint64_t>(words[j - 1]);
      term.Coefficient.InWord = true;
    }
    equation.LeftCount = count;
    for (int j = 1; j <= speciesCount; ++j) {
      if (words[j - 1] <= 0) continue;
      TTerm& term = equation.Terms[static_cast<std::size_t>(count++)];
      term.Species = j - 1;
      term.Coefficient.Word = static_cast<std::uint64_t>(words[j - 1]);
      term.Coefficient.InWord = true;
    }
    equation.TermCount = count;
    return;
  }
  for (const int side : {-1, 1}) {
    for (int j = 1; j <= speciesCount; ++j) {
      if (solutions.Sign(e, j) != side) continue;
      TTerm& term = equation.Terms[static_cast<std::size_t>(count++)];
      term.Species = j - 1;
      Integer magnitude = abs(solutions.Coefficient(e, j));
      term.Coefficient.InWord = magnitude <= std::numeric_limits<std::uint64_t>::max();
      if (term.Coefficient.InWord) {
        term.Coefficient.Word = magnitude.convert_to<std::uint64_t>();
      } else {
        equation.Big[static_cast<std::size_t>(count - 1)] = std::move(magnitude);
      }
    }
    if (side < 0) equation.LeftCount = count;
  }
  equation.TermCount = count;
}

void AppendCoefficient(std::string& text, const TEquation& equation, const TTerm& term) {
  const TCoefficient& coefficient = term.Coefficient;
  constexpr std::uint64_t kOneDigit = 10;
  if (coefficient.InWord && coefficient.Word < kOneDigit) {  // the usual coefficient
    text += static_cast<char>('0' + coefficient.Word);
    return;
  }
  if (!coefficient.InWord) {
    text += equation.BigOf(term).str();
    return;
  }
  std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), coefficient.Word).ptr;
  text.append(digits.data(), end);
}

void WritePageSides(const TEquation& equation, const TSpeciesTable& table, TEquationText& sides) {
  WriteSide(sides.Left, equation, equation.Left(), table);
  WriteSide(sides.Right, equation, equation.Right(), table);
}

void AppendEquationLine(std::string& line, const TEquation& equation, const TSpeciesTable& table) {
  AppendSide(line, equation, equation.Left(), table, kPlus);
  line += kEquals;
  AppendSide(line, equation, equation.Right(), table, kPlus);
}

std::string EquationLine(const TEquationText& equation) {
  std::string line(Trimmed(equation.Left));
  line += kEquals;
  line += Trimmed(equation.Right);
  return line;
}

}  // namespace molvane
