#include "checks/checks.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "results/words.h"
#include "species/element_table.h"
#include "species/parser.h"
#include "species/typed_forms.h"
#include "species/validation.h"

namespace molvane {

namespace {

// A box text as C would write it, so any byte shows in a report.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 32 || byte > 126) {
      std::array<char, 5> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02x", byte);
      out += hex.data();
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string QuotedSet(std::span<const std::string> texts) {
  std::string out = "{";
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i > 0 ? ", " : "") + Quoted(texts[i]);
  return out + "}";
}

std::string Slot(int k) {
  return "slot " + std::to_string(k + 1);
}

int FindElement(const ElementTable& elements, const std::string& symbol) {
  for (int z = 1; z <= kElementCount; ++z) {
    if (elements.Symbol[z] == symbol) return z;
  }
  return 0;
}

std::string CheckRecordWith(const ElementTable& elements, const TSpeciesRecord& record,
                            std::optional<int> shared) {
  if (record.ErrorCode != TSpeciesCode::Accepted)
    return "code " + CodeText(record.ErrorCode) + ", not 0";
  const int count = record.ElementCount;
  if (count < 1 || count > kMaxElements) return "element count " + std::to_string(count);
  if (record.Charge < -kMaxCharge || record.Charge > kMaxCharge) {
    return "charge " + std::to_string(record.Charge);
  }
  TWeight sum;
  for (int k = 0; k < count; ++k) {
    const std::string& symbol = record.ElementSymbol[k];
    const int z = FindElement(elements, symbol);
    if (z == 0) return Slot(k) + " holds " + Quoted(symbol) + ", not an element";
    for (int m = 0; m < k; ++m) {
      if (record.ElementSymbol[m] == symbol) return Slot(k) + " repeats " + Quoted(symbol);
    }
    const int quantity = record.ElementQuantity[k];
    if (quantity < 0 || quantity > kMaxQuantity) {
      return Slot(k) + " quantity " + std::to_string(quantity);
    }
    if (record.ElementName[k] != elements.Name[z]) {
      return Slot(k) + " name " + Quoted(record.ElementName[k]);
    }
    const TWeight mass = elements.AtomicWeight[z] * TWeight::FromInteger(quantity);
    if (record.ElementWeight[k] != mass) return Slot(k) + " mass is not weight times quantity";
    sum = sum + mass;
    if (shared && record.ElementShared[k] != *shared) {
      return Slot(k) + " shared flag " + std::to_string(record.ElementShared[k]);
    }
  }
  if (record.MolecularWeight != sum) return "molecular weight is not the sum of the masses";
  // Past the last slot in use: the reset state or the blank filler.
  for (int k = count; k < kSlotCount; ++k) {
    const std::string& symbol = record.ElementSymbol[k];
    const bool blank = (symbol.empty() || symbol == " ") && record.ElementName[k] == symbol;
    if (!blank || record.ElementQuantity[k] != 1 || !record.ElementWeight[k].IsZero() ||
        record.ElementShared[k] != 0) {
      return Slot(k) + " past the last in use is not blank";
    }
  }
  return "";
}

// Parse results that must not depend on what the record held before. What
// the weights are compared on is asked for: all of them; the slots' weights
// only (a failed parse keeps the old molecular weight); or none (one record
// with its masses formed, the other without).
enum class TWeightsCompared { All, Slots, None };

std::string CompareRecords(const TSpeciesRecord& a, const TSpeciesRecord& b,
                           TWeightsCompared weights) {
  if (a.ErrorCode != b.ErrorCode) return "code";
  if (a.ElementCount != b.ElementCount) return "element count";
  if (a.Charge != b.Charge) return "charge";
  if (weights == TWeightsCompared::All && a.MolecularWeight != b.MolecularWeight) {
    return "molecular weight";
  }
  for (int k = 0; k < kSlotCount; ++k) {
    if (a.ElementSymbol[k] != b.ElementSymbol[k] || a.ElementQuantity[k] != b.ElementQuantity[k] ||
        (weights != TWeightsCompared::None && a.ElementWeight[k] != b.ElementWeight[k]) ||
        a.ElementName[k] != b.ElementName[k] || a.ElementShared[k] != b.ElementShared[k]) {
      return Slot(k);
    }
  }
  return "";
}

CheckInteger Magnitude(const CheckInteger& value) {
  return value < 0 ? CheckInteger(-value) : value;
}

IntegerMatrix CompositionRowsLabelled(const TSpeciesTable& table, int speciesCount,
                                      std::vector<std::string>& labels) {
  labels = {"charge"};
  IntegerMatrix rows(1, std::vector<CheckInteger>(speciesCount));
  for (int j = 0; j < speciesCount; ++j) {
    const TSpeciesRecord& record = table[j];
    rows[0][j] = record.Charge;
    const int count = SlotsInUse(record);
    for (int k = 0; k < count; ++k) {
      const std::string& symbol = record.ElementSymbol[k];
      auto found = std::find(labels.begin() + 1, labels.end(), symbol);
      const auto row = static_cast<std::size_t>(found - labels.begin());
      if (found == labels.end()) {
        labels.push_back(symbol);
        rows.emplace_back(speciesCount);
      }
      rows[row][j] += record.ElementQuantity[k];
    }
  }
  return rows;
}

// Each box's code by the set rules, from the species parsed on their own:
// a species without atoms gets NoElements; a text equal to an earlier one marks the later box
// Duplicate (an empty one keeps NoElements); when nothing has failed, a species with an element
// that no other species has gets Unshared, and each species that brings in a twelfth or later
// distinct element TooManySetElements; exactly one charged species puts LoneCharge on the last box.
std::array<TSpeciesCode, kMaxSpecies> ExpectedSetCodes(const TSpeciesTable& alone,
                                                       std::span<const std::string> texts,
                                                       bool& accepted) {
  const int n = static_cast<int>(texts.size());
  std::array<TSpeciesCode, kMaxSpecies> codes{};
  bool failed = false;
  for (int i = 0; i < n; ++i) {
    codes[i] = alone[i].ErrorCode;
    const bool atoms = std::any_of(alone[i].ElementQuantity.begin(),
                                   alone[i].ElementQuantity.begin() + alone[i].ElementCount,
                                   [](std::int32_t quantity) { return quantity != 0; });
    if (codes[i] == TSpeciesCode::Accepted && !atoms) codes[i] = TSpeciesCode::NoElements;
    failed = failed || codes[i] != TSpeciesCode::Accepted;
  }
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i < k; ++i) {
      if (texts[i] != texts[k]) continue;
      failed = true;
      if (codes[k] != TSpeciesCode::NoElements) codes[k] = TSpeciesCode::Duplicate;
    }
  }
  const auto has = [&](int i, const std::string& symbol) {
    const auto& symbols = alone[i].ElementSymbol;
    return std::find(symbols.begin(), symbols.begin() + alone[i].ElementCount, symbol) !=
           symbols.begin() + alone[i].ElementCount;
  };
  if (!failed) {
    for (int i = 0; i < n; ++i) {
      for (int k = 0; k < alone[i].ElementCount; ++k) {
        bool elsewhere = false;
        for (int other = 0; other < n; ++other) {
          elsewhere = elsewhere || (other != i && has(other, alone[i].ElementSymbol[k]));
        }
        if (!elsewhere) codes[i] = TSpeciesCode::Unshared;
      }
    }
    failed = std::find(codes.begin(), codes.end(), TSpeciesCode::Unshared) != codes.end();
  }
  if (!failed) {
    std::vector<std::string> elements;
    for (int i = 0; i < n; ++i) {
      for (int k = 0; k < alone[i].ElementCount; ++k) {
        const std::string& symbol = alone[i].ElementSymbol[k];
        if (std::find(elements.begin(), elements.end(), symbol) != elements.end()) continue;
        elements.push_back(symbol);
        if (elements.size() > kMaxSetElements) {
          codes[i] = TSpeciesCode::TooManySetElements;
          failed = true;
        }
      }
    }
  }
  int charged = 0;
  for (int i = 0; i < n; ++i) charged += alone[i].Charge != 0 ? 1 : 0;
  if (charged == 1) {
    codes[n - 1] = TSpeciesCode::LoneCharge;
    failed = true;
  }
  accepted = !failed;
  return codes;
}

