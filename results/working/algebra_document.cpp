// The school's algebraic method as a document: letters on the sides, one
// equation per element, one coefficient set to 1, substitution, the
// fractions cleared, the equation and its check in sums, in the words of a
// school textbook. Built from SolveByAlgebra's data; nothing is worked out
// here but the sentences that say it.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "results/algebra.h"
#include "results/side_sums.h"
#include "results/working.h"
#include "results/working_document.h"
#include "species/text_mark.h"

namespace molvane {

namespace {

constexpr std::string_view kContext = "Working";

// The method's sentences, each one catalogue entry. One literal each, where
// the translators' tools read them whole.
// clang-format off
constexpr TWords kLettersTyped{kContext, MOLVANE_TEXT("Working",
    "Write a letter for each unknown coefficient, the species on the sides as given:")};
// Used only when the sides were not given by the caller; both places take lists of species in the
// letters' order.
constexpr TWords kSidesFromAtoms{kContext, MOLVANE_TEXT("Working",
    "The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.")};
constexpr TWords kLettersFound{kContext, MOLVANE_TEXT("Working",
    "Write a letter for each unknown coefficient:")};
constexpr TWords kAcidicSpecies{kContext, MOLVANE_TEXT("Working",
    "In acidic solution %1 may take part as well.")};
constexpr TWords kBasicSpecies{kContext, MOLVANE_TEXT("Working",
    "In basic solution %1 may take part as well.")};
constexpr TWords kElementEquations{kContext, MOLVANE_TEXT("Working",
    "Each element must have as many atoms on the left as on the right:")};
constexpr TWords kChargeEquation{kContext, MOLVANE_TEXT("Working",
    "The charges, each ion's charge times its letter, must add up to the same on both sides:")};
// The second place takes the number of element equations the species is in. It is said only when
// no other species that takes part reaches that number.
constexpr TWords kOneMostEquations{kContext, MOLVANE_TEXT("Working",
    "%1 is in the most element equations (%2), so let its coefficient be 1:")};
constexpr TWords kOneMostAtoms{kContext, MOLVANE_TEXT("Working",
    "%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:")};
constexpr TWords kOneFirst{kContext, MOLVANE_TEXT("Working",
    "%1 is the first of the species in the most element equations, so let its coefficient be 1:")};
// The three step sentences share their first places: the row's label, the unknown's letter, and
// the equation with the known values put in. This one is for an equation that already reads as the
// value.
constexpr TWords kStepAtOnce{kContext, MOLVANE_TEXT("Working",
    "In the %1 equation only %2 is unknown: %3.")};
constexpr TWords kStepOnce{kContext, MOLVANE_TEXT("Working",
    "In the %1 equation only %2 is unknown: %3, so %4.")};
// The fourth place takes the reduced equation, such as 3c = 2, and the fifth the value, c = 2/3.
constexpr TWords kStepTwice{kContext, MOLVANE_TEXT("Working",
    "In the %1 equation only %2 is unknown: %3, so %4 and %5.")};
constexpr TWords kSystemStart{kContext, MOLVANE_TEXT("Working",
    "No equation has only one unknown left, so solve the %1 equations together:")};
constexpr TWords kSystemValues{kContext, MOLVANE_TEXT("Working",
    "Solved together, they give %1.")};
// One argument fills both places, since with a single distinct denominator the multiplier is that
// denominator.
constexpr TWords kClearOneDenominator{kContext, MOLVANE_TEXT("Working",
    "Some coefficients are fractions with the denominator %1: multiply them all by %1.")};
constexpr TWords kClearFractions{kContext, MOLVANE_TEXT("Working",
    "Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.")};
constexpr TWords kNoPart{kContext, MOLVANE_TEXT("Working",
    "%1: %2 takes no part in the reaction.")};
// This sentence and the next are chosen by the side the species was given on, not the one it ends
// up on.
constexpr TWords kFormedNotUsed{kContext, MOLVANE_TEXT("Working",
    "%1 is negative: %2 is formed, not used up, so it goes on the right.")};
constexpr TWords kUsedNotFormed{kContext, MOLVANE_TEXT("Working",
    "%1 is negative: %2 is used up, not formed, so it goes on the left.")};
constexpr TWords kCheckStart{kContext, MOLVANE_TEXT("Working",
    "Count the atoms of each element on both sides, coefficient × atoms:")};
constexpr TWords kCheckStartCharged{kContext, MOLVANE_TEXT("Working",
    "Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:")};
constexpr TWords kBalanced{kContext, MOLVANE_TEXT("Working",
    "Every element totals the same on both sides, so the equation is balanced.")};
constexpr TWords kBalancedCharged{kContext, MOLVANE_TEXT("Working",
    "Every element and the charge total the same on both sides, so the equation is balanced.")};
// clang-format on
// The charge row's label inside a line.
constexpr TWords kChargeLabel{kContext, MOLVANE_TEXT("Working", "charge")};

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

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

TMathToken FractionToken(const Fraction& value) {
  TMathToken token = Token(TMathKind::Fraction);
  token.Value = value;
  return token;
}

TMathToken Indexed(TMathKind kind, int species) {
  TMathToken token = Token(kind);
  token.Index = species;
  return token;
}

// The four-iterator form of equal also copes with lines of different length. Kinds must match too,
// so a whole number written as a Number token differs from the same value in a Fraction token.
// Text is not compared; it is set only on the charge label, which the compared lines do not carry.
bool SameMath(const TMath& x, const TMath& y) {
  return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                    [](const TMathToken& s, const TMathToken& t) {
                      return s.Kind == t.Kind && s.Whole == t.Whole && s.Index == t.Index &&
                             s.Value.Numerator == t.Value.Numerator &&
                             s.Value.Denominator == t.Value.Denominator && s.Symbol == t.Symbol;
                    });
}

// Relies on lowest terms, which the solver's fractions have; 4/2 would not count as whole.
bool IsWhole(const Fraction& value) {
  return value.Denominator == 1;
}

// Builds lines of mathematics for one algebra.
class TBuilder {
 public:
  // typed: the sides are the ones given, not the solution's.
  TBuilder(const TSpeciesTable& table, const TWorking& working, TAlgebra algebra, bool typed)
      : table_(table), working_(working), algebra_(std::move(algebra)), typed_(typed) {}

