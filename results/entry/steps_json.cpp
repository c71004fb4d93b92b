// The working as the "steps" object, written as it is walked.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json_writer.h"
#include "redox_steps.h"
#include "results/algebra.h"
#include "results/entry.h"
#include "results/working.h"

namespace molvane {

namespace {

// Each section's name in the data, in the order of TWorkingSectionKind.
constexpr std::string_view kSectionNames[] = {
    "skeleton",      "inventory", "row_equations", "reduction",         "free_species",
    "whole_numbers", "check",     "no_equation",   "several_equations",
};

// The switch has no default, so a compiler can warn when a new kind is not handled. AddMultiple
// leaves the switch and takes the return below, which also gives every path a value.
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

// Write walks the working once and puts one JSON object on the string given to the constructor.
// Each section goes through std::visit to the Section overload of its type, and those overloads
// share the small methods ArrayOf, Label, Species and Sided. The writer keeps references and
// pointers to its input, so the input must outlive the call to Write; both functions at the end
// use a temporary for just that call.
class TStepsWriter {
 public:
  TStepsWriter(std::string& out, const TWorking& working, const TAlgebra* algebra,
               const TBalanceResult* result, TMedium medium)
      : json_(out), working_(working), algebra_(algebra), result_(result), medium_(medium) {}

  void Write() {
    json_.BeginObject();
    json_.Key("species");
    Species(working_.Species);
    json_.Key("sections");
    json_.BeginArray();
    for (const TWorkingSection& section : working_.Sections) {
      json_.BeginObject();
      json_.Key("section");
      // The kind's number is the index into kSectionNames, with no range check. A new kind needs
      // its name at the same place in that table, or this reads a wrong name or past the end.
      json_.String(kSectionNames[static_cast<std::size_t>(SectionKind(section))]);
      // The generic lambda lets overload resolution pick Section by the alternative's type. The
      // overloads write keys only, with no BeginObject, because the section's object is already
      // open and holds "section".
      std::visit([this](const auto& s) { Section(s); }, section);
      json_.EndObject();
    }
    json_.EndArray();
    json_.Key("equations");
    json_.BeginArray();
    // One array per equation, one signed coefficient per species: for H and H2 this gives
    // [[-2,1]], where the negative one stands on the left.
    for (const std::vector<Integer>& equation : working_.Equations) Integers(equation);
    json_.EndArray();
    // Both "refusal" and "without_species" hang on this one condition, so a reader finds both or
    // neither. The second is written even when empty: H2, O2 and Na give "without_species":[].
    if (working_.Refusal) {
      json_.Key("refusal");
      json_.BeginObject();
      json_.Key("unshared");
      ArrayOf(working_.Refusal->Unshared, [this](const TUnsharedSpecies& unshared) {
        json_.BeginObject();
        json_.Key("species");
        json_.Number(unshared.Species);
        json_.Key("elements");
        ArrayOf(unshared.Elements, [this](const std::string& element) { json_.String(element); });
        json_.EndObject();
      });
      json_.EndObject();
      json_.Key("without_species");
      ArrayOf(working_.WithoutSpecies,
              [this](const std::vector<Integer>& equation) { Integers(equation); });
    }
    // A null pointer leaves the key out altogether instead of writing null, so readers must ask
    // whether "algebra" is there.
    if (algebra_ != nullptr) {
      json_.Key("algebra");
      Algebra(*algebra_);
    }
    // The outer object is still open here, so what WriteRedoxSteps adds through json_ lands beside
    // the keys above; EndObject has to come after it.
    if (result_ != nullptr) WriteRedoxSteps(json_, *result_, medium_);
    json_.EndObject();
  }

 private:
  // Calls each once for every element, in order. The callback must write exactly one JSON value;
  // an empty vector gives []. It runs before ArrayOf returns, so lambdas may capture the caller's
  // locals by reference.
  template <typename T, typename F>
  void ArrayOf(const std::vector<T>& values, F each) {
    json_.BeginArray();
    for (const T& value : values) each(value);
    json_.EndArray();
  }

