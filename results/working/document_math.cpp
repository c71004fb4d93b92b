/*
 * Turns a line of mathematics into text in two steps, and fills sentence patterns. Pieces has the
 * caller's function write each token and settles the spaces from the kinds of the neighbouring
 * tokens; Joined then runs the pieces together, and a renderer may change them in between. Listed
 * builds a list by applying Filled again and again. Nothing is kept between calls.
 */
#include "document_math.h"

#include "results/working_words.h"

namespace molvane::document_math {

namespace {

// Brackets count as numbers, so that × also closes up beside a bracketed value.
bool IsNumeric(TMathKind kind) {
  return kind == TMathKind::Number || kind == TMathKind::Fraction || kind == TMathKind::Open ||
         kind == TMathKind::Close;
}

bool IsOne(const TMathToken& token) {
  if (token.Kind == TMathKind::Number) return abs(token.Whole) == 1;
  return token.Kind == TMathKind::Fraction && abs(token.Value.Numerator) == 1 &&
         token.Value.Denominator == 1;
}

// For any kind but Number this reads Value, so it is asked only after IsOne has accepted the
// token.
bool IsNegative(const TMathToken& token) {
  return token.Kind == TMathKind::Number ? token.Whole < 0 : token.Value.Numerator < 0;
}

}  // namespace

std::string NumberText(const TMathToken& token) {
  if (token.Kind == TMathKind::Number) return token.Whole.str();
  std::string text = token.Value.Numerator.str();
  // A denominator of 1 is dropped, and so is that of a zero: 3/1 gives 3.
  if (token.Value.Denominator != 1 && token.Value.Numerator != 0)
    text += "/" + token.Value.Denominator.str();
  return text;
}

std::string SignedText(const Fraction& value, std::string_view minus) {
  TMathToken token;
  token.Kind = TMathKind::Fraction;
  token.Value = value;
  // The sign is taken off here and put back as the caller's minus: -8/3 is written 8/3 first, then
  // gets its sign in front.
  token.Value.Numerator = abs(value.Numerator);
  std::string magnitude = NumberText(token);
  if (value.Numerator == 0) return magnitude;
  return (value.Numerator < 0 ? std::string(minus) : std::string("+")) + magnitude;
}

std::vector<TPiece> Pieces(const TMath& math,
                           const std::function<std::string(const TMathToken&)>& write) {
  std::vector<TPiece> pieces;
  for (std::size_t t = 0; t < math.size(); ++t) {
    const TMathToken& token = math[t];
    // Words stands in before the first token, since no spacing rule below tests for it.
    const TMathKind previous = t > 0 ? math[t - 1].Kind : TMathKind::Words;
    const bool beforeLetter = t + 1 < math.size() && math[t + 1].Kind == TMathKind::Letter;
    TPiece piece{write(token), t > 0, token.Kind};
    // The emptied piece keeps its own space while the letter loses its: plus, 1, a comes out as "+
    // a".
    if (IsNumeric(token.Kind) && token.Kind != TMathKind::Open && token.Kind != TMathKind::Close &&
        beforeLetter && IsOne(token))
      piece.Text = IsNegative(token) ? "-" : "";
    switch (token.Kind) {
      case TMathKind::Letter:
        if (previous == TMathKind::Number || previous == TMathKind::Fraction)
          piece.SpaceBefore = false;
        break;
      case TMathKind::Colon:
      case TMathKind::Close:
        piece.SpaceBefore = false;
        break;
      case TMathKind::Times:
        // Both neighbours must be numeric: 5×2 closes up, but 2 × a keeps its spaces. The test
        // after the switch does the same for the number on the right.
        if (IsNumeric(previous) && t + 1 < math.size() && IsNumeric(math[t + 1].Kind))
          piece.SpaceBefore = false;
        break;
      default:
        break;
    }
    if (previous == TMathKind::Open) piece.SpaceBefore = false;
    if (previous == TMathKind::Times && IsNumeric(token.Kind) && t >= 2 &&
        IsNumeric(math[t - 2].Kind))
      piece.SpaceBefore = false;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::string Joined(const std::vector<TPiece>& pieces) {
  std::string text;
  for (const TPiece& piece : pieces) {
    if (piece.SpaceBefore) text += ' ';
    text += piece.Text;
  }
  return text;
}

std::string Filled(std::string_view pattern, const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A % without a digit from 1 to 9, or with a number beyond the parts, is copied as it stands.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto part = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (part < parts.size()) {
        text += parts[part];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string Listed(const std::vector<std::string>& items, const TTranslate& translate) {
  if (items.empty()) return {};
  const std::string comma = translate(working_words::kListComma);
  const std::string last = translate(working_words::kListAnd);
  // The text so far is the pattern's %1 and the next item its %2. With three items, the first two
  // are joined by comma, then that result and the third by last; a single item comes back
  // unchanged.
  std::string text = items.front();
  for (std::size_t i = 1; i < items.size(); ++i)
    text = Filled(i + 1 == items.size() ? last : comma, {text, items[i]});
  return text;
}

}  // namespace molvane::document_math