// A bracket around a whole accepted species with the multiplier 2 doubles
// every quantity and keeps the symbols and the charge, or, when a doubled
// quantity passes 32767, gives TSpeciesCode::QuantityTooLarge.
std::string CheckDoubled(std::string_view text, const TSpeciesRecord& single) {
  TSpeciesRecord doubled;
  ParseSpecies("(" + std::string(text) + ")2", doubled);
  bool tooLarge = false;
  for (int k = 0; k < single.ElementCount; ++k) {
    tooLarge = tooLarge || 2 * single.ElementQuantity[k] > kMaxQuantity;
  }
  const TSpeciesCode code = tooLarge ? TSpeciesCode::QuantityTooLarge : TSpeciesCode::Accepted;
  if (doubled.ErrorCode != code) {
    return "in brackets times 2 it gives code " + CodeText(doubled.ErrorCode);
  }
  if (tooLarge) return "";
  bool same = doubled.ElementCount == single.ElementCount && doubled.Charge == single.Charge;
  for (int k = 0; same && k < single.ElementCount; ++k) {
    same = doubled.ElementSymbol[k] == single.ElementSymbol[k] &&
           doubled.ElementQuantity[k] == 2 * single.ElementQuantity[k];
  }
  return same ? "" : "in brackets times 2 it is not twice the species";
}

}  // namespace