  void Ints(const std::vector<int>& values) {
    ArrayOf(values, [this](int value) { json_.Number(value); });
  }
  void Integers(const std::vector<Integer>& values) {
    ArrayOf(values, [this](const Integer& value) { json_.IntegerValue(value); });
  }
  // The type is written molvane::Fraction because, inside the class, the bare name finds this
  // method. Values go out as text, so they stay exact: one half is "1/2" and a whole value is just
  // "-2".
  void Fraction(const molvane::Fraction& f) { json_.FractionText(f.Numerator, f.Denominator); }
  void Fractions(const std::vector<molvane::Fraction>& values) {
    ArrayOf(values, [this](const molvane::Fraction& f) { Fraction(f); });
  }
  void Matrix(const TWorkingMatrix& matrix) {
    ArrayOf(matrix, [this](const std::vector<molvane::Fraction>& row) { Fractions(row); });
  }

  // A row's label: the element's symbol, or "charge".
  void Label(const TRowLabel& row) {
    json_.String(row.Kind == TRowKind::Charge ? std::string_view("charge")
                                              : std::string_view(row.Symbol));
  }
  void Labels(const std::vector<TRowLabel>& rows) {
    ArrayOf(rows, [this](const TRowLabel& row) { Label(row); });
  }

  // The place of a species in this array is the index that other parts of the object use for it,
  // so the order must stay that of the vector.
  void Species(const std::vector<TWorkingSpecies>& species) {
    ArrayOf(species, [this](const TWorkingSpecies& s) {
      json_.BeginObject();
      json_.Key("unknown");
      json_.String(s.Unknown);
      json_.Key("text");
      json_.String(s.Text);
      json_.Key("from_medium");
      json_.Bool(s.FromMedium);
      json_.EndObject();
    });
  }

  // Keys written only when they hold something, so that the objects of
  // other sets keep their bytes.
  void IntsIfAny(std::string_view key, const std::vector<int>& values) {
    // An absent key means an empty list; a key such as "never_taking_part", written with Ints,
    // appears even when empty.
    if (values.empty()) return;
    json_.Key(key);
    Ints(values);
  }

  // Terms as [coefficient, species text] pairs, as the set's equations are.
  void Side(const std::vector<TWorkingTerm>& terms, const std::vector<TWorkingSpecies>& species) {
    ArrayOf(terms, [&](const TWorkingTerm& term) {
      json_.BeginArray();
      json_.IntegerValue(term.Coefficient);
      // The index is only meaningful in the list the equation was built on. With O2 added to CO
      // and CO2, O2 is species 2 of the added list, while the working's own list has just 0 and 1.
      json_.String(species[static_cast<std::size_t>(term.Species)].Text);
      json_.EndArray();
    });
  }
  void Sided(const TSidedEquation& equation, const std::vector<TWorkingSpecies>& species) {
    json_.BeginObject();
    json_.Key("left");
    Side(equation.Left, species);
    json_.Key("right");
    Side(equation.Right, species);
    json_.EndObject();
  }

  void Section(const TSkeletonSection& skeleton) {
    json_.Key("medium");
    json_.String(MediumName(skeleton.Medium));
    json_.Key("species");
    Species(skeleton.Species);
  }

  void Section(const TInventorySection& inventory) {
    json_.Key("rows");
    json_.BeginArray();
    // Rows and Counts run in parallel, so an index is used in place of ArrayOf; Counts must have
    // an entry for each row. For CO and CO2 the O row has counts [1,2].
    for (std::size_t r = 0; r < inventory.Rows.size(); ++r) {
      json_.BeginObject();
      json_.Key("label");
      Label(inventory.Rows[r]);
      json_.Key("counts");
      Ints(inventory.Counts[r]);
      json_.EndObject();
    }
    json_.EndArray();
  }

