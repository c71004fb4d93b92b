/*
 * Gives the atoms of a species their oxidation numbers, by reading its formula as a salt of known
 * ions or, failing that, by ordered rules closed with the charge sum. The formula text becomes a
 * tree of parts, used only if its atoms agree with the record's; otherwise the record's flat
 * totals go straight to ByRules. A part of several elements is offered to TSaltReader first, and
 * the states of all parts are merged by element and number. The ion table's own numbers also come
 * from ByRules and are built once, on first use. HalideIons and NumbersOverSymbols work on a
 * finished result.
 */
#include "redox/oxidation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "species/element_index.h"
#include "species/element_table.h"
#include "species/formula_tokens.h"
#include "species/parser.h"
#include "species/typed_forms.h"

namespace molvane {

namespace {

constexpr int kHydrogen = 1;
constexpr int kBoron = 5;
constexpr int kOxygen = 8;
constexpr int kFluorine = 9;
constexpr int kAluminium = 13;
constexpr int kSilicon = 14;
constexpr int kCopper = 29;
constexpr int kZinc = 30;
constexpr int kSilver = 47;
constexpr int kMercury = 80;
constexpr int kThallium = 81;
constexpr int kLead = 82;
constexpr int kAstatine = 85;
constexpr int kElementSlots = 104;  // atomic numbers 0..103

// Periodic-table group 1..18 of an element, 0 for the lanthanides and
// actinides after La and Ac.
int Group(int z) {
  if (z == 1) return 1;
  if (z == 2) return 18;
  struct Period {
    int first, last;
  };
  constexpr std::array<Period, 6> kPeriods{
      {{3, 10}, {11, 18}, {19, 36}, {37, 54}, {55, 86}, {87, 118}}};
  for (const Period& period : kPeriods) {
    if (z < period.first || z > period.last) continue;
    // The offset maps to a group by the period's length. Al (13) is at 2 in a period of 8, so 2 +
    // 11 = 13; Fe (26) is at 7 in a period of 18, so group 8; Hf (72) is at 17 in a period of 32,
    // so 17 - 13 = 4.
    const int at = z - period.first;  // 0 for group 1
    if (at < 2) return at + 1;
    const int length = period.last - period.first + 1;
    if (length == 8) return at + 11;  // periods 2 and 3: groups 1, 2, 13..18
    if (length == 18) return at + 1;  // periods 4 and 5
    if (at == 2) return 3;            // La, Ac
    if (at <= 16) return 0;           // Ce..Lu, Th..Lr
    return at - 13;                   // Hf.. in periods 6 and 7
  }
  return 0;
}

constexpr std::array<int, 22> kNonmetals{1,  2,  5,  6,  7,  8,  9,  10, 14, 15, 16,
                                         17, 18, 33, 34, 35, 36, 52, 53, 54, 85, 86};

// Whatever is not listed above counts as a metal, so Ge and Sb do too, although Sb also has an
// entry in kNegatives.
bool IsMetal(int z) {
  return std::find(kNonmetals.begin(), kNonmetals.end(), z) == kNonmetals.end();
}

// Electronegativity (Pauling, times 100) and usual negative number of the
// elements that take one.
struct TNegative {
  int Element, Electronegativity, Number;
};
constexpr std::array<TNegative, 16> kNegatives{{{9, 398, -1},
                                                {8, 344, -2},
                                                {17, 316, -1},
                                                {7, 304, -3},
                                                {35, 296, -1},
                                                {53, 266, -1},
                                                {16, 258, -2},
                                                {6, 255, -4},
                                                {34, 255, -2},
                                                {85, 220, -1},
                                                {15, 219, -3},
                                                {33, 218, -3},
                                                {52, 210, -2},
                                                {51, 205, -3},
                                                {5, 204, -3},
                                                {14, 190, -4}}};

// Null means the element never takes a negative number by electronegativity; metals such as Fe and
// also hydrogen have no entry. The pointer is into a constant table, so it stays valid.
const TNegative* NegativeOf(int z) {
  for (const TNegative& negative : kNegatives)
    if (negative.Element == z) return &negative;
  return nullptr;
}

// The range of oxidation numbers an element takes in school chemistry.
int HighestNumber(int z) {
  if (z == kOxygen) return 2;
  if (z == kFluorine) return 0;
  // Ce to Lu have group 0, which would otherwise give them a highest number of 0; the same holds
  // for the elements tested on the next line.
  if ((z >= 58 && z <= 71)) return 4;
  if (z >= 90) return 7;
  const int group = Group(z);
  if (group == 9 || group == 10) return 6;
  if (group == 11) return 5;
  if (group == 12) return 2;
  // Groups 13 to 18 give the group less 10 (S: 6, Cl: 7); the groups up to 8 give the group itself
  // (Mn: 7).
  return group > 12 ? group - 10 : group;
}
int LowestNumber(int z) {
  if (z == kHydrogen) return -1;
  if (z == kBoron) return -3;
  const int group = Group(z);
  // Groups 14 to 17 fall short of a full shell by 18 less the group: C -4, N -3, O -2, Cl -1.
  // Everything else that reaches this line stops at 0.
  return group >= 14 && group <= 17 ? group - 18 : 0;
}
// Whether sum / atoms lies in the element's range.
bool InRange(int z, std::int64_t sum, std::int64_t atoms) {
  // Multiplying the limits by the atoms, rather than dividing the sum, keeps fractional averages
  // exact. With 0 atoms only a sum of 0 is in range.
  return sum >= LowestNumber(z) * atoms && sum <= HighestNumber(z) * atoms;
}

// Atoms of each element of a part, in the order of first appearance.
using TTotals = std::vector<std::pair<int, std::int64_t>>;

// Keeps one entry per element, at the place of its first appearance; SameTotals and the order of
// the resulting states rely on this.
void AddAtoms(TTotals& totals, int z, std::int64_t atoms) {
  for (auto& [element, count] : totals) {
    if (element == z) {
      count += atoms;
      return;
    }
  }
  totals.emplace_back(z, atoms);
}

// The numbers of a part by the rules (step 3 of the header).
std::vector<TOxidationState> ByRules(const TTotals& totals, int charge) {
  std::vector<TOxidationState> states;
  states.reserve(totals.size());
  for (const auto& [z, atoms] : totals)
    states.push_back({z, Rational(0), atoms, TOxidationRule::Undetermined, false});
  if (states.size() == 1) {
    // A lone element shares the whole charge: Hg2+2 gives +1 each, O2- gives -1/2 each, which is
    // marked as an average.
    TOxidationState& only = states.front();
    // An element written with a count of 0 (O0) has no atoms to carry a charge.
    only.Number = only.Atoms == 0 ? Rational(0) : Rational(charge, only.Atoms);
    only.Rule = charge == 0 ? TOxidationRule::Element : TOxidationRule::MonatomicIon;
    only.Average = !IsWhole(only.Number);
    return states;
  }
  // How many elements still lack a number. The rules below act only while it is above 1, so one
  // element is always left to absorb the charge sum.
  std::size_t open = states.size();
  // The sum of the numbers fixed so far, all whole, over their atoms.
  std::int64_t known = 0;
  std::int64_t knownByElectronegativity = 0;
  // The sum and the open count must change together with the state, because the charge sum is
  // later taken as the charge less known. The electronegativity share is also kept apart so that
  // it can be taken back.
  auto fix = [&](TOxidationState& state, int number, TOxidationRule rule) {
    state.Number = number;
    state.Rule = rule;
    known += number * state.Atoms;
    if (rule == TOxidationRule::Electronegative) knownByElectronegativity += number * state.Atoms;
    --open;
  };
  auto isOpen = [](const TOxidationState& state) {
    return state.Rule == TOxidationRule::Undetermined;
  };
  // The test on open is repeated for every state, so a rule stops as soon as one element remains.
  // In H2O2 hydrogen takes +1 and oxygen, now the last, is not given -2 but gets (0 - 2) / 2 = -1.
  auto each = [&](auto applies, int number, TOxidationRule rule) {
    for (TOxidationState& state : states)
      if (open > 1 && isOpen(state) && applies(state.Element)) fix(state, number, rule);
  };
  // The order of these calls is the priority of the rules: an earlier one wins where they
  // disagree. In OF2 fluorine is fixed at -1 first, which leaves oxygen to the charge sum, +2.
  each([](int z) { return z == kFluorine; }, -1, TOxidationRule::Fluorine);
  each([](int z) { return z != kHydrogen && Group(z) == 1; }, 1, TOxidationRule::GroupOne);
  each([](int z) { return Group(z) == 2; }, 2, TOxidationRule::GroupTwo);
  each([](int z) { return z == kAluminium; }, 3, TOxidationRule::Aluminium);
  // Hydrogen is -1 only when it is bound to nothing but metals, boron or silicon. NaBH4 has Na +1
  // and H -1, so boron gets 0 - (1 - 4) = +3.
  const bool hydride = std::all_of(totals.begin(), totals.end(), [](const auto& total) {
    const int z = total.first;
    return z == kHydrogen || IsMetal(z) || z == kBoron || z == kSilicon;
  });
  each([](int z) { return z == kHydrogen; }, hydride ? -1 : 1,
       hydride ? TOxidationRule::Hydride : TOxidationRule::Hydrogen);
  each([](int z) { return z == kOxygen; }, -2, TOxidationRule::Oxygen);
  // One element is fixed per pass, the most electronegative still open, until one is left or none
  // of the open ones has an entry. For SCN- that is N -3, then S -2, and C gets -1 + 5 = +4.
  while (open > 1) {
    TOxidationState* most = nullptr;
    const TNegative* mostNegative = nullptr;
    for (TOxidationState& state : states) {
      if (!isOpen(state)) continue;
      const TNegative* negative = NegativeOf(state.Element);
      // The strict comparison leaves a tie, such as C and Se at 255, to the element written first.
      if (negative != nullptr && (mostNegative == nullptr ||
                                  negative->Electronegativity > mostNegative->Electronegativity)) {
        most = &state;
        mostNegative = negative;
      }
    }
    // Several elements without a usual negative number, such as two metals, stay open and share
    // one average below.
    if (most == nullptr) break;
    fix(*most, mostNegative->Number, TOxidationRule::Electronegative);
  }
  // The charge sum: the last element's number, or the average of the
  // elements still open.
  std::int64_t openAtoms = 0;
  for (const TOxidationState& state : states)
    if (isOpen(state)) openAtoms += state.Atoms;
  // Spreads what the fixed numbers leave of the charge evenly over the open atoms. In Fe3O4 oxygen
  // makes -8, so the three Fe share 8 and get 8/3, marked as an average because it is not whole.
  const auto share = [&](TOxidationRule rule) {
    // An element written with a count of 0 (O0) has no atoms to share it.
    if (openAtoms == 0) return;
    const std::int64_t sum = charge - known;
    const Rational number =
        sum % openAtoms == 0 ? Rational(sum / openAtoms) : Rational(sum, openAtoms);
    for (TOxidationState& state : states) {
      if (!isOpen(state)) continue;
      state.Number = number;
      state.Rule = rule;
      state.Average = rule == TOxidationRule::Undetermined || !IsWhole(number);
    }
  };
  if (open == 1) {
    // The numbers fixed by the rules lie in their elements' ranges; the
    // charge sum's may not.
    const auto last = std::find_if(states.begin(), states.end(), isOpen);
    // Must be tested before known is changed below, since the test is on the sum that the rules
    // left for the last element.
    const bool fits = InRange(last->Element, charge - known, openAtoms);
    share(TOxidationRule::ChargeSum);
    if (fits) return states;
    // Past what an element takes: the numbers from the electronegativity
    // rule and the charge sum are not to be trusted, so their elements
    // share the average.
    known -= knownByElectronegativity;
    for (TOxidationState& state : states) {
      if (state.Rule == TOxidationRule::Electronegative) {
        state.Rule = TOxidationRule::Undetermined;
        openAtoms += state.Atoms;
      } else if (state.Rule == TOxidationRule::ChargeSum) {
        // Marking the last element undetermined reopens it for share. Its atoms are already in
        // openAtoms, so only those of the electronegativity rule are added above.
        state.Rule = TOxidationRule::Undetermined;
      }
    }
  }
  // Reached with several elements open, or after a charge sum out of range. The numbers fixed by
  // the other rules stay as they are.
  share(TOxidationRule::Undetermined);
  // Shared over several elements, the number is an average even when whole.
  for (TOxidationState& state : states)
    if (state.Rule == TOxidationRule::Undetermined) state.Average = true;
  return states;
}

// A formula as a tree: elements with their counts and bracketed groups
// with their multipliers.
struct TItem {
  int Element = 0;  // 0 for a group
  std::int64_t Count = 1;
  std::vector<TItem> Inner;
};
struct TPart {
  std::vector<TItem> Items;
  // The factor written before the part, such as the 5 of 5H2O in a hydrate. It is kept out of
  // Items and applied by the callers.
  std::int64_t Multiplier = 1;
};

// Expects digits only. The cap is applied at every digit, so a long run of digits cannot overflow;
// an empty text gives 0.
std::int64_t NumberOf(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) value = std::min<std::int64_t>(value * 10 + (c - '0'), 1'000'000);
  return value;
}

// The parts of a plain reading; nullopt when its tokens do not nest.
std::optional<std::vector<TPart>> ReadParts(std::string_view plain) {
  // There is always at least one part, and open always keeps its bottom level, the items outside
  // any bracket. Ca(OH)2 ends as Ca with count 1 and a group of O and H with count 2.
  std::vector<TPart> parts(1);
  std::vector<std::vector<TItem>> open(1);  // the items of each open bracket level
  bool lastWasItem = false;
  for (const TFormulaToken& token : FormulaTokens(plain)) {
    switch (token.Kind) {
      case TFormulaTokenKind::Symbol:
        open.back().push_back({ElementNumber(token.Text), 1, {}});
        lastWasItem = true;
        break;
      case TFormulaTokenKind::Count:
        // A count must directly follow a symbol or a closing bracket. Clearing lastWasItem
        // afterwards also refuses a second count in a row.
        if (!lastWasItem || open.back().empty()) return std::nullopt;
        open.back().back().Count = NumberOf(token.Text);
        lastWasItem = false;
        break;
      case TFormulaTokenKind::Open:
        open.emplace_back();
        lastWasItem = false;
        break;
      case TFormulaTokenKind::Close: {
        // The bottom level belongs to the part itself, so a closing bracket with only that level
        // open has no partner.
        if (open.size() < 2) return std::nullopt;
        // The finished level becomes one item of the level around it, with count 1 until a count
        // follows.
        TItem group{0, 1, std::move(open.back())};
        open.pop_back();
        open.back().push_back(std::move(group));
        lastWasItem = true;
        break;
      }
      case TFormulaTokenKind::Attachment:
        // A new part may not begin inside an open bracket.
        if (open.size() != 1) return std::nullopt;
        parts.back().Items = std::move(open.back());
        open.back().clear();
        parts.emplace_back();
        lastWasItem = false;
        break;
      case TFormulaTokenKind::Multiplier:
        parts.back().Multiplier = NumberOf(token.Text);
        lastWasItem = false;
        break;
      case TFormulaTokenKind::Charge:
      case TFormulaTokenKind::Ignored:
        lastWasItem = false;
        break;
      case TFormulaTokenKind::Other:
        return std::nullopt;
    }
  }
  if (open.size() != 1) return std::nullopt;
  parts.back().Items = std::move(open.back());
  return parts;
}

// The factors multiply on the way down: in Al2(SO4)3 the group passes 3 on, so S counts 3 and O
// counts 4 * 3 = 12.
void AddItems(TTotals& totals, const std::vector<TItem>& items, std::int64_t factor) {
  for (const TItem& item : items) {
    if (item.Element != 0) {
      AddAtoms(totals, item.Element, item.Count * factor);
    } else {
      AddItems(totals, item.Inner, item.Count * factor);
    }
  }
}

// Merges a state into those of the same element and number, keeping the
// first's place.
void AddState(std::vector<TOxidationState>& into, const TOxidationState& state,
              std::int64_t factor) {
  // The numbers are exact fractions, so equality is reliable. NH4NO3 keeps N at -3 and N at +5 as
  // two states, while equal ones are summed under the first one's rule.
  auto same = std::find_if(into.begin(), into.end(), [&](const TOxidationState& held) {
    return held.Element == state.Element && held.Number == state.Number;
  });
  if (same != into.end()) {
    same->Atoms += state.Atoms * factor;
    same->Average = same->Average || state.Average;
  } else {
    into.push_back(state);
    into.back().Atoms *= factor;
  }
}

void AddStates(std::vector<TOxidationState>& into, const std::vector<TOxidationState>& states,
               std::int64_t factor) {
  for (const TOxidationState& state : states) AddState(into, state, factor);
}

// The table of common ions a salt is read as.
struct TKnownIon {
  std::string_view Formula;
  int Charge;
};
constexpr std::array<TKnownIon, 33> kKnownIons{{
    {"NH4", 1},   {"NO3", -1},   {"NO2", -1},    {"OH", -1},   {"CN", -1},   {"SCN", -1},
    {"MnO4", -1}, {"MnO4", -2},  {"ClO4", -1},   {"ClO3", -1}, {"ClO2", -1}, {"ClO", -1},
    {"BrO3", -1}, {"BrO", -1},   {"IO3", -1},    {"IO4", -1},  {"HSO4", -1}, {"HSO3", -1},
    {"HCO3", -1}, {"H2PO4", -1}, {"CH3COO", -1}, {"SO4", -2},  {"SO3", -2},  {"S2O3", -2},
    {"CO3", -2},  {"CrO4", -2},  {"Cr2O7", -2},  {"C2O4", -2}, {"HPO4", -2}, {"SiO3", -2},
    {"PO4", -3},  {"AsO4", -3},  {"BO3", -3},
}};

// A known ion as its element sequence and its own numbers.
struct TIonReading {
  std::vector<std::pair<int, std::int64_t>> Sequence;  // element and count, as written
  int Charge = 0;
  std::vector<TOxidationState> States;
};

const std::vector<TIonReading>& IonReadings();

// The known ions whose formula begins with each element.
const std::vector<const TIonReading*>& IonsBeginningWith(int z) {
  // The pointers stay valid because the vector in IonReadings is static and never changes once
  // built. Taking the first of each sequence needs every reading to have at least one element.
  static const std::array<std::vector<const TIonReading*>, kElementSlots> index = [] {
    std::array<std::vector<const TIonReading*>, kElementSlots> byFirst;
    for (const TIonReading& ion : IonReadings())
      byFirst[static_cast<std::size_t>(ion.Sequence.front().first)].push_back(&ion);
    return byFirst;
  }();
  return index[static_cast<std::size_t>(std::clamp(z, 0, kElementSlots - 1))];
}

const std::vector<TIonReading>& IonReadings() {
  // Sequence keeps the elements as written, for matching, while the numbers come from merged
  // totals. CH3COO is held as C, H3, C, O, O, but its states are C 0, H +1 and O -2 over C2H3O2
  // with charge -1.
  static const std::vector<TIonReading> readings = [] {
    std::vector<TIonReading> all;
    for (const TKnownIon& ion : kKnownIons) {
      const auto parts = ReadParts(ion.Formula);
      if (!parts || parts->size() != 1) continue;
      TIonReading reading;
      reading.Charge = ion.Charge;
      const std::vector<TItem>& items = parts->front().Items;
      bool flat = true;
      for (const TItem& item : items) {
        flat = flat && item.Element != 0;
        reading.Sequence.emplace_back(item.Element, item.Count);
      }
      if (!flat) continue;
      TTotals totals;
      AddItems(totals, items, 1);
      reading.States = ByRules(totals, ion.Charge);
      all.push_back(std::move(reading));
    }
    return all;
  }();
  return readings;
}

// One ion of a reading of a part as a salt.
struct TPiece {
  const TIonReading* Ion = nullptr;  // a polyatomic ion, or
  int Element = 0;                   // a monatomic one
  std::int64_t Times = 1;            // the ion's multiplier, or the element's count
};

// The fixed charge of a monatomic ion of a salt; nullopt for a metal of
// variable charge, and 0 for what cannot be a monatomic ion here.
std::optional<int> MonatomicCharge(int z) {
  // Counting H as +1 lets acids be read as salts: H2SO4 is 2 H+ and SO4-2.
  if (z == kHydrogen) return 1;
  const int group = Group(z);
  if (group == 1) return 1;
  if (group == 2 && z != 2) return 2;
  if (z == kAluminium) return 3;
  if (z == kZinc) return 2;
  if (z == kSilver) return 1;
  if (group == 17 && z != 85) return -1;
  // The two results differ for the caller: no value means the charge is to be worked out from the
  // rest of the salt, 0 means that this reading is ruled out.
  if (IsMetal(z)) return std::nullopt;
  return 0;
}

// Order and counts must both agree, so an ion is found only in the spelling of the table. The
// caller makes sure that to does not pass the end of items.
bool SameSequence(const std::vector<TItem>& items, std::size_t from, std::size_t to,
                  const TIonReading& ion) {
  if (to - from != ion.Sequence.size()) return false;
  for (std::size_t k = from; k < to; ++k) {
    const TItem& item = items[k];
    if (item.Element == 0 || item.Element != ion.Sequence[k - from].first ||
        item.Count != ion.Sequence[k - from].second)
      return false;
  }
  return true;
}

// An ion's formula in the plain notation: its elements and counts, then its
// charge (NH4+, SO4-2, Mn+2).
std::string IonFormula(const std::vector<std::pair<int, std::int64_t>>& sequence, int charge) {
  // Expects a charge other than 0; a charge of 1 either way is written as the bare sign.
  const ElementTable& elements = BuildElementTable();
  std::string formula;
  for (const auto& [z, count] : sequence) {
    formula += elements.Symbol[static_cast<std::size_t>(std::clamp(z, 0, kElementCount))];
    if (count != 1) formula += std::to_string(count);
  }
  formula += charge < 0 ? '-' : '+';
  if (charge != 1 && charge != -1) formula += std::to_string(std::abs(charge));
  return formula;
}

// Ions are the same when their written formulas are, charge included. The states describe a single
// ion and the number of ions is held in Count alone.
void AddIon(std::vector<TSaltIon>& ions, std::string formula,
            const std::vector<TOxidationState>& states, std::int64_t count) {
  for (TSaltIon& ion : ions) {
    if (ion.Formula == formula) {
      ion.Count += count;
      return;
    }
  }
  ions.push_back({std::move(formula), states, count});
}
// Room for the states of a usual species, so that they are rarely moved.
constexpr std::size_t kStatesReserved = 8;

// Tries every way to cut a part into known ions and monatomic ions, and keeps the best one whose
// charges add up. It holds a reference to the items, so they must outlive it. Ions() is meaningful
// only after Run has returned a value.
class TSaltReader {
 public:
  TSaltReader(const std::vector<TItem>& items, int charge) : items_(items), charge_(charge) {}