  // Sections appear in the document in the order of these calls. The document is moved out at the
  // end, so a builder serves for one call.
  TWorkingDocument Build() {
    const std::size_t n = algebra_.Sides.size();
    document_.View = TWorkingView::Algebra;
    for (std::size_t j = 0; j < n; ++j) {
      document_.Species.push_back(working_.Species[j].Text);
      // Letter number 0 becomes a and number 3 becomes d. The strings are stored by species, so a
      // token needs only the species index to find its letter.
      document_.Letters.emplace_back(1, static_cast<char>('a' + algebra_.Letters[j]));
    }
    Letters();
    ElementEquations();
    SetToOne();
    Substitution();
    if (algebra_.Multiplier != 1) ClearFractions();
    Result();
    Check();
    return std::move(document_);
  }

 private:
  // Each caller finishes its section before the next one is added, as adding may move the sections
  // already stored and leave the reference dangling.
  TDocumentSection& Section(TDocumentSectionKind kind) {
    TDocumentSection& section = document_.Sections.emplace_back();
    section.Kind = kind;
    return section;
  }

  // The parts fill %1, %2 and so on in order, so their number and order must match the sentence
  // chosen.
  static void Say(TDocumentSection& section, const TWords& words,
                  std::vector<TSentencePart> parts = {}) {
    section.Blocks.emplace_back(TSentence{words, std::move(parts)});
  }
  static void Show(TDocumentSection& section, TMath math) {
    section.Blocks.emplace_back(TDisplay{std::move(math), 0});
  }

  // The side as given. A species with a negative coefficient still has its old side here; Result
  // works out the new one.
  TEquationSide SideOf(int j) const { return algebra_.Sides[At(j)]; }

  // The species of a side in the letters' order.
  std::vector<int> OnSide(TEquationSide side) const {
    std::vector<int> species;
    for (int j : algebra_.Lettered)
      if (SideOf(j) == side) species.push_back(j);
    return species;
  }

  // An element is labelled by its symbol. The charge has none, so its token carries a catalogue
  // entry that can be translated. Static, because SumRowMath uses it without a builder.
  static void Label(TMath& math, const TSumRowLabel& row) {
    if (row.Kind == TSumRowKind::Charge) {
      TMathToken token = Token(TMathKind::Charge);
      token.Text = kChargeLabel;
      math.push_back(std::move(token));
    } else {
      TMathToken token = Token(TMathKind::Element);
      token.Symbol = row.Symbol;
      math.push_back(std::move(token));
    }
  }

