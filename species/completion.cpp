// Completion of a scanned species: element lookup, merging of repeated
// elements, molecular weight.
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "species/element_index.h"
#include "species/element_table.h"
#include "species/parser.h"
#include "species/species_codes.h"

namespace molvane {

namespace {

// Symbol and name of a slot freed by merging: one space.
constexpr std::string_view kFiller = " ";

// Whether two slots hold the same element: by atomic number, or by symbol
// text for symbols the table does not know.
bool SameElement(const TSpeciesRecord& record, int a, int b) {
  const int z = record.ElementNumber[a];
  if (z != record.ElementNumber[b]) return false;
  return z != 0 || record.ElementSymbol[a] == record.ElementSymbol[b];
}

// False when every slot holds a known element and no two the same one, the
// usual case, found by atomic number alone: then nothing is merged.
bool MayRepeat(const TSpeciesRecord& record, int slots) {
  std::bitset<kElementCount + 1> seen;
  for (int k = 0; k < slots; ++k) {
    const int z = record.ElementNumber[k];
    if (z == 0 || seen[static_cast<std::size_t>(z)]) return true;
    seen[static_cast<std::size_t>(z)] = true;
  }
  return false;
}

void SwapSlots(TSpeciesRecord& record, int a, int b) {
  std::swap(record.ElementSymbol[a], record.ElementSymbol[b]);
  std::swap(record.ElementQuantity[a], record.ElementQuantity[b]);
  std::swap(record.ElementWeight[a], record.ElementWeight[b]);
  std::swap(record.ElementName[a], record.ElementName[b]);
  std::swap(record.ElementShared[a], record.ElementShared[b]);
  std::swap(record.ElementNumber[a], record.ElementNumber[b]);
}

// The merging itself, kept out of line so that the usual record, which has
// nothing to merge, costs only the check.
[[gnu::noinline]] void MergeSlots(TSpeciesRecord& record, int written) {
  int distinct = 0;
  for (int s = 0; s < written; ++s) {
    int first = 0;
    while (first < distinct && !SameElement(record, first, s)) ++first;
    if (first < distinct) {
      // Totals are formed wider and kept within the record's range; anything
      // past kMaxQuantity is rejected below.
      const std::int64_t total =
          std::int64_t{record.ElementQuantity[first]} + std::int64_t{record.ElementQuantity[s]};
      record.ElementQuantity[first] = static_cast<std::int32_t>(
          std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
      continue;
    }
    if (distinct != s) SwapSlots(record, distinct, s);
    ++distinct;
  }
  if (distinct == written) return;  // nothing repeated: the record is left as it was
  // From the first freed slot up to one past the last symbol written.
  const int fillerEnd = std::min(written + 1, kSlotCount);
  for (int k = distinct; k < fillerEnd; ++k) {
    record.ElementSymbol[k].assign(kFiller.size(), kFiller.front());
    record.ElementName[k] = kFiller;
    record.ElementQuantity[k] = 1;
    record.ElementWeight[k] = TWeight();
    record.ElementShared[k] = 0;
    record.ElementNumber[k] = 0;
  }
  record.ElementCount = static_cast<std::int16_t>(distinct);
  for (int k = 0; k < distinct; ++k) {
    if (record.ElementQuantity[k] > kMaxQuantity) record.ErrorCode = TSpeciesCode::QuantityTooLarge;
  }
}

}  // namespace

void LookupElements(TSpeciesRecord& record) {
  const ElementTable& table = BuildElementTable();
  const int slots = SlotsInUse(record);
  bool unknown = false;
  for (int k = 0; k < slots; ++k) {
    const int z = ElementNumber(record.ElementSymbol[k]);
    if (z != 0) {
      record.ElementNumber[k] = static_cast<std::uint8_t>(z);
      record.ElementName[k] = table.Name[z];
      record.ElementWeight[k] = table.AtomicWeight[z];
    } else if (record.ElementWeight[k].IsZero()) {
      // The test is on the weight: a symbol that matched nothing still holds
      // the 0 written when the record was reset.
      unknown = true;
    }
  }
  if (unknown) record.ErrorCode = TSpeciesCode::UnknownElement;
  if (record.ElementCount == 0) record.ErrorCode = TSpeciesCode::NoElements;
}

void MergeRepeatedElements(TSpeciesRecord& record) {
  const int written = SlotsInUse(record);
  if (MayRepeat(record, written)) MergeSlots(record, written);
}

void ComputeMolecularWeight(TSpeciesRecord& record) {
  // Each mass is formed and added in one pass, in slot order. Times 1 a
  // weight is itself (weights are held normalised, so rounding gives it back
  // exactly), and 0 plus the first mass is that mass exactly, so the sum
  // starts from it.
  const int slots = SlotsInUse(record);
  TWeight sum;
  for (int k = 0; k < slots; ++k) {
    TWeight& mass = record.ElementWeight[k];
    if (record.ElementQuantity[k] != 1) mass = mass.Times(record.ElementQuantity[k]);
    sum = k == 0 ? mass : sum + mass;
  }
  record.MolecularWeight = sum;
}

}  // namespace molvane
