#include "tools/steps_json.h"

#include <limits>
#include <string>
#include <string_view>

#include "tools/batch.h"

namespace molvane {

namespace {

using json = nlohmann::ordered_json;

// Each section's name in the data, in the order of TWorkingSectionKind.
constexpr std::string_view kSectionNames[] = {
    "skeleton",      "inventory", "row_equations", "reduction",         "free_species",
    "whole_numbers", "check",     "no_equation",   "several_equations",
};

json IntegerJson(const Integer& value) {
  if (value >= std::numeric_limits<std::int64_t>::min() &&
      value <= std::numeric_limits<std::int64_t>::max())
    return static_cast<std::int64_t>(value);
  return value.str();
}

json FractionJson(const Fraction& f) {
  std::string text = f.Numerator.str();
  if (f.Denominator != 1 && f.Numerator != 0) text += "/" + f.Denominator.str();
  return text;
}

template <typename T, typename F>
json ArrayOf(const std::vector<T>& values, F each) {
  json array = json::array();
  for (const T& value : values) array.push_back(each(value));
  return array;
}

json MatrixJson(const TWorkingMatrix& matrix) {
  return ArrayOf(matrix,
                 [](const std::vector<Fraction>& row) { return ArrayOf(row, FractionJson); });
}

// A row's label: the element's symbol, or "charge".
json LabelJson(const TRowLabel& row) {
  return row.Kind == TRowKind::Charge ? std::string("charge") : row.Symbol;
}

json SpeciesJson(const std::vector<TWorkingSpecies>& species) {
  return ArrayOf(species, [](const TWorkingSpecies& s) {
    return json{{"unknown", s.Unknown}, {"text", s.Text}, {"from_medium", s.FromMedium}};
  });
}

// Terms as [coefficient, species text] pairs, as the set's equations are.
json SideJson(const std::vector<TWorkingTerm>& terms, const std::vector<TWorkingSpecies>& species) {
  return ArrayOf(terms, [&](const TWorkingTerm& term) {
    return json::array(
        {IntegerJson(term.Coefficient), species[static_cast<std::size_t>(term.Species)].Text});
  });
}

json SidedJson(const TSidedEquation& equation, const std::vector<TWorkingSpecies>& species) {
  return {{"left", SideJson(equation.Left, species)}, {"right", SideJson(equation.Right, species)}};
}

std::string_view OperationName(TRowOperationKind kind) {
  switch (kind) {
    case TRowOperationKind::Swap:
      return "swap";
    case TRowOperationKind::Scale:
      return "scale";
    case TRowOperationKind::AddMultiple:
      break;
  }
  return "add_multiple";
}

class Writer {
 public:
  explicit Writer(const TWorking& working) : working_(working) {}

  json Section(const TSkeletonSection& skeleton) const {
    return {{"medium", MediumName(skeleton.Medium)}, {"species", SpeciesJson(skeleton.Species)}};
  }

  json Section(const TInventorySection& inventory) const {
    json rows = json::array();
    for (std::size_t r = 0; r < inventory.Rows.size(); ++r)
      rows.push_back({{"label", LabelJson(inventory.Rows[r])}, {"counts", inventory.Counts[r]}});
    return {{"rows", rows}};
  }

  json Section(const TRowEquationsSection& equations) const {
    return {{"equations", ArrayOf(equations.Equations, [](const TRowEquation& equation) {
               return json{{"label", LabelJson(equation.Row)},
                           {"terms", ArrayOf(equation.Terms, [](const TWorkingTerm& term) {
                              return json::array({IntegerJson(term.Coefficient), term.Species});
                            })}};
             })}};
  }

  json Section(const TReductionSection& reduction) const {
    json steps = ArrayOf(reduction.Steps, [](const TReductionStep& step) {
      const TRowOperation& operation = step.Operation;
      json object{{"operation", OperationName(operation.Kind)}, {"row", operation.Row}};
      if (operation.Kind != TRowOperationKind::Scale) object["other"] = operation.Other;
      if (operation.Kind != TRowOperationKind::Swap)
        object["factor"] = FractionJson(operation.Factor);
      object["after"] = step.After ? MatrixJson(*step.After) : json(nullptr);
      return object;
    });
    return {{"rows", ArrayOf(reduction.Rows, LabelJson)},
            {"start", MatrixJson(reduction.Start)},
            {"steps", steps},
            {"reduced", MatrixJson(reduction.Reduced)},
            {"pivot_columns", reduction.PivotColumns},
            {"folded", reduction.Folded}};
  }