std::string CheckAcceptedRecord(const TSpeciesRecord& record, std::optional<int> shared) {
  const ElementTable& elements = BuildElementTable();
  std::string failure = CheckRecordWith(elements, record, shared);
  return failure;
}

IntegerMatrix CompositionRows(const TSpeciesTable& table, int speciesCount) {
  std::vector<std::string> labels;
  return CompositionRowsLabelled(table, speciesCount, labels);
}

int IntegerRank(IntegerMatrix a) {
  const std::size_t rows = a.size();
  const std::size_t columns = rows == 0 ? 0 : a[0].size();
  std::size_t rank = 0;
  CheckInteger previous = 1;
  for (std::size_t c = 0; c < columns && rank < rows; ++c) {
    std::size_t pivot = rank;
    while (pivot < rows && a[pivot][c] == 0) ++pivot;
    if (pivot == rows) continue;
    std::swap(a[pivot], a[rank]);
    for (std::size_t i = rank + 1; i < rows; ++i) {
      for (std::size_t j = c + 1; j < columns; ++j) {
        // Sylvester's identity makes this division exact.
        CheckInteger value = a[rank][c] * a[i][j] - a[i][c] * a[rank][j];
        a[i][j] = value / previous;
      }
      a[i][c] = 0;
    }
    previous = a[rank][c];
    ++rank;
  }
  return static_cast<int>(rank);
}

int ExpectedEquationCount(const IntegerMatrix& rows, int speciesCount) {
  const int rank = IntegerRank(rows);
  return rank == 0 ? 0 : speciesCount - rank;
}

std::string CheckSolutionSet(const TSpeciesTable& table, int speciesCount,
                             const SolutionSet& solutions) {
  std::vector<std::string> labels;
  const IntegerMatrix rows = CompositionRowsLabelled(table, speciesCount, labels);
  const int expected = ExpectedEquationCount(rows, speciesCount);
  if (solutions.Count != expected) {
    return "count " + std::to_string(solutions.Count) + ", the null space has " +
           std::to_string(expected);
  }
  IntegerMatrix equations;
  for (int e = 1; e <= solutions.Count; ++e) {
    const std::string name = "equation " + std::to_string(e);
    std::vector<CheckInteger> c(speciesCount);
    CheckInteger divisor = 0;
    for (int j = 0; j < speciesCount; ++j) {
      c[j] = solutions.Coefficient(e, j + 1);
      divisor = boost::multiprecision::gcd(divisor, Magnitude(c[j]));
    }
    if (divisor == 0) return name + ": every coefficient is 0";
    if (divisor != 1) return name + ": coefficients share the factor " + divisor.str();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      CheckInteger total = 0;
      for (int j = 0; j < speciesCount; ++j) total += rows[r][j] * c[j];
      if (total != 0) return name + ": " + labels[r] + " is off by " + total.str();
    }
    equations.push_back(std::move(c));
  }
  if (IntegerRank(equations) != solutions.Count) return "the equations are not independent";
  return "";
}

