// The working's document as an HTML fragment: headings, paragraphs, real
// tables; letters in <var>, formulas with their sub- and superscripts, the
// pivots in bold, and every formula and line of mathematics left to right.
#include <string>
#include <string_view>
#include <vector>

#include "document_math.h"
#include "results/formats.h"
#include "results/working_document.h"
#include "results/working_words.h"
#include "species/typed_forms.h"

namespace molvane {

namespace {

std::string Escaped(std::string_view text) {
  std::string out;
  AppendHtmlEscaped(out, text);
  return out;
}

// Left to right whatever the page's direction.
std::string LeftToRight(const std::string& html) {
  return "<span dir=\"ltr\">" + html + "</span>";
}

// A writer serves one call: the Block overloads append to html_, while the const methods return
// strings and leave it alone. Text is escaped where it enters, in Words and Token, so whatever a
// helper returns is already markup and must not be escaped again.
class THtmlWriter {
 public:
  THtmlWriter(const TWorkingDocument& document, const TTranslate& translate)
      : document_(document), translate_(translate) {
    // With no translate given, the English wording stands in, so Words can call translate_ without
    // testing it.
    if (!translate_) translate_ = [](const TWords& words) { return std::string(words.English); };
  }

  // std::visit picks the Block overload by the type each block holds, so a new kind of block needs
  // an overload here to compile.
  std::string Write() {
    for (const TDocumentSection& section : document_.Sections) {
      html_ += "<h3>" + Words(SectionHeadingWords(section.Kind)) + "</h3>\n";
      for (const TBlock& block : section.Blocks)
        std::visit([this](const auto& b) { Block(b); }, block);
    }
    // A member is not moved by a plain return, hence the move; it leaves html_ unspecified, so
    // Write is to be called once.
    return std::move(html_);
  }

  // The pattern is escaped before the parts go in: they hold tags already, and escaping the filled
  // sentence would show those tags as text.
  std::string Sentence(const TSentence& sentence) const {
    std::vector<std::string> parts;
    parts.reserve(sentence.Parts.size());
    for (const TSentencePart& part : sentence.Parts) parts.push_back(Part(part));
    return document_math::Filled(Words(sentence.Words), parts);
  }

 private:
  std::string Words(const TWords& words) const { return Escaped(translate_(words)); }

  // A token with its own Symbol is written from that; with an empty one, Index picks the species
  // from the document and must be in range, as nothing checks it here.
  std::string Formula(const TMathToken& token) const {
    const std::string& text = token.Symbol.empty()
                                  ? document_.Species[static_cast<std::size_t>(token.Index)]
                                  : token.Symbol;
    return WriteFormula(TFormat::Html, PlainReading(text));
  }

  std::string Token(const TMathToken& token) const {
    switch (token.Kind) {
      case TMathKind::Number:
      case TMathKind::Fraction:
        // A negative number still has its ASCII hyphen here; Math changes it once Pieces is done.
        return document_math::NumberText(token);
      case TMathKind::Letter:
        return "<var>" + Escaped(document_.Letters[static_cast<std::size_t>(token.Index)]) +
               "</var>";
      case TMathKind::Formula:
        return Formula(token);
      case TMathKind::Element:
        return Escaped(token.Symbol);
      case TMathKind::Charge:
        return Words(working_words::kChargeRow);
      case TMathKind::RowName:
        // Rows are counted from 0 in the token and from 1 on the page: Index 0 gives R1.
        return "R" + std::to_string(token.Index + 1);
      case TMathKind::Plus:
        return "+";
      case TMathKind::Minus:
        return "−";
      case TMathKind::Times:
        return "×";
      case TMathKind::Equals:
        return "=";
      case TMathKind::Arrow:
        return "→";
      case TMathKind::Bar:
        return "|";
      case TMathKind::Assign:
        return ":=";
      case TMathKind::Colon:
        return ":";
      case TMathKind::Open:
        return "(";
      case TMathKind::Close:
        return ")";
      case TMathKind::Words:
        return Words(token.Text);
      case TMathKind::Signed:
        // The sign is chosen here because the replacement in Math looks at Number and Fraction
        // pieces only.
        return document_math::SignedText(token.Value, "−");
      case TMathKind::Electron:
        return "e<sup>−</sup>";
      case TMathKind::Written:
        // Unlike Formula, this reads Symbol alone and never falls back on the document's species.
        return WriteFormula(TFormat::Html, PlainReading(token.Symbol));
    }
    return {};
  }

