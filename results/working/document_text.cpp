// The working's document as English plain text for a terminal: sentences
// wrapped, tables aligned and cut into bands of columns that fit the width,
// long lines of mathematics broken before a sign.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "document_math.h"
#include "results/working_document.h"
#include "results/working_words.h"

namespace molvane {

namespace {

using document_math::TPiece;

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kTableIndent = "    ";
// Inside a sentence, the spaces of a part that must stay on one line.
constexpr char kBound = '\x1f';

// Characters as a terminal shows them: UTF-8 code points.
std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

std::string English(const TWords& words) {
  return std::string(words.English);
}

class TTextWriter {
 public:
  TTextWriter(const TWorkingDocument& document, int width)
      : document_(document), width_(static_cast<std::size_t>(std::max(width, 20))) {}

  std::string Write() {
    for (const TDocumentSection& section : document_.Sections) {
      if (!text_.empty()) text_ += "\n";
      text_ += English(SectionHeadingWords(section.Kind));
      text_ += "\n";
      for (const TBlock& block : section.Blocks)
        std::visit([this](const auto& b) { Block(b); }, block);
    }
    return std::move(text_);
  }

 private:
  std::string Token(const TMathToken& token) const {
    switch (token.Kind) {
      case TMathKind::Number:
      case TMathKind::Fraction:
        return document_math::NumberText(token);
      case TMathKind::Letter:
        return document_.Letters[static_cast<std::size_t>(token.Index)];
      case TMathKind::Formula:
        return token.Symbol.empty() ? document_.Species[static_cast<std::size_t>(token.Index)]
                                    : token.Symbol;
      case TMathKind::Element:
        return token.Symbol;
      case TMathKind::Charge:
        return English(working_words::kChargeRow);
      case TMathKind::RowName:
        return "R" + std::to_string(token.Index + 1);
      case TMathKind::Plus:
        return "+";
      case TMathKind::Minus:
        return "-";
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
        return English(token.Text);
      case TMathKind::Signed:
        return document_math::SignedText(token.Value, "-");
      case TMathKind::Electron:
        return "e-";
      case TMathKind::Written:
        return token.Symbol;
    }
    return {};
  }

  std::vector<TPiece> Pieces(const TMath& math) const {
    return document_math::Pieces(math, [this](const TMathToken& t) { return Token(t); });
  }
  std::string MathText(const TMath& math) const { return document_math::Joined(Pieces(math)); }

  // A part on one line: its spaces bound.
  static std::string Bound(std::string text) {
    std::replace(text.begin(), text.end(), ' ', kBound);
    return text;
  }
  // A line of mathematics inside a sentence: broken, if at all, before a
  // plus or a minus.
  std::string BoundMath(const TMath& math) const {
    std::string text;
    for (const TPiece& piece : Pieces(math)) {
      if (piece.SpaceBefore)
        text += piece.Kind == TMathKind::Plus || piece.Kind == TMathKind::Minus ? ' ' : kBound;
      text += Bound(piece.Text);
    }
    return text;
  }

  std::string Part(const TSentencePart& part) const {
    const TTranslate english = English;
    std::vector<std::string> items;
    if (const auto* math = std::get_if<TMath>(&part)) return BoundMath(*math);
    if (const auto* elements = std::get_if<TElementList>(&part)) {
      items = elements->Symbols;
      if (elements->Charge) items.push_back(Bound(English(working_words::kTheCharge)));
    } else if (const auto* species = std::get_if<TSpeciesList>(&part)) {
      for (int j : species->Species)
        items.push_back(Bound(document_.Species[static_cast<std::size_t>(j)]));
    } else if (const auto* list = std::get_if<TMathList>(&part)) {
      for (const TMath& item : list->Items) items.push_back(BoundMath(item));
    }
    return document_math::Listed(items, english);
  }

