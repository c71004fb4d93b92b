#include "tools/worksheet.h"

#include <algorithm>
#include <random>

#include "results/working.h"

namespace molvane {

namespace {

constexpr std::string_view kKeyHeading = "Answer key";
constexpr std::string_view kExerciseInstruction =
    "Balance each equation: write the smallest whole numbers in the blanks.";
constexpr std::string_view kKeyInstruction = "The balanced equations, numbered as in the exercise.";
constexpr std::string_view kNoReactions = "No reaction could be balanced.";
constexpr std::string_view kAcidic = "in acidic solution";
constexpr std::string_view kBasic = "in basic solution";

struct TFormNaming {
  TWorksheetForm Form;
  std::string_view Name;
  std::string_view Extension;
};
constexpr TFormNaming kForms[] = {
    {TWorksheetForm::Html, "html", ".html"},
    {TWorksheetForm::Latex, "latex", ".tex"},
};

std::string_view MediumWords(TMedium medium) {
  switch (medium) {
    case TMedium::Acidic:
      return kAcidic;
    case TMedium::Basic:
      return kBasic;
    case TMedium::Neutral:
      break;
  }
  return {};
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  AppendHtmlEscaped(out, text);
  return out;
}

std::string LatexEscaped(std::string_view text) {
  std::string out;
  AppendTexEscaped(out, text);
  return out;
}

// The skeleton with a blank before each formula, each term between open and
// close: blank, arrow and the term's bounds as the form writes them.
struct TSkeletonMarks {
  std::string_view Open;  // a term's start, then its blank
  std::string_view Close;
  std::string_view Arrow;
};

std::string SkeletonLine(const TEquationTerms& sides, TFormat format, const TSkeletonMarks& marks) {
  std::string line;
  auto side = [&](const std::vector<TTermTexts>& terms) {
    for (std::size_t t = 0; t < terms.size(); ++t) {
      if (t > 0) line += " + ";
      line += marks.Open;
      line += WriteFormula(format, terms[t].Plain);
      line += marks.Close;
    }
  };
  side(sides.Left);
  line += marks.Arrow;
  side(sides.Right);
  return line;
}

// A blank stays on the line of its formula.
constexpr TSkeletonMarks kHtmlMarks{"<span class=\"term\"><span class=\"blank\"></span>", "</span>",
                                    " &rarr; "};
constexpr TSkeletonMarks kLatexMarks{"\\blank", "", " \\ce{->} "};

constexpr std::string_view kHtmlStyle =
    "body{font-family:\"DejaVu Serif\",Georgia,serif;font-size:13pt;max-width:42em;"
    "margin:2em auto;padding:0 1em;line-height:1.5;color:#000;background:#fff}"
    "h1{font-size:1.6em;margin-bottom:0.2em}"
    "ol{padding-left:2em}li{margin:0.9em 0}"
    ".term{white-space:nowrap}"
    ".blank{display:inline-block;width:2.2em;border-bottom:1px solid #000;margin-right:0.2em}"
    ".medium{font-style:italic;margin-left:0.8em}"
    ".equation{display:block}"
    "@page{margin:2cm}@media print{body{margin:0;max-width:none}}";

std::string HtmlDocument(std::string_view title, std::string_view heading,
                         std::string_view instruction, const std::vector<std::string>& items) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<title>" + HtmlEscaped(title) + "</title>\n<style>";
  html += kHtmlStyle;
  html += "</style>\n</head>\n<body>\n<h1>" + HtmlEscaped(heading) + "</h1>\n";
  if (items.empty()) {
    html += "<p>" + std::string(kNoReactions) + "</p>\n";
  } else {
    html += "<p>" + std::string(instruction) + "</p>\n<ol>\n";
    for (const std::string& item : items) html += "<li>" + item + "</li>\n";
    html += "</ol>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

std::string LatexDocument(std::string_view heading, std::string_view instruction,
                          const std::vector<std::string>& items) {
  std::string tex =
      "\\documentclass[12pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[margin=2cm]{geometry}\n"
      "\\usepackage[version=4]{mhchem}\n"
      "\\newcommand{\\blank}{\\rule{2.2em}{0.4pt}\\,}\n"
      "\\pagestyle{empty}\n"
      "\\begin{document}\n"
      "\\section*{";
  tex += LatexEscaped(heading) + "}\n";
  if (items.empty()) {
    tex += std::string(kNoReactions) + "\n";
  } else {
    tex += std::string(instruction) + "\n\\begin{enumerate}\n";
    for (const std::string& item : items) tex += "\\item " + item + "\n";
    tex += "\\end{enumerate}\n";
  }
  tex += "\\end{document}\n";
  return tex;
}

}  // namespace

std::optional<TWorksheetForm> WorksheetFormNamed(std::string_view name) {
  for (const TFormNaming& naming : kForms)
    if (naming.Name == name) return naming.Form;
  return std::nullopt;
}

std::string_view WorksheetExtension(TWorksheetForm form) {
  for (const TFormNaming& naming : kForms)
    if (naming.Form == form) return naming.Extension;
  return {};
}

TWorksheetItem WorksheetItem(const TBalanceResult& result, TMedium medium) {
  TWorksheetItem item;
  item.Medium = medium;
  const int count = static_cast<int>(result.Equations().size());
  for (int e = 1; e <= count; ++e) item.Equations.push_back(EquationTerms(result, e));
  if (count == 1) {
    item.Skeleton = item.Equations.front();
    return item;
  }
  const TWorking working = ComputeWorking(result.Species, result.SpeciesCount, medium);
  for (const TWorkingSection& section : working.Sections) {
    const auto* several = std::get_if<TSeveralEquationsSection>(&section);
    if (several && several->Combination) {
      item.Skeleton = WorkingTerms(several->Combination->Equation, working.Species);
      return item;
    }
  }
  // No combination has every species: the first equation's sides, the
  // species it leaves out on the left.
  item.Skeleton = item.Equations.front();
  const TEquation& first = result.Equations().front();
  for (int j = 0; j < result.SpeciesCount; ++j) {
    const bool in = std::any_of(first.Terms.begin(), first.Terms.begin() + first.TermCount,
                                [j](const TTerm& term) { return term.Species == j; });
    if (!in) item.Skeleton.Left.push_back(SpeciesTerm(result.Species, j, {}));
  }
  return item;
}

void ShuffleItems(std::vector<TWorksheetItem>& items, std::uint64_t seed) {
  // std::shuffle's draws differ between standard libraries; this does not.
  std::mt19937_64 random(seed);
  for (std::size_t i = items.size(); i > 1; --i) {
    std::swap(items[i - 1], items[static_cast<std::size_t>(random() % i)]);
  }
}

TWorksheetDocuments WriteWorksheet(const std::vector<TWorksheetItem>& items, TWorksheetForm form,
                                   std::string_view title) {
  std::vector<std::string> exercise, key;
  const std::string keyHeading = std::string(title) + ": " + std::string(kKeyHeading);
  for (const TWorksheetItem& item : items) {
    const std::string_view medium = MediumWords(item.Medium);
    std::string skeleton, answers;
    if (form == TWorksheetForm::Html) {
      skeleton = SkeletonLine(item.Skeleton, TFormat::Html, kHtmlMarks);
      if (!medium.empty()) skeleton += "<span class=\"medium\">" + std::string(medium) + "</span>";
      for (const TEquationTerms& equation : item.Equations)
        answers +=
            "<span class=\"equation\">" + WriteEquationTerms(TFormat::Html, equation) + "</span>";
    } else {
      skeleton = SkeletonLine(item.Skeleton, TFormat::Latex, kLatexMarks);
      if (!medium.empty()) skeleton += "\\quad\\emph{" + std::string(medium) + "}";
      for (std::size_t e = 0; e < item.Equations.size(); ++e) {
        if (e > 0) answers += "\\\\\n";
        answers += WriteEquationTerms(TFormat::Latex, item.Equations[e]);
      }
    }
    exercise.push_back(std::move(skeleton));
    key.push_back(std::move(answers));
  }
  if (form == TWorksheetForm::Html) {
    return {HtmlDocument(title, title, kExerciseInstruction, exercise),
            HtmlDocument(keyHeading, keyHeading, kKeyInstruction, key)};
  }
  return {LatexDocument(title, kExerciseInstruction, exercise),
          LatexDocument(keyHeading, kKeyInstruction, key)};
}

}  // namespace molvane