  json Section(const TFreeSpeciesSection& free) const {
    return {{"species_count", free.SpeciesCount},
            {"rank", free.Rank},
            {"pivot_species", free.PivotSpecies},
            {"free_species", free.FreeSpecies},
            {"solutions", ArrayOf(free.Solutions, [](const TFreeSolution& solution) {
               return json{{"free", solution.FreeSpecies},
                           {"values", ArrayOf(solution.Values, FractionJson)}};
             })}};
  }

  json Section(const TWholeNumbersSection& whole) const {
    return {{"equations", ArrayOf(whole.Equations, [this](const TScaling& scaling) {
               return json{{"values", ArrayOf(scaling.Values, FractionJson)},
                           {"multiple", IntegerJson(scaling.Multiple)},
                           {"multiplied", ArrayOf(scaling.Multiplied, IntegerJson)},
                           {"divisor", IntegerJson(scaling.Divisor)},
                           {"coefficients", ArrayOf(scaling.Coefficients, IntegerJson)},
                           {"equation", SidedJson(scaling.Equation, working_.Species)}};
             })}};
  }

  json Section(const TCheckSection& check) const {
    return {{"equations", ArrayOf(check.Equations, [this](const TEquationCheck& equation) {
               return json{{"equation", SidedJson(equation.Equation, working_.Species)},
                           {"rows", ArrayOf(equation.Rows, [](const TCheckRow& row) {
                              return json{{"label", LabelJson(row.Row)},
                                          {"left", IntegerJson(row.Left)},
                                          {"right", IntegerJson(row.Right)}};
                            })}};
             })}};
  }

  json Section(const TNoEquationSection& none) const {
    const bool nothing = none.Kind == TNoEquationKind::NothingToBalance;
    return {
        {"reason", nothing ? "nothing_to_balance" : "only_zero_solution"},
        {"exclusions",
         ArrayOf(none.Exclusions,
                 [](const TExclusion& exclusion) {
                   return json{{"label", LabelJson(exclusion.Row)}, {"species", exclusion.Species}};
                 })},
        {"remaining", none.Remaining},
        {"remaining_rows", ArrayOf(none.RemainingRows, LabelJson)},
        {"media", ArrayOf(none.Media, [](const TMediumEquations& medium) {
           return json{{"medium", MediumName(medium.Medium)},
                       {"species", SpeciesJson(medium.Species)},
                       {"equations", ArrayOf(medium.Equations, [&](const TSidedEquation& equation) {
                          return SidedJson(equation, medium.Species);
                        })}};
         })}};
  }

  json Section(const TSeveralEquationsSection& several) const {
    json object{{"count", several.Count}};
    if (several.Combination) {
      object["combination"] = {
          {"multipliers", ArrayOf(several.Combination->Multipliers, IntegerJson)},
          {"coefficients", ArrayOf(several.Combination->Coefficients, IntegerJson)},
          {"equation", SidedJson(several.Combination->Equation, working_.Species)}};
    } else {
      object["combination"] = nullptr;
    }
    object["never_taking_part"] = several.NeverTakingPart;
    return object;
  }

  json Write() const {
    json sections = json::array();
    for (const TWorkingSection& section : working_.Sections) {
      json object{{"section", kSectionNames[static_cast<std::size_t>(SectionKind(section))]}};
      object.update(std::visit([this](const auto& s) { return Section(s); }, section));
      sections.push_back(std::move(object));
    }
    return {{"species", SpeciesJson(working_.Species)},
            {"sections", std::move(sections)},
            {"equations", ArrayOf(working_.Equations, [](const std::vector<Integer>& equation) {
               return ArrayOf(equation, IntegerJson);
             })}};
  }

 private:
  const TWorking& working_;
};

}  // namespace

json StepsJson(const TWorking& working) {
  return Writer(working).Write();
}

}  // namespace molvane
