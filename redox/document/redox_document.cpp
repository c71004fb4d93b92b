#include "redox/redox_document.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "redox/half_reactions.h"
#include "redox/oxidation.h"
#include "redox/rational.h"
#include "redox/redox_analysis.h"
#include "species/element_table.h"
#include "species/parser.h"
#include "species/text_mark.h"

namespace molvane {

namespace {

constexpr std::string_view kContext = "Working";
constexpr int kHydrogen = 1;
constexpr int kOxygen = 8;

// Indexed by TRedoxWords; one literal each, where the translators' tools
// read them whole.
// clang-format off
constexpr std::array<std::string_view, 40> kTexts{{
    MOLVANE_TEXT("Working", "The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions' own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge."),
    MOLVANE_TEXT("Working", "and"),
    MOLVANE_TEXT("Working", "in"),
    MOLVANE_TEXT("Working", "%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2."),
    MOLVANE_TEXT("Working", "%1: the rules fix only the average oxidation number of %2, %3."),
    MOLVANE_TEXT("Working", "%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own."),
    MOLVANE_TEXT("Working", "%1 is oxidised: its oxidation number goes up from %2 to %3."),
    MOLVANE_TEXT("Working", "%1 is reduced: its oxidation number goes down from %2 to %3."),
    MOLVANE_TEXT("Working", "%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation."),
    MOLVANE_TEXT("Working", "%1 goes from %2 and from %3 to %4: a comproportionation."),
    MOLVANE_TEXT("Working", "%1 is the oxidising agent: electrons gained per formula unit, %2."),
    MOLVANE_TEXT("Working", "%1 is the reducing agent: electrons lost per formula unit, %2."),
    MOLVANE_TEXT("Working", "%1 is the oxidising agent."),
    MOLVANE_TEXT("Working", "%1 is the reducing agent."),
    MOLVANE_TEXT("Working", "%1 is both the oxidising agent and the reducing agent."),
    MOLVANE_TEXT("Working", "Electrons lost: %1; electrons gained: %2, in the equation as balanced."),
    MOLVANE_TEXT("Working", "The changes of %1 rest on average oxidation numbers, which the rules fix no further."),
    MOLVANE_TEXT("Working", "The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution."),
    MOLVANE_TEXT("Working", "acidic"),
    MOLVANE_TEXT("Working", "basic"),
    MOLVANE_TEXT("Working", "The oxidation half-reaction:"),
    MOLVANE_TEXT("Working", "The reduction half-reaction:"),
    MOLVANE_TEXT("Working", "What is oxidised or reduced and what it forms:"),
    MOLVANE_TEXT("Working", "Balance %1:"),
    MOLVANE_TEXT("Working", "Balance O with H2O:"),
    MOLVANE_TEXT("Working", "Balance H with H+:"),
    MOLVANE_TEXT("Working", "In basic solution, add as many OH− to both sides as there are H+:"),
    MOLVANE_TEXT("Working", "H+ and OH− make H2O; cancel the water that stands on both sides:"),
    MOLVANE_TEXT("Working", "The charge is %1 on the left and %2 on the right: add %3 e− to balance it:"),
    MOLVANE_TEXT("Working", "%1 is already balanced."),
    MOLVANE_TEXT("Working", "Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:"),
    MOLVANE_TEXT("Working", "Add the half-reactions:"),
    MOLVANE_TEXT("Working", "Cancel what stands on both sides, the electrons first:"),
    MOLVANE_TEXT("Working", "The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method."),
    MOLVANE_TEXT("Working", "%1, the reducing agent, goes up by %2 per formula unit: %3."),
    MOLVANE_TEXT("Working", "%1, the oxidising agent, goes down by %2 per formula unit: %3."),
    MOLVANE_TEXT("Working", "The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained."),
    MOLVANE_TEXT("Working", "The other species follow by inspection, which may add more of an agent that also takes part otherwise:"),
    MOLVANE_TEXT("Working", "Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:"),
    MOLVANE_TEXT("Working", "With the spectator ions added back, as the species of the set:"),
}};
// clang-format on

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

TMathToken Token(TMathKind kind) {
  TMathToken token;
  token.Kind = kind;
  return token;
}
TMathToken NumberToken(const Integer& value) {
  TMathToken token = Token(TMathKind::Number);
  token.Whole = value;
  return token;
}
TMathToken FractionToken(const Rational& value) {
  TMathToken token = Token(TMathKind::Fraction);
  token.Value = {boost::multiprecision::numerator(value),
                 boost::multiprecision::denominator(value)};
  return token;
}
TMathToken SignedToken(const Rational& value) {
  TMathToken token = FractionToken(value);
  token.Kind = TMathKind::Signed;
  return token;
}
TMathToken FormulaToken(int species) {
  TMathToken token = Token(TMathKind::Formula);
  token.Index = species;
  return token;
}
TMathToken WrittenToken(std::string formula) {
  TMathToken token = Token(TMathKind::Written);
  token.Symbol = std::move(formula);
  return token;
}
std::string SymbolOf(int z) {
  return std::string(BuildElementTable().Symbol[At(std::clamp(z, 0, kElementCount))]);
}
TMathToken ElementToken(int z) {
  TMathToken token = Token(TMathKind::Element);
  token.Symbol = SymbolOf(z);
  return token;
}
TMathToken WordsToken(TRedoxWords kind) {
  TMathToken token = Token(TMathKind::Words);
  token.Text = RedoxWords(kind);
  return token;
}

TSentence Sentence(TRedoxWords kind, std::vector<TSentencePart> parts = {}) {
  return {RedoxWords(kind), std::move(parts)};
}

TElementList Elements(std::initializer_list<int> elements) {
  TElementList list;
  for (const int z : elements) list.Symbols.push_back(SymbolOf(z));
  return list;
}

// Oxidation numbers joined by "and" (−1 and +5).
TMath NumbersJoined(const std::vector<Rational>& numbers) {
  TMath math;
  for (const Rational& number : numbers) {
    if (!math.empty()) math.push_back(WordsToken(TRedoxWords::And));
    math.push_back(SignedToken(number));
  }
  return math;
}

std::vector<Rational> NumbersOf(const std::vector<TStateAtoms>& states) {
  std::vector<Rational> numbers;
  numbers.reserve(states.size());
  for (const TStateAtoms& state : states) numbers.push_back(state.Number);
  return numbers;
}

// Which of the set's species are H2O, H+ and OH- (-1 for none), by their
// atoms and charge.
struct TMediumSpecies {
  std::array<int, 3> Index{-1, -1, -1};  // water, hydron, hydroxide
  int& Of(THalfTermKind kind) {
    return Index[kind == THalfTermKind::Water ? 0 : kind == THalfTermKind::Hydron ? 1 : 2];
  }
  int Of(THalfTermKind kind) const {
    return Index[kind == THalfTermKind::Water ? 0 : kind == THalfTermKind::Hydron ? 1 : 2];
  }
};

bool Holds(const TSpeciesRecord& record, int hydrogen, int oxygen, int charge) {
  if (record.ErrorCode != TSpeciesCode::Accepted || record.Charge != charge) return false;
  int h = 0;
  int o = 0;
  for (int k = 0; k < SlotsInUse(record); ++k) {
    const int z = record.ElementNumber[At(k)];
    const int count = record.ElementQuantity[At(k)];
    if (z == kHydrogen) {
      h += count;
    } else if (z == kOxygen) {
      o += count;
    } else {
      return false;
    }
  }
  return h == hydrogen && o == oxygen;
}

TMediumSpecies MediumSpeciesOf(const TSpeciesTable& table, int count) {
  TMediumSpecies medium;
  for (int j = 0; j < count; ++j) {
    const TSpeciesRecord& record = table[At(j)];
    if (medium.Of(THalfTermKind::Water) < 0 && Holds(record, 2, 1, 0))
      medium.Of(THalfTermKind::Water) = j;
    if (medium.Of(THalfTermKind::Hydron) < 0 && Holds(record, 1, 0, 1))
      medium.Of(THalfTermKind::Hydron) = j;
    if (medium.Of(THalfTermKind::Hydroxide) < 0 && Holds(record, 1, 1, -1))
      medium.Of(THalfTermKind::Hydroxide) = j;
  }
  return medium;
}

struct TBuilder {
  const TSpeciesTable& Table;
  int Count = 0;
  std::vector<Integer> Coefficients;
  std::vector<TOxidationNumbers> Numbers;
  TMediumSpecies Medium;
  // How species j of Table is written; the set's own formulas when empty.
  std::vector<TMathToken> Names;

