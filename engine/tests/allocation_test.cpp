// The engine run allocates nothing on Words and on DoubleWords: the
// road from box texts to equations has no time for the heap. Only values past
// 128 bits, on Integers, take storage from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/allocation_count.h"
#include "checks/checks.h"
#include "checks/hard_set.h"
#include "checks/species_fixture.h"
#include "engine/balance.h"

namespace molvane {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> species;
  detail::Width width;
};

TEST(AllocationTest, BalancingAllocatesNothingOnWordsAndDoubleWords) {
  const Case cases[] = {
      {"permanganate", {"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"}, detail::Width::Words},
      {"no equation", {"H2O", "H2O2"}, detail::Width::Words},
      {"three equations", {"C2H4", "C3H6", "CH2", "C4H8"}, detail::Width::Words},
      {"hard ten species", testdata::kHardTenSpecies, detail::Width::DoubleWords},
      // Five-digit subscripts: minors far past 2^128.
      {"five digits",
       {"C21748H31365N25257S18160P15139K25370Cl13341Ca10429Fe23374",
        "C22761H12357O30232N14333S10174P17060Na15455Cl16517Ca32211Fe15952",
        "H22557O21835N14774S20874P29762K29529Na21072Cl21644Fe20347",
        "C25484H11867O10749S23247P23724K28956Cl15928Ca16439Fe18063",
        "O21625S25166P22035Na12987Cl26806Ca14856Fe27863",
        "C32477H15815O30539N32582S25852P11590K29682Na23300Cl29462Ca18198Fe23820",
        "C30916H26173O16784N28482P23560K24239Na11925Ca24848",
        "C15547O25995N20410S19536P14800K27424Cl26361Fe26117"},
       detail::Width::Integers},
  };
  for (const Case& c : cases) {
    const TSpeciesTable table = testing::PlainTable(c.species);
    const int n = static_cast<int>(c.species.size());
    AtomCounts counts;
    CountAtoms(counts, table, n);
    ASSERT_EQ(detail::WidthFor(counts), c.width) << c.name;

    testing::StartCountingAllocations();
    const SolutionSet solutions = BalanceSpecies(table, n);
    const long allocations = testing::StopCountingAllocations();
    EXPECT_EQ(CheckSolutionSet(table, n, solutions), "") << c.name;
    if (c.width == detail::Width::Integers) {
      EXPECT_GT(allocations, 0) << c.name;
    } else {
      EXPECT_EQ(allocations, 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace molvane
