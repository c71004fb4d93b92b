// A result's working as one document: the typed coefficients' check, the
// method in the view asked for, and the redox sections of a single equation.
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "redox/redox_document.h"
#include "results/coefficient_check.h"
#include "results/entry.h"
#include "results/working.h"
#include "results/working_document.h"
#include "results/working_words.h"

namespace molvane {

namespace {

namespace w = working_words;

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

TMathToken Formula(int species) {
  TMathToken token = Token(TMathKind::Formula);
  token.Index = species;
  return token;
}

// The first section: the student's own coefficients and what they total. The
// check's species are the equation's terms, after the medium's (first).
TDocumentSection TypedCoefficientsSection(const TCoefficientCheck& check, int first) {
  TDocumentSection section{TDocumentSectionKind::TypedCoefficients, {}};
  std::vector<TBlock>& blocks = section.Blocks;
  TMath typed;
  bool right = false;
  for (std::size_t j = 0; j < check.Coefficients.size(); ++j) {
    const bool onRight = check.Sides[j] == TEquationSide::Right;
    if (j > 0) typed.push_back(Token(onRight && !right ? TMathKind::Arrow : TMathKind::Plus));
    right = right || onRight;
    typed.push_back(Number(check.Coefficients[j]));
    typed.push_back(Formula(first + static_cast<int>(j)));
  }
  blocks.emplace_back(TSentence{w::kYouTyped, {typed}});
  switch (check.Verdict) {
    case TCoefficientVerdict::Balance:
      blocks.emplace_back(TSentence{w::kYoursBalance, {}});
      break;
    case TCoefficientVerdict::BalanceWithFactor:
      blocks.emplace_back(TSentence{w::kYoursShareFactor, {TMath{Number(check.Factor)}}});
      break;
    case TCoefficientVerdict::DoNotBalance: {
      TElementList differing;
      for (int r : check.Differing) {
        const TSumRowLabel& row = check.Rows[static_cast<std::size_t>(r)].Row;
        if (row.Kind == TSumRowKind::Charge)
          differing.Charge = true;
        else
          differing.Symbols.push_back(row.Symbol);
      }
      blocks.emplace_back(TSentence{w::kYoursDoNotBalance, {differing}});
      for (const TSumRow& row : check.Rows) blocks.emplace_back(TDisplay{SumRowMath(row), 0});
      break;
    }
    case TCoefficientVerdict::AllZero:
      blocks.emplace_back(TSentence{w::kYoursAllZero, {}});
      break;
  }
  if (!check.Untyped.empty()) blocks.emplace_back(TSentence{w::kUntypedCountAsOne, {}});
  blocks.emplace_back(TSentence{w::kWorkedBelow, {}});
  return section;
}

// The signed coefficients (negative on the left) of the one equation shown.
std::vector<Integer> ShownCoefficients(const TBalanceResult& result) {
  std::vector<Integer> coefficients(static_cast<std::size_t>(result.SpeciesCount), Integer(0));
  const TEquation& equation = result.Equations().front();
  for (int t = 0; t < equation.TermCount; ++t) {
    const TTerm& term = equation.Terms[static_cast<std::size_t>(t)];
    Integer value = term.Coefficient.InWord ? Integer(term.Coefficient.Word)
                                            : equation.Big[static_cast<std::size_t>(t)];
    if (t < equation.LeftCount) value = -value;
    coefficients[static_cast<std::size_t>(term.Species)] = value;
  }
  return coefficients;
}

bool RestsOnAverages(const std::vector<TDocumentSection>& sections) {
  const TWords averages = RedoxWords(TRedoxWords::FromAverages);
  for (const TDocumentSection& section : sections)
    for (const TBlock& block : section.Blocks)
      if (const auto* sentence = std::get_if<TSentence>(&block))
        if (sentence->Words.English == averages.English) return true;
  return false;
}

}  // namespace

TWorkingDocument ResultWorking(const TBalanceResult& result, TMedium medium, TWorkingView view) {
  const TWorking working = ComputeWorking(result.Species, result.SpeciesCount, medium);
  const bool single = result.Accepted && result.Equations().size() == 1;
  // A whole equation's letters stand where the shown equation has them,
  // which keeps its typed sides when any balanced equation does.
  std::vector<TEquationSide> sides;
  std::vector<Integer> shown;
  if (single) {
    shown = ShownCoefficients(result);
    if (result.TypedLeft >= 0) {
      for (const Integer& c : shown)
        sides.push_back(c < 0 ? TEquationSide::Left : TEquationSide::Right);
      // Sides no equation keeps: the letters on the sides as typed, so that
      // the method itself shows which species changed sides.
      if (result.Sides == TTypedSides::NotKept) {
        const int first = result.SpeciesCount - static_cast<int>(result.Given().size());
        for (int j = first; j < result.SpeciesCount; ++j)
          sides[static_cast<std::size_t>(j)] =
              j - first < result.TypedLeft ? TEquationSide::Left : TEquationSide::Right;
      }
    }
  }
  TWorkingDocument document =
      WorkingDocument(result.Species, working, {.View = view, .Sides = sides});
  if (result.CoefficientCheck) {
    const int first = result.SpeciesCount - static_cast<int>(result.Given().size());
    document.Sections.insert(document.Sections.begin(),
                             TypedCoefficientsSection(*result.CoefficientCheck, first));
  }
  if (result.Sides == TTypedSides::Kept || result.Sides == TTypedSides::RatioNotFixed) {
    TDocumentSection chosen{TDocumentSectionKind::Result, {}};
    if (result.Sides == TTypedSides::Kept) {
      chosen.Blocks.emplace_back(TSentence{w::kSidesKept, {}});
      TMath equation;
      bool right = false;
      bool firstTerm = true;
      for (std::size_t j = 0; j < shown.size(); ++j) {
        if (shown[j] >= 0) continue;
        if (!firstTerm) equation.push_back(Token(TMathKind::Plus));
        firstTerm = false;
        if (shown[j] != -1) equation.push_back(Number(-shown[j]));
        equation.push_back(Formula(static_cast<int>(j)));
      }
      for (std::size_t j = 0; j < shown.size(); ++j) {
        if (shown[j] <= 0) continue;
        equation.push_back(Token(right ? TMathKind::Plus : TMathKind::Arrow));
        right = true;
        if (shown[j] != 1) equation.push_back(Number(shown[j]));
        equation.push_back(Formula(static_cast<int>(j)));
      }
      chosen.Blocks.emplace_back(TDisplay{std::move(equation), 0});
    } else {
      chosen.Blocks.emplace_back(TSentence{w::kSidesRatioNotFixed, {}});
    }
    document.Sections.push_back(std::move(chosen));
  }
  if (single) {
    std::vector<TDocumentSection> redox =
        RedoxSections(result.Species, result.SpeciesCount, sides, shown, medium);
    // Changes read from average numbers (a combustion's carbon) are left to
    // the equation itself: school redox is that of numbers the rules fix.
    if (!RestsOnAverages(redox))
      for (TDocumentSection& section : redox) document.Sections.push_back(std::move(section));
  }
  return document;
}

}  // namespace molvane