  TMathToken NameOf(int j) const { return At(j) < Names.size() ? Names[At(j)] : FormulaToken(j); }

  TMathToken TermToken(const THalfTerm& term) const {
    switch (term.Kind) {
      case THalfTermKind::Species:
        return NameOf(term.Species - 1);
      case THalfTermKind::Electron:
        return Token(TMathKind::Electron);
      case THalfTermKind::Water:
      case THalfTermKind::Hydron:
      case THalfTermKind::Hydroxide:
        break;
    }
    const int index = Medium.Of(term.Kind);
    if (index >= 0) return NameOf(index);
    return WrittenToken(term.Kind == THalfTermKind::Water    ? "H2O"
                        : term.Kind == THalfTermKind::Hydron ? "H+"
                                                             : "OH-");
  }

  // A half-reaction as a chemical equation, each side's terms in order.
  TMath HalfMath(const THalfEquation& equation, const Integer& factor = 1) const {
    std::array<TMath, 2> sides;
    for (const THalfTerm& term : equation) {
      TMath& side = sides[term.Coefficient < 0 ? 0 : 1];
      if (!side.empty()) side.push_back(Token(TMathKind::Plus));
      const Integer magnitude = abs(term.Coefficient) * factor;
      if (magnitude != 1) side.push_back(NumberToken(magnitude));
      side.push_back(TermToken(term));
    }
    TMath math = std::move(sides[0]);
    math.push_back(Token(TMathKind::Arrow));
    math.insert(math.end(), sides[1].begin(), sides[1].end());
    return math;
  }

