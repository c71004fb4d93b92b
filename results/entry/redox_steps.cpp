/*
 * Appends the redox members of a result to a JSON object the caller has already opened.
 * WriteRedoxSteps is the way in: it works out each species' oxidation numbers and signed
 * coefficient, has them analysed, and stops without writing a byte unless there is one equation
 * and it is redox. Otherwise the helpers write three members in turn through the one shared
 * writer, whose comma state requires every key to be followed by exactly one value. Species are
 * matched by position throughout, so the vectors of numbers and coefficients must keep the order
 * of the result's species.
 */
#include "redox_steps.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "redox/half_reactions.h"
#include "redox/oxidation.h"
#include "redox/redox_analysis.h"
#include "results/equation_terms.h"
#include "species/element_table.h"

namespace molvane {

namespace {

std::string_view Symbol(int element) {
  return BuildElementTable().Symbol[static_cast<std::size_t>(element)];
}

// An exact fraction as the working writes it: "n" or "n/d".
void RationalValue(TJsonWriter& json, const Rational& value) {
  // The writer drops a denominator of 1, so 2 comes out as "2" and 8/3 as "8/3"; both are JSON
  // strings, which keeps the value exact.
  json.FractionText(Integer(boost::multiprecision::numerator(value)),
                    Integer(boost::multiprecision::denominator(value)));
}

std::string_view RoleName(TRedoxRole role) {
  switch (role) {
    case TRedoxRole::OxidisingAgent:
      return "oxidising_agent";
    case TRedoxRole::ReducingAgent:
      return "reducing_agent";
    case TRedoxRole::BothAgents:
      return "both_agents";
    case TRedoxRole::Product:
      return "product";
    // Leaves the switch for the shared return below, so a value outside the enumeration also reads
    // "none".
    case TRedoxRole::None:
      break;
  }
  return "none";
}

void OxidationNumbersJson(TJsonWriter& json, const TBalanceResult& result,
                          std::span<const TOxidationNumbers> numbers) {
  json.BeginArray();
  for (std::size_t j = 0; j < numbers.size(); ++j) {
    json.BeginObject();
    json.Key("species");
    // The index into the numbers doubles as the species index, counted from 0.
    json.String(SpeciesTyped(result.Species, static_cast<int>(j)));
    json.Key("elements");
    json.BeginArray();
    for (const TOxidationState& state : numbers[j].States) {
      json.BeginObject();
      json.Key("element");
      json.String(Symbol(state.Element));
      json.Key("number");
      RationalValue(json, state.Number);
      json.Key("atoms");
      json.Number(state.Atoms);
      json.Key("average");
      json.Bool(state.Average);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
}

void StatesJson(TJsonWriter& json, const std::vector<TStateAtoms>& states) {
  json.BeginArray();
  for (const TStateAtoms& state : states) {
    json.BeginObject();
    json.Key("number");
    RationalValue(json, state.Number);
    json.Key("atoms");
    // This count is an Integer, unlike the per-species count above, so one past 64 bits is written
    // as a string of digits.
    json.IntegerValue(state.Atoms);
    json.EndObject();
  }
  json.EndArray();
}

void ElectronsJson(TJsonWriter& json, const TRedoxAnalysis& analysis) {
  json.BeginObject();
  json.Key("lost");
  RationalValue(json, analysis.Lost);
  json.Key("gained");
  RationalValue(json, analysis.Gained);
  json.Key("changes");
  json.BeginArray();
  for (const TElementChange& change : analysis.Changes) {
    json.BeginObject();
    json.Key("element");
    json.String(Symbol(change.Element));
    json.Key("used");
    StatesJson(json, change.Used);
    json.Key("formed");
    StatesJson(json, change.Formed);
    json.Key("lost");
    RationalValue(json, change.Lost);
    json.Key("gained");
    RationalValue(json, change.Gained);
    json.Key("disproportionation");
    json.Bool(change.Disproportionation);
    json.Key("comproportionation");
    json.Bool(change.Comproportionation);
    json.EndObject();
  }
  json.EndArray();
  json.Key("roles");
  json.BeginArray();
  // Roles carry no species name here; a reader matches them up by their place in the array.
  for (const TRedoxRole role : analysis.Roles) json.String(RoleName(role));
  json.EndArray();
  json.EndObject();
}

std::string_view TermText(const TBalanceResult& result, const THalfTerm& term) {
  switch (term.Kind) {
    case THalfTermKind::Species:
      // A half-reaction's term counts species from 1, while SpeciesTyped is called with an index
      // from 0.
      return SpeciesTyped(result.Species, term.Species - 1);
    case THalfTermKind::Water:
      return "H2O";
    case THalfTermKind::Hydron:
      return "H+";
    case THalfTermKind::Hydroxide:
      return "OH-";
    case THalfTermKind::Electron:
      break;
  }
  return "e-";
}

// {"left": [[coefficient, text], ...], "right": [...]}, each term on the
// side of its sign.
void HalfEquationJson(TJsonWriter& json, const TBalanceResult& result,
                      const THalfEquation& equation) {
  json.BeginObject();
  // Two passes over the same terms, so both keys are present even when a side has no terms and its
  // array is empty.
  for (const bool left : {true, false}) {
    json.Key(left ? "left" : "right");
    json.BeginArray();
    for (const THalfTerm& term : equation) {
      // A negative coefficient belongs to the left. Zero needs its own test: it is not negative,
      // so the right pass would otherwise write it as a term.
      if ((term.Coefficient < 0) != left || term.Coefficient == 0) continue;
      json.BeginArray();
      // The side already tells the sign, so -2 is written as 2 on the left.
      json.IntegerValue(abs(term.Coefficient));
      json.String(TermText(result, term));
      json.EndArray();
    }
    json.EndArray();
  }
  json.EndObject();
}

void HalfReactionsJson(TJsonWriter& json, const TBalanceResult& result,
                       const THalfReactions& halves, THalfMedium medium) {
  json.BeginObject();
  json.Key("status");
  json.String(halves.Status == THalfStatus::Done ? "done" : "cannot_split");
  json.Key("medium");
  json.String(medium == THalfMedium::Basic ? "basic" : "acidic");
  // Without a completed split the object ends after "status" and "medium"; readers must look at
  // the status before expecting "halves".
  if (halves.Status != THalfStatus::Done) {
    json.EndObject();
    return;
  }
  json.Key("halves");
  json.BeginArray();
  const bool basic = medium == THalfMedium::Basic;
  for (const THalfReaction& half : halves.Halves) {
    json.BeginObject();
    json.Key("kind");
    json.String(half.Oxidation ? "oxidation" : "reduction");
    // The order here is the order of the keys in the output. The two hydroxide steps are null
    // outside a basic medium, and the loop below leaves a null step's key out entirely.
    const std::pair<std::string_view, const THalfEquation*> steps[] = {
        {"skeleton", &half.Skeleton},
        {"elements_balanced", &half.ElementsBalanced},
        {"oxygen_balanced", &half.OxygenBalanced},
        {"hydrogen_balanced", &half.HydrogenBalanced},
        {"hydroxide_added", basic ? &half.HydroxideAdded : nullptr},
        {"neutralised", basic ? &half.Neutralised : nullptr},
        {"charge_balanced", &half.ChargeBalanced},
    };
    for (const auto& [name, step] : steps) {
      if (step == nullptr) continue;
      json.Key(name);
      HalfEquationJson(json, result, *step);
    }
    json.Key("electrons");
    json.IntegerValue(half.Electrons);
    json.Key("multiplier");
    json.IntegerValue(half.Multiplier);
    json.EndObject();
  }
  json.EndArray();
  json.Key("electron_lcm");
  json.IntegerValue(halves.ElectronLcm);
  json.Key("added");
  HalfEquationJson(json, result, halves.Added);
  json.Key("cancelled");
  HalfEquationJson(json, result, halves.Cancelled);
  json.EndObject();
}

// The half-reactions' medium: the request's, or basic for a neutral set
// that holds OH-.
THalfMedium HalfMedium(const TBalanceResult& result, TMedium medium) {
  if (medium == TMedium::Basic) return THalfMedium::Basic;
  if (medium == TMedium::Acidic) return THalfMedium::Acidic;
  // Reached only for a neutral request; the first species that passes the test settles it as
  // basic.
  for (int j = 0; j < result.SpeciesCount; ++j) {
    const TSpeciesRecord& record = result.Species[static_cast<std::size_t>(j)];
    // Looks for charge -1 and exactly two elements, then for one atom each of atomic numbers 1 and
    // 8, in either order, so the way the species was typed does not matter.
    if (record.Charge == -1 && record.ElementCount == 2 && SlotsInUse(record) == 2) {
      bool hydroxide = true;
      for (int k = 0; k < 2; ++k) {
        const int z = record.ElementNumber[static_cast<std::size_t>(k)];
        hydroxide = hydroxide && (z == 1 || z == 8) &&
                    record.ElementQuantity[static_cast<std::size_t>(k)] == 1;
      }
      if (hydroxide) return THalfMedium::Basic;
    }
  }
  // A neutral set without hydroxide is worked as acidic.
  return THalfMedium::Acidic;
}

}  // namespace

void WriteRedoxSteps(TJsonWriter& json, const TBalanceResult& result, TMedium medium) {
  // Both early returns come before the first key, so the caller's object is left as it was.
  if (!result.Accepted || result.Solutions.Count != 1) return;
  const int n = result.SpeciesCount;
  std::vector<TOxidationNumbers> numbers;
  numbers.reserve(static_cast<std::size_t>(n));
  std::vector<Integer> coefficients;
  coefficients.reserve(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    numbers.push_back(OxidationNumbers(result.Species[static_cast<std::size_t>(j)]));
    // Solutions and their species are counted from 1 here, hence solution 1 and j + 1.
    coefficients.push_back(result.Solutions.Coefficient(1, j + 1));
  }
  const TRedoxAnalysis analysis = AnalyseRedox(numbers, coefficients);
  if (!analysis.IsRedox()) return;
  json.Key("oxidation_numbers");
  OxidationNumbersJson(json, result, numbers);
  json.Key("electrons");
  ElectronsJson(json, analysis);
  // Chosen once and passed to both the calculation and the writer, so the steps written and the
  // "medium" text agree with how the halves were worked.
  const THalfMedium halfMedium = HalfMedium(result, medium);
  json.Key("half_reactions");
  HalfReactionsJson(json, result, HalfReactions(result.Species, numbers, coefficients, halfMedium),
                    halfMedium);
}

}  // namespace molvane