std::vector<TEquationText> ExpectedEquationTexts(const SolutionSet& solutions,
                                                 std::span<const std::string> texts) {
  std::vector<TEquationText> out;
  const int count = std::min<int>(solutions.Count, kMaxEquations);
  for (int e = 1; e <= count; ++e) {
    TEquationText equation;
    for (std::size_t j = 0; j < texts.size(); ++j) {
      const CheckInteger c = solutions.Coefficient(e, static_cast<int>(j) + 1);
      if (c == 0) continue;
      std::string& side = c < 0 ? equation.Left : equation.Right;
      if (!side.empty()) side += "+ ";
      const CheckInteger size = Magnitude(c);
      if (size != 1) side += size.str() + " ";
      side += texts[j] + " ";
    }
    out.push_back(std::move(equation));
  }
  return out;
}

std::string TInputChecker::CheckSpeciesText(std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), kMaxBoxLength));
  TSpeciesRecord fresh;
  ParseSpecies(text, fresh);
  ParseSpecies(text, reusedRecord_);
  const std::string where = Quoted(text) + ": ";
  if (!IsParserCode(fresh.ErrorCode)) {
    return where + "the parser gave code " + CodeText(fresh.ErrorCode);
  }
  const bool accepted = fresh.ErrorCode == TSpeciesCode::Accepted;
  ++counts_.Texts;
  counts_.AcceptedTexts += accepted ? 1 : 0;
  if (const std::string diff = CompareRecords(
          fresh, reusedRecord_, accepted ? TWeightsCompared::All : TWeightsCompared::Slots);
      !diff.empty()) {
    return where + diff + " depends on what the record held before";
  }
  if (accepted) {
    // What the road relies on to read a set once: an accepted text has
    // nothing a plain reading would change.
    if (PlainReading(text) != text) return where + "accepted, but its plain reading differs";
    if (const std::string failure = CheckAcceptedRecord(fresh, 0); !failure.empty()) {
      return where + failure;
    }
    if (const std::string failure = CheckDoubled(text, fresh); !failure.empty()) {
      return where + failure;
    }
  }
  return "";
}

