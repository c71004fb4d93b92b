#include "results/text.h"

#include <array>
#include <charconv>

namespace molvane {

std::string IntegerText(std::int64_t value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return std::string(digits.data(), end);
}

std::string FormatWeight(TWeight weight) {
  std::string text;
  if (weight.IsNegative()) {
    text += '-';
    weight = TWeight() - weight;
  }
  const std::int64_t whole = weight.Truncate();
  text += IntegerText(whole);
  text += '.';
  // Cut, never rounded, and every step rounded to the weights' own format,
  // so the last bits of the value as held decide the digits.
  const TWeight ten = TWeight::FromInteger(10);
  TWeight rest = weight - TWeight::FromInteger(whole);
  for (int place = 0; place < 4; ++place) {
    rest = rest * ten;
    const std::int64_t digit = rest.Truncate();
    if (digit >= 0 && digit <= 9) {
      text += static_cast<char>('0' + digit);
    } else {
      text += IntegerText(digit);
    }
    rest = rest - TWeight::FromInteger(digit);
  }
  return text;
}

}  // namespace molvane