  void Section(const TRowEquationsSection& equations) {
    json_.Key("equations");
    ArrayOf(equations.Equations, [this](const TRowEquation& equation) {
      json_.BeginObject();
      json_.Key("label");
      Label(equation.Row);
      json_.Key("terms");
      // Unlike Side, this pairs the number with the species' index, not its text: the O row of CO
      // and CO2 is [[1,0],[2,1]].
      ArrayOf(equation.Terms, [this](const TWorkingTerm& term) {
        json_.BeginArray();
        json_.IntegerValue(term.Coefficient);
        json_.Number(term.Species);
        json_.EndArray();
      });
      json_.EndObject();
    });
  }

  void Section(const TReductionSection& reduction) {
    json_.Key("rows");
    Labels(reduction.Rows);
    json_.Key("start");
    Matrix(reduction.Start);
    json_.Key("steps");
    ArrayOf(reduction.Steps, [this](const TReductionStep& step) {
      const TRowOperation& operation = step.Operation;
      json_.BeginObject();
      json_.Key("operation");
      json_.String(OperationName(operation.Kind));
      json_.Key("row");
      json_.Number(operation.Row);
      // Scaling works on one row alone, so it has no "other". With add_multiple, factor times the
      // other row is added to row: for CO and CO2, row 1 is [1,2], and -1 times row 0, [1,1],
      // makes it [0,1].
      if (operation.Kind != TRowOperationKind::Scale) {
        json_.Key("other");
        json_.Number(operation.Other);
      }
      if (operation.Kind != TRowOperationKind::Swap) {
        json_.Key("factor");
        Fraction(operation.Factor);
      }
      json_.Key("after");
      // The matrix after a step is optional, but the key is written either way, with null for a
      // step without one.
      if (step.After) {
        Matrix(*step.After);
      } else {
        json_.Null();
      }
      json_.EndObject();
    });
    json_.Key("reduced");
    Matrix(reduction.Reduced);
    json_.Key("pivot_columns");
    Ints(reduction.PivotColumns);
    json_.Key("folded");
    json_.Bool(reduction.Folded);
  }

  void Section(const TFreeSpeciesSection& free) {
    json_.Key("species_count");
    json_.Number(free.SpeciesCount);
    json_.Key("rank");
    json_.Number(free.Rank);
    json_.Key("pivot_species");
    Ints(free.PivotSpecies);
    json_.Key("free_species");
    Ints(free.FreeSpecies);
    json_.Key("solutions");
    // Each solution goes with one free species and has a value for every species. H and H2 have 2
    // species and rank 1, which leaves species 1 free; with it at 1, H gets -2, so the values are
    // ["-2","1"].
    ArrayOf(free.Solutions, [this](const TFreeSolution& solution) {
      json_.BeginObject();
      json_.Key("free");
      json_.Number(solution.FreeSpecies);
      json_.Key("values");
      Fractions(solution.Values);
      json_.EndObject();
    });
  }

  void Section(const TWholeNumbersSection& whole) {
    json_.Key("equations");
    // The keys follow the working: the fractions, the multiple that clears their denominators, the
    // products, the divisor common to them, and the final coefficients with the equation they
    // make.
    ArrayOf(whole.Equations, [this](const TScaling& scaling) {
      json_.BeginObject();
      json_.Key("values");
      Fractions(scaling.Values);
      json_.Key("multiple");
      json_.IntegerValue(scaling.Multiple);
      json_.Key("multiplied");
      Integers(scaling.Multiplied);
      json_.Key("divisor");
      json_.IntegerValue(scaling.Divisor);
      json_.Key("coefficients");
      Integers(scaling.Coefficients);
      json_.Key("equation");
      Sided(scaling.Equation, working_.Species);
      json_.EndObject();
    });
    IntsIfAny("without", whole.Without);
    IntsIfAny("taking_no_part", whole.TakingNoPart);
  }