  // `3a`, `a`; a leading term keeps its sign on its number, a later one puts
  // a minus before its magnitude.
  static void Term(TMath& math, int count, int species, bool first) {
    // Counts 3 and -2 give 3a − 2b. A count can be negative in the charge row, where it is the
    // charge of an ion.
    if (!first) math.push_back(Token(count < 0 ? TMathKind::Minus : TMathKind::Plus));
    const int shown = first ? count : std::abs(count);
    if (shown != 1) math.push_back(Number(shown));
    math.push_back(Indexed(TMathKind::Letter, species));
  }

  static void Side(TMath& math, const std::vector<TAlgebraTerm>& terms) {
    // An element found on one side only leaves the other without terms; the 0 keeps the equation
    // readable, as in 2a = 0.
    if (terms.empty()) math.push_back(Number(0));
    for (std::size_t i = 0; i < terms.size(); ++i)
      Term(math, terms[i].Count, terms[i].Species, i == 0);
  }

  // A value as a factor: in brackets when negative, or a fraction after a
  // number.
  static void Value(TMath& math, const Fraction& value, bool afterNumber) {
    // A value of -2 is bracketed anywhere, so that its sign does not run into the operator before
    // it. One half is bracketed in 2 × (1/2) but stands bare when no number precedes it.
    const bool brackets = value.Numerator < 0 || (afterNumber && !IsWhole(value));
    if (brackets) math.push_back(Token(TMathKind::Open));
    math.push_back(FractionToken(value));
    if (brackets) math.push_back(Token(TMathKind::Close));
  }

  // A side with the values known so far put in for their letters.
  void KnownSide(TMath& math, const std::vector<TAlgebraTerm>& terms,
                 const std::vector<bool>& known) const {
    // With a = 1/2 known and b not, 2a + 3b becomes 2 × (1/2) + 3b. The final values of all the
    // species are already in the algebra, so the known flags alone keep later results from showing
    // too early.
    if (terms.empty()) math.push_back(Number(0));
    for (std::size_t i = 0; i < terms.size(); ++i) {
      const TAlgebraTerm& term = terms[i];
      if (!known[At(term.Species)]) {
        Term(math, term.Count, term.Species, i == 0);
        continue;
      }
      // The operator takes the sign of the count only. A negative value keeps its own sign inside
      // the brackets that Value adds.
      if (i > 0) math.push_back(Token(term.Count < 0 ? TMathKind::Minus : TMathKind::Plus));
      const int shown = i == 0 ? term.Count : std::abs(term.Count);
      // A count of 1 is dropped together with its times sign, and Value is then told that no
      // number comes before it.
      if (shown != 1) {
        math.push_back(Number(shown));
        math.push_back(Token(TMathKind::Times));
      }
      Value(math, algebra_.Values[At(term.Species)], shown != 1);
    }
  }

  TMath KnownEquation(const TAlgebraEquation& equation, const std::vector<bool>& known) const {
    TMath math;
    KnownSide(math, equation.Left, known);
    math.push_back(Token(TMathKind::Equals));
    KnownSide(math, equation.Right, known);
    return math;
  }

  // Whole values use a Fraction token here as well, the same kind that Value writes. That lets
  // Substitution compare an assignment with an equation token by token.
  static TMath Assignment(int species, const Fraction& value) {
    return {Indexed(TMathKind::Letter, species), Token(TMathKind::Equals), FractionToken(value)};
  }

  void Letters() {
    TDocumentSection& section = Section(TDocumentSectionKind::Letters);
    TSpeciesList fromMedium;
    TMedium medium = TMedium::Neutral;
    for (std::size_t j = 0; j < working_.Species.size(); ++j)
      if (working_.Species[j].FromMedium) fromMedium.Species.push_back(static_cast<int>(j));
    // The medium is read from the skeleton section of the working. Without such a section it stays
    // neutral and the sentence about added species is left out.
    for (const TWorkingSection& s : working_.Sections)
      if (const auto* skeleton = std::get_if<TSkeletonSection>(&s)) medium = skeleton->Medium;
    if (!fromMedium.Species.empty() && medium != TMedium::Neutral)
      Say(section, medium == TMedium::Acidic ? kAcidicSpecies : kBasicSpecies, {fromMedium});
    // Sides given by the caller are only restated, while sides taken from the solution are first
    // explained by listing both.
    if (typed_) {
      Say(section, kLettersTyped);
    } else {
      Say(section, kSidesFromAtoms,
          {TSpeciesList{OnSide(TEquationSide::Left)}, TSpeciesList{OnSide(TEquationSide::Right)}});
      Say(section, kLettersFound);
    }
    TMath math;
    for (const TEquationSide side : {TEquationSide::Left, TEquationSide::Right}) {
      // The arrow goes in before the right side's species, and the plus signs start afresh on each
      // side.
      if (side == TEquationSide::Right) math.push_back(Token(TMathKind::Arrow));
      const std::vector<int> species = OnSide(side);
      for (std::size_t i = 0; i < species.size(); ++i) {
        if (i > 0) math.push_back(Token(TMathKind::Plus));
        math.push_back(Indexed(TMathKind::Letter, species[i]));
        math.push_back(Indexed(TMathKind::Formula, species[i]));
      }
    }
    Show(section, std::move(math));
  }

