#include "checks/entry_check.h"

#include <nlohmann/json.hpp>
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

std::string CheckSteps(const json& steps, const TBalanceResult& result) {
  const std::vector<std::string> plain{"species", "sections", "equations"};
  const std::vector<std::string> redox{"species",           "sections",  "equations",
                                       "oxidation_numbers", "electrons", "half_reactions"};
  if (!steps.is_object() || (KeysOf(steps) != plain && KeysOf(steps) != redox)) {
    return "steps keys";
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
  for (const json& equation : steps.at("equations")) {
    if (equation.size() != static_cast<std::size_t>(result.SpeciesCount)) {
      return "a steps equation lacks species: " + equation.dump();
    }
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