  std::optional<std::vector<TOxidationState>> Run() {
    Split(0);
    // Two equally good readings with different numbers count as no reading, and the caller then
    // falls back to the rules.
    if (ambiguous_ || !best_) return std::nullopt;
    return best_;
  }
  // The ions of the reading Run chose.
  std::vector<TSaltIon>& Ions() { return bestIons_; }

 private:
  // Walks the items from left to right with pieces_ as a stack: each choice is pushed, followed to
  // the end and popped, so the next choice starts from the same pieces. A cut is judged only when
  // it has used up all the items.
  void Split(std::size_t from) {
    if (from == items_.size()) return Judge();
    const TItem& first = items_[from];
    if (first.Element == 0) {
      if (first.Inner.empty()) return;
      // A bracketed group must be exactly one known ion; it is not cut further. Its count becomes
      // the ion's multiplier.
      for (const TIonReading* ion : IonsBeginningWith(first.Inner.front().Element)) {
        if (SameSequence(first.Inner, 0, first.Inner.size(), *ion)) {
          pieces_.push_back({ion, 0, first.Count});
          Split(from + 1);
          pieces_.pop_back();
        }
      }
      return;
    }
    // An empty optional also compares unequal to 0, so metals of variable charge pass here along
    // with the fixed ions.
    if (MonatomicCharge(first.Element) != 0) {
      pieces_.push_back({nullptr, first.Element, first.Count});
      Split(from + 1);
      pieces_.pop_back();
    }
    // Ions written without brackets are tried as well, even where the first element could stand
    // alone. In NaHSO4 both H+ with SO4-2 and HSO4- are followed up.
    for (const TIonReading* ion : IonsBeginningWith(first.Element)) {
      const std::size_t to = from + ion->Sequence.size();
      if (to <= items_.size() && SameSequence(items_, from, to, *ion)) {
        pieces_.push_back({ion, 0, 1});
        Split(to);
        pieces_.pop_back();
      }
    }
  }

