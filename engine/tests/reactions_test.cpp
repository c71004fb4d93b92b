// The reactions table: real reactions from public balancers' test suites,
// with the dimension of their null space and, where it is one, the primitive
// integer solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/checks.h"
#include "engine/solutions.h"
#include "species/validation.h"
#include "testdata/reactions_table.h"

namespace molvane {
namespace {

struct Reaction {
  std::string id;
  std::vector<std::string> species;
  int nullity = 0;
  std::vector<Integer> primitive;
};

std::vector<Reaction> AcceptedReactions() {
  std::vector<Reaction> reactions;
  for (const testdata::Reaction& row :
       testdata::ReadReactions(MOLVANE_TESTDATA_DIR "/reactions.tsv")) {
    if (!row.accepted) continue;
    Reaction reaction{row.id, row.species, row.nullity, {}};
    for (const std::string& value : row.primitive) reaction.primitive.emplace_back(value);
    reactions.push_back(reaction);
  }
  return reactions;
}

TEST(Reactions, AsManyEquationsAsTheNullSpaceHasDimensions) {
  const std::vector<Reaction> reactions = AcceptedReactions();
  ASSERT_GE(reactions.size(), 400u);
  for (const Reaction& reaction : reactions) {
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
    std::vector<Integer> found, flipped;
    for (int j = 1; j <= n; ++j) {
      found.push_back(solutions.Coefficient(1, j));
      flipped.push_back(-found.back());
    }
    EXPECT_TRUE(found == reaction.primitive || flipped == reaction.primitive);
  }
}

}  // namespace
}  // namespace molvane
