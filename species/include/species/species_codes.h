#pragma once

// The codes a species record's ErrorCode holds, each with the message a
// rejected box shows for it.

#include <array>
#include <cstdint>
#include <string_view>

namespace molvane {

enum TSpeciesCode : std::int16_t {
  kCodeAccepted = 0,
  kCodeMisplacedLowercase = 1,
  kCodeUnknownElement = 2,
  kCodeUnmatchedBrackets = 3,
  kCodeNoElements = 4,
  kCodeTooManyElements = 5,
  kCodeDuplicate = 6,
  kCodeUnshared = 7,
  kCodeLoneCharge = 8,
  kCodeChargeDefinition = 9,
  kCodeChargeRange = 10,
  kCodeInvalidCharacter = 11,
  kCodeAttachmentExpected = 12,
  kCodeInvalidSpace = 13,
  kCodeEmptyBrackets = 14,
  kCodeBeginsWithNumber = 15,
  kCodeBeginsWithSign = 16,
  kCodeQuantityTooLarge = 17,
  kCodeTooManySetElements = 18,
};

inline constexpr std::int16_t kHighestCode = kCodeTooManySetElements;

struct TCodeMessage {
  TSpeciesCode Code;
  std::string_view Message;
};

// Indexed by code; the texts are the program's own and are shown exactly.
inline constexpr std::array<TCodeMessage, kHighestCode + 1> kCodeMessages{{
    {kCodeAccepted, ""},
    {kCodeMisplacedLowercase, "Misplaced lowercase letter in this species."},
    {kCodeUnknownElement, "A given element in this species does not exist."},
    {kCodeUnmatchedBrackets, "Parentheses in this species are not matched."},
    {kCodeNoElements, "No elements are detected in this species."},
    {kCodeTooManyElements,
     "More than 10 elements have been defined in this species.  10 is the maximum."},
    {kCodeDuplicate, "Duplicate species are not allowed."},
    {kCodeUnshared, "Each element must appear in at least two species."},
    {kCodeLoneCharge,
     "At least 2 species must have a non-zero charge or all changes must be zero."},
    {kCodeChargeDefinition, "Error in charge definition."},
    {kCodeChargeRange, "Charge must be between +99 and -99."},
    {kCodeInvalidCharacter, "Invalid character in species."},
    {kCodeAttachmentExpected, "Molecules of solvation or double salt expected."},
    {kCodeInvalidSpace, "Invalid space in species."},
    {kCodeEmptyBrackets, "An empty set of parentheses exist in this species."},
    {kCodeBeginsWithNumber, "Species cannot begin with a number."},
    {kCodeBeginsWithSign, "Species cannot begin with a sign."},
    {kCodeQuantityTooLarge, "An atom count in this species is too large.  32767 is the maximum."},
    {kCodeTooManySetElements,
     "More than 11 different elements are in this set of species.  11 is the maximum."},
}};

// The message shown in a rejected box's tool tip; empty for 0 and unknown codes.
constexpr std::string_view SpeciesErrorMessage(std::int16_t code) {
  return code < 0 || code > kHighestCode ? std::string_view{} : kCodeMessages[code].Message;
}

// Codes only the set validation gives: the parser never does.
constexpr bool IsSetCode(int code) {
  return code == kCodeDuplicate || code == kCodeUnshared || code == kCodeLoneCharge ||
         code == kCodeTooManySetElements;
}

// Codes ParseSpecies can give on its own.
constexpr bool IsParserCode(int code) {
  return code >= kCodeAccepted && code <= kHighestCode && !IsSetCode(code);
}

static_assert([] {
  for (int code = 0; code <= kHighestCode; ++code) {
    if (kCodeMessages[code].Code != code) return false;
  }
  return true;
}());

}  // namespace molvane
