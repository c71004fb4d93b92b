// Writes the documents the real-client checks read: every equation of the
// reactions table and the hard formulas, in LaTeX (one document for
// pdflatex and mhchem), in HTML (one page with the HTML and MathML forms
// for a browser) and in MathML (one file per equation for XML tools and
// LibreOffice).
//   formats_samples OUTPUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "checks/reactions_table.h"
#include "results/balance_texts.h"
#include "results/formats.h"

namespace {

using molvane::TFormat;
using molvane::TTermView;

constexpr const char* kFormulas[] = {
    "H2O",   "C12H22O11",   "H0",          "Na+",          "Fe+++",
    "Na+99", "SO4-2",       "[Fe(CN)6]-4", "{Cu(NH3)4}+2", "[Cr(N2H4CO)6]4[Cr(CN)6]3",
    "S--",   "CuSO4.15H2O", "CuCl2_2KCl",  "H+2O",         "Pb3(VO4)2.PbCl2",
};

struct TEquation {
  std::vector<std::string> Coefficients;
  std::vector<TTermView> Sides[2];
};

// Every equation of every accepted reaction, each at most once per row.
std::vector<TEquation> TableEquations(const std::vector<molvane::testdata::Reaction>& reactions) {
  std::vector<TEquation> equations;
  for (const molvane::testdata::Reaction& reaction : reactions) {
    const molvane::TBalanceResult result =
        molvane::BalanceTexts(molvane::TMedium::Neutral, reaction.species);
    for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
      TEquation& equation = equations.emplace_back();
      equation.Coefficients.resize(reaction.species.size());
      for (std::size_t j = 0; j < reaction.species.size(); ++j) {
        const int sign = result.Solutions.Sign(e, static_cast<int>(j) + 1);
        if (sign == 0) continue;
        result.Solutions.AppendMagnitude(equation.Coefficients[j], e, static_cast<int>(j) + 1);
        equation.Sides[sign < 0 ? 0 : 1].push_back({equation.Coefficients[j], reaction.species[j]});
      }
    }
  }
  return equations;
}

std::string Write(TFormat format, const TEquation& equation) {
  return molvane::WriteEquation(format, equation.Sides[0], equation.Sides[1]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: formats_samples OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  std::filesystem::create_directories(out);
  const std::vector<molvane::testdata::Reaction> reactions =
      molvane::testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  const std::vector<TEquation> equations = TableEquations(reactions);
  if (equations.empty()) {
    std::cerr << "no equations in the reactions table\n";
    return 1;
  }

  std::ofstream latex(out / "samples.tex");
  latex << "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n"
           "\\usepackage[version=4]{mhchem}\n\\begin{document}\n";
  for (const char* formula : kFormulas)
    latex << molvane::WriteFormula(TFormat::Latex, formula) << "\n\n";
  // mhchem takes a fifth of a second for each equation, so every fifth of the table.
  constexpr std::size_t kLatexStride = 5;
  for (std::size_t i = 0; i < equations.size(); i += kLatexStride) {
    latex << Write(TFormat::Latex, equations[i]) << "\n\n";
  }
  latex << "\\end{document}\n";

  // The first rows of the table and the hard formulas, in a size a screenshot holds.
  std::ofstream html(out / "samples.html");
  html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Writers</title>"
          "<style>body{font:16px serif;margin:12px}td{padding:2px 12px}</style></head><body>\n"
          "<table><tr><th>plain</th><th>HTML</th><th>MathML</th><th>Unicode</th></tr>\n";
  for (const char* formula : kFormulas) {
    html << "<tr><td>" << formula << "</td><td>" << molvane::WriteFormula(TFormat::Html, formula)
         << "</td><td>" << molvane::WriteFormula(TFormat::MathMl, formula) << "</td><td>"
         << molvane::WriteFormula(TFormat::Unicode, formula) << "</td></tr>\n";
  }
  html << "</table>\n";
  constexpr std::size_t kShown = 12;
  for (std::size_t i = 0; i < equations.size() && i < kShown; ++i) {
    html << "<p>" << Write(TFormat::Html, equations[i]) << "<br>"
         << Write(TFormat::MathMl, equations[i]) << "</p>\n";
  }
  html << "</body></html>\n";

  for (std::size_t i = 0; i < equations.size(); ++i) {
    std::ofstream mathml(out / ("equation" + std::to_string(i + 1) + ".mml"));
    mathml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           << Write(TFormat::MathMl, equations[i]) << "\n";
  }
  for (std::size_t i = 0; i < std::size(kFormulas); ++i) {
    std::ofstream mathml(out / ("formula" + std::to_string(i + 1) + ".mml"));
    mathml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           << molvane::WriteFormula(TFormat::MathMl, kFormulas[i]) << "\n";
  }
  // The MathML as formula objects of a flat ODF text document, the way a
  // word processor holds a pasted equation.
  std::ofstream odf(out / "samples.fodt");
  odf << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document"
         " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
         " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
         " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
         " office:version=\"1.3\" office:mimetype=\"application/vnd.oasis.opendocument.text\">\n"
         "<office:body><office:text>\n";
  const auto object = [&odf](const std::string& mathml) {
    odf << "<text:p><draw:frame text:anchor-type=\"as-char\"><draw:object>" << mathml
        << "</draw:object></draw:frame></text:p>\n";
  };
  for (const char* formula : kFormulas) object(molvane::WriteFormula(TFormat::MathMl, formula));
  for (std::size_t i = 0; i < equations.size() && i < kShown; ++i) {
    object(Write(TFormat::MathMl, equations[i]));
  }
  odf << "</office:text></office:body></office:document>\n";
  return latex && html && odf ? 0 : 1;
}
