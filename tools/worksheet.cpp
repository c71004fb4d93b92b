#include "tools/worksheet.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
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
// A set of several independent equations has no one answer.
constexpr std::string_view kOpenExercise =
    "Open-ended: this set has several independent equations: any combination balances.";
constexpr std::string_view kOpenKey =
    "Open-ended: these independent equations, and any combination of them, balance.";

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
    ".name{margin:0.4em 0 1.2em}"
    ".fill{display:inline-block;width:14em;border-bottom:1px solid #000;margin:0 1.5em 0 0.3em}"
    ".fill.date{width:7em}"
    "ol{padding-left:2em}li{margin:0.9em 0;break-inside:avoid;page-break-inside:avoid}"
    ".work>li{padding-bottom:7em}"
    ".line{display:block;white-space:nowrap;overflow-x:auto}"
    ".term{white-space:nowrap}"
    ".blank{display:inline-block;width:2.2em;border-bottom:1px solid #000;margin-right:0.2em}"
    ".medium{font-style:italic;margin-left:0.8em;white-space:nowrap}"
    ".open{display:block;font-style:italic;font-size:0.9em}"
    "@page{margin:2cm}@media print{body{margin:0;max-width:none}"
    ".line{overflow:visible;white-space:normal;padding-left:2em;text-indent:-2em}"
    ".line.long{font-size:0.85em}.line.longer{font-size:0.7em}}";

constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kReplacement = 0xFFFD;

// The code point of the UTF-8 character at at, at moved past it; kInvalid
// for a byte that does not start a well-formed character (one byte is then
// taken, as a decoder replacing bad bytes does).

char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07u, least = 0x10000;
  }
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return kInvalid;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(at + static_cast<std::size_t>(k));
    if ((next & 0xC0u) != 0x80u) {
      ++at;
      return kInvalid;
    }
    c = (c << 6u) | (next & 0x3Fu);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++at;
    return kInvalid;
  }
  at += static_cast<std::size_t>(length);
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0u | (c >> 6u));
    out += static_cast<char>(0x80u | (c & 0x3Fu));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0u | (c >> 12u));
    out += static_cast<char>(0x80u | ((c >> 6u) & 0x3Fu));
    out += static_cast<char>(0x80u | (c & 0x3Fu));
  } else {
    out += static_cast<char>(0xF0u | (c >> 18u));
    out += static_cast<char>(0x80u | ((c >> 12u) & 0x3Fu));
    out += static_cast<char>(0x80u | ((c >> 6u) & 0x3Fu));
    out += static_cast<char>(0x80u | (c & 0x3Fu));
  }
}