  // Words filled into lines of at most width columns, broken at spaces.
  void Wrapped(const std::string& text, std::string_view indent) {
    std::string line(indent);
    bool empty = true;
    std::size_t at = 0;
    while (at <= text.size()) {
      std::size_t end = text.find(' ', at);
      if (end == std::string::npos) end = text.size();
      std::string word = text.substr(at, end - at);
      std::replace(word.begin(), word.end(), kBound, ' ');
      if (!word.empty()) {
        if (!empty && DisplayWidth(line) + 1 + DisplayWidth(word) > width_) {
          text_ += line + "\n";
          line = std::string(indent);
          empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
      }
      at = end + 1;
    }
    if (!empty) text_ += line + "\n";
  }

  void Block(const TSentence& sentence) {
    std::vector<std::string> parts;
    parts.reserve(sentence.Parts.size());
    for (const TSentencePart& part : sentence.Parts) parts.push_back(Part(part));
    Wrapped(document_math::Filled(sentence.Words.English, parts), kIndent);
  }

  // A line of mathematics, broken before a sign when it is too long; the
  // lines after the first indented further.
  void Block(const TDisplay& display) {
    std::string line(kIndent);
    if (display.Number > 0) line += std::to_string(display.Number) + ". ";
    const std::string continued = std::string(DisplayWidth(line) + 4, ' ');
    // Runs of pieces, each but the first starting at a sign.
    std::vector<std::string> runs;
    for (const TPiece& piece : Pieces(display.Math)) {
      const bool sign = piece.Kind == TMathKind::Plus || piece.Kind == TMathKind::Minus ||
                        piece.Kind == TMathKind::Equals || piece.Kind == TMathKind::Arrow ||
                        piece.Kind == TMathKind::Bar;
      if (runs.empty() || sign) runs.emplace_back();
      if (piece.SpaceBefore && !runs.back().empty()) runs.back() += ' ';
      runs.back() += piece.Text;
    }
    bool fresh = true;
    for (const std::string& run : runs) {
      if (!fresh && DisplayWidth(line) + 1 + DisplayWidth(run) > width_) {
        text_ += line + "\n";
        line = continued;
        fresh = true;
      }
      line += (fresh ? "" : " ") + run;
      fresh = false;
    }
    text_ += line + "\n";
  }

  // Each column padded to its widest cell, a column of numbers to the right
  // and any other (the first, a column of formulas) to the left; the columns
  // cut into bands that fit the width, each band with the first column again.
  void Block(const TTable& table) {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::size_t> widths;
    std::vector<bool> numbers;
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
      const std::vector<TTableCell>& row = table.Rows[r];
      std::vector<std::string>& texts = cells.emplace_back();
      for (std::size_t c = 0; c < row.size(); ++c) {
        std::string text = MathText(row[c].Math);
        if (row[c].Marked) text = "[" + text + "]";
        if (widths.size() <= c) {
          widths.push_back(0);
          numbers.push_back(c > 0);
        }
        widths[c] = std::max(widths[c], DisplayWidth(text));
        if (static_cast<int>(r) >= table.Heads)
          for (const TMathToken& token : row[c].Math)
            if (token.Kind != TMathKind::Number && token.Kind != TMathKind::Fraction)
              numbers[c] = false;
        texts.push_back(std::move(text));
      }
    }
    if (widths.empty()) return;
    const std::size_t room = width_ - std::min(width_, kTableIndent.size() + widths[0]);
    std::size_t from = 1;
    do {
      std::size_t to = from, used = 0;
      while (to < widths.size() && (to == from || used + 2 + widths[to] <= room))
        used += 2 + widths[to++];
      if (from > 1) text_ += "\n";
      for (const std::vector<std::string>& row : cells) {
        std::string line(kTableIndent);
        for (std::size_t c = 0; c < row.size(); ++c) {
          if (c != 0 && (c < from || c >= to)) continue;
          const std::string padding(widths[c] - DisplayWidth(row[c]), ' ');
          if (c > 0) line += "  ";
          line += numbers[c] ? padding + row[c] : row[c] + padding;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text_ += line + "\n";
      }
      from = to;
    } while (from < widths.size());
  }

  const TWorkingDocument& document_;
  std::size_t width_;
  std::string text_;
};

}  // namespace

std::string WorkingDocumentText(const TWorkingDocument& document, int width) {
  return TTextWriter(document, width).Write();
}

}  // namespace molvane
