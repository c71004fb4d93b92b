// The matrix method's document: the working's sections as headings,
// sentences of the catalogue, tables and lines of mathematics.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "results/media.h"
#include "results/working.h"
#include "results/working_document.h"
#include "results/working_words.h"

namespace molvane {

namespace {

namespace w = working_words;

// A matrix of more cells than this is shown only after the last operation
// of each pivot column, whatever the number of species.
constexpr std::size_t kUnfoldedCells = 24;
// An inventory wider than this (in characters, roughly) lists the formulas
// once beside their letters and heads its columns by letter only.
constexpr std::size_t kInventoryWidth = 72;

// Leaves every field but Kind at its default; the makers below then fill the one field that their
// kind reads.
TMathToken Token(TMathKind kind) {
  TMathToken token;
  token.Kind = kind;
  return token;
}
TMathToken Number(const Integer& value) {
  TMathToken token = Token(TMathKind::Number);
  token.Whole = value;
  return token;
}
// Spares callers a conversion: an int argument such as a count or a rank picks this overload,
// because an integral conversion ranks above a user-defined one.
TMathToken Number(long long value) {
  return Number(Integer(value));
}
TMathToken Value(const Fraction& value) {
  TMathToken token = Token(TMathKind::Fraction);
  token.Value = value;
  return token;
}
TMathToken Indexed(TMathKind kind, int index) {
  TMathToken token = Token(kind);
  token.Index = index;
  return token;
}
TMathToken Letter(int species) {
  return Indexed(TMathKind::Letter, species);
}
TMathToken Formula(int species) {
  return Indexed(TMathKind::Formula, species);
}
// For species that the document's own list does not hold or numbers differently, as in the
// equations of a medium or of an added species. The text travels in Symbol, and a Symbol that is
// not empty takes precedence over Index.
TMathToken NamedFormula(const std::string& text) {
  TMathToken token = Token(TMathKind::Formula);
  token.Symbol = text;
  return token;
}
TMathToken RowName(int row) {
  return Indexed(TMathKind::RowName, row);
}
TMathToken Said(const TWords& words) {
  TMathToken token = Token(TMathKind::Words);
  token.Text = words;
  return token;
}
// The charge has no symbol of its own, so it gets a separate kind and the renderer supplies the
// catalogue's word for it.
TMathToken RowLabel(const TRowLabel& row) {
  if (row.Kind == TRowKind::Charge) return Token(TMathKind::Charge);
  TMathToken token = Token(TMathKind::Element);
  token.Symbol = row.Symbol;
  return token;
}

TSentence Sentence(const TWords& words, std::vector<TSentencePart> parts = {}) {
  return {words, std::move(parts)};
}
TDisplay Display(TMath math, int number = 0) {
  return {std::move(math), number};
}

// A chemical equation: the coefficients other than 1, the formulas, → between
// the sides.
template <class FormulaOf>
TMath EquationMath(const TSidedEquation& equation, FormulaOf formula) {
  // The caller's formula function turns a species number into a token, because that number may
  // index the document's species or another list. For 2 H2 + O2 → 2 H2O the tokens are 2, H2,
  // Plus, O2, Arrow, 2, H2O. Coefficients are expected to be positive, as the sides already carry
  // the sign.
  TMath math;
  auto side = [&](const std::vector<TWorkingTerm>& terms) {
    for (std::size_t t = 0; t < terms.size(); ++t) {
      if (t > 0) math.push_back(Token(TMathKind::Plus));
      if (terms[t].Coefficient != 1) math.push_back(Number(terms[t].Coefficient));
      math.push_back(formula(terms[t].Species));
    }
  };
  side(equation.Left);
  math.push_back(Token(TMathKind::Arrow));
  side(equation.Right);
  return math;
}
TMath EquationMath(const TSidedEquation& equation) {
  return EquationMath(equation, [](int j) { return Formula(j); });
}

// "a = -1", "b = -1/2", ... but the species left out.
template <class Values>
TMathList ValueList(const Values& values, int leftOut = -1) {
  // The position in values is the species number, so the list has to hold one value per species in
  // entry order. The default of -1 matches no position and leaves nothing out.
  TMathList list;
  for (std::size_t j = 0; j < values.size(); ++j) {
    if (static_cast<int>(j) == leftOut) continue;
    TMath item{Letter(static_cast<int>(j)), Token(TMathKind::Equals)};
    // One template serves both exact fractions and whole numbers; the choice is made at compile
    // time because the two token makers take different types.
    if constexpr (std::is_same_v<typename Values::value_type, Fraction>)
      item.push_back(Value(values[j]));
    else
      item.push_back(Number(values[j]));
    list.Items.push_back(std::move(item));
  }
  return list;
}

TMathList LetterList(const std::vector<int>& species) {
  TMathList list;
  for (int j : species) list.Items.push_back({Letter(j)});
  return list;
}

TTable MatrixTable(const TWorkingMatrix& matrix, std::size_t species,
                   const std::vector<int>* pivots = nullptr) {
  // Builds one heading row of letters, then one row per matrix row that begins with its name. Each
  // matrix row has to be as long as species for the columns to line up with their letters. Without
  // pivots no cell is marked.
  TTable table;
  table.Heads = 1;
  std::vector<TTableCell>& heads = table.Rows.emplace_back();
  // The empty corner cell stands above the row names and keeps the letters over their own columns.
  heads.push_back({});
  for (std::size_t j = 0; j < species; ++j) heads.push_back({{Letter(static_cast<int>(j))}});
  for (std::size_t r = 0; r < matrix.size(); ++r) {
    std::vector<TTableCell>& row = table.Rows.emplace_back();
    row.push_back({{RowName(static_cast<int>(r))}});
    for (std::size_t j = 0; j < matrix[r].size(); ++j) {
      // Entry r of pivots is the column of row r's pivot. Rows from the rank onwards have no
      // entry, hence the size test: with pivots {0, 1} and three rows, row 2 gets no mark.
      const bool pivot =
          pivots != nullptr && r < pivots->size() && (*pivots)[r] == static_cast<int>(j);
      row.push_back({{Value(matrix[r][j])}, pivot});
    }
  }
  return table;
}

// Applies one operation to its own copy of the matrix and returns that copy, so a caller can move
// its matrix in and assign the result back. Row and Other have to be valid row numbers.
TWorkingMatrix Replayed(TWorkingMatrix matrix, const TRowOperation& operation) {
  auto& row = matrix[static_cast<std::size_t>(operation.Row)];
  switch (operation.Kind) {
    case TRowOperationKind::Swap:
      std::swap(row, matrix[static_cast<std::size_t>(operation.Other)]);
      break;
    case TRowOperationKind::Scale:
      // Each product is brought back to lowest terms, so the numbers do not grow from step to step
      // and the table shows them reduced.
      for (Fraction& cell : row)
        cell = ReduceFraction(cell.Numerator * operation.Factor.Numerator,
                              cell.Denominator * operation.Factor.Denominator);
      break;
    case TRowOperationKind::AddMultiple: {
      // The source row is copied first, so the values added do not depend on the row being
      // written.
      const std::vector<Fraction> source = matrix[static_cast<std::size_t>(operation.Other)];
      for (std::size_t j = 0; j < row.size(); ++j) {
        Fraction product = MultiplyFractions(operation.Factor, source[j]);
        // Adds by subtracting the negated product, as row - (-(factor × source)). With row 1,
        // factor -2 and source 1 the product is -2, negated it is 2, and 1 - 2 gives -1, which is
        // 1 + (-2) × 1.
        product.Numerator = -product.Numerator;
        row[j] = SubtractFractions(row[j], product);
      }
      break;
    }
  }
  return matrix;
}

// The row whose pivot an operation works on: a run of operations on one
// pivot row is one pivot column's.
int PivotRow(const TRowOperation& operation) {
  // In an AddMultiple the pivot row is the one being added, so it is Other; a Swap or a Scale has
  // to name the pivot row in Row. Swapping rows 0 and 2, scaling row 0 and adding a multiple of
  // row 0 to row 1 all give 0 and so count as one column's run.
  return operation.Kind == TRowOperationKind::AddMultiple ? operation.Other : operation.Row;
}

// Writes the operation as a line: "swap R1 and R3", "R1 := 1/2 R1" or "R2 := R2 − 3/2 R1". Row
// numbers count from 0 in the data, and the renderer writes them from 1.
TMath OperationMath(const TRowOperation& operation) {
  switch (operation.Kind) {
    case TRowOperationKind::Swap:
      return {Said(w::kSwap), RowName(operation.Row), Said(w::kAnd), RowName(operation.Other)};
    case TRowOperationKind::Scale:
      return {RowName(operation.Row), Token(TMathKind::Assign), Value(operation.Factor),
              RowName(operation.Row)};
    case TRowOperationKind::AddMultiple:
      break;
  }
  // The factor's sign becomes the operator between the rows and only its magnitude is written
  // after it: -3/2 gives a minus and 3/2. The numerator alone is tested, so the denominator has to
  // be positive.
  const bool negative = operation.Factor.Numerator < 0;
  const Fraction magnitude{abs(operation.Factor.Numerator), operation.Factor.Denominator};
  TMath math{RowName(operation.Row), Token(TMathKind::Assign), RowName(operation.Row),
             Token(negative ? TMathKind::Minus : TMathKind::Plus)};
  // A magnitude of 1 is left unwritten, giving "R2 := R2 − R1".
  if (!IsExactlyOne(magnitude)) math.push_back(Value(magnitude));
  math.push_back(RowName(operation.Other));
  return math;
}

// Walks the working's sections in order and lets the Section overload for each type append one
// headed section to the document; a refused set gets a further one after the inventory. It keeps a
// reference to the working and a pointer into it, so the working has to outlive the builder, while
// the finished document holds its own copies of the species' formulas and letters.
class TBuilder {
 public:
  explicit TBuilder(const TWorking& working) : working_(working) {
    document_.View = TWorkingView::Matrix;
    for (const TWorkingSpecies& species : working.Species) {
      document_.Species.push_back(species.Text);
      document_.Letters.push_back(species.Unknown);
    }
    // The inventory is found before any section is written because the check needs its counts to
    // spell out the sums, wherever the two stand in the list.
    for (const TWorkingSection& section : working.Sections)
      if (const auto* inventory = std::get_if<TInventorySection>(&section)) inventory_ = inventory;
  }