  void ElementEquations() {
    TDocumentSection& section = Section(TDocumentSectionKind::ElementEquations);
    Say(section, kElementEquations);
    for (const TAlgebraEquation& equation : algebra_.Equations) {
      // The charge row needs its own explanation, put just before its equation, because the
      // opening sentence speaks of atoms only.
      if (equation.Row.Kind == TSumRowKind::Charge) Say(section, kChargeEquation);
      TMath math;
      Label(math, equation.Row);
      math.push_back(Token(TMathKind::Colon));
      Side(math, equation.Left);
      math.push_back(Token(TMathKind::Equals));
      Side(math, equation.Right);
      Show(section, std::move(math));
    }
  }

  void SetToOne() {
    // The rank below has to stay the same as the one in SolveByAlgebra. If only one of them
    // changes, the sentence gives a reason that did not decide the choice.
    TDocumentSection& section = Section(TDocumentSectionKind::SetToOne);
    // The choice SolveByAlgebra made, told by what decided it.
    const TRowCounts counts = CountRows(table_, static_cast<int>(algebra_.Sides.size()));
    auto rank = [&](int j) {
      int equations = 0;
      long atoms = 0;
      for (std::size_t r = 0; r < counts.Rows.size(); ++r) {
        if (counts.Rows[r].Kind != TSumRowKind::Element) continue;
        equations += counts.Counts[r][At(j)] != 0 ? 1 : 0;
        atoms += counts.Counts[r][At(j)];
      }
      return std::pair{equations, atoms};
    };
    const auto best = rank(algebra_.One);
    bool sameEquations = false;
    bool sameAtoms = false;
    for (std::size_t j = 0; j < algebra_.Sides.size(); ++j) {
      // Species with a zero coefficient were not candidates, so a tie with one of them must not
      // change the wording.
      if (static_cast<int>(j) == algebra_.One || algebra_.Coefficients[j] == 0) continue;
      const auto other = rank(static_cast<int>(j));
      sameEquations = sameEquations || other.first == best.first;
      // The whole pair is compared, so equal atoms count only along with equal equations. For CH4
      // + O2 → CO2 + H2O the ranks are (2, 5), (1, 2), (2, 3) and (2, 3): CH4 ties on equations
      // but not on atoms, so kOneMostAtoms is said.
      sameAtoms = sameAtoms || other == best;
    }
    const TSpeciesList one{{algebra_.One}};
    if (!sameEquations)
      Say(section, kOneMostEquations, {one, TMath{Number(best.first)}});
    else if (!sameAtoms)
      Say(section, kOneMostAtoms, {one});
    else
      Say(section, kOneFirst, {one});
    Show(section, Assignment(algebra_.One, {1, 1}));
  }

