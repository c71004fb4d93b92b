#pragma once

// A small JSON writer that streams into a text buffer: objects and arrays
// opened and closed in order, commas placed by the writer, strings escaped
// as the JSON forms write them (raw UTF-8, invalid UTF-8 replaced by
// U+FFFD). Keys are the program's own ASCII names and are written as given.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/integer.h"

namespace molvane {

// text as a JSON string, quotes included: '"', '\' and the control
// characters escaped (\b \t \n \f \r, else \u00xx), every other byte of
// well-formed UTF-8 kept, and each maximal ill-formed subsequence replaced
// by one U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

class TJsonWriter {
 public:
  explicit TJsonWriter(std::string& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // "name": before the member's value.
  void Key(std::string_view name) {
    if (comma_) out_ += ',';
    out_ += '"';
    out_ += name;
    out_ += "\":";
    comma_ = false;
  }

  void String(std::string_view text) {
    Separate();
    AppendJsonString(out_, text);
  }
  void Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
  }
  void Null() {
    Separate();
    out_ += "null";
  }
  template <typename T>
  void Number(T value) {
    Separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
  }
  // A JSON integer when it fits 64 signed bits, else a string of its digits.
  void IntegerValue(const Integer& value);
  // "n" or "n/d": the numerator alone when the denominator is 1 or the
  // value is 0.
  void FractionText(const Integer& numerator, const Integer& denominator);

 private:
  void Separate() {
    if (comma_) out_ += ',';
    comma_ = true;
  }
  void Open(char bracket) {
    Separate();
    out_ += bracket;
    comma_ = false;
  }
  void Close(char bracket) {
    out_ += bracket;
    comma_ = true;
  }

  std::string& out_;
  bool comma_ = false;  // a value was written at this level
};

}  // namespace molvane
