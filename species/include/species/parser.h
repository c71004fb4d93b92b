#pragma once

#include <array>
#include <string_view>

#include "species/species_record.h"

namespace molvane {

// The text of the species being parsed. Positions 1..Length() hold its
// characters; position 0 and every position past the end hold no character.
class TParseBuffer {
 public:
  static constexpr int kCapacity = 255;
  static constexpr int kNoCharacter = -1;

  // Keeps the first kCapacity characters of text.
  void Assign(std::string_view text);
  int Length() const { return length_; }
  std::string_view Text() const { return {chars_.data(), static_cast<std::size_t>(length_)}; }
  // The character at position p as an unsigned byte value, or kNoCharacter.
  int At(int p) const {
    return p >= 1 && p <= length_ ? static_cast<unsigned char>(chars_[p - 1]) : kNoCharacter;
  }

 private:
  // Positions past length_ are never read, so they are left as they are.
  std::array<char, kCapacity> chars_;
  int length_ = 0;
};

// Scans the buffer into the record's element slots, counts, charge and error
// code, then completes it (lookup, merging, molecular weight).
void ParseSpecies(const TParseBuffer& buffer, TSpeciesRecord& record);
// The same for the first TParseBuffer::kCapacity characters of text, read
// where they are; with TMasses::Skipped an accepted species keeps its atomic
// weights and gets a molecular weight of 0.
void ParseSpecies(std::string_view text, TSpeciesRecord& record, TMasses masses = TMasses::Formed);

// Completion steps, run by ParseSpecies after its scan.
void LookupElements(TSpeciesRecord& record);
void MergeRepeatedElements(TSpeciesRecord& record);
void ComputeMolecularWeight(TSpeciesRecord& record);

}  // namespace molvane