  void Judge() {
    int polyatomic = 0;
    const TPiece* unknown = nullptr;
    std::int64_t known = 0;
    for (const TPiece& piece : pieces_) {
      if (piece.Ion != nullptr) {
        ++polyatomic;
        known += piece.Ion->Charge * piece.Times;
      } else if (const std::optional<int> charge = MonatomicCharge(piece.Element)) {
        known += *charge * piece.Times;
      } else if (unknown != nullptr) {
        return;  // two metals of variable charge: the ions cannot say
      } else {
        unknown = &piece;
      }
    }
    // Without a polyatomic ion the reading is dropped, so a binary salt such as NaCl is left to
    // the rules.
    if (polyatomic == 0) return;
    // With every charge fixed they must add up to the part's own. This picks between the two MnO4
    // entries: K2MnO4 is 2 - 2 = 0 with the second, but 2 - 1 = 1 with the first.
    if (unknown == nullptr && known != charge_) return;
    // Lower is better, compared from the left: readings with no charge to work out come first,
    // then those with fewer pieces. NaHSO4 is read as Na+ and HSO4-, score (0, 2), rather than
    // Na+, H+ and SO4-2, score (0, 3).
    const std::pair<int, std::size_t> score{unknown != nullptr ? 1 : 0, pieces_.size()};
    if (best_ && score > score_) return;
    std::vector<TOxidationState> states;
    std::vector<TSaltIon> ions;
    states.reserve(kStatesReserved);
    for (const TPiece& piece : pieces_) {
      if (piece.Ion != nullptr) {
        AddStates(states, piece.Ion->States, piece.Times);
        AddIon(ions, IonFormula(piece.Ion->Sequence, piece.Ion->Charge), piece.Ion->States,
               piece.Times);
        continue;
      }
      Rational number;
      if (&piece == unknown) {
        // The metal of variable charge takes what the others leave. In Fe2(SO4)3 that is 0 + 6
        // over 2 atoms, so +3. The share must be whole, positive and within the metal's range, and
        // a count of 0 must be refused before the division.
        const std::int64_t sum = charge_ - known;
        if (piece.Times == 0 || sum % piece.Times != 0 || sum <= 0 ||
            !InRange(piece.Element, sum, piece.Times))
          return;
        number = sum / piece.Times;
      } else {
        number = *MonatomicCharge(piece.Element);
      }
      AddState(states, {piece.Element, number, piece.Times, TOxidationRule::KnownIon, false}, 1);
      AddIon(ions,
             IonFormula({{piece.Element, 1}},
                        boost::multiprecision::numerator(number).convert_to<int>()),
             {{piece.Element, number, 1, TOxidationRule::KnownIon, false}}, piece.Times);
    }
    for (TOxidationState& state : states) state.Rule = TOxidationRule::KnownIon;
    if (best_ && score == score_) {
      // FeMnO4 can be Fe+ with MnO4- or Fe+2 with MnO4-2 at the same score, so it is ambiguous.
      // The flag stays set until a better score replaces both readings.
      ambiguous_ = ambiguous_ || !SameStates(*best_, states);
      return;
    }
    best_ = std::move(states);
    bestIons_ = std::move(ions);
    for (TSaltIon& ion : bestIons_)
      for (TOxidationState& state : ion.States) state.Rule = TOxidationRule::KnownIon;
    score_ = score;
    ambiguous_ = false;
  }

