#include "results/formats.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "species/formula_tokens.h"

namespace molvane {

namespace {

using Kind = TFormulaTokenKind;

constexpr TDigitGlyphs kSubscriptDigits{"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
constexpr TDigitGlyphs kSuperscriptDigits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::string_view kMiddleDot = "·";
constexpr std::string_view kMinus = "−";  // U+2212, the typeset minus sign

// The forms, in the order of TFormat.
constexpr std::array<TFormatDescription, 5> kFormats{{
    {.Name = "text", .WritesTyped = true, .CoefficientClose = " ", .Joiner = " + ", .Arrow = " = "},
    {.Name = "unicode",
     .Formula = AppendMarkedFormula,
     .Marks = {.CountDigits = &kSubscriptDigits,
               .ChargeDigits = &kSuperscriptDigits,
               .Plus = "⁺",
               .Minus = "⁻",
               .Attachment = kMiddleDot},
     .CoefficientClose = " ",
     .Joiner = " + ",
     .Arrow = " → "},
    {.Name = "html",
     .Escape = AppendHtmlEscaped,
     .Formula = AppendMarkedFormula,
     .Marks = {.CountOpen = "<sub>",
               .CountClose = "</sub>",
               .ChargeOpen = "<sup>",
               .ChargeClose = "</sup>",
               .InnerChargeOpen = "<sup>",
               .InnerChargeClose = "</sup>",
               .Plus = "+",
               .Minus = "&minus;",
               .Attachment = "&middot;"},
     .CoefficientClose = " ",
     .Joiner = " + ",
     .Arrow = " &rarr; "},
    // mhchem's own notation inside \ce{...}: a final charge as SO4^2-,
    // braced when more follows.
    {.Name = "latex",
     .Escape = AppendTexEscaped,
     .Formula = AppendMarkedFormula,
     .Marks = {.ChargeOpen = "^",
               .InnerChargeOpen = "^{",
               .InnerChargeClose = "}",
               .Plus = "+",
               .Minus = "-",
               .Attachment = " * ",
               .AfterMultiplier = " "},
     .CoefficientClose = " ",
     .Joiner = " + ",
     .Arrow = " -> ",
     .WrapperOpen = "\\ce{",
     .WrapperClose = "}"},
    {.Name = "mathml",
     .Escape = AppendHtmlEscaped,
     .Formula = AppendMathMlFormula,
     .CoefficientOpen = "<mn>",
     .CoefficientClose = "</mn>",
     .Joiner = "<mo>+</mo>",
     .Arrow = "<mo>→</mo>",
     .WrapperOpen = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">",
     .WrapperClose = "</math>",
     .EquationOpen = "<mrow>",
     .EquationClose = "</mrow>"},
}};
static_assert(kFormats.size() == static_cast<std::size_t>(TFormat::MathMl) + 1, "one row per form");

// A charge as typeset: its magnitude (not written when 1), then its sign.
// A charge of 0 keeps the sign it was typed with.
struct TChargeParts {
  bool Negative = false;
  std::string Magnitude;
};

TChargeParts ChargeParts(const TFormulaToken& token) {
  const int magnitude = std::abs(token.Charge);
  const bool negative = token.Charge < 0 || (token.Charge == 0 && token.Text.front() == '-');
  return {negative, magnitude == 1 ? std::string() : std::to_string(magnitude)};
}

void AppendDigits(std::string& out, std::string_view digits, const TDigitGlyphs* glyphs) {
  if (glyphs == nullptr) {
    out += digits;
    return;
  }
  for (const char c : digits) out += (*glyphs)[static_cast<std::size_t>(c - '0')];
}

// Presentation MathML for one formula, as one <mrow>: each symbol or
// bracketed group is a base that takes its count as a subscript and its
// charge as a superscript (<msub>, <msup>, <msubsup>).
class TMathMlFormula {
 public:
  explicit TMathMlFormula(std::string_view plain);
  void AppendTo(std::string& out) const;

 private:
  struct TItem {
    std::string Base;
    std::string Sub;
    std::string Sup;
    bool TakesScripts = true;
  };
  struct TGroup {
    std::string_view Opener;
    std::vector<TItem> Items;
  };

  // The item a script attaches to, or a new one with an empty base.
  TItem& ScriptBase(bool superscript);
  void Add(std::string base, bool takesScripts) {
    groups_.back().Items.push_back({std::move(base), {}, {}, takesScripts});
  }
  static void AppendItem(std::string& out, const TItem& item);

  std::vector<TGroup> groups_{1};  // the formula itself, then each group left open
};

std::string Operator(std::string_view text) {
  std::string mo = "<mo>";
  AppendHtmlEscaped(mo, text);
  mo += "</mo>";
  return mo;
}

std::string Fence(std::string_view text) {
  std::string mo = "<mo stretchy=\"false\">";
  AppendHtmlEscaped(mo, text);
  mo += "</mo>";
  return mo;
}

std::string Number(std::string_view digits) {
  std::string mn = "<mn>";
  AppendHtmlEscaped(mn, digits);
  mn += "</mn>";
  return mn;
}

TMathMlFormula::TItem& TMathMlFormula::ScriptBase(bool superscript) {
  std::vector<TItem>& items = groups_.back().Items;
  if (items.empty() || !items.back().TakesScripts || !items.back().Sup.empty() ||
      (!superscript && !items.back().Sub.empty())) {
    items.push_back({"<mrow></mrow>", {}, {}, true});
  }
  return items.back();
}

TMathMlFormula::TMathMlFormula(std::string_view plain) {
  for (const TFormulaToken& token : FormulaTokens(plain)) {
    switch (token.Kind) {
      case Kind::Symbol: {
        std::string mi = "<mi mathvariant=\"normal\">";
        mi += token.Text;
        mi += "</mi>";
        Add(std::move(mi), true);
        break;
      }
      case Kind::Count:
        ScriptBase(false).Sub = Number(token.Text);
        break;
      case Kind::Charge: {
        const TChargeParts charge = ChargeParts(token);
        const std::string sign = Operator(charge.Negative ? kMinus : "+");
        ScriptBase(true).Sup = charge.Magnitude.empty()
                                   ? sign
                                   : "<mrow>" + Number(charge.Magnitude) + sign + "</mrow>";
        break;
      }
      case Kind::Open:
        groups_.push_back({token.Text, {}});
        break;
      case Kind::Close: {
        if (groups_.size() == 1) {
          Add(Fence(token.Text), false);
          break;
        }
        TGroup group = std::move(groups_.back());
        groups_.pop_back();
        std::string base = "<mrow>" + Fence(group.Opener);
        for (const TItem& item : group.Items) AppendItem(base, item);
        base += Fence(token.Text);
        base += "</mrow>";
        Add(std::move(base), true);
        break;
      }
      case Kind::Attachment:
        Add(Operator(kMiddleDot), false);
        break;
      case Kind::Multiplier:
        Add(Number(token.Text), false);
        break;
      case Kind::Other: {
        std::string mtext = "<mtext>";
        AppendHtmlEscaped(mtext, token.Text);
        mtext += "</mtext>";
        Add(std::move(mtext), false);
        break;
      }
      case Kind::Ignored:
        break;
    }
  }
}

void TMathMlFormula::AppendItem(std::string& out, const TItem& item) {
  const bool sub = !item.Sub.empty();
  const bool sup = !item.Sup.empty();
  const char* element = sub && sup ? "msubsup" : sub ? "msub" : sup ? "msup" : nullptr;
  if (element == nullptr) {
    out += item.Base;
    return;
  }
  out += '<';
  out += element;
  out += '>';
  out += item.Base;
  out += item.Sub;
  out += item.Sup;
  out += "</";
  out += element;
  out += '>';
}

void TMathMlFormula::AppendTo(std::string& out) const {
  out += "<mrow>";
  for (const TGroup& group : groups_) {
    // Only a group that was never closed is left here after the formula.
    if (&group != &groups_.front()) out += Fence(group.Opener);
    for (const TItem& item : group.Items) AppendItem(out, item);
  }
  out += "</mrow>";
}

bool WritesCoefficient(std::string_view coefficient) {
  return !coefficient.empty() && coefficient != "1";
}

void AppendTerm(std::string& out, const TFormatDescription& format, const TTermView& term) {
  if (WritesCoefficient(term.Coefficient)) {
    out += format.CoefficientOpen;
    format.Escape(out, term.Coefficient);
    out += format.CoefficientClose;
  }
  if (format.WritesTyped && !term.Typed.empty()) {
    out += term.Typed;
  } else {
    format.Formula(out, term.Formula, format);
  }
}

void AppendSide(std::string& out, const TFormatDescription& format,
                std::span<const TTermView> side) {
  for (std::size_t i = 0; i < side.size(); ++i) {
    if (i > 0) out += format.Joiner;
    AppendTerm(out, format, side[i]);
  }
}

}  // namespace

void AppendUnescaped(std::string& out, std::string_view text) {
  out += text;
}

void AppendHtmlEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
}

void AppendTexEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '~':
        out += "\\textasciitilde{}";
        break;
      case '^':
        out += "\\textasciicircum{}";
        break;
      case '{':
      case '}':
      case '#':
      case '$':
      case '%':
      case '&':
      case '_':
        out += '\\';
        out += c;
        break;
      default:
        out += c;
    }
  }
}

