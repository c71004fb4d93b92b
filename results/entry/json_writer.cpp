#include "json_writer.h"

#include <limits>

namespace molvane {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr char kHexDigits[] = "0123456789abcdef";

// The number of continuation bytes after a lead byte and the range the
// first of them must lie in (Unicode's table of well-formed UTF-8 byte
// sequences); none for a byte that cannot start a sequence.
struct TLead {
  int Continuations = -1;
  unsigned char Low = 0x80;
  unsigned char High = 0xBF;
};

TLead LeadOf(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {1};
  if (byte == 0xE0) return {2, 0xA0};
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {2};
  if (byte == 0xF0) return {3, 0x90};
  if (byte >= 0xF1 && byte <= 0xF3) return {3};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  return {};
}

// Appends value's decimal digits, with its sign.
void AppendDigits(std::string& out, const Integer& value) {
  if (value >= std::numeric_limits<std::int64_t>::min() &&
      value <= std::numeric_limits<std::int64_t>::max()) {
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value)).ptr;
    out.append(digits, end);
  } else {
    out += value.str();
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // A run of bytes written as they are.
    std::size_t run = i;
    while (run < size) {
      const auto byte = static_cast<unsigned char>(text[run]);
      if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80) break;
      ++run;
    }
    out.append(text.data() + i, run - i);
    i = run;
    if (i == size) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += '\\';
      switch (byte) {
        case '"':
        case '\\':
          out += static_cast<char>(byte);
          break;
        case '\b':
          out += 'b';
          break;
        case '\t':
          out += 't';
          break;
        case '\n':
          out += 'n';
          break;
        case '\f':
          out += 'f';
          break;
        case '\r':
          out += 'r';
          break;
        default:
          out += "u00";
          out += kHexDigits[byte >> 4];
          out += kHexDigits[byte & 0xF];
          break;
      }
      ++i;
      continue;
    }
    // A sequence kept whole when well formed; else its longest well-formed
    // start (or the lone byte) becomes one U+FFFD and reading goes on at the
    // byte that broke it.
    const TLead lead = LeadOf(byte);
    if (lead.Continuations < 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    bool whole = true;
    for (int k = 0; k < lead.Continuations; ++k, ++end) {
      if (end == size) {
        whole = false;
        break;
      }
      const auto next = static_cast<unsigned char>(text[end]);
      if (next < (k == 0 ? lead.Low : 0x80) || next > (k == 0 ? lead.High : 0xBF)) {
        whole = false;
        break;
      }
    }
    if (whole) {
      out.append(text.data() + i, end - i);
    } else {
      out += kReplacement;
    }
    i = end;
  }
  out += '"';
}

void TJsonWriter::IntegerValue(const Integer& value) {
  Separate();
  if (value >= std::numeric_limits<std::int64_t>::min() &&
      value <= std::numeric_limits<std::int64_t>::max()) {
    AppendDigits(out_, value);
  } else {
    out_ += '"';
    out_ += value.str();
    out_ += '"';
  }
}

void TJsonWriter::FractionText(const Integer& numerator, const Integer& denominator) {
  Separate();
  out_ += '"';
  AppendDigits(out_, numerator);
  if (denominator != 1 && numerator != 0) {
    out_ += '/';
    AppendDigits(out_, denominator);
  }
  out_ += '"';
}

}  // namespace molvane
