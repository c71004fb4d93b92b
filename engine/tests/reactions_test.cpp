// The reactions table: real reactions from public balancers' test suites,
// with the dimension of their null space and, where it is one, the primitive
// integer solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/checks.h"
#include "checks/reactions_table.h"
#include "engine/solutions.h"
#include "species/validation.h"

namespace molvane {
namespace {

TEST(Reactions, AsManyEquationsAsTheNullSpaceHasDimensions) {
  std::vector<testdata::Reaction> reactions;
  for (testdata::Reaction& row : testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv"))
    if (row.accepted) reactions.push_back(std::move(row));
  ASSERT_GE(reactions.size(), 400u);
  for (const testdata::Reaction& reaction : reactions) {
    SCOPED_TRACE(reaction.id);
    const int n = static_cast<int>(reaction.species.size());
    TSpeciesTable table;
    ASSERT_TRUE(ValidateSpeciesSet(reaction.species, n, table).Accepted);
    const SolutionSet solutions = BalanceSpecies(table, n);
    ASSERT_EQ(solutions.Count, reaction.nullity);
    // Balanced, coprime, independent equations, checked apart from the engine.
    EXPECT_EQ(CheckSolutionSet(table, n, solutions), "");
    if (reaction.nullity != 1) continue;
    ASSERT_EQ(reaction.primitive.size(), reaction.species.size());
    std::vector<Integer> expected, found, flipped;
    for (const std::string& value : reaction.primitive) expected.emplace_back(value);
    for (int j = 1; j <= n; ++j) {
      found.push_back(solutions.Coefficient(1, j));
      flipped.push_back(-found.back());
    }
    EXPECT_TRUE(found == expected || flipped == expected);
  }
}

}  // namespace
}  // namespace molvane
