// Which view of the working to show: the algebraic method where it fits,
// else the matrix method, opened by a sentence saying why.
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "results/side_sums.h"
#include "results/working.h"
#include "results/working_document.h"
#include "species/text_mark.h"

namespace molvane {

namespace {

// Shared by the three sentences below as their context.
constexpr std::string_view kContext = "Working";

// clang-format off
constexpr TWords kWhySeveral{kContext, MOLVANE_TEXT("Working",
    "Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.")};
constexpr TWords kWhyNone{kContext, MOLVANE_TEXT("Working",
    "No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.")};
constexpr TWords kWhyRefused{kContext, MOLVANE_TEXT("Working",
    "An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.")};
// clang-format on

}  // namespace

// Any view but Algebra gets the plain matrix document. For Algebra an empty result from
// AlgebraDocument leads to the same document with a reason in front.
TWorkingDocument WorkingDocument(const TSpeciesTable& table, const TWorking& working,
                                 const TDocumentRequest& request) {
  if (request.View == TWorkingView::Algebra) {
    if (std::optional<TWorkingDocument> algebra = AlgebraDocument(table, working, request.Sides))
      return std::move(*algebra);
  }
  TWorkingDocument document = MatrixDocument(working);
  if (request.View != TWorkingView::Algebra) return document;

  TSentence why;
  TDocumentSectionKind kind = TDocumentSectionKind::NoEquation;
  // Tested first because ComputeWorking leaves Equations empty for a refused set, which would
  // otherwise be explained as having no equation.
  if (working.Refusal) {
    why.Words = kWhyRefused;
    kind = TDocumentSectionKind::Refused;
  } else if (working.Equations.size() > 1) {
    // The number of equations, passed along with the sentence that contains %1.
    TMathToken count;
    count.Kind = TMathKind::Number;
    count.Whole = static_cast<int>(working.Equations.size());
    why = {kWhySeveral, {TMath{count}}};
    kind = TDocumentSectionKind::SeveralEquations;
  } else if (working.Equations.empty()) {
    why.Words = kWhyNone;
  } else {
    // With exactly one equation none of the three reasons holds, so the matrix document goes out
    // without a sentence.
    return document;
  }
  // front() below needs a section. The kind chosen above is used only here; an existing first
  // section keeps its own.
  if (document.Sections.empty()) document.Sections.push_back({kind, {}});
  std::vector<TBlock>& blocks = document.Sections.front().Blocks;
  blocks.insert(blocks.begin(), std::move(why));
  return document;
}

}  // namespace molvane
