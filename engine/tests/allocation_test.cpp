// The engine run allocates nothing on words and on the middle width: the
// road from box texts to equations has no time for the heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/balance.h"
#include "engine/tests/species_fixture.h"

namespace {

bool counting = false;
long allocations = 0;

void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace molvane {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> species;
  detail::Width width;
};

TEST(AllocationTest, BalancingAllocatesNothingOnWordsAndWides) {
  const Case cases[] = {
      {"permanganate", {"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"}, detail::Width::Words},
      {"no equation", {"H2O", "H2O2"}, detail::Width::Words},
      {"three equations", {"C2H4", "C3H6", "CH2", "C4H8"}, detail::Width::Words},
      // Values near 78 bits; its one equation has 23-digit coefficients.
      {"hard ten species",
       {"H491O217N395S570P475Na353Fe353", "C282H160O152N237S428P122K270Na756Cl480Fe276",
        "C100H330S212P414Na212Fe212", "C419H294O113N473S113P301Na188Cl188Ca444",
        "N479K316Na459Cl459Ca108", "C407H114O295N166S295P216K443Ca486",
        "C217N387S384K245Na384Fe384", "H411N128K355Na439Cl439Ca156",
        "C192N286S422P380Na920Cl498Fe422", "H328O491N202S491P363K401Na301Cl301Ca248"},
       detail::Width::Wide},
  };
  for (const Case& c : cases) {
    TSpeciesTable table;
    for (std::size_t j = 0; j < c.species.size(); ++j)
      table[j] = testing::PlainSpecies(c.species[j]);
    const int n = static_cast<int>(c.species.size());
    AtomCounts counts;
    CountAtoms(counts, table, n);
    ASSERT_EQ(detail::WidthFor(counts), c.width) << c.name;

    allocations = 0;
    counting = true;
    const SolutionSet solutions = BalanceSpecies(table, n);
    counting = false;
    EXPECT_EQ(allocations, 0) << c.name;
    EXPECT_EQ(solutions.Count > 0, c.species.size() != 2) << c.name;
  }
}

}  // namespace
}  // namespace molvane
