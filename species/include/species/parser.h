#pragma once

#include <string_view>

#include "species/species_record.h"

namespace molvane {

// The bytes of a species text the parser reads; any past them are left unread.
inline constexpr int kParsedLength = 255;

// Scans the first kParsedLength bytes of text, where they are, into the
// record's element slots, counts, charge and error code, then completes it
// (lookup, merging, molecular weight); with TMasses::Skipped an accepted
// species keeps its atomic weights and gets a molecular weight of 0.
void ParseSpecies(std::string_view text, TSpeciesRecord& record, TMasses masses = TMasses::Formed);

// Completion steps, run by ParseSpecies after its scan.
void LookupElements(TSpeciesRecord& record);
void MergeRepeatedElements(TSpeciesRecord& record);
void ComputeMolecularWeight(TSpeciesRecord& record);

}  // namespace molvane
