#include "results/formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checks/reactions_table.h"
#include "results/balance_texts.h"
#include "results/equation_text.h"
#include "species/formula_tokens.h"
#include "species/parser.h"
#include "species/species_codes.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

TEST(FormatsTest, NamesEveryForm) {
  const std::pair<const char*, TFormat> names[] = {{"text", TFormat::Text},
                                                   {"unicode", TFormat::Unicode},
                                                   {"html", TFormat::Html},
                                                   {"latex", TFormat::Latex},
                                                   {"mathml", TFormat::MathMl}};
  for (const auto& [name, format] : names) {
    EXPECT_EQ(FormatNamed(name), format) << name;
    EXPECT_EQ(FormatDescription(format).Name, name);
  }
  EXPECT_EQ(FormatNamed("LaTeX"), std::nullopt);
  EXPECT_EQ(FormatNamed(""), std::nullopt);
}

// The hard cases of the notation, in every typeset form.
TEST(FormatsTest, WritesFormulas) {
  const struct {
    const char* plain;
    const char* unicode;
    const char* html;
    const char* latex;
  } cases[] = {
      {"H2O", "H₂O", "H<sub>2</sub>O", "\\ce{H2O}"},
      {"C12H22O11", "C₁₂H₂₂O₁₁", "C<sub>12</sub>H<sub>22</sub>O<sub>11</sub>", "\\ce{C12H22O11}"},
      {"H0", "H₀", "H<sub>0</sub>", "\\ce{H0}"},
      {"Na+", "Na⁺", "Na<sup>+</sup>", "\\ce{Na^+}"},
      {"Cl-", "Cl⁻", "Cl<sup>&minus;</sup>", "\\ce{Cl^-}"},
      {"Fe+3", "Fe³⁺", "Fe<sup>3+</sup>", "\\ce{Fe^3+}"},
      {"Fe+++", "Fe³⁺", "Fe<sup>3+</sup>", "\\ce{Fe^3+}"},
      {"S--", "S²⁻", "S<sup>2&minus;</sup>", "\\ce{S^2-}"},
      {"Na+99", "Na⁹⁹⁺", "Na<sup>99+</sup>", "\\ce{Na^99+}"},
      {"Na+0", "Na⁰⁺", "Na<sup>0+</sup>", "\\ce{Na^0+}"},
      {"SO4-2", "SO₄²⁻", "SO<sub>4</sub><sup>2&minus;</sup>", "\\ce{SO4^2-}"},
      {"(SO4)-2", "(SO₄)²⁻", "(SO<sub>4</sub>)<sup>2&minus;</sup>", "\\ce{(SO4)^2-}"},
      {"[Fe(CN)6]-4", "[Fe(CN)₆]⁴⁻", "[Fe(CN)<sub>6</sub>]<sup>4&minus;</sup>",
       "\\ce{[Fe(CN)6]^4-}"},
      {"{Cu(NH3)4}+2", "{Cu(NH₃)₄}²⁺", "{Cu(NH<sub>3</sub>)<sub>4</sub>}<sup>2+</sup>",
       "\\ce{\\{Cu(NH3)4\\}^2+}"},
      {"[Cr(N2H4CO)6]4[Cr(CN)6]3", "[Cr(N₂H₄CO)₆]₄[Cr(CN)₆]₃",
       "[Cr(N<sub>2</sub>H<sub>4</sub>CO)<sub>6</sub>]<sub>4</sub>[Cr(CN)<sub>6</sub>]<sub>3</sub>",
       "\\ce{[Cr(N2H4CO)6]4[Cr(CN)6]3}"},
      {"CuSO4.5H2O", "CuSO₄·5H₂O", "CuSO<sub>4</sub>&middot;5H<sub>2</sub>O",
       "\\ce{CuSO4 * 5 H2O}"},
      {"CuSO4.15H2O", "CuSO₄·15H₂O", "CuSO<sub>4</sub>&middot;15H<sub>2</sub>O",
       "\\ce{CuSO4 * 15 H2O}"},
      {"CuSO4.H2O", "CuSO₄·H₂O", "CuSO<sub>4</sub>&middot;H<sub>2</sub>O", "\\ce{CuSO4 * H2O}"},
      {"CuCl2_2KCl", "CuCl₂·2KCl", "CuCl<sub>2</sub>&middot;2KCl", "\\ce{CuCl2 * 2 KCl}"},
      {"Pb3(VO4)2.PbCl2", "Pb₃(VO₄)₂·PbCl₂",
       "Pb<sub>3</sub>(VO<sub>4</sub>)<sub>2</sub>&middot;PbCl<sub>2</sub>",
       "\\ce{Pb3(VO4)2 * PbCl2}"},
      // A charge inside the formula, and what the parser passes over.
      {"H+2O", "H²⁺O", "H<sup>2+</sup>O", "\\ce{H^{2+}O}"},
      {"H\t2O", "H₂O", "H<sub>2</sub>O", "\\ce{H2O}"},
      // Refused texts are written as they are, escaped.
      {"H&<O>", "H&<O>", "H&amp;&lt;O&gt;", "\\ce{H\\&<O>}"},
      {"A#$%~^\\", "A#$%~^\\", "A#$%~^\\",
       "\\ce{A\\#\\$\\%\\textasciitilde{}\\textasciicircum{}\\textbackslash{}}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteFormula(TFormat::Text, c.plain), c.plain);
    EXPECT_EQ(WriteFormula(TFormat::Unicode, c.plain), c.unicode) << c.plain;
    EXPECT_EQ(WriteFormula(TFormat::Html, c.plain), c.html) << c.plain;
    EXPECT_EQ(WriteFormula(TFormat::Latex, c.plain), c.latex) << c.plain;
  }
}

TEST(FormatsTest, WritesMathMlScriptsOnTheirBase) {
  const std::string open = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow>";
  const struct {
    const char* plain;
    const char* inner;
  } cases[] = {
      {"H2O",
       "<msub><mi mathvariant=\"normal\">H</mi><mn>2</mn></msub><mi mathvariant=\"normal\">O</mi>"},
      {"Fe+3", "<msup><mi mathvariant=\"normal\">Fe</mi><mrow><mn>3</mn><mo>+</mo></mrow></msup>"},
      {"SO4-2",
       "<mi mathvariant=\"normal\">S</mi><msubsup><mi mathvariant=\"normal\">O</mi><mn>4</mn>"
       "<mrow><mn>2</mn><mo>−</mo></mrow></msubsup>"},
      {"(OH)2",
       "<msub><mrow><mo stretchy=\"false\">(</mo><mi mathvariant=\"normal\">O</mi>"
       "<mi mathvariant=\"normal\">H</mi><mo stretchy=\"false\">)</mo></mrow><mn>2</mn></msub>"},
      {"[Fe(CN)6]-4",
       "<msup><mrow><mo stretchy=\"false\">[</mo><mi mathvariant=\"normal\">Fe</mi>"
       "<msub><mrow><mo stretchy=\"false\">(</mo><mi mathvariant=\"normal\">C</mi>"
       "<mi mathvariant=\"normal\">N</mi><mo stretchy=\"false\">)</mo></mrow><mn>6</mn></msub>"
       "<mo stretchy=\"false\">]</mo></mrow><mrow><mn>4</mn><mo>−</mo></mrow></msup>"},
      {"Na+", "<msup><mi mathvariant=\"normal\">Na</mi><mo>+</mo></msup>"},
      {"K.15H2O",
       "<mi mathvariant=\"normal\">K</mi><mo>·</mo><mn>15</mn>"
       "<msub><mi mathvariant=\"normal\">H</mi><mn>2</mn></msub><mi mathvariant=\"normal\">O</mi>"},
      // Scripts with nothing to stand on, and a group never closed.
      {"H+2", "<msup><mi mathvariant=\"normal\">H</mi><mrow><mn>2</mn><mo>+</mo></mrow></msup>"},
      {"H+\t2",
       "<msup><mi "
       "mathvariant=\"normal\">H</mi><mo>+</mo></msup><msub><mrow></mrow><mn>2</mn></msub>"},
      {"(H", "<mo stretchy=\"false\">(</mo><mi mathvariant=\"normal\">H</mi>"},
      {"H)<", "<mi mathvariant=\"normal\">H</mi><mo stretchy=\"false\">)</mo><mtext>&lt;</mtext>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteFormula(TFormat::MathMl, c.plain), open + c.inner + "</mrow></math>") << c.plain;
  }
}

TEST(FormatsTest, WritesEquations) {
  const TTermView left[] = {{"2", "H2"}, {"", "O2"}};
  const TTermView right[] = {{"2", "H2O"}};
  const struct {
    TFormat format;
    const char* line;
  } cases[] = {
      {TFormat::Text, "2 H2 + O2 = 2 H2O"},
      {TFormat::Unicode, "2 H₂ + O₂ → 2 H₂O"},
      {TFormat::Html, "2 H<sub>2</sub> + O<sub>2</sub> &rarr; 2 H<sub>2</sub>O"},
      {TFormat::Latex, "\\ce{2 H2 + O2 -> 2 H2O}"},
      {TFormat::MathMl,
       "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mn>2</mn><mrow><msub>"
       "<mi mathvariant=\"normal\">H</mi><mn>2</mn></msub></mrow><mo>+</mo><mrow><msub>"
       "<mi mathvariant=\"normal\">O</mi><mn>2</mn></msub></mrow><mo>→</mo><mn>2</mn><mrow><msub>"
       "<mi mathvariant=\"normal\">H</mi><mn>2</mn></msub><mi mathvariant=\"normal\">O</mi></mrow>"
       "</mrow></math>"},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteEquation(c.format, left, right), c.line);

  // The text form writes what was typed, the typeset forms its plain reading;
  // a coefficient of 1 is never written.
  const TTermView hydrate[] = {{"1", "CuSO4.5H2O", "CuSO₄·5H₂O"}};
  const TTermView parts[] = {{"", "CuSO4", "CuSO₄"}, {"5", "H2O", "H₂O"}};
  EXPECT_EQ(WriteEquation(TFormat::Text, hydrate, parts), "CuSO₄·5H₂O = CuSO₄ + 5 H₂O");
  EXPECT_EQ(WriteEquation(TFormat::Unicode, hydrate, parts), "CuSO₄·5H₂O → CuSO₄ + 5 H₂O");
  EXPECT_EQ(WriteEquation(TFormat::Latex, hydrate, parts), "\\ce{CuSO4 * 5 H2O -> CuSO4 + 5 H2O}");
  const TTermView ions[] = {{"", "Na+"}, {"", "Cl-"}};
  const TTermView salt[] = {{"123456789012345678901234567890", "NaCl"}};
  EXPECT_EQ(WriteEquation(TFormat::Latex, ions, salt),
            "\\ce{Na^+ + Cl^- -> 123456789012345678901234567890 NaCl}");
  EXPECT_EQ(WriteEquation(TFormat::Unicode, ions, salt),
            "Na⁺ + Cl⁻ → 123456789012345678901234567890 NaCl");
}

// ---- Reading the typeset forms back to the plain line ----

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// A typeset charge ("2-", "+") as the plain notation writes it ("-2", "+").
std::string SignFirst(std::string charge) {
  ReplaceAll(charge, "−", "-");
  if (charge.empty()) return charge;
  const char sign = charge.back();
  charge.pop_back();
  return sign + charge;
}

std::string FromUnicode(const std::string& line) {
  std::string plain = PlainReading(line);
  ReplaceAll(plain, " → ", " = ");
  return plain;
}

std::string FromHtml(std::string line) {
  ReplaceAll(line, "<sub>", "");
  ReplaceAll(line, "</sub>", "");
  for (std::size_t at = line.find("<sup>"); at != std::string::npos; at = line.find("<sup>")) {
    const std::size_t end = line.find("</sup>", at);
    std::string charge = line.substr(at + 5, end - at - 5);
    ReplaceAll(charge, "&minus;", "-");
    line.replace(at, end + 6 - at, SignFirst(charge));
  }
  ReplaceAll(line, "&middot;", ".");
  ReplaceAll(line, " &rarr; ", " = ");
  return line;
}

std::string FromLatex(std::string line) {
  EXPECT_EQ(line.rfind("\\ce{", 0), 0u) << line;
  EXPECT_EQ(line.back(), '}') << line;
  line = line.substr(4, line.size() - 5);
  ReplaceAll(line, " -> ", " = ");
  // "CuSO4 * 5 H2O": the multiplier stands apart.
  for (std::size_t at = line.find(" * "); at != std::string::npos; at = line.find(" * ")) {
    line.replace(at, 3, ".");
    std::size_t digits = at + 1;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) {
      ++digits;
    }
    if (digits > at + 1 && digits < line.size() && line[digits] == ' ') line.erase(digits, 1);
  }
  for (std::size_t at = line.find('^'); at != std::string::npos; at = line.find('^')) {
    std::size_t end = at + 1;
    while (end < line.size() && line[end] != '+' && line[end] != '-') ++end;
    line.replace(at, end + 1 - at, SignFirst(line.substr(at + 1, end - at)));
  }
  return line;
}

// Just enough XML for what the MathML writer gives: elements, attributes
// that are passed over, text.
struct TNode {
  std::string Name;
  std::string Text;
  std::vector<std::unique_ptr<TNode>> Children;
};

std::unique_ptr<TNode> ParseXml(std::string_view xml, std::size_t& at) {
  auto node = std::make_unique<TNode>();
  EXPECT_EQ(xml[at], '<');
  const std::size_t tagEnd = xml.find('>', at);
  const std::string_view tag = xml.substr(at + 1, tagEnd - at - 1);
  node->Name = std::string(tag.substr(0, tag.find(' ')));
  at = tagEnd + 1;
  while (at < xml.size() && xml.compare(at, 2, "</") != 0) {
    if (xml[at] == '<') {
      node->Children.push_back(ParseXml(xml, at));
    } else {
      const std::size_t next = xml.find('<', at);
      node->Text += xml.substr(at, next - at);
      at = next;
    }
  }
  const std::string close = "</" + node->Name + ">";
  EXPECT_EQ(xml.substr(at, close.size()), close);
  at += close.size();
  return node;
}

std::string FromMathMl(const TNode& node, bool top) {
  const auto child = [&](std::size_t i) { return FromMathMl(*node.Children.at(i), false); };
  if (node.Name == "math") return FromMathMl(*node.Children.at(0), true);
  if (node.Name == "msub") return child(0) + child(1);
  if (node.Name == "msup") return child(0) + SignFirst(child(1));
  if (node.Name == "msubsup") return child(0) + child(1) + SignFirst(child(2));
  if (node.Name == "mrow") {
    std::string text;
    for (std::size_t i = 0; i < node.Children.size(); ++i) {
      const TNode& part = *node.Children[i];
      // At the top, operators stand between terms and a number before a
      // formula is its coefficient.
      if (top && part.Name == "mo") {
        text += part.Text == "→" ? " = " : " " + part.Text + " ";
      } else {
        text += child(i);
        if (top && part.Name == "mn") text += ' ';
      }
    }
    return text;
  }
  std::string text = node.Text;
  ReplaceAll(text, "·", ".");
  return text;
}

std::string FromMathMl(const std::string& xml) {
  std::size_t at = 0;
  const std::unique_ptr<TNode> root = ParseXml(xml, at);
  EXPECT_EQ(at, xml.size());
  return FromMathMl(*root, false);
}

// The plain line with each charge written in one way: "Fe+++" as "Fe+3".
std::string OneChargeForm(const std::string& plain) {
  const std::size_t run = plain.find_last_not_of(plain.back());
  const std::size_t signs = plain.size() - run - 1;
  if ((plain.back() != '+' && plain.back() != '-') || signs < 2) return plain;
  return plain.substr(0, run + 1) + plain.back() + std::to_string(signs);
}

// A new form is one description: a row made here, not in the table, writes
// a whole equation through the same writer as the table's forms.
void AppendBracketEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '[') out += '\\';
    out += c;
  }
}