  // The equation of the set's species.
  TMath EquationMath() const {
    THalfEquation terms;
    for (int j = 0; j < Count; ++j)
      if (Coefficients[At(j)] != 0)
        terms.push_back({THalfTermKind::Species, j + 1, Coefficients[At(j)]});
    return HalfMath(terms);
  }

  Integer TermCharge(const THalfTerm& term) const {
    switch (term.Kind) {
      case THalfTermKind::Species:
        return Table[At(term.Species - 1)].Charge;
      case THalfTermKind::Hydron:
        return 1;
      case THalfTermKind::Hydroxide:
      case THalfTermKind::Electron:
        return -1;
      case THalfTermKind::Water:
        break;
    }
    return 0;
  }

  // The half-reactions' sum as the set's coefficients; nullopt when it
  // holds a term that is no species of the set.
  std::optional<std::vector<Integer>> SumOf(const THalfEquation& equation) const {
    std::vector<Integer> sum(At(Count));
    for (const THalfTerm& term : equation) {
      int index = -1;
      if (term.Kind == THalfTermKind::Species) {
        index = term.Species - 1;
      } else if (term.Kind != THalfTermKind::Electron) {
        index = Medium.Of(term.Kind);
      }
      if (index < 0 || index >= Count) return std::nullopt;
      sum[At(index)] += term.Coefficient;
    }
    return sum;
  }

