#include "results/formats.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "species/formula_tokens.h"

namespace molvane {

namespace {

using Kind = TFormulaTokenKind;

struct TFormatNaming {
  TFormat Format;
  std::string_view Name;
};

constexpr std::array<TFormatNaming, 5> kFormatNames{{
    {TFormat::Text, "text"},
    {TFormat::Unicode, "unicode"},
    {TFormat::Html, "html"},
    {TFormat::Latex, "latex"},
    {TFormat::MathMl, "mathml"},
}};

constexpr std::array<std::string_view, 10> kSubscriptDigits{"₀", "₁", "₂", "₃", "₄",
                                                            "₅", "₆", "₇", "₈", "₉"};
constexpr std::array<std::string_view, 10> kSuperscriptDigits{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::string_view kSuperscriptPlus = "⁺";
constexpr std::string_view kSuperscriptMinus = "⁻";
constexpr std::string_view kMiddleDot = "·";
constexpr std::string_view kMinus = "−";  // U+2212, the typeset minus sign
constexpr std::string_view kMathMlOpen = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";
constexpr std::string_view kMathMlClose = "</math>";
constexpr std::string_view kLatexOpen = "\\ce{";
constexpr std::string_view kLatexClose = "}";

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

void AppendMapped(std::string& out, std::string_view digits,
                  const std::array<std::string_view, 10>& glyphs) {
  for (const char c : digits) out += glyphs[static_cast<std::size_t>(c - '0')];
}

// Escapes the characters markup gives a meaning to, for HTML and XML alike.
void AppendEscaped(std::string& out, std::string_view text) {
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

// Escapes what TeX (and so mhchem) would read as a command or a group.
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

void AppendUnicodeFormula(std::string& out, std::string_view plain) {
  for (const TFormulaToken& token : FormulaTokens(plain)) {
    switch (token.Kind) {
      case Kind::Count:
        AppendMapped(out, token.Text, kSubscriptDigits);
        break;
      case Kind::Attachment:
        out += kMiddleDot;
        break;
      case Kind::Charge: {
        const TChargeParts charge = ChargeParts(token);
        AppendMapped(out, charge.Magnitude, kSuperscriptDigits);
        out += charge.Negative ? kSuperscriptMinus : kSuperscriptPlus;
        break;
      }
      case Kind::Ignored:
        break;
      case Kind::Symbol:
      case Kind::Open:
      case Kind::Close:
      case Kind::Multiplier:
      case Kind::Other:
        out += token.Text;
        break;
    }
  }
}

void AppendHtmlFormula(std::string& out, std::string_view plain) {
  for (const TFormulaToken& token : FormulaTokens(plain)) {
    switch (token.Kind) {
      case Kind::Count:
        out += "<sub>";
        out += token.Text;
        out += "</sub>";
        break;
      case Kind::Attachment:
        out += "&middot;";
        break;
      case Kind::Charge: {
        const TChargeParts charge = ChargeParts(token);
        out += "<sup>";
        out += charge.Magnitude;
        out += charge.Negative ? "&minus;" : "+";
        out += "</sup>";
        break;
      }
      case Kind::Ignored:
        break;
      case Kind::Symbol:
      case Kind::Open:
      case Kind::Close:
      case Kind::Multiplier:
      case Kind::Other:
        AppendEscaped(out, token.Text);
        break;
    }
  }
}

// The formula as mhchem reads it inside \ce{...}.
void AppendLatexFormula(std::string& out, std::string_view plain) {
  const std::vector<TFormulaToken> tokens = FormulaTokens(plain);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TFormulaToken& token = tokens[i];
    const bool last = i + 1 == tokens.size();
    switch (token.Kind) {
      case Kind::Attachment:
        out += " * ";
        break;
      case Kind::Multiplier:
        out += token.Text;
        if (!last) out += ' ';
        break;
      case Kind::Charge: {
        // A final charge as mhchem writes it (SO4^2-); braced when more follows.
        const TChargeParts charge = ChargeParts(token);
        out += last ? "^" : "^{";
        out += charge.Magnitude;
        out += charge.Negative ? '-' : '+';
        if (!last) out += '}';
        break;
      }
      case Kind::Ignored:
        break;
      case Kind::Symbol:
      case Kind::Count:
      case Kind::Open:
      case Kind::Close:
      case Kind::Other:
        AppendTexEscaped(out, token.Text);
        break;
    }
  }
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
  AppendEscaped(mo, text);
  mo += "</mo>";
  return mo;
}

std::string Fence(std::string_view text) {
  std::string mo = "<mo stretchy=\"false\">";
  AppendEscaped(mo, text);
  mo += "</mo>";
  return mo;
}

std::string Number(std::string_view digits) {
  std::string mn = "<mn>";
  AppendEscaped(mn, digits);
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
        AppendEscaped(mtext, token.Text);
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

void AppendFormula(std::string& out, TFormat format, std::string_view plain) {
  switch (format) {
    case TFormat::Text:
      out += plain;
      break;
    case TFormat::Unicode:
      AppendUnicodeFormula(out, plain);
      break;
    case TFormat::Html:
      AppendHtmlFormula(out, plain);
      break;
    case TFormat::Latex:
      AppendLatexFormula(out, plain);
      break;
    case TFormat::MathMl:
      TMathMlFormula(plain).AppendTo(out);
      break;
  }
}

bool WritesCoefficient(std::string_view coefficient) {
  return !coefficient.empty() && coefficient != "1";
}

// The separators each form puts between terms and between the sides.
struct TEquationMarks {
  std::string_view Begin;
  std::string_view Plus;
  std::string_view Arrow;
  std::string_view End;
};

TEquationMarks MarksOf(TFormat format) {
  switch (format) {
    case TFormat::Text:
      return {"", " + ", " = ", ""};
    case TFormat::Unicode:
      return {"", " + ", " → ", ""};
    case TFormat::Html:
      return {"", " + ", " &rarr; ", ""};
    case TFormat::Latex:
      return {kLatexOpen, " + ", " -> ", kLatexClose};
    case TFormat::MathMl:
      break;
  }
  return {"<mrow>", "<mo>+</mo>", "<mo>→</mo>", "</mrow>"};
}

void AppendTerm(std::string& out, TFormat format, const TTermView& term) {
  if (WritesCoefficient(term.Coefficient)) {
    if (format == TFormat::MathMl) {
      out += Number(term.Coefficient);
    } else {
      out += term.Coefficient;
      out += ' ';
    }
  }
  if (format == TFormat::Text && !term.Typed.empty()) {
    out += term.Typed;
  } else {
    AppendFormula(out, format, term.Formula);
  }
}

void AppendSide(std::string& out, TFormat format, std::span<const TTermView> side,
                std::string_view plus) {
  for (std::size_t i = 0; i < side.size(); ++i) {
    if (i > 0) out += plus;
    AppendTerm(out, format, side[i]);
  }
}

}  // namespace

std::string_view FormatName(TFormat format) {
  for (const TFormatNaming& naming : kFormatNames) {
    if (naming.Format == format) return naming.Name;
  }
  return {};
}

std::optional<TFormat> FormatNamed(std::string_view name) {
  for (const TFormatNaming& naming : kFormatNames) {
    if (naming.Name == name) return naming.Format;
  }
  return std::nullopt;
}

std::string WriteFormula(TFormat format, std::string_view plain) {
  std::string out;
  if (format == TFormat::MathMl) out += kMathMlOpen;
  if (format == TFormat::Latex) out += kLatexOpen;
  AppendFormula(out, format, plain);
  if (format == TFormat::Latex) out += kLatexClose;
  if (format == TFormat::MathMl) out += kMathMlClose;
  return out;
}

std::string WriteEquation(TFormat format, std::span<const TTermView> left,
                          std::span<const TTermView> right) {
  const TEquationMarks marks = MarksOf(format);
  std::string out;
  if (format == TFormat::MathMl) out += kMathMlOpen;
  out += marks.Begin;
  AppendSide(out, format, left, marks.Plus);
  out += marks.Arrow;
  AppendSide(out, format, right, marks.Plus);
  out += marks.End;
  if (format == TFormat::MathMl) out += kMathMlClose;
  return out;
}

}  // namespace molvane