TEST(FormatsTest, ANewFormIsOneDescription) {
  const TFormatDescription bbcode{.Name = "bbcode",
                                  .Escape = AppendBracketEscaped,
                                  .Formula = AppendMarkedFormula,
                                  .Marks = {.CountOpen = "[sub]",
                                            .CountClose = "[/sub]",
                                            .ChargeOpen = "[sup]",
                                            .ChargeClose = "[/sup]",
                                            .InnerChargeOpen = "[sup]",
                                            .InnerChargeClose = "[/sup]",
                                            .Plus = "+",
                                            .Minus = "-",
                                            .Attachment = "·"},
                                  .CoefficientOpen = "[b]",
                                  .CoefficientClose = "[/b] ",
                                  .Joiner = " + ",
                                  .Arrow = " ⟶ ",
                                  .WrapperOpen = "[chem]",
                                  .WrapperClose = "[/chem]",
                                  .EquationOpen = "[eq]",
                                  .EquationClose = "[/eq]"};
  const std::vector<TTermView> left{{"8", "H+"}, {"", "MnO4-"}, {"5", "Fe+2"}};
  const std::vector<TTermView> right{{"4", "H2O"}, {"1", "Mn+2"}, {"5", "[Fe(H2O)6]+3"}};
  EXPECT_EQ(WriteEquation(bbcode, left, right),
            "[chem][eq][b]8[/b] H[sup]+[/sup] + MnO[sub]4[/sub][sup]-[/sup] + [b]5[/b] "
            "Fe[sup]2+[/sup] ⟶ [b]4[/b] H[sub]2[/sub]O + Mn[sup]2+[/sup] + [b]5[/b] "
            "\\[Fe(H[sub]2[/sub]O)[sub]6[/sub]][sup]3+[/sup][/eq][/chem]");
  EXPECT_EQ(WriteFormula(bbcode, "CuSO4.5H2O"), "[chem]CuSO[sub]4[/sub]·5H[sub]2[/sub]O[/chem]");
}