bool IsLineBreak(char32_t c) {
  return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x85 || c == 0x2028 ||
         c == 0x2029;
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The characters the CJK package draws with its Chinese font (AR PL
// SungtiL GB), by the font's parts that exist: Greek and Cyrillic, the
// punctuation and symbols, the CJK punctuation, kana and bopomofo, the
// ideographs, the full-width forms. A character of a missing part would
// stop pdflatex.
bool IsCjk(char32_t c) {
  const char32_t part = c >> 8u;
  return part == 0x03 || part == 0x04 || (part >= 0x20 && part <= 0x26) ||
         (part >= 0x30 && part <= 0x32) || (part >= 0x4E && part <= 0x9F && part != 0x9D) ||
         part == 0xFE || part == 0xFF;
}

// What pdflatex sets with the T1 encoding and utf8 input besides ASCII:
// Latin-1 and Latin Extended-A, and the dashes, quotes and ellipsis.
bool IsLatinTypeset(char32_t c) {
  return (c >= 0xA0 && c <= 0x17F) || (c >= 0x2013 && c <= 0x2014) ||
         (c >= 0x2018 && c <= 0x201E) || c == 0x2026;
}

// Pairs that T1 fonts join into one glyph (<< as a guillemet, -- as a dash,
// '' and `` as quotes, ,, as a low quote): kept apart so each prints as typed.
bool JoinsInTex(char a, char b) {
  constexpr std::string_view kJoining = "<>-'`,";
  return a == b ? kJoining.find(a) != std::string_view::npos : (b == '`' && (a == '!' || a == '?'));
}

// A clean title as LaTeX text: what T1 cannot set but the CJK package can
// in its environment, every other character a question mark.
struct TLatexTitle {
  std::string Text;
  bool Cjk = false;
};

TLatexTitle LatexTitle(std::string_view clean) {
  TLatexTitle title;
  bool inCjk = false;
  std::string plain;
  auto flushPlain = [&] {
    std::string escaped = LatexEscaped(plain);
    for (std::size_t i = 0; i < escaped.size(); ++i) {
      title.Text += escaped[i];
      if (i + 1 < escaped.size() && JoinsInTex(escaped[i], escaped[i + 1])) title.Text += "{}";
    }
    plain.clear();
  };
  for (std::size_t at = 0; at < clean.size();) {
    const std::size_t from = at;
    const char32_t c = NextCharacter(clean, at);
    const bool cjk = c >= 0x80 && c != kReplacement && !IsLatinTypeset(c) && IsCjk(c);
    if (cjk != inCjk) {
      flushPlain();
      // In medium weight: the font has no bold, and the package's stand-in
      // draws each glyph twice over, which a PDF reader then reads twice.
      title.Text += cjk ? "\\begin{CJK}{UTF8}{gbsn}\\mdseries " : "\\end{CJK}";
      inCjk = cjk;
      title.Cjk = true;
    }
    if (cjk || c < 0x80 || IsLatinTypeset(c)) {
      plain.append(clean.substr(from, at - from));
    } else {
      plain += '?';
    }
  }
  flushPlain();
  if (inCjk) title.Text += "\\end{CJK}";
  return title;
}

void Write(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
}

// A document up to its list, its heading from the title.
std::string DocumentHead(TWorksheetForm form, std::string_view title) {
  const std::string clean = CleanTitle(title);
  if (form == TWorksheetForm::Html) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>" + HtmlEscaped(clean) + "</title>\n<style>";
    html += kHtmlStyle;
    html += "</style>\n</head>\n<body>\n<h1>" + HtmlEscaped(clean) + "</h1>\n";
    return html;
  }
  const TLatexTitle heading = LatexTitle(clean);
  std::string tex =
      "\\documentclass[12pt]{article}\n"
      "\\usepackage[T1]{fontenc}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage{lmodern}\n";
  if (heading.Cjk) tex += "\\usepackage{CJKutf8}\n";
  tex +=
      "\\usepackage[margin=2cm]{geometry}\n"
      "\\usepackage[version=4]{mhchem}\n"
      "\\usepackage{graphicx}\n"
      "\\newcommand{\\blank}{\\rule{2.2em}{0.4pt}\\,}\n"
      // One line that never breaks: shrunk to the line's width when longer.
      "\\newcommand{\\eqline}[1]{\\mbox{}\\resizebox{\\ifdim\\width>\\linewidth\\linewidth"
      "\\else\\width\\fi}{!}{#1}}\n"
      "\\pagestyle{empty}\n"
      "\\begin{document}\n"
      "\\section*{";
  tex += heading.Text + "}\n";
  return tex;
}

// The line for the student's name and the date, at the top of the exercise.
std::string NameLine(TWorksheetForm form) {
  if (form == TWorksheetForm::Html) {
    return "<p class=\"name\">Name:<span class=\"fill\"></span>Date:<span class=\"fill "
           "date\"></span></p>\n";
  }
  return "\\noindent Name: \\rule{8cm}{0.4pt}\\quad Date: \\rule{4cm}{0.4pt}\n\\bigskip\n\n";
}

// The exercise's list leaves room for working below each item.
std::string ListStart(TWorksheetForm form, std::string_view instruction, bool work) {
  if (form == TWorksheetForm::Html)
    return "<p>" + std::string(instruction) + "</p>\n" +
           (work ? "<ol class=\"work\">\n" : "<ol>\n");
  return std::string(instruction) + "\n\\begin{enumerate}\n";
}

std::string ListItem(TWorksheetForm form, std::string_view item) {
  if (form == TWorksheetForm::Html) return "<li>" + std::string(item) + "</li>\n";
  return "\\item " + std::string(item) + "\n";
}

// About how many characters wide an HTML line is: tags left out, an entity
// or a UTF-8 sequence one character, a blank to fill in five.
std::size_t ShownLength(std::string_view html) {
  constexpr std::string_view kBlank = "<span class=\"blank\">";
  constexpr std::size_t kBlankWidth = 5;
  std::size_t shown = 0;
  bool inTag = false;
  bool inEntity = false;
  for (std::size_t at = 0; at < html.size(); ++at) {
    const char c = html[at];
    const auto byte = static_cast<unsigned char>(c);
    if (inTag) {
      inTag = c != '>';
    } else if (c == '<') {
      inTag = true;
      if (html.substr(at).starts_with(kBlank)) shown += kBlankWidth;
    } else if (inEntity) {
      inEntity = c != ';';
    } else if ((byte & 0xC0u) != 0x80u) {
      inEntity = c == '&';
      ++shown;
    }
  }
  return shown;
}

// An equation whose spaces inside a term (outside its tags) cannot break, so that a printed line
// too long for the page wraps only between terms (after a plus or the arrow).
std::string BreakingBetweenTerms(std::string_view html) {
  constexpr std::string_view kNoBreakSpace = "\u00a0";
  constexpr std::string_view kArrow = "&rarr;";  // the HTML forms' arrow
  std::string kept;
  bool inTag = false;
  for (std::size_t at = 0; at < html.size(); ++at) {
    const char c = html[at];
    inTag = inTag ? c != '>' : c == '<';
    if (c != ' ' || inTag) {
      kept += c;
      continue;
    }
    const std::string_view before = html.substr(0, at);
    const std::string_view after = html.substr(at + 1);
    const bool betweenTerms = before.ends_with('+') || before.ends_with(kArrow) ||
                              after.starts_with('+') || after.starts_with(kArrow);
    kept += betweenTerms ? std::string_view(" ") : kNoBreakSpace;
  }
  return kept;
}

// One line of an item: an equation, then the medium when it is named. A
// printed line shrinks when long, and wraps between terms when longer still.
std::string ItemLine(TWorksheetForm form, std::string_view equation, std::string_view medium) {
  if (form == TWorksheetForm::Html) {
    const std::size_t shown = ShownLength(equation) + ShownLength(medium);
    // The page holds about 60 characters at the document's size.
    const char* size = shown > 70 ? " longer" : shown > 58 ? " long" : "";
    // Only a line that may not fit needs its terms kept whole.
    const std::string kept = shown > 70 ? BreakingBetweenTerms(equation) : std::string(equation);
    std::string line = "<span class=\"line" + std::string(size) + "\"><span class=\"equation\">" +
                       kept + "</span>";
    if (!medium.empty()) line += "<span class=\"medium\">" + std::string(medium) + "</span>";
    return line + "</span>";
  }
  std::string line = "\\eqline{" + std::string(equation);
  if (!medium.empty()) line += "\\quad\\emph{" + std::string(medium) + "}";
  return line + "}";
}

// An item's lines in one unbreakable block; the exercise's with room below.
std::string LatexBlock(std::string_view lines, bool work) {
  return "\\begin{minipage}[t]{\\linewidth}\n" + std::string(lines) +
         (work ? "\n\\vspace{2.5cm}" : "") + "\n\\end{minipage}";
}

// The end of a document: of its list, or the line saying it has none.
std::string DocumentTail(TWorksheetForm form, bool listed) {
  if (form == TWorksheetForm::Html) {
    return std::string(listed ? "</ol>\n" : "<p>" + std::string(kNoReactions) + "</p>\n") +
           "</body>\n</html>\n";
  }
  return std::string(listed ? "\\end{enumerate}\n" : std::string(kNoReactions) + "\n") +
         "\\end{document}\n";
}

// A spooled item's header: the lengths of its exercise and key texts.
struct TSpoolHeader {
  std::uint32_t Exercise = 0;
  std::uint32_t Key = 0;
};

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

std::string CleanTitle(std::string_view title) {
  std::string clean;
  bool broken = false;  // in a run of white space that holds a line break
  for (std::size_t at = 0; at < title.size();) {
    char32_t c = NextCharacter(title, at);
    if (IsLineBreak(c)) {
      while (!clean.empty() && clean.back() == ' ') clean.pop_back();
      clean += ' ';
      broken = true;
      continue;
    }
    if (c == ' ' || c == '\t') {
      if (!broken) clean += ' ';
      continue;
    }
    broken = false;
    if (c == kInvalid) c = kReplacement;
    if (!IsControl(c)) AppendUtf8(clean, c);
  }
  return clean;
}

TWorksheetWriter::TWorksheetWriter(TWorksheetForm form, std::string_view title,
                                   std::optional<std::uint64_t> seed, std::FILE* exercise,
                                   std::FILE* key)
    : Form(form), Seed(seed), Exercise(exercise), Key(key) {
  const std::string keyTitle = std::string(title) + ": " + std::string(kKeyHeading);
  Write(Exercise, DocumentHead(form, title));
  Write(Exercise, NameLine(form));
  Write(Key, DocumentHead(form, keyTitle));
}

TWorksheetWriter::~TWorksheetWriter() {
  if (Spool) std::fclose(Spool);
}

TWorksheetWriter::TItemText TWorksheetWriter::ItemText(const TWorksheetItem& item) const {
  const std::string_view medium = MediumWords(item.Medium);
  const bool open = item.Equations.size() > 1;
  TItemText text;
  if (Form == TWorksheetForm::Html) {
    text.Exercise = ItemLine(Form, SkeletonLine(item.Skeleton, TFormat::Html, kHtmlMarks), medium);
    if (open) text.Exercise += "<span class=\"open\">" + std::string(kOpenExercise) + "</span>";
    for (std::size_t e = 0; e < item.Equations.size(); ++e)
      text.Key += ItemLine(Form, WriteEquationTerms(TFormat::Html, item.Equations[e]),
                           e == 0 ? medium : std::string_view{});
    if (open) text.Key += "<span class=\"open\">" + std::string(kOpenKey) + "</span>";
    return text;
  }
  std::string lines =
      ItemLine(Form, SkeletonLine(item.Skeleton, TFormat::Latex, kLatexMarks), medium);
  if (open) lines += "\\\\\n\\emph{" + std::string(kOpenExercise) + "}";
  text.Exercise = LatexBlock(lines, true);
  lines.clear();
  for (std::size_t e = 0; e < item.Equations.size(); ++e) {
    if (e > 0) lines += "\\\\\n";
    lines += ItemLine(Form, WriteEquationTerms(TFormat::Latex, item.Equations[e]),
                      e == 0 ? medium : std::string_view{});
  }
  if (open) lines += "\\\\\n\\emph{" + std::string(kOpenKey) + "}";
  text.Key = LatexBlock(lines, false);
  return text;
}

void TWorksheetWriter::WriteItem(const TItemText& text) {
  if (!Listed) {
    Write(Exercise, ListStart(Form, kExerciseInstruction, true));
    Write(Key, ListStart(Form, kKeyInstruction, false));
    Listed = true;
  }
  Write(Exercise, ListItem(Form, text.Exercise));
  Write(Key, ListItem(Form, text.Key));
}

bool TWorksheetWriter::Add(const TWorksheetItem& item) {
  const TItemText text = ItemText(item);
  if (!Seed) {
    WriteItem(text);
    return true;
  }
  if (!Spool && !(Spool = std::tmpfile())) return false;
  // An item is a few kilobytes at most: its lengths fit 32 bits.
  const TSpoolHeader header{static_cast<std::uint32_t>(text.Exercise.size()),
                            static_cast<std::uint32_t>(text.Key.size())};
  Spooled.push_back(SpoolEnd);
  SpoolEnd += sizeof header + text.Exercise.size() + text.Key.size();
  std::fwrite(&header, sizeof header, 1, Spool);
  Write(Spool, text.Exercise);
  Write(Spool, text.Key);
  return std::ferror(Spool) == 0;
}

bool TWorksheetWriter::Finish() {
  if (Seed && !Spooled.empty()) {
    // std::shuffle's draws differ between standard libraries; this does not.
    std::mt19937_64 random(*Seed);
    for (std::size_t i = Spooled.size(); i > 1; --i) {
      std::swap(Spooled[i - 1], Spooled[static_cast<std::size_t>(random() % i)]);
    }
    if (std::fflush(Spool) != 0) return false;
    TItemText text;
    for (const std::uint64_t start : Spooled) {
      TSpoolHeader header;
      if (fseeko(Spool, static_cast<off_t>(start), SEEK_SET) != 0 ||
          std::fread(&header, sizeof header, 1, Spool) != 1) {
        return false;
      }
      text.Exercise.resize(header.Exercise);
      text.Key.resize(header.Key);
      if (std::fread(text.Exercise.data(), 1, header.Exercise, Spool) != header.Exercise ||
          std::fread(text.Key.data(), 1, header.Key, Spool) != header.Key) {
        return false;
      }
      WriteItem(text);
    }
  }
  Write(Exercise, DocumentTail(Form, Listed));
  Write(Key, DocumentTail(Form, Listed));
  return true;
}

}  // namespace molvane