  // The hyphen is replaced after Pieces and not in Token, because Pieces itself writes a bare "-"
  // for -1 before a letter. So -3 becomes −3, and -1 before a becomes −a.
  std::string Math(const TMath& math) const {
    std::vector<document_math::TPiece> pieces =
        document_math::Pieces(math, [this](const TMathToken& t) { return Token(t); });
    // A negative number's own sign is the minus sign too.
    for (document_math::TPiece& piece : pieces)
      if ((piece.Kind == TMathKind::Number || piece.Kind == TMathKind::Fraction) &&
          !piece.Text.empty() && piece.Text.front() == '-')
        piece.Text = "−" + piece.Text.substr(1);
    // A coefficient stays on the line of its formula or electron: a line of
    // mathematics breaks between terms only.
    for (std::size_t k = 1; k < pieces.size(); ++k) {
      // For a 2 followed by a formula, the formula's piece takes a no-break space into its own
      // text and gives up its ordinary one. Both changes are needed: with SpaceBefore left true,
      // Joined would add a breakable space as well.
      const TMathKind before = pieces[k - 1].Kind;
      const TMathKind kind = pieces[k].Kind;
      const bool term =
          kind == TMathKind::Formula || kind == TMathKind::Written || kind == TMathKind::Electron;
      if (pieces[k].SpaceBefore && term &&
          (before == TMathKind::Number || before == TMathKind::Fraction)) {
        pieces[k].SpaceBefore = false;
        pieces[k].Text = "\u00A0" + pieces[k].Text;
      }
    }
    return document_math::Joined(pieces);
  }

  // A single line of mathematics returns at once; the other kinds gather items for Listed. Each
  // symbol, formula or line gets its own left-to-right span, so the separators between them still
  // follow the page's direction. The charge is translated words and gets no span.
  std::string Part(const TSentencePart& part) const {
    std::vector<std::string> items;
    if (const auto* math = std::get_if<TMath>(&part)) return LeftToRight(Math(*math));
    if (const auto* elements = std::get_if<TElementList>(&part)) {
      for (const std::string& symbol : elements->Symbols)
        items.push_back(LeftToRight(Escaped(symbol)));
      if (elements->Charge) items.push_back(Words(working_words::kTheCharge));
    } else if (const auto* species = std::get_if<TSpeciesList>(&part)) {
      for (int j : species->Species) {
        // Symbol stays empty so that Formula looks the species up by its index.
        TMathToken token;
        token.Kind = TMathKind::Formula;
        token.Index = j;
        items.push_back(LeftToRight(Formula(token)));
      }
    } else if (const auto* list = std::get_if<TMathList>(&part)) {
      for (const TMath& item : list->Items) items.push_back(LeftToRight(Math(item)));
    }
    // The list patterns pass through Words too, so they are translated and escaped before the
    // items, already markup, are put into them.
    return document_math::Listed(items, [this](const TWords& w) { return Words(w); });
  }

  void Block(const TSentence& sentence) { html_ += "<p>" + Sentence(sentence) + "</p>\n"; }

  void Block(const TDisplay& display) {
    html_ += "<p>";
    // A Number of 0 or less means an unnumbered line. The number stands outside the span and so
    // follows the page's direction.
    if (display.Number > 0) html_ += std::to_string(display.Number) + ". ";
    html_ += LeftToRight(Math(display.Math)) + "</p>\n";
  }

  // Heading rows and the first column as headings, the numbers to the right.
  void Block(const TTable& table) {
    // The direction set on the table holds for its cells and keeps the first column at the left,
    // so the cells need no spans.
    html_ += "<table dir=\"ltr\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
      html_ += "<tr>";
      // Heads counts rows from the top: with Heads 1, only row 0 is made of heading cells
      // throughout.
      const bool head = static_cast<int>(r) < table.Heads;
      for (std::size_t c = 0; c < table.Rows[r].size(); ++c) {
        const TTableCell& cell = table.Rows[r][c];
        std::string text = Math(cell.Math);
        if (cell.Marked) text = "<b>" + text + "</b>";
        html_ += head || c == 0 ? "<th>" + text + "</th>" : "<td align=\"right\">" + text + "</td>";
      }
      html_ += "</tr>\n";
    }
    html_ += "</table>\n";
  }

  // Held by reference, so the document must outlive the writer; both functions below use the
  // writer only within one expression.
  const TWorkingDocument& document_;
  TTranslate translate_;
  std::string html_;
};

}  // namespace

std::string WorkingDocumentHtml(const TWorkingDocument& document, const TTranslate& translate) {
  return THtmlWriter(document, translate).Write();
}

// Gives the sentence without a paragraph around it. Letter and species indices in its parts are
// looked up in document, so the sentence must be one written for that document.
std::string WorkingSentenceHtml(const TWorkingDocument& document, const TSentence& sentence,
                                const TTranslate& translate) {
  return THtmlWriter(document, translate).Sentence(sentence);
}

}  // namespace molvane