  // Callable only on an expiring builder, since it moves the document out and leaves nothing to
  // build a second time.
  TWorkingDocument Build() && {
    // The visit picks the overload at compile time, so a new alternative in TWorkingSection does
    // not compile until it has a Section overload here.
    for (const TWorkingSection& section : working_.Sections)
      std::visit([this](const auto& s) { Section(s); }, section);
    // The move has to be explicit: a member is not moved implicitly on return and would be copied.
    return std::move(document_);
  }

 private:
  // Appends an empty section and returns its blocks. The reference lasts only until the next call,
  // because growing the list of sections may move them; a method has to finish its own blocks
  // before another section is opened.
  std::vector<TBlock>& Open(TDocumentSectionKind kind) {
    return document_.Sections.emplace_back(TDocumentSection{kind, {}}).Blocks;
  }

  // Shows the whole set as one sum, for example "a H2 + b O2 + c H2O = 0", and names the species
  // that the medium supplied.
  void Section(const TSkeletonSection& skeleton) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::Skeleton);
    TMath sum;
    TMathList given;
    for (std::size_t j = 0; j < skeleton.Species.size(); ++j) {
      if (j > 0) sum.push_back(Token(TMathKind::Plus));
      const int species = static_cast<int>(j);
      sum.push_back(Letter(species));
      sum.push_back(Formula(species));
      if (skeleton.Species[j].FromMedium)
        given.Items.push_back({Letter(species), Formula(species)});
    }
    sum.push_back(Token(TMathKind::Equals));
    sum.push_back(Number(0));
    blocks.emplace_back(Display(std::move(sum)));
    blocks.emplace_back(Sentence(w::kSkeletonNote));
    // With no species from the medium there is no sentence, so a neutral set never reaches the
    // choice below, which takes any medium but the basic one for acidic.
    if (!given.Items.empty())
      blocks.emplace_back(Sentence(
          skeleton.Medium == TMedium::Basic ? w::kGivenByBasic : w::kGivenByAcidic, {given}));
  }

