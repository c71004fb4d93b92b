#pragma once

// The codes a species record's ErrorCode holds: why a box is rejected, or
// Accepted. Their words are in the catalogue (results/words.h).

#include <cstdint>
#include <string>

namespace molvane {

enum class TSpeciesCode : std::int16_t {
  Accepted = 0,
  MisplacedLowercase = 1,
  UnknownElement = 2,
  UnmatchedBrackets = 3,
  NoElements = 4,
  TooManyElements = 5,
  Duplicate = 6,
  Unshared = 7,
  LoneCharge = 8,
  ChargeDefinition = 9,
  ChargeRange = 10,
  InvalidCharacter = 11,
  AttachmentExpected = 12,
  InvalidSpace = 13,
  EmptyBrackets = 14,
  BeginsWithNumber = 15,
  BeginsWithSign = 16,
  QuantityTooLarge = 17,
  TooManySetElements = 18,
};

inline constexpr TSpeciesCode kHighestCode = TSpeciesCode::TooManySetElements;
inline constexpr int kCodeCount = static_cast<int>(kHighestCode) + 1;

// The number a code is written as (the command line's JSON, messages).
constexpr int CodeNumber(TSpeciesCode code) {
  return static_cast<int>(code);
}

// Codes only the set validation gives: the parser never does.
constexpr bool IsSetCode(TSpeciesCode code) {
  return code == TSpeciesCode::Duplicate || code == TSpeciesCode::Unshared ||
         code == TSpeciesCode::LoneCharge || code == TSpeciesCode::TooManySetElements;
}

// Codes ParseSpecies can give on its own.
constexpr bool IsParserCode(TSpeciesCode code) {
  return CodeNumber(code) >= 0 && CodeNumber(code) < kCodeCount && !IsSetCode(code);
}

// For test and check messages: the code's number.
inline std::string CodeText(TSpeciesCode code) {
  return std::to_string(CodeNumber(code));
}

}  // namespace molvane