  // Compares the numbers and atoms whatever their order; the rule and the average mark do not
  // count as a difference.
  static bool SameStates(const std::vector<TOxidationState>& a,
                         const std::vector<TOxidationState>& b) {
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end(),
                               [](const TOxidationState& x, const TOxidationState& y) {
                                 return x.Element == y.Element && x.Number == y.Number &&
                                        x.Atoms == y.Atoms;
                               });
  }

  const std::vector<TItem>& items_;
  const int charge_;
  std::vector<TPiece> pieces_;
  std::optional<std::vector<TOxidationState>> best_;
  std::vector<TSaltIon> bestIons_;
  // Has a meaning only once best_ holds a reading, so best_ is tested before it.
  std::pair<int, std::size_t> score_{};
  bool ambiguous_ = false;
};

std::vector<TOxidationState> OfPart(const TPart& part, int charge, TOxidationNumbers& numbers) {
  const std::int64_t times = part.Multiplier;
  TTotals totals;
  // Counted for one unit of the part. The states returned are per unit too and the caller
  // multiplies them, whereas the ions go straight into numbers and are multiplied here.
  AddItems(totals, part.Items, 1);
  if (totals.size() > 1) {
    TSaltReader reader(part.Items, charge);
    if (auto states = reader.Run()) {
      numbers.FromIons = true;
      for (TSaltIon& ion : reader.Ions())
        AddIon(numbers.Ions, std::move(ion.Formula), ion.States, ion.Count * times);
      return *std::move(states);
    }
  }
  return ByRules(totals, charge);
}

