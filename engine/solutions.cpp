#include "engine/solutions.h"

namespace molvane {

Integer SolutionSet::Coefficient(int e, int j) const {
  if (!InRange(e, j)) return 0;
  if (integers_) return (*integers_)[Index(e, j)];
  return words_[Index(e, j)];
}

int SolutionSet::IntegerSign(int e, int j) const {
  return (*integers_)[Index(e, j)].sign();
}

void SolutionSet::AppendIntegerMagnitude(std::string& text, int e, int j) const {
  text += Integer(abs((*integers_)[Index(e, j)])).str();
}

std::string SolutionSet::CoefficientText(int e, int j) const {
  if (integers_ && InRange(e, j)) return (*integers_)[Index(e, j)].str();
  const std::int64_t value = InRange(e, j) ? words_[Index(e, j)] : 0;
  char digits[kWordTextLength];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string SolutionSet::MagnitudeText(int e, int j) const {
  std::string text;
  AppendMagnitude(text, e, j);
  return text;
}

void SolutionSet::SetCoefficient(int e, int j, const Integer& value) {
  if (!InRange(e, j)) return;
  if (!integers_ && value >= INT64_MIN && value <= INT64_MAX) {
    words_[Index(e, j)] = value.convert_to<std::int64_t>();
    return;
  }
  if (!integers_) {
    integers_.emplace();
    for (std::size_t i = 0; i < words_.size(); ++i) (*integers_)[i] = words_[i];
  }
  (*integers_)[Index(e, j)] = value;
}

}  // namespace molvane
