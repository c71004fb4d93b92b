#include "species/hints.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "species/element_index.h"
#include "species/element_table.h"
#include "species/parser.h"
#include "species/species_codes.h"
#include "species/species_record.h"
#include "species/typed_forms.h"

namespace molvane {

namespace {

// Readings of the letters tried at most; a text with more has no obvious one.
constexpr std::size_t kMaxReadings = 64;

// The state labels PlainReading drops, and those a hint leaves out.
constexpr std::array<std::string_view, 4> kDroppedLabels = {"(s)", "(l)", "(g)", "(aq)"};
constexpr std::array<std::string_view, 8> kLabelNames = {"s",  "l", "g",   "aq",
                                                         "cr", "c", "liq", "am"};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
// A fraction's or a decimal's mark in a coefficient.
bool IsFractionMark(char c) {
  return c == '/' || c == '.' || c == ',';
}

bool Accepted(std::string_view typed) {
  TSpeciesRecord record;
  ParseSpecies(PlainReading(typed), record, TMasses::Skipped);
  return record.ErrorCode == TSpeciesCode::Accepted;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<std::string> WithoutCoefficient(std::string_view typed) {
  std::size_t at = 0;
  while (at < typed.size() && IsDigit(typed[at])) ++at;
  if (at == 0) return std::nullopt;
  if (at + 1 < typed.size() && IsFractionMark(typed[at]) && IsDigit(typed[at + 1])) {
    ++at;
    while (at < typed.size() && IsDigit(typed[at])) ++at;
  }
  while (at < typed.size() && IsBlank(typed[at])) ++at;
  const std::string_view rest = typed.substr(at);
  if (rest.empty() || !Accepted(rest)) return std::nullopt;
  return std::string(rest);
}

std::optional<std::string> WithoutStateLabel(std::string_view typed) {
  for (const std::string_view name : kLabelNames) {
    for (const bool bracketed : {true, false}) {
      const std::size_t length = name.size() + (bracketed ? 2 : 1);
      if (typed.size() <= length) continue;
      const std::string_view label = typed.substr(typed.size() - length);
      const bool form = bracketed ? label.front() == '(' && label.back() == ')' &&
                                        SameLetters(label.substr(1, name.size()), name)
                                  : label.front() == '_' && SameLetters(label.substr(1), name);
      if (!form) continue;
      std::string_view rest = typed.substr(0, typed.size() - length);
      while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
      if (!rest.empty() && Accepted(rest)) return std::string(rest);
    }
  }
  return std::nullopt;
}

// The element symbol the letters at p of run can be read as, length 1 or 2,
// in its own capitalisation; empty when none.
std::string SymbolAt(std::string_view run, std::size_t p, std::size_t length) {
  if (p + length > run.size()) return {};
  std::string symbol(1, Upper(run[p]));
  if (length == 2) symbol += Lower(run[p + 1]);
  return ElementNumber(symbol) != 0 ? symbol : std::string();
}

// Appends head followed by every reading of run from p on to out; count[q]
// is the number of readings from q on, so that no dead end is followed.
void AppendReadings(std::string_view run, const std::vector<std::size_t>& count, std::size_t p,
                    const std::string& head, std::vector<std::string>& out) {
  if (p == run.size()) {
    out.push_back(head);
    return;
  }
  for (const std::size_t length : {std::size_t{1}, std::size_t{2}}) {
    const std::string symbol = SymbolAt(run, p, length);
    if (!symbol.empty() && count[p + length] > 0) {
      AppendReadings(run, count, p + length, head + symbol, out);
    }
  }
}

// Every way to read a run of letters as element symbols, each appended to
// every reading in `readings`; false when there is none or there would be
// more than kMaxReadings. The readings are counted before any is built.
bool AppendSymbolReadings(std::string_view run, std::vector<std::string>& readings) {
  std::vector<std::size_t> count(run.size() + 2, 0);  // readings from each position on
  count[run.size()] = 1;
  for (std::size_t p = run.size(); p-- > 0;) {
    for (const std::size_t length : {std::size_t{1}, std::size_t{2}}) {
      if (!SymbolAt(run, p, length).empty()) {
        count[p] = std::min(count[p] + count[p + length], kMaxReadings + 1);
      }
    }
  }
  if (count[0] == 0 || count[0] * readings.size() > kMaxReadings) return false;
  std::vector<std::string> longer;
  for (const std::string& head : readings) AppendReadings(run, count, 0, head, longer);
  readings = std::move(longer);
  return true;
}

std::optional<std::string> Recapitalised(std::string_view typed) {
  // A label PlainReading drops is no element symbol.
  std::string_view label;
  for (const std::string_view dropped : kDroppedLabels) {
    if (typed.size() > dropped.size() && typed.ends_with(dropped)) {
      label = dropped;
      break;
    }
  }
  const std::string_view text = typed.substr(0, typed.size() - label.size());
  std::vector<std::string> readings = {""};
  for (std::size_t p = 0; p < text.size();) {
    std::size_t end = p;
    while (end < text.size() && IsLetter(text[end]) == IsLetter(text[p])) ++end;
    const std::string_view piece = text.substr(p, end - p);
    if (IsLetter(text[p])) {
      if (!AppendSymbolReadings(piece, readings)) return std::nullopt;
    } else {
      for (std::string& reading : readings) reading += piece;
    }
    p = end;
  }
  std::optional<std::string> found;
  for (std::string& reading : readings) {
    reading += label;
    if (reading == typed || !Accepted(reading)) continue;
    if (found) return std::nullopt;  // more than one
    found = std::move(reading);
  }
  return found;
}

// Usual charges of monatomic ions, as general chemistry teaches them.
struct TIonCharges {
  std::string_view Symbol;
  std::array<int, 2> Charges;  // 0: no other
};

constexpr std::array<TIonCharges, 50> kIonCharges{{
    {"H", {+1, -1}},  {"Li", {+1, 0}},  {"Na", {+1, 0}},  {"K", {+1, 0}},   {"Rb", {+1, 0}},
    {"Cs", {+1, 0}},  {"Fr", {+1, 0}},  {"Be", {+2, 0}},  {"Mg", {+2, 0}},  {"Ca", {+2, 0}},
    {"Sr", {+2, 0}},  {"Ba", {+2, 0}},  {"Ra", {+2, 0}},  {"F", {-1, 0}},   {"Cl", {-1, 0}},
    {"Br", {-1, 0}},  {"I", {-1, 0}},   {"O", {-2, 0}},   {"S", {-2, 0}},   {"Se", {-2, 0}},
    {"Te", {-2, 0}},  {"N", {-3, 0}},   {"P", {-3, 0}},   {"Al", {+3, 0}},  {"Ga", {+3, 0}},
    {"In", {+3, 0}},  {"Sc", {+3, 0}},  {"Y", {+3, 0}},   {"La", {+3, 0}},  {"Bi", {+3, 0}},
    {"Sb", {+3, 0}},  {"Fe", {+2, +3}}, {"Cu", {+1, +2}}, {"Zn", {+2, 0}},  {"Ag", {+1, 0}},
    {"Cd", {+2, 0}},  {"Au", {+1, +3}}, {"Hg", {+1, +2}}, {"Pb", {+2, +4}}, {"Sn", {+2, +4}},
    {"Mn", {+2, +3}}, {"Cr", {+2, +3}}, {"Co", {+2, +3}}, {"Ni", {+2, 0}},  {"Ti", {+3, +4}},
    {"V", {+2, +3}},  {"Pt", {+2, +4}}, {"Pd", {+2, 0}},  {"Tl", {+1, +3}}, {"Ce", {+3, +4}},
}};

// The text with its spaces and tabs left out, as a whole equation's side
// reads it: terms separated by "+", each accepted (H2+ O2 → H2 + O2,
// CO2+ 2H2O → CO2 + 2H2O), or else one accepted species (NaCl (aq) →
// NaCl(aq)).
// Only blanks beside a sign or before a bracket are left out: between two
// formulas (H2O H2O) they may well separate species.
std::optional<std::string> ClosedUp(std::string_view typed) {
  std::string closed;
  for (std::size_t at = 0; at < typed.size();) {
    if (!IsBlank(typed[at])) {
      closed += typed[at++];
      continue;
    }
    std::size_t end = at;
    while (end < typed.size() && IsBlank(typed[end])) ++end;
    const char before = at > 0 ? typed[at - 1] : ' ';
    const char after = end < typed.size() ? typed[end] : ' ';
    const bool beside = before == '+' || before == '-' || after == '+' || after == '-' ||
                        after == '(' || after == '[' || after == '{';
    if (at == 0 || end == typed.size() || !beside) return std::nullopt;
    at = end;
  }
  if (closed.size() == typed.size() || closed.empty()) return std::nullopt;
  std::vector<std::string> species;
  if (std::optional<std::string> terms = SeparatedTerms(closed, species)) {
    const bool each = std::all_of(species.begin(), species.end(),
                                  [](const std::string& s) { return Accepted(s); });
    if (!each) return std::nullopt;
    return terms;
  }
  if (!Accepted(closed)) return std::nullopt;
  return closed;
}

}  // namespace

std::optional<TSpeciesHint> SpeciesHint(std::string_view typed) {
  if (typed.empty() || Accepted(typed)) return std::nullopt;
  if (std::optional<std::string> rest = WithoutCoefficient(typed)) {
    return TSpeciesHint{THintKind::Coefficient, std::move(*rest)};
  }
  if (std::optional<std::string> rest = WithoutStateLabel(typed)) {
    return TSpeciesHint{THintKind::StateLabel, std::move(*rest)};
  }
  if (std::optional<std::string> closed = ClosedUp(typed)) {
    return TSpeciesHint{THintKind::Spacing, std::move(*closed)};
  }
  if (std::optional<std::string> respelled = Recapitalised(typed)) {
    return TSpeciesHint{THintKind::Capitalisation, std::move(*respelled)};
  }
  return std::nullopt;
}

bool IsUsualIonCharge(std::string_view symbol, int charge) {
  if (charge == 0) return false;
  for (const TIonCharges& ion : kIonCharges) {
    if (ion.Symbol == symbol) {
      return std::find(ion.Charges.begin(), ion.Charges.end(), charge) != ion.Charges.end();
    }
  }
  return false;
}

bool IsUsualIonCharge(int atomicNumber, int charge) {
  if (atomicNumber < 1 || atomicNumber > kElementCount) return false;
  return IsUsualIonCharge(BuildElementTable().Symbol[atomicNumber], charge);
}

}  // namespace molvane