// Every equation of the reactions table: the text form is the line the
// result pages copy, and each typeset form, its markup taken off, gives
// that line back.
TEST(FormatsTest, TypesetEquationsReadBackAsTheTextLine) {
  const std::vector<testdata::Reaction> reactions =
      testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv");
  ASSERT_FALSE(reactions.empty());
  int equations = 0;
  for (const testdata::Reaction& reaction : reactions) {
    const TBalanceResult result = BalanceTexts(TMedium::Neutral, reaction.species);
    std::vector<std::string> plain;
    for (const std::string& species : reaction.species) plain.push_back(OneChargeForm(species));
    for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
      std::vector<std::string> coefficients(reaction.species.size());
      std::vector<TTermView> sides[2];
      std::vector<TTermView> canonical[2];
      for (std::size_t j = 0; j < reaction.species.size(); ++j) {
        const int sign = result.Solutions.Sign(e, static_cast<int>(j) + 1);
        if (sign == 0) continue;
        result.Solutions.AppendMagnitude(coefficients[j], e, static_cast<int>(j) + 1);
        const std::size_t side = sign < 0 ? 0 : 1;
        sides[side].push_back({coefficients[j], reaction.species[j]});
        canonical[side].push_back({coefficients[j], plain[j]});
      }
      std::string line;
      AppendEquationLine(line, result, e);
      ASSERT_EQ(WriteEquation(TFormat::Text, sides[0], sides[1]), line) << reaction.id;
      const std::string expected = WriteEquation(TFormat::Text, canonical[0], canonical[1]);
      EXPECT_EQ(FromUnicode(WriteEquation(TFormat::Unicode, sides[0], sides[1])), expected);
      EXPECT_EQ(FromHtml(WriteEquation(TFormat::Html, sides[0], sides[1])), expected);
      EXPECT_EQ(FromLatex(WriteEquation(TFormat::Latex, sides[0], sides[1])), expected);
      EXPECT_EQ(FromMathMl(WriteEquation(TFormat::MathMl, sides[0], sides[1])), expected);
      ++equations;
    }
  }
  EXPECT_GT(equations, 100);
}

