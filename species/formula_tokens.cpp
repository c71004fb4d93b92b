#include "species/formula_tokens.h"

#include <algorithm>
#include <cstddef>

#include "species/parser.h"

namespace molvane {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLowercase(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}
bool IsControl(char c) {
  return static_cast<unsigned char>(c) < ' ';
}

// Refused characters: everything the scan does not read as notation.
bool IsOther(char c) {
  return !(IsControl(c) || IsCapital(c) || IsLowercase(c) || IsDigit(c) || IsSign(c) || c == '.' ||
           c == '_' || c == '(' || c == '[' || c == '{' || c == ')' || c == ']' || c == '}');
}

class TTokenizer {
 public:
  explicit TTokenizer(std::string_view text) : text_(text) {}

  std::vector<TFormulaToken> Run();

 private:
  char At(std::size_t i) const { return i < end_ ? text_[i] : '\0'; }
  // Adds a token for [start, at_) and returns it.
  TFormulaToken& Emit(TFormulaTokenKind kind, std::size_t start) {
    tokens_.push_back({kind, text_.substr(start, at_ - start), 0});
    return tokens_.back();
  }
  void Digits(TFormulaTokenKind kind) {
    const std::size_t start = at_;
    while (IsDigit(At(at_))) ++at_;
    Emit(kind, start);
  }
  // One sign and the up to two digits the parser reads with it.
  int SignGroup() {
    const int sign = text_[at_] == '+' ? 1 : -1;
    ++at_;
    int magnitude = 1;
    if (IsDigit(At(at_))) {
      magnitude = At(at_) - '0';
      ++at_;
      if (IsDigit(At(at_))) {
        magnitude = magnitude * 10 + (At(at_) - '0');
        ++at_;
      }
    }
    return sign * magnitude;
  }

  const std::string_view text_;
  // The parser reads no further than its buffer's capacity.
  const std::size_t end_ =
      std::min<std::size_t>(text_.size(), static_cast<std::size_t>(kParsedLength));
  std::size_t at_ = 0;
  std::vector<TFormulaToken> tokens_;
};

std::vector<TFormulaToken> TTokenizer::Run() {
  while (at_ < end_) {
    const std::size_t start = at_;
    const char c = text_[at_];
    if (IsCapital(c)) {
      ++at_;
      if (IsLowercase(At(at_))) ++at_;
      Emit(TFormulaTokenKind::Symbol, start);
    } else if (IsDigit(c)) {
      Digits(TFormulaTokenKind::Count);
    } else if (IsSign(c)) {
      int charge = 0;
      while (IsSign(At(at_))) charge += SignGroup();
      Emit(TFormulaTokenKind::Charge, start).Charge = charge;
    } else if (c == '.' || c == '_') {
      ++at_;
      Emit(TFormulaTokenKind::Attachment, start);
      if (IsDigit(At(at_))) Digits(TFormulaTokenKind::Multiplier);
    } else if (c == '(' || c == '[' || c == '{') {
      ++at_;
      Emit(TFormulaTokenKind::Open, start);
    } else if (c == ')' || c == ']' || c == '}') {
      ++at_;
      Emit(TFormulaTokenKind::Close, start);
    } else if (IsControl(c)) {
      while (at_ < end_ && IsControl(text_[at_])) ++at_;
      Emit(TFormulaTokenKind::Ignored, start);
    } else {
      // A lowercase letter after anything but a capital is refused too.
      ++at_;
      while (at_ < end_ && (IsOther(text_[at_]))) ++at_;
      Emit(TFormulaTokenKind::Other, start);
    }
  }
  if (end_ < text_.size()) {
    at_ = text_.size();
    Emit(TFormulaTokenKind::Ignored, end_);
  }
  return std::move(tokens_);
}

}  // namespace

std::vector<TFormulaToken> FormulaTokens(std::string_view plain) {
  return TTokenizer(plain).Run();
}

}  // namespace molvane
