// Parsing and validating a set allocates nothing once the records exist:
// the road from box texts to equations has no time for the heap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/allocation_count.h"
#include "species/element_table.h"
#include "species/parser.h"
#include "species/typed_forms.h"
#include "species/validation.h"

namespace molvane {
namespace {

TEST(AllocationTest, ParsingAndValidatingAllocateNothing) {
  const std::vector<std::string> texts{"K4[Fe(CN)6].3H2O",
                                       "Fe(CN)6-4",
                                       "KCl",
                                       "H2O",
                                       "CuSO4.5H2O.KCl",
                                       "Pr+3",
                                       "Xx",
                                       "(H2O]",
                                       "Na+",
                                       "MnO4-"};
  TSpeciesTable table;
  ValidateSpeciesSet(texts, static_cast<int>(texts.size()), table);  // builds the element table

  TSpeciesRecord record;
  testing::StartCountingAllocations();
  for (const std::string& text : texts) {
    ParseSpecies(text, record);
  }
  const TSetVerdict verdict = ValidateSpeciesSet(texts, static_cast<int>(texts.size()), table);
  // Plain texts pass the typed forms without a copy or a note.
  bool asTyped = true;
  int notes = 0;
  for (const std::string& text : texts) {
    asTyped = asTyped && ReadsAsTyped(text);
    notes += NumberThenSignNote(text).Empty() ? 0 : 1;
  }
  EXPECT_EQ(testing::StopCountingAllocations(), 0);
  EXPECT_FALSE(verdict.Accepted);
  EXPECT_TRUE(asTyped);
  EXPECT_EQ(notes, 0);
}

}  // namespace
}  // namespace molvane