// Every accepted species of the parser's seed corpus, odd ones included
// (signs in a row, a charge before a symbol, control characters the parser
// passes over): the MathML is well formed with no control character in it,
// and the Unicode form reads back as the same chemistry.
TEST(FormatsTest, CorpusSpeciesKeepTheirChemistry) {
  int accepted = 0;
  int readBack = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MOLVANE_CORPUS_DIR) / "species")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    TSpeciesRecord record;
    ParseSpecies(text, record);
    if (record.ErrorCode != TSpeciesCode::Accepted) continue;
    ++accepted;
    const std::string mathml = WriteFormula(TFormat::MathMl, text);
    for (const char c : mathml) {
      EXPECT_GE(static_cast<unsigned char>(c), ' ') << entry.path();
    }
    FromMathMl(mathml);
    // A control character is left out of every form, and "(\x0f)" is then
    // no longer read as it was.
    const std::vector<TFormulaToken> tokens = FormulaTokens(text);
    if (std::any_of(tokens.begin(), tokens.end(),
                    [](const TFormulaToken& t) { return t.Kind == TFormulaTokenKind::Ignored; })) {
      continue;
    }
    ++readBack;
    TSpeciesRecord typeset;
    ParseSpecies(PlainReading(WriteFormula(TFormat::Unicode, text)), typeset);
    ASSERT_EQ(typeset.ErrorCode, TSpeciesCode::Accepted) << entry.path();
    EXPECT_EQ(typeset.Charge, record.Charge) << entry.path();
    ASSERT_EQ(typeset.ElementCount, record.ElementCount) << entry.path();
    for (int k = 0; k < SlotsInUse(record); ++k) {
      EXPECT_EQ(typeset.ElementSymbol[k], record.ElementSymbol[k]) << entry.path();
      EXPECT_EQ(typeset.ElementQuantity[k], record.ElementQuantity[k]) << entry.path();
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(readBack, 0);
}

}  // namespace
}  // namespace molvane
