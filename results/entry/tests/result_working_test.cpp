// The working's renderers over the reactions table: the text, the HTML and
// the JSON steps object come from one document, and say the same sections
// and the same equations.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "checks/reactions_table.h"
#include "results/balance_texts.h"
#include "results/entry.h"
#include "results/formats.h"
#include "results/working_document.h"

namespace molvane {
namespace {

using nlohmann::json;

std::string Escaped(std::string_view text) {
  std::string out;
  AppendHtmlEscaped(out, text);
  return out;
}

// The JSON steps' names of the matrix method's sections, as the document
// names them.
std::vector<std::string> JsonSections(const json& steps) {
  std::vector<std::string> names;
  for (const json& section : steps.at("sections")) {
    const std::string name = section.at("section");
    names.push_back(name == "free_species" ? "free_variables" : name);
  }
  return names;
}

const std::vector<std::string>& MatrixKinds() {
  static const std::vector<std::string> kinds = {
      "skeleton",      "inventory", "row_equations", "reduction",        "free_variables",
      "whole_numbers", "check",     "no_equation",   "several_equations"};
  return kinds;
}

// The coefficient of each species in the last equation line of the result
// section: the number before a formula, 1 when there is none.
std::map<int, long long> ResultCoefficients(const TWorkingDocument& document) {
  std::map<int, long long> coefficients;
  for (const TDocumentSection& section : document.Sections) {
    if (section.Kind != TDocumentSectionKind::Result) continue;
    for (const TBlock& block : section.Blocks) {
      const auto* display = std::get_if<TDisplay>(&block);
      if (display == nullptr) continue;
      coefficients.clear();
      long long pending = 1;
      for (const TMathToken& token : display->Math) {
        if (token.Kind == TMathKind::Number) pending = token.Whole.convert_to<long long>();
        if (token.Kind == TMathKind::Formula) {
          coefficients[token.Index] = pending;
          pending = 1;
        }
      }
    }
  }
  return coefficients;
}

TEST(ResultWorking, TextHtmlAndJsonSayTheSameOverTheReactionsTable) {
  int compared = 0;
  for (const testdata::Reaction& reaction :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    SCOPED_TRACE(reaction.id);
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, reaction.species);
    if (!HasWorking(result)) continue;
    const json steps =
        json::parse(BalanceJson({.Texts = reaction.species, .Steps = true})).at("steps");
    for (const TWorkingView view : {TWorkingView::Algebra, TWorkingView::Matrix}) {
      const TWorkingDocument document = ResultWorking(result, TMedium::Neutral, view);
      const std::string text = WorkingDocumentText(document);
      const std::string html = WorkingDocumentHtml(document);
      // Every section, in order, under its heading in both renderings.
      std::size_t inText = 0;
      std::size_t inHtml = 0;
      std::vector<std::string> matrixSections;
      for (const TDocumentSection& section : document.Sections) {
        const std::string_view heading = SectionHeadingWords(section.Kind).English;
        inText = text.find(std::string(heading) + "\n", inText);
        ASSERT_NE(inText, std::string::npos) << heading;
        inHtml = html.find("<h3>" + Escaped(heading) + "</h3>", inHtml);
        ASSERT_NE(inHtml, std::string::npos) << heading;
        const std::string name(SectionName(section.Kind));
        if (std::find(MatrixKinds().begin(), MatrixKinds().end(), name) != MatrixKinds().end())
          matrixSections.push_back(name);
      }
      if (document.View == TWorkingView::Matrix) {
        // The JSON's sections are the matrix method's.
        EXPECT_EQ(matrixSections, JsonSections(steps));
      } else {
        // The algebraic method's result is the JSON's, coefficient by coefficient.
        ASSERT_TRUE(steps.contains("algebra"));
        const json& coefficients = steps.at("algebra").at("coefficients");
        for (const auto& [species, coefficient] : ResultCoefficients(document)) {
          const json& given = coefficients.at(static_cast<std::size_t>(species));
          EXPECT_EQ(coefficient, given.is_number() ? std::abs(given.get<long long>()) : -1);
        }
        ++compared;
      }
    }
    // The algebraic method is the default exactly where the JSON holds it.
    EXPECT_EQ(ResultWorking(result, TMedium::Neutral, TWorkingView::Algebra).View ==
                  TWorkingView::Algebra,
              steps.contains("algebra"));
  }
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace molvane