  void Substitution() {
    TDocumentSection& section = Section(TDocumentSectionKind::Substitution);
    // Replays the solver's progress: it starts with the one coefficient set to 1 and grows step by
    // step, so each equation shows just what was known when it was used.
    std::vector<bool> known(algebra_.Sides.size());
    known[At(algebra_.One)] = true;
    for (const TAlgebraStep& step : algebra_.Steps) {
      if (step.Kind == TAlgebraStepKind::Substitution) {
        // A substitution step holds exactly one equation, one unknown and one value, so the first
        // of each is all there is.
        const int u = step.Unknowns.front();
        const TAlgebraEquation& equation = algebra_.Equations[At(step.Equations.front())];
        TMath label;
        Label(label, equation.Row);
        std::vector<TSentencePart> parts{label, TMath{Indexed(TMathKind::Letter, u)},
                                         KnownEquation(equation, known)};
        // Factor × unknown = Rest, unless that is the value itself or the
        // equation as it stands.
        TMath reduced;
        Term(reduced, step.Factor, u, true);
        reduced.push_back(Token(TMathKind::Equals));
        reduced.push_back(FractionToken(step.Rest));
        TMath value = Assignment(u, step.Values.front());
        // A reference into parts, which may move when parts grows. Both comparisons are therefore
        // made before anything more is added.
        const TMath& put = std::get<TMath>(parts.back());
        const bool atOnce = SameMath(value, put);
        // With a = 1, the equation 2a = 3c reads 2 × 1 = 3c, so both 3c = 2 and c = 2/3 are added.
        // If it already reads 3c = 2, only the value follows. A factor of 1 would make the reduced
        // line repeat the value.
        const bool twice = !atOnce && step.Factor != 1 && !SameMath(reduced, put);
        if (twice) parts.emplace_back(std::move(reduced));
        if (!atOnce) parts.emplace_back(std::move(value));
        Say(section, atOnce ? kStepAtOnce : twice ? kStepTwice : kStepOnce, std::move(parts));
      } else {
        // The labels are listed in the order of the step's equations, the same order in which the
        // equations are shown below.
        TMathList labels;
        for (int e : step.Equations)
          Label(labels.Items.emplace_back(), algebra_.Equations[At(e)].Row);
        Say(section, kSystemStart, {labels});
        for (int e : step.Equations) {
          TMath math;
          Label(math, algebra_.Equations[At(e)].Row);
          math.push_back(Token(TMathKind::Colon));
          const TMath known_equation = KnownEquation(algebra_.Equations[At(e)], known);
          math.insert(math.end(), known_equation.begin(), known_equation.end());
          Show(section, std::move(math));
        }
        TMathList values;
        for (std::size_t i = 0; i < step.Unknowns.size(); ++i)
          values.Items.push_back(Assignment(step.Unknowns[i], step.Values[i]));
        Say(section, kSystemValues, {values});
      }
      // Marked only after the whole step is written, since the equations of a system must still
      // show all of its unknowns as letters.
      for (int u : step.Unknowns) known[At(u)] = true;
    }
  }

  void ClearFractions() {
    TDocumentSection& section = Section(TDocumentSectionKind::ClearFractions);
    // Distinct denominators other than 1, in the letters' order. Values 1/2, 3/2 and 2/3 list 2
    // and 3, with 6 as the multiplier.
    std::vector<Integer> denominators;
    for (int j : algebra_.Lettered) {
      const Integer& d = algebra_.Values[At(j)].Denominator;
      if (d != 1 && std::find(denominators.begin(), denominators.end(), d) == denominators.end())
        denominators.push_back(d);
    }
    TMathList listed;
    for (const Integer& d : denominators) listed.Items.push_back({Number(d)});
    if (denominators.size() == 1)
      Say(section, kClearOneDenominator, {TMath{Number(algebra_.Multiplier)}});
    else
      Say(section, kClearFractions, {TMath{Number(algebra_.Multiplier)}, listed});
    // The letters, their values, and the values times the multiplier.
    TTable table;
    table.Heads = 1;
    table.Rows.resize(3);
    // These references are taken after the resize, because a later change in the number of rows
    // could leave them dangling.
    std::vector<TTableCell>& letters = table.Rows[0];
    std::vector<TTableCell>& values = table.Rows[1];
    std::vector<TTableCell>& whole = table.Rows[2];
    for (int j : algebra_.Lettered) {
      letters.push_back({{Indexed(TMathKind::Letter, j)}, false});
      values.push_back({{FractionToken(algebra_.Values[At(j)])}, false});
      // The coefficients keep their signs here; a negative one is explained and moved across in
      // Result.
      whole.push_back({{Number(algebra_.Coefficients[At(j)])}, false});
    }
    section.Blocks.emplace_back(std::move(table));
  }

  void Result() {
    TDocumentSection& section = Section(TDocumentSectionKind::Result);
    // A zero coefficient is stated as an assignment, such as d = 0, and the species is then
    // missing from the equation below.
    for (int j : algebra_.NoPart) Say(section, kNoPart, {Assignment(j, {0, 1}), TSpeciesList{{j}}});
    for (int j : algebra_.OtherSide)
      Say(section, SideOf(j) == TEquationSide::Left ? kFormedNotUsed : kUsedNotFormed,
          {TMath{Indexed(TMathKind::Letter, j)}, TSpeciesList{{j}}});
    // Each species that takes part on the side it belongs to, in the order
    // given, with its coefficient's magnitude.
    TMath math;
    for (const TEquationSide side : {TEquationSide::Left, TEquationSide::Right}) {
      if (side == TEquationSide::Right) math.push_back(Token(TMathKind::Arrow));
      bool first = true;
      for (std::size_t j = 0; j < algebra_.Sides.size(); ++j) {
        const Integer& c = algebra_.Coefficients[j];
        if (c == 0) continue;
        // A species belongs on the left if it was given there with a positive coefficient, or
        // given on the right with a negative one. So -2 on the right is written as 2 on the left.
        const bool onLeft = (algebra_.Sides[j] == TEquationSide::Left) == (c > 0);
        if (onLeft != (side == TEquationSide::Left)) continue;
        if (!first) math.push_back(Token(TMathKind::Plus));
        first = false;
        // A coefficient of 1 is not written, as is usual in chemical equations.
        if (abs(c) != 1) math.push_back(Number(abs(c)));
        math.push_back(Indexed(TMathKind::Formula, static_cast<int>(j)));
      }
    }
    Show(section, std::move(math));
  }

