#include "species/parser.h"

#include <algorithm>
#include <bitset>
#include <cstdint>

#include "species/species_codes.h"

namespace molvane {

namespace {

using Count = std::int64_t;

// Subscripts, multipliers and quantities are held wider than the record's
// limit and stop growing here, so that no text can make them wrap. Anything
// above kMaxQuantity is rejected later, and a saturated value times 0 is
// still the true 0.
constexpr Count kSaturated = 0x7fffffff;

// Both factors are at most kSaturated, so their product fits a Count.
Count SaturatedProduct(Count a, Count b) {
  return std::min(a * b, kSaturated);
}

Count AppendDigit(Count value, int digit) {
  return std::min(value * 10 + digit, kSaturated);
}

bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}
bool IsCapital(int c) {
  return c >= 'A' && c <= 'Z';
}
bool IsOpener(int c) {
  return c == '(' || c == '[' || c == '{';
}
int PartnerOf(int opener) {
  return opener == '(' ? ')' : opener == '[' ? ']' : '}';
}

// Every slot's quantity before the scan.
constexpr std::array<std::int32_t, kSlotCount> kUnitQuantities = [] {
  std::array<std::int32_t, kSlotCount> ones{};
  ones.fill(1);
  return ones;
}();

constexpr int kCapacity = kParsedLength;
constexpr int kNoCharacter = -1;
// Each opener can raise the search level by at most the number of openers
// from it to the end, and a failed search leaves its level behind for the
// next one, so the level stays below n(n+1)/2 for n openers.
constexpr int kSearchDepth = kCapacity * (kCapacity + 1) / 2;

// What one parse keeps while it scans.
class TScan {
 public:
  TScan(std::string_view text, TSpeciesRecord& record, TMasses masses)
      : text_(text.data(), std::min<std::size_t>(text.size(), kCapacity)),
        record_(record),
        masses_(masses) {}

  void Run();

 private:
  // The character at position p (from 1) as an unsigned byte value, or
  // kNoCharacter before the first and past the last.
  int At(int p) const {
    return p >= 1 && p <= Length() ? static_cast<unsigned char>(text_[p - 1]) : kNoCharacter;
  }
  int Length() const { return static_cast<int>(text_.size()); }
  void SetCode(TSpeciesCode code) { record_.ErrorCode = code; }

  // The factor F for an element at this point: every bracket multiplier
  // times the solvation multiplier.
  Count Factor() { return factorStale_ ? RefreshFactor() : factor_; }
  Count RefreshFactor();
  void SetBracketMultiplier(int level, Count value);
  // Reads the run of digits from position p, marks it consumed and returns
  // its value.
  Count TakeDigits(int p);

  void Capital(int c);
  void Lowercase(int p, int c);
  void Digit(int p, int c);
  void Sign(int p, int c);
  void Attachment(int p);
  void Closer();
  void Opener(int p, int c);

  const std::string_view text_;
  TSpeciesRecord& record_;
  const TMasses masses_;

