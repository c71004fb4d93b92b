// The working in English, as plain text for a terminal.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "results/equation_terms.h"
#include "results/formats.h"
#include "results/media.h"
#include "results/working.h"

namespace molvane {

namespace {

// Line puts this before each line, and ValuesLine counts it towards the width.
constexpr std::string_view kIndent = "  ";
// Lines of values longer than this are written one value a line.
constexpr std::size_t kLineWidth = 100;

// Characters as a terminal shows them: UTF-8 code points.
std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: é is stored as C3 A9 and
  // counts as 1. Padding by size() would misalign columns with such characters.
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

// A whole number is written without its denominator, and zero as 0 whatever its denominator: -1/2,
// 3, 0.
std::string FractionText(const Fraction& f) {
  std::string text = f.Numerator.str();
  if (f.Denominator != 1 && f.Numerator != 0) text += "/" + f.Denominator.str();
  return text;
}

// The charge row is created with an empty symbol, so its name has to come from its kind.
std::string RowName(const TRowLabel& row) {
  return row.Kind == TRowKind::Charge ? std::string("charge") : row.Symbol;
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator is chosen by the item that follows it, so only the last one gets "and". An
    // empty list gives an empty text.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// Rows of cells, each column padded to its widest cell: the first column to
// the left, the others to the right.
std::string Table(const std::vector<std::vector<std::string>>& rows, std::string_view indent) {
  // Takes two passes, since a column's width is known only after every row has been seen. Rows may
  // differ in length; widths grows to the longest.
  std::vector<std::size_t> widths;
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (widths.size() <= c) widths.push_back(0);
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
  std::string text;
  for (const auto& row : rows) {
    std::string line(indent);
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The subtraction cannot wrap below zero, because widths[c] is the maximum over this same
      // column.
      const std::string padding(widths[c] - DisplayWidth(row[c]), ' ');
      if (c == 0) {
        line += row[c] + padding;
      } else {
        line += "  " + padding + row[c];
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

// Builds the text section by section in text_. Write visits the sections in their stored order and
// the type of each selects the Section overload; the helpers above those overloads turn indices
// into letters and texts. It holds a reference to the working, which must outlive it.
class Writer {
 public:
  explicit Writer(const TWorking& working) : working_(working) {}

  std::string Write() {
    for (const TWorkingSection& section : working_.Sections) {
      // Puts a blank line between sections but none before the first.
      if (!text_.empty()) text_ += "\n";
      // A section type without a matching overload does not compile, so a new kind cannot be
      // passed over silently.
      std::visit([this](const auto& s) { Section(s); }, section);
    }
    // Moves the text out, so a Writer is good for one call.
    return std::move(text_);
  }

 private:
  void Heading(std::string_view heading) {
    text_ += heading;
    text_ += "\n";
  }
  void Line(std::string_view line) {
    text_ += kIndent;
    text_ += line;
    text_ += "\n";
  }

  // Gives the letter of a column. It reads the working's own species, so it does not suit the
  // indices of a suggestion.
  const std::string& Unknown(int j) const {
    return working_.Species[static_cast<std::size_t>(j)].Unknown;
  }
  // Takes the list as an argument because suggested equations index a longer list than the
  // working's.
  const std::string& Text(int j, const std::vector<TWorkingSpecies>& species) const {
    return species[static_cast<std::size_t>(j)].Text;
  }
  std::string Texts(const std::vector<int>& species) const {
    std::vector<std::string> texts;
    texts.reserve(species.size());
    for (int j : species) texts.push_back(Text(j, working_.Species));
    return Listed(texts);
  }
  // A heading, and for a refused set the species its equations leave out.
  void Heading(std::string_view heading, const std::vector<int>& without) {
    // An empty list leaves the heading bare. For a refused set without NaCl, "Check" becomes
    // "Check, of the set without NaCl".
    Heading(without.empty() ? std::string(heading)
                            : std::string(heading) + ", of the set without " + Texts(without));
  }

  // For equations with their own species list, as in the suggestions; the overload below uses the
  // working's list.
  static std::string EquationText(const TSidedEquation& equation,
                                  const std::vector<TWorkingSpecies>& species) {
    return WriteEquationTerms(TFormat::Text, WorkingTerms(equation, species));
  }
  std::string EquationText(const TSidedEquation& equation) const {
    return EquationText(equation, working_.Species);
  }

  // "a = -1", "b = -1/2", ... but the species left out.
  template <class Value, class Format>
  std::vector<std::string> Values(const std::vector<Value>& values, Format format,
                                  int leftOut = -1) const {
    std::vector<std::string> items;
    // The default of -1 matches no index, so all values are listed. The letter comes from the
    // position, hence the filter sits here and not in the caller.
    for (std::size_t j = 0; j < values.size(); ++j)
      if (static_cast<int>(j) != leftOut)
        items.push_back(Unknown(static_cast<int>(j)) + " = " + format(values[j]));
    return items;
  }
  // The heading and the values on one line, or one value a line below the
  // heading when they would not fit a terminal's line.
  void ValuesLine(const std::string& heading, const std::vector<std::string>& values,
                  std::string_view indent) {
    std::string line = heading;
    for (std::size_t j = 0; j < values.size(); ++j) line += (j > 0 ? ", " : " ") + values[j];
    // kIndent is counted although it is not part of the text yet, as Line adds it. The limit of
    // 100 thus holds for the whole line, and a line of exactly 100 stays in one piece.
    if (DisplayWidth(kIndent) + DisplayWidth(indent) + DisplayWidth(line) <= kLineWidth) {
      Line(std::string(indent) + line);
      return;
    }
    Line(std::string(indent) + heading);
    for (const std::string& value : values) Line(std::string(indent) + "    " + value);
  }

  // Rows R1, R2, ..., the pivot cells in brackets when pivots are given.
  void Matrix(const TWorkingMatrix& matrix, const std::vector<int>* pivots = nullptr) {
    std::vector<std::vector<std::string>> rows;
    // The empty first cell stands above the row names, so that the letters line up with their
    // columns.
    std::vector<std::string> heading{""};
    for (const TWorkingSpecies& species : working_.Species) heading.push_back(species.Unknown);
    rows.push_back(heading);
    for (std::size_t r = 0; r < matrix.size(); ++r) {
      std::vector<std::string>& row = rows.emplace_back();
      // Rows are numbered from 1 here and in Operation, while the stored indices start at 0.
      row.push_back("R" + std::to_string(r + 1));
      for (std::size_t j = 0; j < matrix[r].size(); ++j) {
        std::string cell = FractionText(matrix[r][j]);
        // Entry r of the pivots is the column of row r's pivot. Rows past the rank have no entry,
        // which is why r is checked before the lookup.
        if (pivots != nullptr && r < pivots->size() && (*pivots)[r] == static_cast<int>(j))
          cell = "[" + cell + "]";
        row.push_back(cell);
      }
    }
    text_ += Table(rows, "      ");
  }

  void Section(const TSkeletonSection& skeleton) {
    Heading("Skeleton");
    std::string sum;
    for (const TWorkingSpecies& species : skeleton.Species) {
      // Every species is joined by a plus sign because sides are not known yet: H2, O2 and H2O
      // give "a H2 + b O2 + c H2O = 0".
      if (!sum.empty()) sum += " + ";
      sum += species.Unknown + " " + species.Text;
    }
    Line(sum + " = 0");
    Line("One unknown per species, each species in a column of its own; the sides are");
    Line("decided at the end: a negative value puts its species on the left, a positive");
    Line("one on the right.");
    std::vector<std::string> given;
    for (const TWorkingSpecies& species : skeleton.Species)
      if (species.FromMedium) given.push_back(species.Unknown + " " + species.Text);
    // Written only when some species came from the medium; a medium other than Basic is then
    // worded as acidic.
    if (!given.empty())
      Line(Listed(given) + (skeleton.Medium == TMedium::Basic ? ": given by the basic medium."
                                                              : ": given by the acidic medium."));
  }

  void Section(const TInventorySection& inventory) {
    Heading("Atom inventory");
    std::vector<std::vector<std::string>> rows;
    // Two heading rows, the letters above the species texts, each with an empty cell over the row
    // names.
    std::vector<std::string> unknowns{""}, texts{""};
    for (const TWorkingSpecies& species : working_.Species) {
      unknowns.push_back(species.Unknown);
      texts.push_back(species.Text);
    }
    rows.push_back(unknowns);
    rows.push_back(texts);
    for (std::size_t r = 0; r < inventory.Rows.size(); ++r) {
      std::vector<std::string>& row = rows.emplace_back();
      row.push_back(RowName(inventory.Rows[r]));
      for (int count : inventory.Counts[r]) row.push_back(std::to_string(count));
    }
    text_ += Table(rows, kIndent);
    // A refusal has no section of its own, so it is written here, directly after the counts that
    // show it.
    if (working_.Refusal) Refusal(*working_.Refusal);
  }

  void Refusal(const TRefusal& refusal) {
    text_ += "\n";
    Heading("Refused");
    std::vector<int> species;
    // One line per species, with its unshared elements joined: "Na and Cl are only in NaCl." The
    // indices are collected for the closing sentence.
    for (const TUnsharedSpecies& unshared : refusal.Unshared) {
      Line(Listed(unshared.Elements) + (unshared.Elements.size() == 1 ? " is" : " are") +
           " only in " + Text(unshared.Species, working_.Species) + ".");
      species.push_back(unshared.Species);
    }
    Line("So " + Texts(species) + " cannot take part, and the set is refused.");
    // Announces the later sections, whose headings repeat the species left out; without such
    // equations there is nothing to announce.
    if (!working_.WithoutSpecies.empty())
      Line("The equations below are those of the set without " + Texts(species) + ".");
  }

  void Section(const TRowEquationsSection& section) {
    const bool charge =
        std::any_of(section.Equations.begin(), section.Equations.end(),
                    [](const TRowEquation& e) { return e.Row.Kind == TRowKind::Charge; });
    Heading(charge ? "One equation per element and the charge" : "One equation per element");
    for (const TRowEquation& equation : section.Equations) {
      std::string sum;
      for (const TWorkingTerm& term : equation.Terms) {
        // The sign is written apart from the number, so a leading minus is attached while later
        // ones stand between spaces: 2 for a and -1 for c give "2a - c". A coefficient of 1 is
        // left out.
        const bool negative = term.Coefficient < 0;
        if (sum.empty()) {
          if (negative) sum += "-";
        } else {
          sum += negative ? " - " : " + ";
        }
        const Integer magnitude = abs(term.Coefficient);
        if (magnitude != 1) sum += magnitude.str();
        sum += Unknown(term.Species);
      }
      // A row without terms has an empty sum, which is written as 0 to keep the line an equation.
      Line(RowName(equation.Row) + ": " + (sum.empty() ? "0" : sum) + " = 0");
    }
  }

  // Writes the operation as an assignment to the changed row. Row 1, Other 0 and the factor -3/2
  // give "R2 := R2 - 3/2 R1".
  static std::string Operation(const TRowOperation& operation) {
    const std::string row = "R" + std::to_string(operation.Row + 1);
    const std::string other = "R" + std::to_string(operation.Other + 1);
    switch (operation.Kind) {
      case TRowOperationKind::Swap:
        return "swap " + row + " and " + other;
      case TRowOperationKind::Scale:
        return row + " := " + FractionText(operation.Factor) + " " + row;
      case TRowOperationKind::AddMultiple:
        // Leaves the switch for the code below, which handles this kind alone.
        break;
    }
    // The sign becomes the operator between the rows, so the factor is printed by its magnitude,
    // and a magnitude of 1 is dropped: -1 gives "R2 := R2 - R1".
    const bool negative = operation.Factor.Numerator < 0;
    const Fraction magnitude{abs(operation.Factor.Numerator), operation.Factor.Denominator};
    const std::string factor = IsExactlyOne(magnitude) ? "" : FractionText(magnitude) + " ";
    return row + " := " + row + (negative ? " - " : " + ") + factor + other;
  }

  void Section(const TReductionSection& reduction) {
    Heading("Reduction");
    std::string names;
    // Ties the row numbers to their elements as they stand at the start. A swap moves rows later,
    // so the names hold for the starting matrix.
    for (std::size_t r = 0; r < reduction.Rows.size(); ++r)
      names +=
          (r == 0 ? "" : ", ") + ("R" + std::to_string(r + 1)) + " " + RowName(reduction.Rows[r]);
    Line("Rows as in the inventory: " + names + ".");
    Line("Start:");
    Matrix(reduction.Start);
    if (reduction.Folded)
      Line("(Long run: each matrix is shown after the last operation of its column.)");
    for (std::size_t s = 0; s < reduction.Steps.size(); ++s) {
      const TReductionStep& step = reduction.Steps[s];
      Line(std::to_string(s + 1) + ". " + Operation(step.Operation));
      // In a folded run only the last operation of a column carries a matrix; the other steps show
      // just their operation.
      if (step.After) Matrix(*step.After);
    }
    if (reduction.Steps.empty()) Line("No row operation is needed.");
    Line("Reduced row echelon form, pivots in brackets:");
    Matrix(reduction.Reduced, &reduction.PivotColumns);
  }

  void Section(const TFreeSpeciesSection& free) {
    Heading("Free species");
    // Pivot columns are listed as letters, free species as letters with their text: "c (H2O)". An
    // empty list reads "none".
    auto named = [this](const std::vector<int>& columns, bool texts) {
      std::vector<std::string> items;
      items.reserve(columns.size());
      for (int j : columns)
        items.push_back(texts ? Unknown(j) + " (" + working_.Species[j].Text + ")" : Unknown(j));
      return items.empty() ? std::string("none") : Listed(items);
    };
    Line("Pivot columns: " + named(free.PivotSpecies, false));
    Line("Free species (columns without a pivot): " + named(free.FreeSpecies, true));
    if (free.Rank == 0) {
      Line("No column has a pivot, so there is no equation to find.");
      return;
    }
    // The difference is also the number of solutions listed below, one per free species. Three
    // species of rank 2 give 3 - 2 = 1.
    Line("Independent equations = species - rank = " + std::to_string(free.SpeciesCount) + " - " +
         std::to_string(free.Rank) + " = " + std::to_string(free.SpeciesCount - free.Rank));
    // The heading already states that the free species is 1, so it is left out of the values: "c =
    // 1: a = -1, b = -1/2".
    for (const TFreeSolution& solution : free.Solutions)
      ValuesLine(Unknown(solution.FreeSpecies) + " = 1" +
                     (free.FreeSpecies.size() > 1 ? " (the other free species 0):" : ":"),
                 Values(solution.Values, FractionText, solution.FreeSpecies), "");
  }

  void Section(const TWholeNumbersSection& whole) {
    Heading("Whole numbers", whole.Without);
    auto integer = [](const Integer& x) { return x.str(); };
    // Follows the stages that Scale stored, so nothing is computed again: fractions, multiplied
    // values, divided values, sides. For water these are -1, -1/2, 1, then times 2 giving -2, -1,
    // 2, whose gcd is 1.
    for (std::size_t e = 0; e < whole.Equations.size(); ++e) {
      const TScaling& scaling = whole.Equations[e];
      ValuesLine("Equation " + std::to_string(e + 1) + ":", Values(scaling.Values, FractionText),
                 "");
      ValuesLine(
          "times " + scaling.Multiple.str() + " (least common multiple of the denominators):",
          Values(scaling.Multiplied, integer), "  ");
      // Dividing by 1 would repeat the line above, so a short remark takes its place.
      if (scaling.Divisor != 1)
        ValuesLine("divided by " + scaling.Divisor.str() + " (their gcd):",
                   Values(scaling.Coefficients, integer), "  ");
      else
        Line("  their gcd is 1");
      Line("  negative terms to the left, positive to the right:");
      Line("    " + EquationText(scaling.Equation));
    }
    if (!whole.TakingNoPart.empty()) {
      std::string zeros;
      // Chains the letters before one shared zero: b and d give "b = d = 0:".
      for (int j : whole.TakingNoPart) zeros += Unknown(j) + " = ";
      Line(zeros + "0: " + Texts(whole.TakingNoPart) +
           (whole.TakingNoPart.size() == 1 ? " takes" : " take") + " no part.");
    }
  }

  void Section(const TCheckSection& check) {
    Heading("Check", check.Without);
    for (const TEquationCheck& equation : check.Equations) {
      Line(EquationText(equation.Equation));
      // The first row holds the column headings; the totals follow as Check stored them, and the
      // reader compares left with right.
      std::vector<std::vector<std::string>> rows{{"", "left", "right"}};
      for (const TCheckRow& row : equation.Rows)
        rows.push_back({RowName(row.Row), row.Left.str(), row.Right.str()});
      text_ += Table(rows, "    ");
    }
  }

  void Section(const TNoEquationSection& none) {
    Heading("No equation");
    // This kind carries no exclusions or suggestions, so the section ends after one sentence.
    if (none.Kind == TNoEquationKind::NothingToBalance) {
      Line("No species holds an atom or a charge, so there is nothing to balance.");
      return;
    }
    std::vector<std::string> excluded;
    // The exclusions are told in the order found, because each may depend on the earlier ones.
    // With H2, NaCl and Na the second line begins "Without H2, Cl appears only in NaCl".
    for (const TExclusion& exclusion : none.Exclusions) {
      const std::string& species = working_.Species[exclusion.Species].Text;
      const std::string without = excluded.empty() ? "" : "Without " + Listed(excluded) + ", ";
      if (exclusion.Row.Kind == TRowKind::Charge)
        Line(without + (excluded.empty() ? "only " : "") + species +
             " alone is charged, so it cannot take part.");
      else
        Line(without + exclusion.Row.Symbol + " appears only in " + species + ", so " + species +
             " cannot take part.");
      // Added after its own line is written, so a species is never named among those already left
      // out when its own exclusion is told.
      excluded.push_back(species);
    }
    const std::string without = excluded.empty() ? "" : "Without " + Listed(excluded) + ", ";
    // Species remain when no single row excludes them and only the rows taken together force all
    // of them to 0. The sentence then names those rows instead of one element.
    if (none.Remaining.empty()) {
      Line(without + "no species is left: the only solution takes none of any species.");
    } else {
      std::vector<std::string> rows, zeros;
      for (const TRowLabel& row : none.RemainingRows)
        rows.push_back(row.Kind == TRowKind::Charge ? "the charge" : row.Symbol);
      for (int j : none.Remaining) zeros.push_back(Unknown(j));
      std::string allZero;
      for (const std::string& unknown : zeros) allZero += unknown + " = ";
      Line(without + (without.empty() ? "The" : "the") + " only way to keep " + Listed(rows) +
           " balanced is to take none of each species: " + allZero + "0.");
    }
    // Each medium comes with its own species list, longer than the working's, so its equations are
    // written with that list.
    for (const TMediumEquations& medium : none.Media) {
      std::vector<std::string> given;
      for (const TWorkingSpecies& species : medium.Species)
        if (species.FromMedium) given.push_back(species.Text);
      Line("The set is neutral and holds charged species; with " + Listed(given) + " it balances:");
      for (const TSidedEquation& equation : medium.Equations)
        Line(std::string(medium.Medium == TMedium::Basic ? "  In basic solution: "
                                                         : "  In acidic solution: ") +
             EquationText(equation, medium.Species));
    }
    if (none.WithWater) {
      Line("The set holds no charged species; with H2O added it balances:");
      Added(*none.WithWater);
    }
    // Water may also be the single common addition that works. It has then just been shown, so the
    // same equations are not written twice.
    if (none.OneAddition && !(none.WithWater && none.WithWater->Added == none.OneAddition->Added)) {
      // The same list that Suggestions counted over, so the sentence's "only" refers to exactly
      // the species tried.
      std::vector<std::string> common(CommonAdditions().begin(), CommonAdditions().end());
      Line("Of " + Listed(common) + ", only " + none.OneAddition->Added +
           " added makes it balance:");
      Added(*none.OneAddition);
    }
  }

  // The added species' list is passed on, since its equations may use an index the working does
  // not have.
  void Added(const TAddedEquations& added) {
    for (const TSidedEquation& equation : added.Equations)
      Line("  With " + added.Added + ": " + EquationText(equation, added.Species));
  }

  void Section(const TSeveralEquationsSection& several) {
    Heading("Several equations", several.Without);
    Line("This set holds " + std::to_string(several.Count) +
         " independent reactions: every balanced equation of these species is a combination of "
         "them.");
    // FindCombination puts 1 first among the multipliers, so no sign is written before equation 1.
    // The multipliers 1, -1 give "equation 1 - equation 2", and 1, 2 give "equation 1 + 2 x
    // equation 2".
    if (several.Combination) {
      std::string sum;
      for (std::size_t e = 0; e < several.Combination->Multipliers.size(); ++e) {
        const Integer& m = several.Combination->Multipliers[e];
        if (e > 0) sum += m < 0 ? " - " : " + ";
        const Integer magnitude = abs(m);
        if (magnitude != 1) sum += magnitude.str() + " x ";
        sum += "equation " + std::to_string(e + 1);
      }
      Line("One in which every species takes part: " + sum + ", divided by its gcd:");
      Line("  " + EquationText(several.Combination->Equation));
    } else {
      // Several leaves the combination out when some species is 0 in every equation, and those
      // species are the ones named here.
      std::vector<std::string> absent;
      for (int j : several.NeverTakingPart) absent.push_back(working_.Species[j].Text);
      Line("No combination has every species take part: " + Listed(absent) +
           (absent.size() == 1 ? " takes" : " take") + " part in none of them.");
    }
  }

  const TWorking& working_;
  // All output gathers here, and Write takes an empty text to mean that no section has been
  // written yet.
  std::string text_;
};

}  // namespace

// The Writer is a temporary that lives until the statement ends, so its reference to the working
// is used only while the caller's object exists.
std::string WorkingText(const TWorking& working) {
  return Writer(working).Write();
}

}  // namespace molvane