  // Gives SumRowMath the private Label and Sum. The qualified name is needed: without it the
  // friend would be a new function inside the unnamed namespace.
  friend TMath molvane::SumRowMath(const TSumRow& row);

  // Coefficients 2 and 1 with counts 3 and 6 give 2 × 3 + 1 × 6 = 12. Here a coefficient of 1 is
  // written out, and a negative charge is bracketed, as in 2 × (-1). A side without terms shows
  // just its total.
  static void Sum(TMath& math, const TSideSum& side) {
    for (std::size_t i = 0; i < side.Terms.size(); ++i) {
      if (i > 0) math.push_back(Token(TMathKind::Plus));
      math.push_back(Number(side.Terms[i].Coefficient));
      math.push_back(Token(TMathKind::Times));
      Value(math, {side.Terms[i].Count, 1}, true);
    }
    if (!side.Terms.empty()) math.push_back(Token(TMathKind::Equals));
    math.push_back(Number(side.Total));
  }

  void Check() {
    TDocumentSection& section = Section(TDocumentSectionKind::Check);
    // Whether there is a charge row has to be known before the first sentence, so the rows are
    // gone through once before they are shown.
    bool charged = false;
    bool balanced = true;
    for (const TSumRow& row : algebra_.Check) {
      charged = charged || row.Row.Kind == TSumRowKind::Charge;
      balanced = balanced && row.Balanced();
    }
    Say(section, charged ? kCheckStartCharged : kCheckStart);
    for (const TSumRow& row : algebra_.Check) Show(section, SumRowMath(row));
    // The closing sentence depends on the sums themselves: a single row that does not balance
    // leaves it out.
    if (balanced) Say(section, charged ? kBalancedCharged : kBalanced);
  }

  // The table and the working are held by reference and must outlive the builder, while the
  // algebra is the builder's own.
  const TSpeciesTable& table_;
  const TWorking& working_;
  TAlgebra algebra_;
  bool typed_ = false;
  TWorkingDocument document_;
};

}  // namespace

// Puts both sums of a row on one line, with the label and a colon in front and a bar between the
// sides.
TMath SumRowMath(const TSumRow& row) {
  TMath math;
  TBuilder::Label(math, row.Row);
  math.push_back(Token(TMathKind::Colon));
  TBuilder::Sum(math, row.Left);
  math.push_back(Token(TMathKind::Bar));
  TBuilder::Sum(math, row.Right);
  return math;
}

std::optional<TWorkingDocument> AlgebraDocument(const TSpeciesTable& table, const TWorking& working,
                                                std::span<const TEquationSide> sides) {
  const int n = static_cast<int>(working.Species.size());
  if (working.Equations.size() != 1 || n < 1 || n > kMaxSpecies) return std::nullopt;
  // Empty sides ask for them to be found from the solution. Otherwise there must be one for each
  // species, since both lists are read by the same index.
  if (!sides.empty() && sides.size() != working.Species.size()) return std::nullopt;
  // A refused set has no equations of its own, so it is left out above.
  std::vector<TEquationSide> given(sides.begin(), sides.end());
  if (given.empty()) {
    // The sides the solution gives: left for a negative coefficient.
    for (const Integer& c : working.Equations.front())
      given.push_back(c < 0 ? TEquationSide::Left : TEquationSide::Right);
  }
  std::optional<TAlgebra> algebra = SolveByAlgebra(table, given);
  if (!algebra) return std::nullopt;
  // Whether the sides were typed is read from the argument, because the local list has been filled
  // in by now in either case.
  return TBuilder(table, working, std::move(*algebra), !sides.empty()).Build();
}

}  // namespace molvane