  TDocumentSection NumbersSection() const;
  TDocumentSection AnalysisSection(const TRedoxAnalysis& analysis) const;
  std::optional<TDocumentSection> IonElectronSection(const THalfReactions& halves,
                                                     THalfMedium medium) const;
  std::optional<TDocumentSection> MethodSection() const;
  void AddHalf(std::vector<TBlock>& blocks, const THalfReaction& half, THalfMedium medium) const;
};

TDocumentSection TBuilder::NumbersSection() const {
  TDocumentSection section{TDocumentSectionKind::OxidationNumbers, {}};
  section.Blocks.emplace_back(Sentence(TRedoxWords::RuleOrder));
  std::vector<int> elements;
  for (const TOxidationNumbers& numbers : Numbers)
    for (const TOxidationState& state : numbers.States)
      if (std::find(elements.begin(), elements.end(), state.Element) == elements.end())
        elements.push_back(state.Element);
  TTable table;
  table.Heads = 1;
  std::vector<TTableCell>& head = table.Rows.emplace_back();
  head.emplace_back();
  for (const int z : elements) head.push_back({{ElementToken(z)}, false});
  for (int j = 0; j < Count; ++j) {
    std::vector<TTableCell>& row = table.Rows.emplace_back();
    row.push_back({{FormulaToken(j)}, false});
    for (const int z : elements) {
      std::vector<Rational> numbers;
      for (const TOxidationState& state : Numbers[At(j)].States)
        if (state.Element == z) numbers.push_back(state.Number);
      row.push_back({NumbersJoined(numbers), false});
    }
  }
  section.Blocks.emplace_back(std::move(table));

  for (int j = 0; j < Count; ++j) {
    const TOxidationNumbers& numbers = Numbers[At(j)];
    // A species that is one ion itself says nothing more.
    if (numbers.FromIons && numbers.Ions.size() > 1) {
      TMathList items;
      for (const TSaltIon& ion : numbers.Ions) {
        for (const TOxidationState& state : ion.States) {
          // H and O keep their rules' numbers inside the ions.
          if (ion.States.size() > 1 && (state.Element == kHydrogen || state.Element == kOxygen))
            continue;
          items.Items.push_back({ElementToken(state.Element), SignedToken(state.Number),
                                 WordsToken(TRedoxWords::In), WrittenToken(ion.Formula)});
        }
      }
      if (!items.Items.empty())
        section.Blocks.emplace_back(Sentence(TRedoxWords::Ions, {TMath{FormulaToken(j)}, items}));
    }
    // The averages, once per number: the fractions each, those the rules
    // could not tell apart together.
    TElementList shared;
    Rational sharedNumber;
    for (const TOxidationState& state : numbers.States) {
      if (!state.Average) continue;
      if (state.Rule == TOxidationRule::Undetermined) {
        shared.Symbols.push_back(SymbolOf(state.Element));
        sharedNumber = state.Number;
        continue;
      }
      section.Blocks.emplace_back(Sentence(
          TRedoxWords::Average,
          {TMath{FormulaToken(j)}, Elements({state.Element}), TMath{SignedToken(state.Number)}}));
    }
    if (!shared.Symbols.empty()) {
      section.Blocks.emplace_back(
          Sentence(TRedoxWords::Undetermined,
                   {TMath{FormulaToken(j)}, std::move(shared), TMath{SignedToken(sharedNumber)}}));
    }
  }
  return section;
}

// The electrons species j's changing atoms move per formula unit, up
// (lost) or down; nullopt when some go to more than one number.
std::optional<Rational> PerFormulaUnit(const TRedoxAnalysis& analysis,
                                       const TOxidationNumbers& numbers, bool up) {
  Rational total = 0;
  for (const TOxidationState& state : numbers.States) {
    for (const TElementChange& change : analysis.Changes) {
      if (change.Element != state.Element) continue;
      const bool used = std::any_of(change.Used.begin(), change.Used.end(),
                                    [&](const TStateAtoms& u) { return u.Number == state.Number; });
      if (!used) continue;
      std::vector<Rational> targets;
      for (const TStateAtoms& formed : change.Formed)
        if (up ? formed.Number > state.Number : formed.Number < state.Number)
          targets.push_back(formed.Number);
      if (targets.size() > 1) return std::nullopt;
      if (targets.size() == 1) total += abs(targets.front() - state.Number) * state.Atoms;
    }
  }
  if (total == 0) return std::nullopt;
  return total;
}

TDocumentSection TBuilder::AnalysisSection(const TRedoxAnalysis& analysis) const {
  TDocumentSection section{TDocumentSectionKind::RedoxAnalysis, {}};
  for (const TElementChange& change : analysis.Changes) {
    const TElementList element = Elements({change.Element});
    if (change.Disproportionation) {
      const Rational top = change.Used.back().Number;
      std::vector<Rational> below;
      std::vector<Rational> above;
      for (const TStateAtoms& formed : change.Formed)
        (formed.Number < top ? below : above).push_back(formed.Number);
      section.Blocks.emplace_back(
          Sentence(TRedoxWords::Disproportionated, {element, NumbersJoined(NumbersOf(change.Used)),
                                                    NumbersJoined(below), NumbersJoined(above)}));
      continue;
    }
    if (change.Comproportionation) {
      const Rational bottom = change.Formed.front().Number;
      std::vector<Rational> below;
      std::vector<Rational> above;
      for (const TStateAtoms& used : change.Used)
        (used.Number < bottom ? below : above).push_back(used.Number);
      section.Blocks.emplace_back(Sentence(TRedoxWords::Comproportionated,
                                           {element, NumbersJoined(below), NumbersJoined(above),
                                            NumbersJoined(NumbersOf(change.Formed))}));
      continue;
    }
    const TMath from = NumbersJoined(NumbersOf(change.Used));
    const TMath to = NumbersJoined(NumbersOf(change.Formed));
    if (change.Lost > 0)
      section.Blocks.emplace_back(Sentence(TRedoxWords::Oxidised, {element, from, to}));
    if (change.Gained > 0)
      section.Blocks.emplace_back(Sentence(TRedoxWords::Reduced, {element, from, to}));
  }
  for (int j = 0; j < Count; ++j) {
    const TRedoxRole role = analysis.Roles[At(j)];
    const TMath species{FormulaToken(j)};
    if (role == TRedoxRole::BothAgents) {
      section.Blocks.emplace_back(Sentence(TRedoxWords::BothAgents, {species}));
      continue;
    }
    if (role != TRedoxRole::OxidisingAgent && role != TRedoxRole::ReducingAgent) continue;
    const bool reducing = role == TRedoxRole::ReducingAgent;
    if (const std::optional<Rational> electrons =
            PerFormulaUnit(analysis, Numbers[At(j)], reducing)) {
      section.Blocks.emplace_back(
          Sentence(reducing ? TRedoxWords::ReducingAgent : TRedoxWords::OxidisingAgent,
                   {species, TMath{FractionToken(*electrons)}}));
    } else {
      section.Blocks.emplace_back(Sentence(
          reducing ? TRedoxWords::ReducingAgentOnly : TRedoxWords::OxidisingAgentOnly, {species}));
    }
  }
  // Changes read from averages are said to be so.
  TElementList averaged;
  for (const TElementChange& change : analysis.Changes) {
    bool average = false;
    for (int j = 0; j < Count; ++j) {
      if (Coefficients[At(j)] == 0) continue;
      for (const TOxidationState& state : Numbers[At(j)].States)
        average = average || (state.Element == change.Element && state.Average);
    }
    if (average) averaged.Symbols.push_back(SymbolOf(change.Element));
  }
  if (!averaged.Symbols.empty())
    section.Blocks.emplace_back(Sentence(TRedoxWords::FromAverages, {std::move(averaged)}));
  section.Blocks.emplace_back(
      Sentence(TRedoxWords::Electrons,
               {TMath{FractionToken(analysis.Lost)}, TMath{FractionToken(analysis.Gained)}}));
  return section;
}

// The charge of each side of a half-reaction.
std::pair<Integer, Integer> SideCharges(const TBuilder& builder, const THalfEquation& equation) {
  Integer left = 0;
  Integer right = 0;
  for (const THalfTerm& term : equation)
    (term.Coefficient < 0 ? left : right) += abs(term.Coefficient) * builder.TermCharge(term);
  return {left, right};
}

void TBuilder::AddHalf(std::vector<TBlock>& blocks, const THalfReaction& half,
                       THalfMedium medium) const {
  blocks.emplace_back(
      Sentence(half.Oxidation ? TRedoxWords::OxidationHalf : TRedoxWords::ReductionHalf));
  int step = 0;
  const THalfEquation* last = nullptr;
  auto show = [&](TSentence sentence, const THalfEquation& equation) {
    last = &equation;
    // A step whose water cancels what the couple forms (H2 to H2O) leaves a
    // side empty: no line for it, the next step shows where it leads.
    const bool left = std::any_of(equation.begin(), equation.end(),
                                  [](const THalfTerm& term) { return term.Coefficient < 0; });
    const bool right = std::any_of(equation.begin(), equation.end(),
                                   [](const THalfTerm& term) { return term.Coefficient > 0; });
    if (!left || !right) return;
    blocks.emplace_back(std::move(sentence));
    blocks.emplace_back(TDisplay{HalfMath(equation), ++step});
  };
  // A step that changes nothing says so, without repeating the line.
  auto stepOf = [&](TSentence sentence, const THalfEquation& equation, TElementList subject) {
    if (last != nullptr && equation == *last) {
      blocks.emplace_back(Sentence(TRedoxWords::AlreadyBalanced, {std::move(subject)}));
      return;
    }
    show(std::move(sentence), equation);
  };
  show(Sentence(TRedoxWords::Couple), half.Skeleton);
  TElementList others;
  for (const THalfTerm& term : half.Skeleton) {
    if (term.Kind != THalfTermKind::Species) continue;
    const TSpeciesRecord& record = Table[At(term.Species - 1)];
    for (int k = 0; k < SlotsInUse(record); ++k) {
      const int z = record.ElementNumber[At(k)];
      const std::string symbol = SymbolOf(z);
      if (z != kHydrogen && z != kOxygen &&
          std::find(others.Symbols.begin(), others.Symbols.end(), symbol) == others.Symbols.end())
        others.Symbols.push_back(symbol);
    }
  }
  // A couple of H or O alone (H2 to H2O, O2 to H2O) balances its own element here.
  if (others.Symbols.empty()) {
    // The element of the species that is oxidised or reduced, the couple's first.
    for (const THalfTerm& term : half.Skeleton) {
      if (term.Kind != THalfTermKind::Species) continue;
      const TSpeciesRecord& record = Table[At(term.Species - 1)];
      for (int k = 0; k < SlotsInUse(record); ++k)
        others.Symbols.push_back(SymbolOf(record.ElementNumber[At(k)]));
      break;
    }
  }
  stepOf(Sentence(TRedoxWords::BalanceElements, {others}), half.ElementsBalanced, others);
  stepOf(Sentence(TRedoxWords::BalanceOxygen), half.OxygenBalanced, Elements({kOxygen}));
  stepOf(Sentence(TRedoxWords::BalanceHydrogen), half.HydrogenBalanced, Elements({kHydrogen}));
  const THalfEquation* balanced = &half.HydrogenBalanced;
  if (medium == THalfMedium::Basic && !half.HydroxideAdded.empty()) {
    show(Sentence(TRedoxWords::AddHydroxide), half.HydroxideAdded);
    show(Sentence(TRedoxWords::Neutralise), half.Neutralised);
    balanced = &half.Neutralised;
  }
  const auto [left, right] = SideCharges(*this, *balanced);
  show(Sentence(TRedoxWords::BalanceCharge,
                {TMath{SignedToken(Rational(left))}, TMath{SignedToken(Rational(right))},
                 TMath{NumberToken(half.Electrons)}}),
       half.ChargeBalanced);
}

std::optional<TDocumentSection> TBuilder::IonElectronSection(const THalfReactions& halves,
                                                             THalfMedium medium) const {
  if (halves.Status != THalfStatus::Done || halves.Halves.size() != 2) return std::nullopt;
  const std::optional<std::vector<Integer>> sum = SumOf(halves.Cancelled);
  if (!sum || *sum != Coefficients) return std::nullopt;
  TDocumentSection section{TDocumentSectionKind::HalfReactions, {}};
  std::vector<TBlock>& blocks = section.Blocks;
  blocks.emplace_back(Sentence(
      TRedoxWords::IonElectron,
      {TMath{
          WordsToken(medium == THalfMedium::Acidic ? TRedoxWords::Acidic : TRedoxWords::Basic)}}));
  for (const THalfReaction& half : halves.Halves) AddHalf(blocks, half, medium);
  blocks.emplace_back(Sentence(
      TRedoxWords::Multiply,
      {TMath{NumberToken(halves.Halves[0].Multiplier)},
       TMath{NumberToken(halves.Halves[1].Multiplier)}, TMath{NumberToken(halves.ElectronLcm)}}));
  for (const THalfReaction& half : halves.Halves)
    blocks.emplace_back(TDisplay{HalfMath(half.ChargeBalanced, half.Multiplier), 0});
  blocks.emplace_back(Sentence(TRedoxWords::AddHalves));
  blocks.emplace_back(TDisplay{HalfMath(halves.Added), 0});
  blocks.emplace_back(Sentence(TRedoxWords::CancelBoth));
  blocks.emplace_back(TDisplay{HalfMath(halves.Cancelled), 0});
  return section;
}

TMathList UnitChangesMath(const std::vector<TUnitChange>& changes) {
  TMathList list;
  for (const TUnitChange& change : changes) {
    TMath& item = list.Items.emplace_back();
    item.push_back(ElementToken(change.Element));
    item.push_back(SignedToken(change.From));
    item.push_back(Token(TMathKind::Arrow));
    item.push_back(SignedToken(change.To));
    if (change.Atoms != 1) {
      item.push_back(Token(TMathKind::Times));
      item.push_back(NumberToken(change.Atoms));
    }
  }
  return list;
}

std::optional<TDocumentSection> TBuilder::MethodSection() const {
  const TOxidationNumberMethod method = OxidationNumberMethod(Numbers, Coefficients);
  if (!method.Done) return std::nullopt;
  TDocumentSection section{TDocumentSectionKind::HalfReactions, {}};
  std::vector<TBlock>& blocks = section.Blocks;
  const TMath reducing{FormulaToken(method.ReducingAgent - 1)};
  const TMath oxidising{FormulaToken(method.OxidisingAgent - 1)};
  blocks.emplace_back(Sentence(TRedoxWords::OxidationNumberMethod));
  blocks.emplace_back(
      Sentence(TRedoxWords::Increase,
               {reducing, TMath{NumberToken(method.Increase)}, UnitChangesMath(method.Raised)}));
  blocks.emplace_back(
      Sentence(TRedoxWords::Decrease,
               {oxidising, TMath{NumberToken(method.Decrease)}, UnitChangesMath(method.Lowered)}));
  blocks.emplace_back(
      Sentence(TRedoxWords::Factors,
               {TMath{NumberToken(method.Increase)}, TMath{NumberToken(method.Decrease)},
                TMath{NumberToken(method.Lcm)}, TMath{NumberToken(method.ReducingFactor)}, reducing,
                TMath{NumberToken(method.OxidisingFactor)}, oxidising}));
  blocks.emplace_back(Sentence(TRedoxWords::ByInspection));
  blocks.emplace_back(TDisplay{EquationMath(), 0});
  return section;
}

// The atoms and charge of a record as one text, the same however the
// formula is spelt: the key ions and species are matched by.
std::string CompositionKey(const TSpeciesRecord& record) {
  std::vector<std::pair<int, int>> atoms;
  atoms.reserve(At(SlotsInUse(record)));
  for (int k = 0; k < SlotsInUse(record); ++k)
    atoms.emplace_back(record.ElementNumber[At(k)], record.ElementQuantity[At(k)]);
  std::sort(atoms.begin(), atoms.end());
  std::string key;
  for (const auto& [z, count] : atoms) key += std::to_string(z) + ":" + std::to_string(count) + ",";
  return key + "q" + std::to_string(record.Charge);
}

// A molecular set written as ions: every salt and acid of known ions split
// into them, the rest kept whole, and what stands on both sides (the
// spectator ions) cancelled, in whole or in part.
struct TIonicSet {
  TSpeciesTable Table{};
  std::vector<TMathToken> Names;
  std::vector<Integer> Coefficients;
  TMathList Spectators;
};

std::optional<TIonicSet> IonicSet(const TBuilder& set) {
  struct TEntity {
    std::string Key;
    TSpeciesRecord Record;
    TMathToken Name;
    Integer Coefficient;
    bool Left = false;  // stands on the left, and on the right
    bool Right = false;
  };
  std::vector<TEntity> entities;
  const auto add = [&](const TSpeciesRecord& record, TMathToken name, const Integer& coefficient) {
    const std::string key = CompositionKey(record);
    for (TEntity& entity : entities) {
      if (entity.Key != key) continue;
      entity.Coefficient += coefficient;
      (coefficient < 0 ? entity.Left : entity.Right) = true;
      if (name.Kind == TMathKind::Formula) entity.Name = std::move(name);
      return;
    }
    entities.push_back({key, record, std::move(name), coefficient, coefficient<0, coefficient> 0});
  };
  bool split = false;
  for (int j = 0; j < set.Count; ++j) {
    const Integer& c = set.Coefficients[At(j)];
    if (c == 0) continue;
    const TSpeciesRecord& record = set.Table[At(j)];
    const TOxidationNumbers& numbers = set.Numbers[At(j)];
    // Split only when the ions hold exactly the species' atoms and charge
    // (a hydrate's water is not an ion).
    // A halide salt or acid is written as its ions too (HCl as H+ and Cl-).
    const std::vector<TSaltIon> halide = HalideIons(numbers);
    const std::vector<TSaltIon>& salt = halide.empty() ? numbers.Ions : halide;
    std::vector<TSpeciesRecord> ions;
    std::vector<std::int64_t> atoms(kElementCount + 2);
    std::int64_t charge = 0;
    for (const TSaltIon& ion : salt) {
      TSpeciesRecord& parsed = ions.emplace_back();
      ParseSpecies(ion.Formula, parsed, TMasses::Skipped);
      parsed.SpeciesText = ion.Formula;
      charge += ion.Count * parsed.Charge;
      for (int k = 0; k < SlotsInUse(parsed); ++k)
        atoms[At(parsed.ElementNumber[At(k)])] += ion.Count * parsed.ElementQuantity[At(k)];
    }
    for (int k = 0; k < SlotsInUse(record); ++k)
      atoms[At(record.ElementNumber[At(k)])] -= record.ElementQuantity[At(k)];
    const bool whole =
        salt.size() < 2 || charge != record.Charge ||
        std::any_of(atoms.begin(), atoms.end(), [](std::int64_t n) { return n != 0; });
    if (whole) {
      add(record, FormulaToken(j), c);
      continue;
    }
    split = true;
    for (std::size_t i = 0; i < ions.size(); ++i)
      add(ions[i], WrittenToken(salt[i].Formula), c * salt[i].Count);
  }
  if (!split) return std::nullopt;
  TIonicSet ionic;
  Integer divisor = 0;
  for (const TEntity& entity : entities) {
    if (entity.Left && entity.Right) ionic.Spectators.Items.push_back({entity.Name});
    if (entity.Coefficient == 0) continue;
    if (ionic.Coefficients.size() == At(kMaxSpecies)) return std::nullopt;
    ionic.Table[ionic.Coefficients.size()] = entity.Record;
    ionic.Names.push_back(entity.Name);
    ionic.Coefficients.push_back(entity.Coefficient);
    divisor = boost::multiprecision::gcd(divisor, entity.Coefficient);
  }
  if (ionic.Spectators.Items.empty() || divisor == 0) return std::nullopt;
  for (Integer& c : ionic.Coefficients) c /= divisor;
  return ionic;
}

// The half-reactions of the set, or of the set written as ions, in the
// medium asked for first.
std::optional<TDocumentSection> HalfReactionsOf(const TBuilder& builder, TMedium medium) {
  const int hydroxide = builder.Medium.Of(THalfTermKind::Hydroxide);
  const bool basic = medium == TMedium::Basic || (medium == TMedium::Neutral && hydroxide >= 0 &&
                                                  builder.Coefficients[At(hydroxide)] != 0);
  std::vector<THalfMedium> media{basic ? THalfMedium::Basic : THalfMedium::Acidic};
  if (medium == TMedium::Neutral) media.push_back(basic ? THalfMedium::Acidic : THalfMedium::Basic);
  for (const THalfMedium half : media) {
    const THalfReactions halves =
        HalfReactions(builder.Table, builder.Numbers, builder.Coefficients, half);
    if (std::optional<TDocumentSection> section = builder.IonElectronSection(halves, half))
      return section;
  }
  return std::nullopt;
}

}  // namespace

TWords RedoxWords(TRedoxWords kind) {
  const auto at = static_cast<std::size_t>(kind);
  return {kContext, at < kTexts.size() ? kTexts[at] : std::string_view()};
}

std::vector<TDocumentSection> RedoxSections(const TSpeciesTable& table, int speciesCount,
                                            std::span<const TEquationSide> sides,
                                            std::span<const Integer> coefficients, TMedium medium) {
  std::vector<TDocumentSection> sections;
  const int count = std::clamp<int>(
      std::min<int>(speciesCount, static_cast<int>(coefficients.size())), 0, kMaxSpecies);
  TBuilder builder{table, count, {}, {}, MediumSpeciesOf(table, count), {}};
  Integer divisor = 0;
  for (int j = 0; j < count; ++j) {
    if (table[At(j)].ErrorCode != TSpeciesCode::Accepted) return sections;
    divisor = boost::multiprecision::gcd(divisor, coefficients[At(j)]);
  }
  if (divisor == 0) return sections;
  // Turned round when the typed sides say so.
  for (int j = 0; j < count && At(j) < sides.size(); ++j) {
    if (coefficients[At(j)] == 0) continue;
    if ((coefficients[At(j)] < 0) != (sides[At(j)] == TEquationSide::Left)) divisor = -divisor;
    break;
  }
  for (int j = 0; j < count; ++j) {
    builder.Coefficients.push_back(coefficients[At(j)] / divisor);
    builder.Numbers.push_back(OxidationNumbers(table[At(j)]));
  }
  const TRedoxAnalysis analysis = AnalyseRedox(builder.Numbers, builder.Coefficients);
  if (!analysis.IsRedox()) return sections;
  sections.push_back(builder.NumbersSection());
  sections.push_back(builder.AnalysisSection(analysis));

  if (std::optional<TDocumentSection> section = HalfReactionsOf(builder, medium)) {
    sections.push_back(*std::move(section));
    return sections;
  }
  // A molecular set of salts and acids: its half-reactions as ions.
  if (const std::optional<TIonicSet> ionic = IonicSet(builder)) {
    const int n = static_cast<int>(ionic->Coefficients.size());
    TBuilder ions{ionic->Table, n, ionic->Coefficients, {}, MediumSpeciesOf(ionic->Table, n),
                  ionic->Names};
    for (int j = 0; j < n; ++j) ions.Numbers.push_back(OxidationNumbers(ionic->Table[At(j)]));
    if (std::optional<TDocumentSection> section = HalfReactionsOf(ions, medium)) {
      std::vector<TBlock> blocks;
      blocks.emplace_back(Sentence(TRedoxWords::NetIonic, {ionic->Spectators}));
      blocks.emplace_back(TDisplay{ions.EquationMath(), 0});
      blocks.insert(blocks.end(), std::make_move_iterator(section->Blocks.begin()),
                    std::make_move_iterator(section->Blocks.end()));
      blocks.emplace_back(Sentence(TRedoxWords::SpectatorsBack));
      blocks.emplace_back(TDisplay{builder.EquationMath(), 0});
      section->Blocks = std::move(blocks);
      sections.push_back(*std::move(section));
      return sections;
    }
  }
  if (std::optional<TDocumentSection> section = builder.MethodSection())
    sections.push_back(*std::move(section));
  return sections;
}

}  // namespace molvane
