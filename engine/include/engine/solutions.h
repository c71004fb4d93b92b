#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/integer.h"
#include "species/species_record.h"

namespace molvane {

inline constexpr int kMaxEquations = kMaxSpecies - 1;

// The engine's result: equations 1..Count, each an integer coefficient for
// every species 1..speciesCount: negative on the left-hand side, positive on
// the right, 0 absent. Coefficients are held as machine words; only a set
// whose coefficients pass 64 bits holds them all as Integers.
class SolutionSet {
 public:
  std::int16_t Count = 0;

  // Coefficient of species j in equation e, both counted from 1.
  Integer Coefficient(int e, int j) const;
  // -1, 0 or 1.
  int Sign(int e, int j) const {
    if (!InRange(e, j)) return 0;
    if (integers_) return IntegerSign(e, j);
    const std::int64_t value = words_[Index(e, j)];
    return (value > 0) - (value < 0);
  }
  // In decimal, with a leading '-' when negative; MagnitudeText without it.
  std::string CoefficientText(int e, int j) const;
  std::string MagnitudeText(int e, int j) const;
  // MagnitudeText appended to the text, without a string of its own.
  void AppendMagnitude(std::string& text, int e, int j) const {
    if (integers_ && InRange(e, j)) return AppendIntegerMagnitude(text, e, j);
    char digits[kWordTextLength];
    text.append(digits, WriteWordMagnitude(digits, e, j));
  }
  // A sign and every digit of a 64-bit value.
  static constexpr int kWordTextLength = 1 + std::numeric_limits<std::uint64_t>::digits10 + 1;
  // Whether every coefficient is held as a machine word (all but the sets
  // past 64 bits).
  bool InWords() const { return !integers_; }
  // For a set InWords: MagnitudeText written at out, which has room for
  // kWordTextLength characters; returns the end of the digits.
  char* WriteWordMagnitude(char* out, int e, int j) const {
    const std::int64_t value = InRange(e, j) ? words_[Index(e, j)] : 0;
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return std::to_chars(out, out + kWordTextLength, magnitude).ptr;
  }

  // For a set InWords: the coefficients of equation e as held, species j at
  // [j - 1]; nullptr when e is out of range.
  std::int64_t* WordRow(int e) {
    return InRange(e, 1) ? &words_[static_cast<std::size_t>(Index(e, 1))] : nullptr;
  }

  // Back to a set without equations, every coefficient 0.
  void Clear() {
    Count = 0;
    words_.fill(0);
    integers_.reset();
  }

  void SetCoefficient(int e, int j, std::int64_t value) {
    if (!InRange(e, j)) return;
    if (integers_) {
      (*integers_)[Index(e, j)] = value;
    } else {
      words_[Index(e, j)] = value;
    }
  }
  void SetCoefficient(int e, int j, const Integer& value);

 private:
  static bool InRange(int e, int j) {
    return e >= 1 && e <= kMaxEquations && j >= 1 && j <= kMaxSpecies;
  }
  static int Index(int e, int j) { return (e - 1) * kMaxSpecies + (j - 1); }
  int IntegerSign(int e, int j) const;
  void AppendIntegerMagnitude(std::string& text, int e, int j) const;
  std::array<std::int64_t, kMaxEquations * kMaxSpecies> words_{};
  std::optional<std::array<Integer, kMaxEquations * kMaxSpecies>> integers_;
};

// The whole engine run over species 1..speciesCount of an accepted set: the
// same equations as the textbook steps give (textbook/solutions.h), in the
// same order. Every equation
// it returns balances exactly and has coprime coefficients.
SolutionSet BalanceSpecies(const TSpeciesTable& table, int speciesCount);
// The same into a set kept by the caller, which it clears first.
void BalanceSpecies(const TSpeciesTable& table, int speciesCount, SolutionSet& out);

}  // namespace molvane