  void Section(const TInventorySection& inventory) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::Inventory);
    // Estimates the table's width as 8 plus, for each species, 2 and its formula's length, counted
    // as at least 3. Six formulas of 8 characters give 8 + 6 × 10 = 68 and stay in the heading; a
    // seventh gives 78, over the limit of 72, and the formulas move to the legend. The length is
    // in bytes, so characters outside ASCII count for more than one.
    std::size_t width = 8;
    for (std::size_t j = 0; j < working_.Species.size(); ++j)
      width += 2 + std::max<std::size_t>(working_.Species[j].Text.size(), 3);
    const bool lettersOnly = width > kInventoryWidth;
    blocks.emplace_back(Sentence(w::kInventoryNote));
    if (lettersOnly) {
      blocks.emplace_back(Sentence(w::kLettersStandFor));
      TTable legend;
      for (std::size_t j = 0; j < working_.Species.size(); ++j)
        legend.Rows.push_back({{{Letter(static_cast<int>(j))}}, {{Formula(static_cast<int>(j))}}});
      blocks.emplace_back(std::move(legend));
    }
    TTable table;
    // The number of heading rows has to match the rows added next: the letters alone, or the
    // letters and the formulas.
    table.Heads = lettersOnly ? 1 : 2;
    std::vector<TTableCell>& letters = table.Rows.emplace_back();
    letters.push_back({});
    for (std::size_t j = 0; j < working_.Species.size(); ++j)
      letters.push_back({{Letter(static_cast<int>(j))}});
    if (!lettersOnly) {
      std::vector<TTableCell>& formulas = table.Rows.emplace_back();
      formulas.push_back({});
      for (std::size_t j = 0; j < working_.Species.size(); ++j)
        formulas.push_back({{Formula(static_cast<int>(j))}});
    }
    // Counts runs parallel to Rows, with one count per species in the same order as the headings.
    for (std::size_t r = 0; r < inventory.Rows.size(); ++r) {
      std::vector<TTableCell>& row = table.Rows.emplace_back();
      row.push_back({{RowLabel(inventory.Rows[r])}});
      for (int count : inventory.Counts[r]) row.push_back({{Number(count)}});
    }
    blocks.emplace_back(std::move(table));
    // The refusal comes right after the inventory, whose rows show the reason for it. It opens a
    // section of its own, so blocks must not be used after this call.
    if (working_.Refusal) Refusal(*working_.Refusal);
  }

  // Gives one sentence per species that cannot take part, with the elements only it holds, then a
  // conclusion that names all of them together.
  void Refusal(const TRefusal& refusal) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::Refused);
    TSpeciesList species;
    for (const TUnsharedSpecies& unshared : refusal.Unshared) {
      blocks.emplace_back(
          Sentence(unshared.Elements.size() == 1 ? w::kOnlyInSpecies : w::kOnlyInSpeciesMany,
                   {TElementList{unshared.Elements}, TSpeciesList{{unshared.Species}}}));
      species.Species.push_back(unshared.Species);
    }
    blocks.emplace_back(Sentence(w::kSoRefused, {species}));
    // The sentence promises equations further down, so it is written only when the reduced set has
    // some.
    if (!working_.WithoutSpecies.empty())
      blocks.emplace_back(Sentence(w::kEquationsWithout, {species}));
  }

  // For a refused set, the species its equations leave out.
  static void Without(std::vector<TBlock>& blocks, const std::vector<int>& without) {
    if (!without.empty())
      blocks.emplace_back(Sentence(w::kOfTheSetWithout, {TSpeciesList{without}}));
  }

  void Section(const TRowEquationsSection& section) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::RowEquations);
    blocks.emplace_back(Sentence(w::kRowEquationsNote));
    for (const TRowEquation& equation : section.Equations) {
      TMath math{RowLabel(equation.Row), Token(TMathKind::Colon)};
      // The first term is recognised by the line's size: label and colon make two tokens. Charges
      // of -1 and 2 are written as -1a + 2b, while 1 and -1 give 1a − 1b. A coefficient of 1 is
      // kept here, unlike in a chemical equation.
      for (const TWorkingTerm& term : equation.Terms) {
        // The first term carries its own sign; the others are added or taken away.
        if (math.size() == 2) {
          math.push_back(Number(term.Coefficient));
        } else {
          math.push_back(Token(term.Coefficient < 0 ? TMathKind::Minus : TMathKind::Plus));
          math.push_back(Number(abs(term.Coefficient)));
        }
        math.push_back(Letter(term.Species));
      }
      // A row that no species holds still needs a left side, so it reads "0 = 0".
      if (equation.Terms.empty()) math.push_back(Number(0));
      math.push_back(Token(TMathKind::Equals));
      math.push_back(Number(0));
      blocks.emplace_back(Display(std::move(math)));
    }
  }

  void Section(const TReductionSection& reduction) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::Reduction);
    const std::size_t species = working_.Species.size();
    // Pairs each matrix row's name with its inventory label, such as R1 with H, because the tables
    // that follow name rows by number only.
    TMathList names;
    for (std::size_t r = 0; r < reduction.Rows.size(); ++r)
      names.Items.push_back({RowName(static_cast<int>(r)), RowLabel(reduction.Rows[r])});
    blocks.emplace_back(Sentence(w::kRowsAsInInventory, {names}));
    blocks.emplace_back(Sentence(w::kEchelonGloss));
    blocks.emplace_back(Sentence(w::kStart));
    blocks.emplace_back(MatrixTable(reduction.Start, species));
    // The limit applies to the number of cells: 4 rows by 6 species make 24 and every matrix is
    // shown, 5 by 5 make 25 and the run is folded.
    const bool folded = reduction.Start.size() * species > kUnfoldedCells;
    if (folded && !reduction.Steps.empty()) blocks.emplace_back(Sentence(w::kFoldedRun));
    // The matrices are worked out again from Start and not read from each step's After, which may
    // be absent. This lets the document decide by its own limit which of them to show. Every
    // operation has to be replayed, even when its matrix is not displayed, or the later ones would
    // be wrong.
    TWorkingMatrix matrix = reduction.Start;
    for (std::size_t s = 0; s < reduction.Steps.size(); ++s) {
      const TRowOperation& operation = reduction.Steps[s].Operation;
      matrix = Replayed(std::move(matrix), operation);
      blocks.emplace_back(Display(OperationMath(operation), static_cast<int>(s) + 1));
      // A column's run ends at the last step of all, or where the next operation works on another
      // pivot row.
      const bool lastOfColumn = s + 1 == reduction.Steps.size() ||
                                PivotRow(reduction.Steps[s + 1].Operation) != PivotRow(operation);
      if (!folded || lastOfColumn) blocks.emplace_back(MatrixTable(matrix, species));
    }
    if (reduction.Steps.empty()) blocks.emplace_back(Sentence(w::kNoOperation));
    blocks.emplace_back(Sentence(w::kReducedForm));
    // Shows the working's own reduced matrix, not the replayed one, since the pivot columns belong
    // to it.
    blocks.emplace_back(MatrixTable(reduction.Reduced, species, &reduction.PivotColumns));
  }

  void Section(const TFreeSpeciesSection& free) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::FreeVariables);
    // Wrapped as a line of mathematics, so that the word can fill the same slot as a list.
    const TSentencePart none = TMath{Said(w::kNone)};
    blocks.emplace_back(Sentence(
        w::kPivotColumns,
        {free.PivotSpecies.empty() ? none : TSentencePart(LetterList(free.PivotSpecies))}));
    blocks.emplace_back(Sentence(w::kRankGloss, {TMath{Number(free.Rank)}}));
    TMathList named;
    // Each free species is written with its formula, as in "c (H2O)", because the reader has to
    // recognise it in the lines that follow.
    for (int j : free.FreeSpecies)
      named.Items.push_back(
          {Letter(j), Token(TMathKind::Open), Formula(j), Token(TMathKind::Close)});
    blocks.emplace_back(
        Sentence(w::kFreeVariables, {named.Items.empty() ? none : TSentencePart(named)}));
    if (!free.FreeSpecies.empty()) blocks.emplace_back(Sentence(w::kFreeGloss));
    // Without a pivot the section ends here, before the count of independent equations and the
    // solutions.
    if (free.Rank == 0) {
      blocks.emplace_back(Sentence(w::kNoPivot));
      return;
    }
    blocks.emplace_back(
        Sentence(w::kIndependentCount, {TMath{Number(free.SpeciesCount)}, TMath{Number(free.Rank)},
                                        TMath{Number(free.SpeciesCount - free.Rank)}}));
    // Each solution puts the free species and its 1 before the colon. That species is then left
    // out of the list of values so that it is not said twice.
    for (const TFreeSolution& solution : free.Solutions) {
      TMath one{Letter(solution.FreeSpecies), Token(TMathKind::Equals), Number(1)};
      blocks.emplace_back(
          Sentence(free.FreeSpecies.size() > 1 ? w::kFreeSetToOneOthersZero : w::kFreeSetToOne,
                   {std::move(one), ValueList(solution.Values, solution.FreeSpecies)}));
    }
  }

  void Section(const TWholeNumbersSection& whole) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::WholeNumbers);
    Without(blocks, whole.Without);
    // Follows each equation from fractions to sides. For H2, O2 and H2O the values -1, -1/2 and 1
    // times 2 become -2, -1 and 2; their divisor is 1, and the negative terms go left, giving 2 H2
    // + O2 → 2 H2O.
    for (std::size_t e = 0; e < whole.Equations.size(); ++e) {
      const TScaling& scaling = whole.Equations[e];
      blocks.emplace_back(
          Sentence(w::kEquationValues,
                   {TMath{Number(static_cast<long long>(e) + 1)}, ValueList(scaling.Values)}));
      blocks.emplace_back(Sentence(
          w::kTimesMultiple, {TMath{Number(scaling.Multiple)}, ValueList(scaling.Multiplied)}));
      if (scaling.Divisor != 1)
        blocks.emplace_back(Sentence(
            w::kDividedBy, {TMath{Number(scaling.Divisor)}, ValueList(scaling.Coefficients)}));
      else
        blocks.emplace_back(Sentence(w::kDivisorOne));
      blocks.emplace_back(Sentence(w::kSidesDecided));
      blocks.emplace_back(Display(EquationMath(scaling.Equation)));
    }
    // Builds one chain for all these species: each adds its letter and an equals sign and a single
    // 0 closes it, as in "b = d = 0".
    if (!whole.TakingNoPart.empty()) {
      TMath zeros;
      for (int j : whole.TakingNoPart)
        zeros.insert(zeros.end(), {Letter(j), Token(TMathKind::Equals)});
      zeros.push_back(Number(0));
      blocks.emplace_back(
          Sentence(whole.TakingNoPart.size() == 1 ? w::kTakesNoPart : w::kTakeNoPart,
                   {zeros, TSpeciesList{whole.TakingNoPart}}));
    }
  }

  // The count of a row's element (or the charge) in a species, from the
  // inventory.
  int Count(const TRowLabel& row, int species) const {
    // A working without an inventory gives 0 for every count, and SideSum then writes the totals
    // alone.
    if (inventory_ == nullptr) return 0;
    for (std::size_t r = 0; r < inventory_->Rows.size(); ++r) {
      const TRowLabel& label = inventory_->Rows[r];
      // Kind and symbol are both compared, so the charge, whose symbol is empty, matches only the
      // charge row.
      if (label.Kind == row.Kind && label.Symbol == row.Symbol)
        return inventory_->Counts[r][static_cast<std::size_t>(species)];
    }
    return 0;
  }

  // One side's sum of a check row, coefficient × count, and its total.
  void SideSum(TMath& math, const TRowLabel& row, const std::vector<TWorkingTerm>& terms,
               const Integer& total) const {
    // Terms that do not hold the row are skipped, so plus signs go only between terms actually
    // written. For O in 2 H2 + O2 → 2 H2O the left side reads 1×2 = 2 and the right 2×1 = 2. If no
    // term holds the row, only the total appears, without an equals sign.
    bool any = false;
    for (const TWorkingTerm& term : terms) {
      const int count = Count(row, term.Species);
      if (count == 0) continue;
      if (any) math.push_back(Token(TMathKind::Plus));
      any = true;
      math.push_back(Number(term.Coefficient));
      math.push_back(Token(TMathKind::Times));
      // Only a charge can be negative here; the brackets keep its sign apart from the times sign,
      // as in 2×(−1).
      if (count < 0) {
        math.insert(math.end(), {Token(TMathKind::Open), Number(count), Token(TMathKind::Close)});
      } else {
        math.push_back(Number(count));
      }
    }
    if (any) math.push_back(Token(TMathKind::Equals));
    math.push_back(Number(total));
  }

  void Section(const TCheckSection& check) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::Check);
    Without(blocks, check.Without);
    for (std::size_t e = 0; e < check.Equations.size(); ++e) {
      const TEquationCheck& equation = check.Equations[e];
      blocks.emplace_back(Display(EquationMath(equation.Equation)));
      // The note explains the layout of the rows, so it is given once, under the first equation.
      if (e == 0) blocks.emplace_back(Sentence(w::kCheckNote));
      bool charge = false;
      for (const TCheckRow& row : equation.Rows) {
        // Remembers whether any row was the charge, which decides whether the closing sentence
        // mentions it.
        charge = charge || row.Row.Kind == TRowKind::Charge;
        TMath math{RowLabel(row.Row), Token(TMathKind::Colon)};
        SideSum(math, row.Row, equation.Equation.Left, row.Left);
        math.push_back(Token(TMathKind::Bar));
        SideSum(math, row.Row, equation.Equation.Right, row.Right);
        blocks.emplace_back(Display(std::move(math)));
      }
      // The two totals are not compared here; the sentence relies on the working passing balanced
      // equations only.
      blocks.emplace_back(Sentence(charge ? w::kBalancedWithCharge : w::kBalanced));
    }
  }

  void Section(const TNoEquationSection& none) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::NoEquation);
    // Nothing else in the section applies in this case, so the remaining fields are not read.
    if (none.Kind == TNoEquationKind::NothingToBalance) {
      blocks.emplace_back(Sentence(w::kNothingToBalance));
      return;
    }
    // Collects the species excluded so far, because each later exclusion holds only once the
    // earlier ones are gone. The order of Exclusions therefore matters: the first gives "A appears
    // only in X", the second "Without X, B appears only in Y".
    TSpeciesList excluded;
    for (const TExclusion& exclusion : none.Exclusions) {
      const TSpeciesList species{{exclusion.Species}};
      const bool first = excluded.Species.empty();
      if (exclusion.Row.Kind == TRowKind::Charge) {
        if (first)
          blocks.emplace_back(Sentence(w::kOnlyCharged, {species}));
        else
          blocks.emplace_back(Sentence(w::kWithoutOnlyCharged, {excluded, species}));
      } else {
        const TElementList element{{exclusion.Row.Symbol}};
        if (first)
          blocks.emplace_back(Sentence(w::kOnlyIn, {element, species}));
        else
          blocks.emplace_back(Sentence(w::kWithoutOnlyIn, {excluded, element, species}));
      }
      // Added after its own sentence, which would otherwise say that the species is missing while
      // giving the reason for it.
      excluded.Species.push_back(exclusion.Species);
    }
    if (none.Remaining.empty()) {
      blocks.emplace_back(Sentence(w::kNoneLeft, {excluded}));
    } else {
      TElementList rows;
      // The charge goes into the list's flag, not among the symbols, so that the renderer can put
      // its translated word after them.
      for (const TRowLabel& row : none.RemainingRows) {
        if (row.Kind == TRowKind::Charge)
          rows.Charge = true;
        else
          rows.Symbols.push_back(row.Symbol);
      }
      TMath zeros;
      for (int j : none.Remaining) {
        zeros.push_back(Letter(j));
        zeros.push_back(Token(TMathKind::Equals));
      }
      zeros.push_back(Number(0));
      if (excluded.Species.empty())
        blocks.emplace_back(Sentence(w::kOnlyZero, {rows, zeros}));
      else
        blocks.emplace_back(Sentence(w::kWithoutOnlyZero, {excluded, rows, zeros}));
    }
    for (const TMediumEquations& medium : none.Media) {
      TMathList given;
      // Only the species the medium brought are named as the help; the set's own follow them in
      // the same list.
      for (const TWorkingSpecies& species : medium.Species)
        if (species.FromMedium) given.Items.push_back({NamedFormula(species.Text)});
      blocks.emplace_back(Sentence(w::kMediumHelps, {given}));
      for (const TSidedEquation& equation : medium.Equations)
        blocks.emplace_back(Sentence(medium.Medium == TMedium::Basic ? w::kInBasic : w::kInAcidic,
                                     {EquationMath(equation, [&medium](int j) {
                                       // The number indexes the medium's list, where the set's
                                       // species are shifted by the medium's own. A token with
                                       // this index would name the wrong formula in the document's
                                       // list, so the text itself is passed.
                                       return NamedFormula(
                                           medium.Species[static_cast<std::size_t>(j)].Text);
                                     })}));
    }
    if (none.WithWater) {
      blocks.emplace_back(Sentence(w::kWithWater));
      Added(blocks, *none.WithWater);
    }
    // When the one common addition is the water already shown above, the same equations would
    // appear twice, so this part is skipped.
    if (none.OneAddition && !(none.WithWater && none.WithWater->Added == none.OneAddition->Added)) {
      TMathList common;
      // The sentence lists every candidate, since saying that only one of them works means little
      // without the others.
      for (std::string_view text : CommonAdditions())
        common.Items.push_back({NamedFormula(std::string(text))});
      blocks.emplace_back(
          Sentence(w::kOnlyAddition, {common, TMath{NamedFormula(none.OneAddition->Added)}}));
      Added(blocks, *none.OneAddition);
    }
  }

  // Writes one sentence for each equation of the enlarged set. Species numbers refer to the list
  // in added, which may start with the medium's and ends with the species added, so formulas are
  // passed as text.
  static void Added(std::vector<TBlock>& blocks, const TAddedEquations& added) {
    for (const TSidedEquation& equation : added.Equations)
      blocks.emplace_back(Sentence(
          w::kWithAdded, {TMath{NamedFormula(added.Added)}, EquationMath(equation, [&added](int j) {
                            return NamedFormula(added.Species[static_cast<std::size_t>(j)].Text);
                          })}));
  }

  void Section(const TSeveralEquationsSection& several) {
    std::vector<TBlock>& blocks = Open(TDocumentSectionKind::SeveralEquations);
    Without(blocks, several.Without);
    blocks.emplace_back(Sentence(w::kIndependentReactions, {TMath{Number(several.Count)}}));
    if (several.Combination) {
      TMath sum;
      const std::vector<Integer>& multipliers = several.Combination->Multipliers;
      // Writes the sum of multiplied equations. Multipliers 1 and -2 give "equation 1 − 2 ×
      // equation 2": from the second on, the sign becomes the operator and the magnitude follows.
      // The first keeps its own sign, so a leading -1 is written out, and only a multiplier of
      // exactly 1 is dropped.
      for (std::size_t e = 0; e < multipliers.size(); ++e) {
        Integer m = multipliers[e];
        if (e > 0) {
          sum.push_back(Token(m < 0 ? TMathKind::Minus : TMathKind::Plus));
          m = abs(m);
        }
        if (m != 1) sum.insert(sum.end(), {Number(m), Token(TMathKind::Times)});
        sum.insert(sum.end(), {Said(w::kEquation), Number(static_cast<long long>(e) + 1)});
      }
      blocks.emplace_back(Sentence(w::kCombination, {sum}));
      blocks.emplace_back(Display(EquationMath(several.Combination->Equation)));
      blocks.emplace_back(Sentence(w::kOneOfMany));
    } else {
      // Reached when no combination uses every species; the list then names the ones that stay
      // out, and its length picks the singular or plural wording.
      const TSpeciesList absent{several.NeverTakingPart};
      blocks.emplace_back(
          Sentence(absent.Species.size() == 1 ? w::kNeverTakesPart : w::kNeverTakePart, {absent}));
    }
  }

  // Held by reference, not copied, so a builder must not be kept after the working is gone.
  const TWorking& working_;
  // Points into working_.Sections and stays null when the working has no inventory.
  const TInventorySection* inventory_ = nullptr;
  TWorkingDocument document_;
};

}  // namespace

// The builder lives only for this expression, which is what allows Build to move the document out.
// The result keeps no reference to the working.
TWorkingDocument MatrixDocument(const TWorking& working) {
  return TBuilder(working).Build();
}

}  // namespace molvane