  int elementCount_ = 0;
  int charge_ = 0;
  int consumed_ = 0;
  int balance_ = 0;
  int searchLevel_ = 0;
  Count solvation_ = 1;
  // Bracket multipliers by nesting level; levels above highestLevel_ are 1.
  std::array<Count, kCapacity + 1> bracket_;
  int highestLevel_ = 0;
  Count factor_ = 1;
  bool factorStale_ = false;
  Count subscript_ = 0;
  int subscriptEnd_ = -1;             // position of the last digit of the subscript being read
  std::bitset<kCapacity + 2> taken_;  // multiplier digits the scan steps over
  std::array<char, kSearchDepth + 1> expected_;  // written before each read
};

Count TScan::RefreshFactor() {
  Count f = solvation_;
  for (int level = 1; level <= highestLevel_; ++level) f = SaturatedProduct(f, bracket_[level]);
  factor_ = f;
  factorStale_ = false;
  return factor_;
}

void TScan::SetBracketMultiplier(int level, Count value) {
  while (highestLevel_ < level) bracket_[++highestLevel_] = 1;
  bracket_[level] = value;
  factorStale_ = true;
}

Count TScan::TakeDigits(int p) {
  Count value = 0;
  for (; IsDigit(At(p)); ++p) {
    value = AppendDigit(value, At(p) - '0');
    taken_[static_cast<std::size_t>(p)] = true;
  }
  return value;
}

void TScan::Capital(int c) {
  if (elementCount_ < kCapacity) ++elementCount_;
  if (elementCount_ > kSlotCount) return;  // counted, not stored
  const int k = elementCount_ - 1;
  record_.ElementSymbol[k].assign(1, static_cast<char>(c));
  record_.ElementQuantity[k] = static_cast<std::int32_t>(Factor());
}

void TScan::Lowercase(int p, int c) {
  if (!IsCapital(At(p - 1))) {
    SetCode(TSpeciesCode::MisplacedLowercase);
    return;
  }
  if (elementCount_ <= kSlotCount) record_.ElementSymbol[elementCount_ - 1] += static_cast<char>(c);
}

void TScan::Digit(int p, int c) {
  const int previous = At(p - 1);
  if (subscriptEnd_ == p - 1 && IsDigit(previous)) {
    subscript_ = AppendDigit(subscript_, c - '0');
  } else if (previous == ')' || previous == ']' || previous == '}' || previous == '.' ||
             previous == '_') {
    return;  // belongs to a multiplier read elsewhere
  } else {
    subscript_ = c - '0';
  }
  subscriptEnd_ = p;
  if (elementCount_ >= 1 && elementCount_ <= kSlotCount) {
    record_.ElementQuantity[elementCount_ - 1] =
        static_cast<std::int32_t>(SaturatedProduct(subscript_, Factor()));
  }
}

void TScan::Sign(int p, int c) {
  const int sign = c == '+' ? 1 : -1;
  const int d1 = At(p + 1);
  const int d2 = At(p + 2);
  if (IsDigit(d1) && IsDigit(d2)) {
    charge_ += sign * (10 * (d1 - '0') + (d2 - '0'));
    consumed_ += 2;
    if (IsDigit(At(p + 3))) SetCode(TSpeciesCode::ChargeRange);
  } else if (IsDigit(d1)) {
    charge_ += sign * (d1 - '0');
    consumed_ += 1;
  } else {
    charge_ += sign;
    if (d1 == (c == '+' ? '-' : '+')) SetCode(TSpeciesCode::ChargeDefinition);
  }
}

void TScan::Attachment(int p) {
  const int next = At(p + 1);
  if (IsDigit(next)) {
    solvation_ = TakeDigits(p + 1);
  } else {
    solvation_ = 1;
    if (next == '_' || next == '+' || next == '-' || next == kNoCharacter) {
      SetCode(TSpeciesCode::AttachmentExpected);
    }
  }
  factorStale_ = true;
}

void TScan::Closer() {
  if (balance_ >= 1 && balance_ <= highestLevel_) bracket_[balance_] = 1;
  --balance_;
  solvation_ = 1;
  factorStale_ = true;
}

void TScan::Opener(int p, int c) {
  ++balance_;
  const int level = balance_;
  if (searchLevel_ >= kSearchDepth) {  // cannot happen within the buffer's capacity
    SetCode(TSpeciesCode::UnmatchedBrackets);
    return;
  }
  expected_[++searchLevel_] = static_cast<char>(PartnerOf(c));
  if (At(p + 1) == expected_[searchLevel_]) SetCode(TSpeciesCode::EmptyBrackets);
  const int length = Length();
  for (int r = p + 1; r <= length; ++r) {
    const int here = At(r);
    if (here == expected_[searchLevel_]) {
      if (--searchLevel_ == 0) {
        if (IsDigit(At(r + 1))) {
          const Count multiplier = TakeDigits(r + 1);
          if (level >= 1) SetBracketMultiplier(level, multiplier);
        }
        return;
      }
    } else if (IsOpener(here) && searchLevel_ < kSearchDepth) {
      expected_[++searchLevel_] = static_cast<char>(PartnerOf(here));
    }
  }
  SetCode(TSpeciesCode::UnmatchedBrackets);
}

void TScan::Run() {
  const int length = Length();
  const int first = At(1);
  TSpeciesCode startCode = TSpeciesCode::Accepted;
  if (IsDigit(first)) {
    startCode = TSpeciesCode::BeginsWithNumber;
  } else if (first == '+' || first == '-' || first == '.' || first == '_') {
    startCode = TSpeciesCode::BeginsWithSign;
  }
  for (int step = 1; step <= length; ++step) {
    const int p = step + consumed_;
    if (startCode != TSpeciesCode::Accepted) SetCode(startCode);
    if (p > length || taken_[static_cast<std::size_t>(p)]) continue;
    const int c = static_cast<unsigned char>(text_[static_cast<std::size_t>(p - 1)]);  // p in range
    if (IsCapital(c)) {
      Capital(c);
    } else if (c >= 'a' && c <= 'z') {
      Lowercase(p, c);
    } else if (IsDigit(c)) {
      Digit(p, c);
    } else if (c == '+' || c == '-') {
      Sign(p, c);
    } else if (c == '.' || c == '_') {
      Attachment(p);
    } else if (c == ' ' || c == '\t') {
      SetCode(TSpeciesCode::InvalidSpace);
    } else if (c == ')' || c == ']' || c == '}') {
      Closer();
    } else if (IsOpener(c)) {
      Opener(p, c);
    } else {
      // The remaining 22 punctuation characters, the control characters
      // (never passed to a rule or a writer), and every byte above 126 (a
      // pasted "·" or any other byte of a multi-byte character).
      SetCode(TSpeciesCode::InvalidCharacter);
    }
  }

  record_.ElementCount = static_cast<std::int16_t>(elementCount_);
  record_.Charge = static_cast<std::int16_t>(std::clamp(charge_, -32768, 32767));
  LookupElements(record_);
  if (elementCount_ > kMaxElements) SetCode(TSpeciesCode::TooManyElements);
  if (balance_ != 0) SetCode(TSpeciesCode::UnmatchedBrackets);
  if (charge_ > kMaxCharge || charge_ < -kMaxCharge) SetCode(TSpeciesCode::ChargeRange);
  const int slots = SlotsInUse(record_);
  for (int k = 0; k < slots; ++k) {
    if (record_.ElementQuantity[k] > kMaxQuantity) SetCode(TSpeciesCode::QuantityTooLarge);
  }
  if (record_.ErrorCode != TSpeciesCode::Accepted) return;
  MergeRepeatedElements(record_);
  if (record_.ErrorCode != TSpeciesCode::Accepted) return;
  if (masses_ == TMasses::Formed) {
    ComputeMolecularWeight(record_);
  } else {
    record_.MolecularWeight = TWeight();
  }
}

}  // namespace

void ParseSpecies(std::string_view text, TSpeciesRecord& record, TMasses masses) {
  record.ErrorCode = TSpeciesCode::Accepted;
  record.Charge = 0;
  record.ElementCount = 0;
  // Whole arrays at a time, so that each is a few wide stores.
  record.ElementQuantity = kUnitQuantities;
  record.ElementWeight = {};
  for (std::string& symbol : record.ElementSymbol) symbol.clear();
  record.ElementName = {};
  record.ElementShared = {};
  record.ElementNumber = {};
  TScan scan(text, record, masses);
  scan.Run();
}

}  // namespace molvane