std::string TInputChecker::CheckSpeciesSet(std::span<const std::string> given) {
  const int n = static_cast<int>(given.size());
  if (n < kMinSpecies || n > kMaxSpecies) return "a set of " + std::to_string(n) + " texts";
  std::vector<std::string> texts;
  for (const std::string& text : given) texts.push_back(text.substr(0, kMaxBoxLength));
  const std::string where = QuotedSet(texts) + ": ";

  // With the analysis, so that the records carry their masses; the reused
  // result goes without, as molvane-balance runs it.
  const TBalanceResult result = BalanceTexts(TMedium::Neutral, texts, true);
  BalanceTexts({TMedium::Neutral, texts, false}, reusedResult_);
  const TBalanceResult& again = reusedResult_;
  if (result.SpeciesCount != n) return where + "the result has " + std::to_string(n) + " boxes";
  const TSpeciesTable& table = result.Species;
  bool allZero = true;
  for (int i = 0; i < n; ++i) {
    const std::string species = "species " + std::to_string(i + 1) + " ";
    const TBoxVerdict& box = result.Boxes[i];
    const TSpeciesCode code = box.Code;
    if (CodeNumber(code) < 0 || CodeNumber(code) >= kCodeCount)
      return where + species + "code " + CodeText(code);
    if (table[i].ErrorCode != code) return where + species + "record and verdict differ";
    if ((code == TSpeciesCode::Accepted) != SpeciesWords(code).English.empty()) {
      return where + species + "wrong message";
    }
    if (again.Boxes[i].Code != code) return where + species + "code depends on an earlier set";
    if (code == TSpeciesCode::Accepted && !again.Species[i].MolecularWeight.IsZero()) {
      return where + species + "has a molecular weight without the analysis";
    }
    if (table[i].SpeciesText != texts[i] || box.Text != texts[i]) {
      return where + species + "text was not kept";
    }
    if (code == TSpeciesCode::Accepted) {
      // A species without a fault of its own keeps its invariants, whatever
      // the others did.
      if (std::string failure =
              CheckAcceptedRecord(table[i], result.Accepted ? 1 : std::optional<int>{});
          !failure.empty()) {
        return where + species + failure;
      }
    }
    allZero = allZero && code == TSpeciesCode::Accepted;
  }
  if (result.Accepted != allZero) return where + "verdict and codes disagree";
  if (again.Accepted != result.Accepted) return where + "verdict depends on an earlier set";

  // The box codes recomputed from each species' plain reading parsed on its
  // own.
  TSpeciesTable alone;
  std::vector<std::string> plain;
  for (int i = 0; i < n; ++i) {
    plain.push_back(PlainReading(texts[i]));
    ParseSpecies(plain.back(), alone[i]);
  }
  bool shouldPass = false;
  const std::array<TSpeciesCode, kMaxSpecies> boxCodes = ExpectedSetCodes(alone, plain, shouldPass);
  for (int i = 0; i < n; ++i) {
    if (result.Boxes[i].Code != boxCodes[i]) {
      return where + "species " + std::to_string(i + 1) + " has code " +
             CodeText(result.Boxes[i].Code) + ", the set rules give " + CodeText(boxCodes[i]);
    }
  }
  if (shouldPass != result.Accepted) {
    return where + (shouldPass ? "rejected a valid set" : "accepted an invalid set");
  }
  ++counts_.Sets;
  if (!result.Accepted) {
    if (!result.Equations().empty() || result.Status != TBalanceStatus::Rejected) {
      return where + "a rejected set has results";
    }
    return "";
  }
  ++counts_.AcceptedSets;

  for (int i = 0; i < n; ++i) {
    if (const std::string diff = CompareRecords(table[i], again.Species[i], TWeightsCompared::None);
        !diff.empty()) {
      return where + "species " + std::to_string(i + 1) + " " + diff + " depends on an earlier set";
    }
  }
  const SolutionSet& solutions = result.Solutions;
  if (const std::string failure = CheckSolutionSet(table, n, solutions); !failure.empty()) {
    return where + failure;
  }
  counts_.Equations += solutions.Count;
  const SolutionSet& repeated = again.Solutions;
  bool same = repeated.Count == solutions.Count;
  for (int e = 1; same && e <= solutions.Count; ++e) {
    for (int j = 1; same && j <= n; ++j) {
      same = repeated.Coefficient(e, j) == solutions.Coefficient(e, j);
    }
  }
  if (!same) return where + "a second engine run gave other equations";
  if ((solutions.Count == 0) != (result.Status == TBalanceStatus::NoEquation)) {
    return where + "the no-equation message does not match the count";
  }

  const std::vector<TEquationText> written = PageSides(result);
  const std::vector<TEquationText> expected = ExpectedEquationTexts(solutions, texts);
  if (written.size() != expected.size()) {
    return where + std::to_string(written.size()) + " equation texts for " +
           std::to_string(expected.size()) + " equations";
  }
  for (std::size_t e = 0; e < written.size(); ++e) {
    if (written[e].Left != expected[e].Left || written[e].Right != expected[e].Right) {
      return where + "equation " + std::to_string(e + 1) + " reads " + Quoted(written[e].Left) +
             " = " + Quoted(written[e].Right) + ", not " + Quoted(expected[e].Left) + " = " +
             Quoted(expected[e].Right);
    }
    // The line writer writes from the same terms what the pages' sides join to.
    std::string line;
    AppendEquationLine(line, result, static_cast<int>(e) + 1);
    if (line != EquationLine(written[e])) {
      return where + "equation " + std::to_string(e + 1) + " is written on one line as " +
             Quoted(line);
    }
  }
  return "";
}

}  // namespace molvane