  void Section(const TCheckSection& check) {
    json_.Key("equations");
    ArrayOf(check.Equations, [this](const TEquationCheck& equation) {
      json_.BeginObject();
      json_.Key("equation");
      Sided(equation.Equation, working_.Species);
      json_.Key("rows");
      ArrayOf(equation.Rows, [this](const TCheckRow& row) {
        json_.BeginObject();
        json_.Key("label");
        Label(row.Row);
        json_.Key("left");
        json_.IntegerValue(row.Left);
        json_.Key("right");
        json_.IntegerValue(row.Right);
        json_.EndObject();
      });
      json_.EndObject();
    });
    IntsIfAny("without", check.Without);
  }

  void Section(const TNoEquationSection& none) {
    json_.Key("reason");
    // Any kind but NothingToBalance gets the second name, so a further kind would need its own
    // branch.
    json_.String(none.Kind == TNoEquationKind::NothingToBalance ? "nothing_to_balance"
                                                                : "only_zero_solution");
    json_.Key("exclusions");
    ArrayOf(none.Exclusions, [this](const TExclusion& exclusion) {
      json_.BeginObject();
      json_.Key("label");
      Label(exclusion.Row);
      json_.Key("species");
      json_.Number(exclusion.Species);
      json_.EndObject();
    });
    json_.Key("remaining");
    Ints(none.Remaining);
    json_.Key("remaining_rows");
    Labels(none.RemainingRows);
    json_.Key("media");
    ArrayOf(none.Media, [this](const TMediumEquations& medium) {
      json_.BeginObject();
      json_.Key("medium");
      json_.String(MediumName(medium.Medium));
      json_.Key("species");
      Species(medium.Species);
      json_.Key("equations");
      ArrayOf(medium.Equations,
              [&](const TSidedEquation& equation) { Sided(equation, medium.Species); });
      json_.EndObject();
    });
    Added("with_water", none.WithWater);
    Added("one_addition", none.OneAddition);
  }

  void Added(std::string_view key, const std::optional<TAddedEquations>& added) {
    // Nothing is written for an empty optional: CO and CO2 get "one_addition" but no "with_water".
    if (!added) return;
    json_.Key(key);
    json_.BeginObject();
    json_.Key("added");
    json_.String(added->Added);
    json_.Key("species");
    Species(added->Species);
    json_.Key("equations");
    ArrayOf(added->Equations,
            [&](const TSidedEquation& equation) { Sided(equation, added->Species); });
    json_.EndObject();
  }

  void Section(const TSeveralEquationsSection& several) {
    json_.Key("count");
    json_.Number(several.Count);
    json_.Key("combination");
    // This key stays in the object with null when there is no combination, in contrast to Added,
    // which drops its key.
    if (several.Combination) {
      json_.BeginObject();
      json_.Key("multipliers");
      Integers(several.Combination->Multipliers);
      json_.Key("coefficients");
      Integers(several.Combination->Coefficients);
      json_.Key("equation");
      Sided(several.Combination->Equation, working_.Species);
      json_.EndObject();
    } else {
      json_.Null();
    }
    json_.Key("never_taking_part");
    Ints(several.NeverTakingPart);
    IntsIfAny("without", several.Without);
  }

  // A row's label of the sums: the element's symbol, or "charge".
  void SumLabel(const TSumRowLabel& row) {
    json_.String(row.Kind == TSumRowKind::Charge ? std::string_view("charge")
                                                 : std::string_view(row.Symbol));
  }

  // Terms as [count, species] pairs.
  void AlgebraTerms(const std::vector<TAlgebraTerm>& terms) {
    ArrayOf(terms, [this](const TAlgebraTerm& term) {
      json_.BeginArray();
      json_.Number(term.Count);
      json_.Number(term.Species);
      json_.EndArray();
    });
  }

  // A side of the check: terms as [coefficient, count, species], and the total.
  void SideSum(const TSideSum& side) {
    json_.BeginObject();
    json_.Key("terms");
    ArrayOf(side.Terms, [this](const TSumTerm& term) {
      json_.BeginArray();
      json_.IntegerValue(term.Coefficient);
      json_.Number(term.Count);
      json_.Number(term.Species);
      json_.EndArray();
    });
    json_.Key("total");
    json_.IntegerValue(side.Total);
    json_.EndObject();
  }

