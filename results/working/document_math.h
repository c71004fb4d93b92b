#pragma once

// What the document's renderers share: where a line of mathematics puts its
// spaces, and how a sentence's pattern takes its parts and its lists.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "results/working_document.h"

namespace molvane::document_math {

// A token's text with whether a space comes before it. A number of 1 before
// a letter is written without its digit ("a", "-a"), any other without the
// space ("2a"); × stands without spaces between numbers (`5×2`).
struct TPiece {
  std::string Text;
  bool SpaceBefore = false;
  TMathKind Kind = TMathKind::Number;
};

// The pieces of a line, each token's text written by write; the digits of a
// number are the renderer's too (its digits are plain either way).
std::vector<TPiece> Pieces(const TMath& math,
                           const std::function<std::string(const TMathToken&)>& write);
std::string Joined(const std::vector<TPiece>& pieces);

// The whole or fractional value as written: `-3`, `1/2`.
std::string NumberText(const TMathToken& token);
// An oxidation number with its sign, + or minus, but 0 (+7, -2, +8/3).
std::string SignedText(const Fraction& value, std::string_view minus);

// The pattern with every %1..%9 replaced at once by the part of that number
// (a part that holds a % is never read again).
std::string Filled(std::string_view pattern, const std::vector<std::string>& parts);

// A list joined by the language's patterns: kListComma for all but the last
// two, kListAnd for the last two.
std::string Listed(const std::vector<std::string>& items, const TTranslate& translate);

}  // namespace molvane::document_math