void AppendPlainFormula(std::string& out, std::string_view plain,
                        const TFormatDescription& /*format*/) {
  out += plain;
}

void AppendMarkedFormula(std::string& out, std::string_view plain,
                         const TFormatDescription& format) {
  const TFormulaMarks& marks = format.Marks;
  const std::vector<TFormulaToken> tokens = FormulaTokens(plain);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TFormulaToken& token = tokens[i];
    const bool last = i + 1 == tokens.size();
    switch (token.Kind) {
      case Kind::Count:
        out += marks.CountOpen;
        if (marks.CountDigits != nullptr) {
          AppendDigits(out, token.Text, marks.CountDigits);
        } else {
          format.Escape(out, token.Text);
        }
        out += marks.CountClose;
        break;
      case Kind::Attachment:
        out += marks.Attachment;
        break;
      case Kind::Charge: {
        const TChargeParts charge = ChargeParts(token);
        out += last ? marks.ChargeOpen : marks.InnerChargeOpen;
        AppendDigits(out, charge.Magnitude, marks.ChargeDigits);
        out += charge.Negative ? marks.Minus : marks.Plus;
        out += last ? marks.ChargeClose : marks.InnerChargeClose;
        break;
      }
      case Kind::Multiplier:
        format.Escape(out, token.Text);
        if (!last) out += marks.AfterMultiplier;
        break;
      case Kind::Ignored:
        break;
      case Kind::Symbol:
      case Kind::Open:
      case Kind::Close:
      case Kind::Other:
        format.Escape(out, token.Text);
        break;
    }
  }
}