  void Algebra(const TAlgebra& algebra) {
    json_.BeginObject();
    json_.Key("letters");
    // Lettered holds species indices. Letters and Sides are looked up by species index too, not by
    // the position in Lettered.
    ArrayOf(algebra.Lettered, [&](int j) {
      const auto at = static_cast<std::size_t>(j);
      json_.BeginObject();
      json_.Key("letter");
      // Letters holds offsets from 'a': 0 gives "a" and 3 gives "d". Only 0 to 25 give lowercase
      // letters.
      json_.String(std::string(1, static_cast<char>('a' + algebra.Letters[at])));
      json_.Key("species");
      json_.Number(j);
      json_.Key("text");
      json_.String(working_.Species[at].Text);
      json_.Key("side");
      json_.String(algebra.Sides[at] == TEquationSide::Left ? "left" : "right");
      json_.EndObject();
    });
    json_.Key("equations");
    ArrayOf(algebra.Equations, [this](const TAlgebraEquation& equation) {
      json_.BeginObject();
      json_.Key("label");
      SumLabel(equation.Row);
      json_.Key("left");
      AlgebraTerms(equation.Left);
      json_.Key("right");
      AlgebraTerms(equation.Right);
      json_.EndObject();
    });
    json_.Key("one");
    json_.Number(algebra.One);
    json_.Key("steps");
    ArrayOf(algebra.Steps, [this](const TAlgebraStep& step) {
      const bool substitution = step.Kind == TAlgebraStepKind::Substitution;
      json_.BeginObject();
      json_.Key("kind");
      json_.String(substitution ? "substitution" : "system");
      json_.Key("equations");
      Ints(step.Equations);
      json_.Key("unknowns");
      Ints(step.Unknowns);
      json_.Key("values");
      Fractions(step.Values);
      // A substitution has one unknown, equal to rest divided by factor: in the propane set of the
      // tests O2 has factor 2 and rest 10, which gives 5. A system solves several unknowns
      // together, so neither number applies.
      if (substitution) {
        json_.Key("factor");
        json_.Number(step.Factor);
        json_.Key("rest");
        Fraction(step.Rest);
      }
      json_.EndObject();
    });
    json_.Key("values");
    Fractions(algebra.Values);
    // Multiplying every value by this gives the coefficients: 1, 8/3, 1, 2/3 and 4/3 times 3
    // become 3, 8, 3, 2 and 4.
    json_.Key("multiplier");
    json_.IntegerValue(algebra.Multiplier);
    json_.Key("coefficients");
    Integers(algebra.Coefficients);
    json_.Key("no_part");
    Ints(algebra.NoPart);
    json_.Key("other_side");
    Ints(algebra.OtherSide);
    json_.Key("check");
    ArrayOf(algebra.Check, [this](const TSumRow& row) {
      json_.BeginObject();
      json_.Key("label");
      SumLabel(row.Row);
      json_.Key("left");
      SideSum(row.Left);
      json_.Key("right");
      SideSum(row.Right);
      json_.EndObject();
    });
    json_.EndObject();
  }

  TJsonWriter json_;
  const TWorking& working_;
  const TAlgebra* algebra_;
  const TBalanceResult* result_;  // for the redox keys, when given
  // Read only together with result_, so the Neutral passed by the shorter overload has no effect.
  TMedium medium_;
};

}  // namespace

// Writes the object without the redox keys: the null result makes Write skip WriteRedoxSteps.
void AppendStepsJson(std::string& out, const TWorking& working, const TAlgebra* algebra) {
  TStepsWriter(out, working, algebra, nullptr, TMedium::Neutral).Write();
}

void AppendStepsJson(std::string& out, const TWorking& working, const TAlgebra* algebra,
                     const TBalanceResult& result, TMedium medium) {
  TStepsWriter(out, working, algebra, &result, medium).Write();
}

}  // namespace molvane