TTotals RecordTotals(const TSpeciesRecord& record) {
  TTotals totals;
  const int slots = SlotsInUse(record);
  for (int k = 0; k < slots; ++k) {
    const auto at = static_cast<std::size_t>(k);
    AddAtoms(totals, record.ElementNumber[at], record.ElementQuantity[at]);
  }
  return totals;
}

bool SameTotals(const TTotals& a, const TTotals& b) {
  return std::is_permutation(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

TOxidationNumbers OxidationNumbers(const TSpeciesRecord& record) {
  TOxidationNumbers numbers;
  // A species that was not accepted gets no states at all, so callers must expect an empty result.
  if (record.ErrorCode != TSpeciesCode::Accepted) return numbers;
  numbers.States.reserve(kStatesReserved);
  const TTotals totals = RecordTotals(record);
  const std::string plain = PlainReading(record.SpeciesText);
  std::optional<std::vector<TPart>> parts = ReadParts(plain);
  if (parts) {
    // The structure is used only when it holds exactly the record's atoms.
    TTotals read;
    for (const TPart& part : *parts) AddItems(read, part.Items, part.Multiplier);
    if (!SameTotals(read, totals)) parts.reset();
  }
  if (!parts) {
    numbers.States = ByRules(totals, record.Charge);
  } else {
    for (std::size_t p = 0; p < parts->size(); ++p) {
      const TPart& part = (*parts)[p];
      if (part.Items.empty()) continue;
      // The charge belongs wholly to the first part and the others are neutral. In CuSO4 with 5H2O
      // attached, the O at -2 merges to 4 + 5 = 9 atoms. OfPart also writes the ions into numbers,
      // but leaves States to AddStates.
      AddStates(numbers.States, OfPart(part, p == 0 ? record.Charge : 0, numbers), part.Multiplier);
    }
  }
  numbers.Averaged = std::any_of(numbers.States.begin(), numbers.States.end(),
                                 [](const TOxidationState& state) { return state.Average; });
  return numbers;
}

TOxidationNumbers OxidationNumbers(std::string_view typed) {
  TSpeciesRecord record;
  ParseSpecies(PlainReading(typed), record, TMasses::Skipped);
  // Set after the parse, so that the text the other overload reads the structure from is the one
  // typed; it takes the plain reading of it itself.
  record.SpeciesText = std::string(typed);
  return OxidationNumbers(record);
}

std::vector<TSaltIon> HalideIons(const TOxidationNumbers& numbers) {
  // Only a plain pair of elements goes further: a species already split into ions has its list,
  // and averaged numbers give no definite ion charges.
  if (numbers.FromIons || numbers.Averaged || numbers.States.size() != 2) return {};
  const auto halide =
      std::find_if(numbers.States.begin(), numbers.States.end(), [](const TOxidationState& state) {
        return Group(state.Element) == 17 && state.Element != kAstatine && state.Number == -1;
      });
  if (halide == numbers.States.end()) return {};
  const TOxidationState& cation = numbers.States[halide == numbers.States.begin() ? 1 : 0];
  // One cation of +1 to +3 with as many halides as its charge, which also makes the whole neutral.
  // FeCl3 passes; SnCl4 fails on the charge and Al2Cl6 on its two cation atoms.
  if (cation.Atoms != 1 || !IsWhole(cation.Number) || cation.Number < 1 || cation.Number > 3 ||
      halide->Atoms != cation.Number)
    return {};
  const int z = cation.Element;
  // Fluorides dissolve as ions only with the alkali metals (HF is a weak
  // acid); Ag+, Cu+, Tl+, Hg and Pb halides are solids written whole.
  if (halide->Element == kFluorine ? Group(z) != 1 || z == kHydrogen
                                   : z != kHydrogen && !IsMetal(z))
    return {};
  if (z == kSilver || z == kMercury || z == kLead || (z == kThallium && cation.Number == 1) ||
      (z == kCopper && cation.Number == 1))
    return {};
  std::vector<TSaltIon> ions;
  for (const TOxidationState& state : numbers.States) {
    const int charge = boost::multiprecision::numerator(state.Number).convert_to<int>();
    // The copy describes one ion, hence a single atom, while the real number goes into the ion
    // count: MgCl2 gives one Mg+2 and two Cl-.
    TOxidationState own = state;
    own.Atoms = 1;
    own.Rule = TOxidationRule::KnownIon;
    ions.push_back({IonFormula({{state.Element, 1}}, charge), {own}, state.Atoms});
  }
  return ions;
}

std::vector<std::optional<Rational>> NumbersOverSymbols(std::string_view plain,
                                                        const TOxidationNumbers& numbers) {
  std::vector<int> symbols;
  for (const TFormulaToken& token : FormulaTokens(plain)) {
    if (token.Kind == TFormulaTokenKind::Symbol) symbols.push_back(ElementNumber(token.Text));
  }
  const auto statesOf = [&](int z) {
    std::vector<const TOxidationState*> found;
    for (const TOxidationState& state : numbers.States) {
      if (state.Element == z) found.push_back(&state);
    }
    return found;
  };
  // An element of several numbers: its ions' numbers, one per symbol in the
  // ions' order, when the formula writes it once in each of them.
  const auto fromIons = [&](int z) {
    std::vector<Rational> order;
    for (const TSaltIon& ion : numbers.Ions) {
      for (const TOxidationState& state : ion.States) {
        if (state.Element == z) order.push_back(state.Number);
      }
    }
    return order;
  };
  // One entry per symbol in written order. An entry without a value means that no single number
  // could be placed over that symbol.
  std::vector<std::optional<Rational>> over(symbols.size());
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    if (over[k]) continue;
    const int z = symbols[k];
    const std::vector<const TOxidationState*> states = statesOf(z);
    // An element with one number carries it over all its symbols at once; the check at the top of
    // the loop then skips the later ones.
    if (states.size() == 1) {
      for (std::size_t i = k; i < symbols.size(); ++i) {
        if (symbols[i] == z) over[i] = states.front()->Number;
      }
      continue;
    }
    const std::vector<Rational> order = fromIons(z);
    std::vector<std::size_t> places;
    for (std::size_t i = k; i < symbols.size(); ++i) {
      if (symbols[i] == z) places.push_back(i);
    }
    if (states.empty() || order.size() != places.size()) continue;
    // Relies on the ions being listed in the order they are written. For NH4NO3 the ions give N as
    // -3, then +5, and these go over the first and second N.
    for (std::size_t i = 0; i < places.size(); ++i) over[places[i]] = order[i];
  }
  return over;
}

}  // namespace molvane
