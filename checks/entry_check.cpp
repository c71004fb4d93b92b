#include "checks/entry_check.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "results/entry.h"
#include "species/species_codes.h"

namespace molvane {

namespace {

using json = nlohmann::ordered_json;  // keys as written, to check their order

std::vector<std::string> KeysOf(const json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Whether text is valid UTF-8, which the writer keeps as it is (nlohmann's
// strict dump refuses anything else).
bool IsUtf8(const std::string& text) {
  try {
    static_cast<void>(json(text).dump());
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

std::string CheckSide(const json& side, std::span<const TTerm> terms, const TEquation& equation,
                      const TBalanceResult& result) {
  if (!side.is_array() || side.size() != terms.size()) return "a side's terms: " + side.dump();
  for (std::size_t t = 0; t < terms.size(); ++t) {
    const json& term = side[t];
    if (!term.is_array() || term.size() != 2) return "a term: " + term.dump();
    const TTerm& expected = terms[t];
    const std::string coefficient = expected.Coefficient.InWord
                                        ? std::to_string(expected.Coefficient.Word)
                                        : equation.BigOf(expected).str();
    const bool number =
        expected.Coefficient.InWord ? term[0].is_number_unsigned() : term[0].is_string();
    const std::string written = term[0].is_string() ? term[0].get<std::string>() : term[0].dump();
    const std::string& text =
        result.Species[static_cast<std::size_t>(expected.Species)].SpeciesText;
    if (!number || written != coefficient || (IsUtf8(text) && term[1] != text)) {
      return "a term is not the result's: " + term.dump();
    }
  }
  return {};
}

// The check of typed coefficients against the result's species, counted
// here: every term given, an untyped one as 1, and each row's totals and
// the verdict as the atoms and charges of the equation's own species make
// them (for coefficients below 2^31; larger ones are only looked at).
std::string CheckTypedCoefficients(const json& typed, const TBalanceResult& result) {
  if (!typed.is_object() ||
      KeysOf(typed) != std::vector<std::string>{"verdict", "terms", "factor", "rows", "messages"}) {
    return "typed_coefficients keys: " + typed.dump();
  }
  const std::span<const std::string> given = result.Given();
  const json& terms = typed.at("terms");
  if (!terms.is_array() || terms.size() != given.size()) return "typed terms: " + terms.dump();
  const std::size_t first = static_cast<std::size_t>(result.SpeciesCount) - given.size();
  std::map<std::string, std::array<long long, 2>> totals;  // by row: left, right
  std::vector<std::string> order;
  bool small = true;
  bool allZero = true;
  long long factor = 0;
  for (std::size_t j = 0; j < given.size(); ++j) {
    const json& term = terms[j];
    const json& coefficient = term.at("coefficient");
    if ((IsUtf8(given[j]) && term.at("species") != given[j]) ||
        (term.at("side") != "left" && term.at("side") != "right") ||
        !term.at("typed").is_boolean() || (!term.at("typed").get<bool>() && coefficient != 1)) {
      return "a typed term: " + term.dump();
    }
    if (!coefficient.is_number_unsigned() ||
        coefficient.get<unsigned long long>() >= (1ULL << 31)) {
      small = false;
      allZero = false;
      continue;
    }
    const auto value = static_cast<long long>(coefficient.get<unsigned long long>());
    allZero = allZero && value == 0;
    factor = std::gcd(factor, value);
    const std::size_t side = term.at("side") == "left" ? 0 : 1;
    const TSpeciesRecord& record = result.Species[first + j];
    for (int e = 0; e < SlotsInUse(record); ++e) {
      const std::string& symbol = record.ElementSymbol[static_cast<std::size_t>(e)];
      if (!totals.contains(symbol)) order.push_back(symbol);
      totals[symbol][side] += value * record.ElementQuantity[static_cast<std::size_t>(e)];
    }
    if (record.Charge != 0) totals["charge"][side] += value * record.Charge;
  }
  if (totals.contains("charge")) {
    order.emplace_back("charge");
  }
  const json& rows = typed.at("rows");
  if (!rows.is_array()) return "typed rows: " + rows.dump();
  bool balanced = true;
  for (const json& row : rows) {
    if (!row.at("balanced").is_boolean() ||
        row.at("balanced").get<bool>() != (row.at("left") == row.at("right"))) {
      return "a typed row: " + row.dump();
    }
    balanced = balanced && row.at("balanced").get<bool>();
  }
  if (small) {
    if (rows.size() != order.size()) return "typed rows: " + rows.dump();
    for (std::size_t r = 0; r < order.size(); ++r) {
      const std::array<long long, 2>& sums = totals[order[r]];
      if (rows[r].at("row") != order[r] || rows[r].at("left") != sums[0] ||
          rows[r].at("right") != sums[1]) {
        return "a typed row is not the species' sums: " + rows[r].dump();
      }
    }
    if (typed.at("factor") != factor) return "typed factor: " + typed.dump();
  }
  const std::string verdict = typed.at("verdict").get<std::string>();
  const std::string expected = allZero       ? "all-zero"
                               : !balanced   ? "not-balanced"
                               : !small      ? verdict
                               : factor == 1 ? "balanced"
                                             : "balanced-with-factor";
  if (verdict != expected) return "typed verdict: " + typed.dump();
  if (!typed.at("messages").is_array() || typed.at("messages").empty()) {
    return "typed messages: " + typed.dump();
  }
  return {};
}

// The algebraic method's data for a set with one equation: its coefficients
// are the steps' equation, each on the side the letters give it, and every
// row of its check totals the same on both sides.
std::string CheckAlgebra(const json& algebra, const json& equation) {
  const json& letters = algebra.at("letters");
  const json& coefficients = algebra.at("coefficients");
  if (letters.size() != equation.size() || coefficients.size() != equation.size())
    return "algebra species: " + algebra.dump();
  for (const json& letter : letters) {
    const auto j = letter.at("species").get<std::size_t>();
    const json& c = coefficients.at(j);
    const bool left = letter.at("side") == "left";
    // Whole numbers are JSON integers or, past 64 bits, their digits.
    auto text = [](const json& x) { return x.is_string() ? x.get<std::string>() : x.dump(); };
    if ((left ? "-" : "") + text(c) != text(equation.at(j)))
      return "algebra coefficients are not the equation's: " + algebra.dump();
  }
  for (const json& row : algebra.at("check"))
    if (row.at("left").at("total") != row.at("right").at("total"))
      return "algebra check unbalanced: " + row.dump();
  return {};
}

std::string CheckSteps(const json& steps, const TBalanceResult& result) {
  // A refused set's working says why, and its equations are those of the
  // set without the species that cannot take part, never the answer's.
  const bool algebra = result.Accepted && result.Solutions.Count == 1;
  std::vector<std::string> keys{"species", "sections", "equations"};
  if (!result.Accepted) {
    keys.emplace_back("refusal");
    keys.emplace_back("without_species");
  }
  if (algebra) keys.emplace_back("algebra");
  std::vector<std::string> redox = keys;
  for (const char* key : {"oxidation_numbers", "electrons", "half_reactions"})
    redox.emplace_back(key);
  if (!steps.is_object() || (KeysOf(steps) != keys && KeysOf(steps) != redox)) return "steps keys";
  if (!result.Accepted && !steps.at("equations").empty()) {
    return "a refused set's steps give equations";
  }
  // The redox keys are those of the one equation shown.
  if (KeysOf(steps) == redox &&
      (result.Solutions.Count != 1 ||
       steps.at("oxidation_numbers").size() != static_cast<std::size_t>(result.SpeciesCount))) {
    return "steps redox keys";
  }
  if (steps.at("species").size() != static_cast<std::size_t>(result.SpeciesCount)) {
    return "steps species: " + steps.at("species").dump();
  }
  const json& sections = steps.at("sections");
  if (sections.empty() || sections.at(0).at("section") != "skeleton") {
    return "steps do not start with the skeleton";
  }
  // The working's equations are every independent one, of which a whole
  // equation's kept sides show one.
  if (result.Accepted && result.Sides != TTypedSides::Kept &&
      steps.at("equations").size() != static_cast<std::size_t>(result.Solutions.Count)) {
    return "steps equations are not the result's count";
  }
  for (const char* key : {"equations", "without_species"}) {
    if (!steps.contains(key)) continue;
    for (const json& equation : steps.at(key)) {
      if (equation.size() != static_cast<std::size_t>(result.SpeciesCount)) {
        return "a steps equation lacks species: " + equation.dump();
      }
    }
  }
  if (algebra) {
    return CheckAlgebra(steps.at("algebra"), steps.at("equations").at(0));
  }
  return {};
}

std::string CheckObject(std::span<const std::string> texts, TMedium medium) {
  const TEntryRequest request{
      .Medium = medium, .Texts = {texts.begin(), texts.end()}, .Analysis = true, .Steps = true};
  const std::string written = BalanceJson(request);
  TBalanceResult result;
  Balance(request, result);

  json object;
  try {
    object = json::parse(written);
  } catch (const json::exception& e) {
    return std::string("the JSON does not parse: ") + e.what();
  }
  if (written.find('\n') != std::string::npos) return "the JSON holds a line ending";
  std::vector<std::string> keys{"medium", "texts", "status", "equations", "rejected", "notes"};
  if (result.Sides != TTypedSides::Unchanged) keys.emplace_back("typed_sides");
  if (result.Sides == TTypedSides::NotKept) keys.emplace_back("changed_sides");
  if (result.CoefficientCheck) keys.emplace_back("typed_coefficients");
  if (result.Status == TBalanceStatus::Refused) {
    keys.emplace_back("error");
  } else {
    keys.emplace_back("analysis");
    if (HasWorking(result)) keys.emplace_back("steps");
  }
  if (!object.is_object() || KeysOf(object) != keys) return "keys: " + written;
  if (object["medium"] != MediumName(medium)) return "medium: " + written;
  const std::span<const std::string> given = result.Given();
  if (!object["texts"].is_array() || object["texts"].size() != given.size()) {
    return "texts: " + written;
  }
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (IsUtf8(given[i]) && object["texts"][i] != given[i]) return "texts: " + written;
  }
  if (result.Status == TBalanceStatus::Refused) {
    if (object["status"] != "rejected" || !object["equations"].empty() ||
        !object["error"].is_string()) {
      return "a refused set's object: " + written;
    }
    return {};
  }

  const char* status = result.Status == TBalanceStatus::Balanced     ? "balanced"
                       : result.Status == TBalanceStatus::NoEquation ? "no-equation"
                                                                     : "rejected";
  if (object["status"] != status) return "status: " + written;

  const std::span<const TEquation> equations = result.Equations();
  if (object["equations"].size() != equations.size()) return "equations: " + written;
  for (std::size_t e = 0; e < equations.size(); ++e) {
    const json& sides = object["equations"][e];
    for (const auto& failure :
         {CheckSide(sides.at("left"), equations[e].Left(), equations[e], result),
          CheckSide(sides.at("right"), equations[e].Right(), equations[e], result)}) {
      if (!failure.empty()) return failure;
    }
  }

  std::size_t rejected = 0;
  for (int i = 0; i < result.SpeciesCount; ++i) {
    rejected += result.Boxes[i].Code == TSpeciesCode::Accepted ? 0 : 1;
  }
  if (object["rejected"].size() != rejected) return "rejected: " + written;
  rejected = 0;
  for (int i = 0; i < result.SpeciesCount; ++i) {
    const TBoxVerdict& box = result.Boxes[i];
    if (box.Code == TSpeciesCode::Accepted) continue;
    const json& entry = object["rejected"][rejected++];
    if (!entry.is_object() || entry.value("species", 0) != i + 1 ||
        entry.value("code", -1) != CodeNumber(box.Code) ||
        entry.contains("hint") == box.Hint.Empty()) {
      return "a rejected species: " + entry.dump();
    }
  }

  int rows = 0;
  if (result.Accepted) {
    for (int i = 0; i < result.SpeciesCount; ++i) rows += result.Species[i].ElementCount;
  }
  if (object["analysis"].size() != static_cast<std::size_t>(rows)) return "analysis: " + written;
  for (const json& row : object["analysis"]) {
    if (row.size() != 6) return "an analysis row: " + row.dump();
  }
  if (result.CoefficientCheck) {
    if (!result.Accepted) return "a check of a rejected set: " + written;
    try {
      if (std::string failure = CheckTypedCoefficients(object["typed_coefficients"], result);
          !failure.empty()) {
        return failure;
      }
    } catch (const json::exception& e) {
      return std::string("typed_coefficients: ") + e.what();
    }
  }
  if (HasWorking(result)) return CheckSteps(object["steps"], result);
  return {};
}

}  // namespace

std::string CheckEntryJson(std::span<const std::string> texts, TMedium medium) {
  try {
    return CheckObject(texts, medium);
  } catch (const json::exception& e) {
    return std::string("the JSON is not shaped as documented: ") + e.what();
  }
}

}  // namespace molvane