void AppendMathMlFormula(std::string& out, std::string_view plain,
                         const TFormatDescription& /*format*/) {
  TMathMlFormula(plain).AppendTo(out);
}

std::optional<TFormat> FormatNamed(std::string_view name) {
  for (std::size_t f = 0; f < kFormats.size(); ++f) {
    if (kFormats[f].Name == name) return static_cast<TFormat>(f);
  }
  return std::nullopt;
}

const TFormatDescription& FormatDescription(TFormat format) {
  return kFormats[static_cast<std::size_t>(format)];
}

std::string WriteFormula(const TFormatDescription& format, std::string_view plain) {
  std::string out(format.WrapperOpen);
  format.Formula(out, plain, format);
  out += format.WrapperClose;
  return out;
}

std::string WriteFormula(TFormat format, std::string_view plain) {
  return WriteFormula(FormatDescription(format), plain);
}

std::string WriteEquation(const TFormatDescription& format, std::span<const TTermView> left,
                          std::span<const TTermView> right) {
  std::string out(format.WrapperOpen);
  out += format.EquationOpen;
  AppendSide(out, format, left);
  out += format.Arrow;
  AppendSide(out, format, right);
  out += format.EquationClose;
  out += format.WrapperClose;
  return out;
}

std::string WriteEquation(TFormat format, std::span<const TTermView> left,
                          std::span<const TTermView> right) {
  return WriteEquation(FormatDescription(format), left, right);
}

std::string WriteEquationSide(TFormat format, std::span<const TTermView> side) {
  std::string out;
  AppendSide(out, FormatDescription(format), side);
  return out;
}

}  // namespace molvane
