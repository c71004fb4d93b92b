#pragma once

// What a set with no answer would balance with: the acidic or basic medium,
// or one common species added. Each answer is the road's own
// (BalanceTexts), run on the set as the command line would be given it, so
// a medium offered here is one that `molvane-balance --acidic` or `--basic`
// accepts and balances. Plain data; computed only on request.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/integer.h"
#include "results/set_shape.h"

namespace molvane {

// A set that balances once species are given with it.
struct TBalancedWith {
  TMedium Medium = TMedium::Neutral;
  // The texts given to the road after the medium's own species: the set's,
  // without those the medium brings itself, then the added species if any.
  std::vector<std::string> Texts;
  // Every species of the road's set as shown, the medium's own first.
  std::vector<std::string> Species;
  int MediumSpeciesCount = 0;  // the leading species the medium gives
  int Added = -1;              // the added species' index in Species, or -1
  // The road's equations in which a species of the set itself takes part,
  // each a signed coefficient per species (negative on the left), in the
  // road's order; never empty.
  std::vector<std::vector<Integer>> Equations;
};

// The media in which a neutral set that holds a charged species balances:
// acidic, then basic, each when the road, given that medium and the set's
// texts, accepts the set and finds an equation in which a species of the
// set itself takes part. A species of the set that the medium brings itself
// (H+, OH- or H2O, however written) is not given twice: the medium gives
// it. Equations in which only the medium's species take part (also the
// medium's ions written another way, such as H3O+: ions of hydrogen and
// oxygen alone) are left out. None for an uncharged set, a set the road
// cannot read, or one too long to take the medium's two species.
std::vector<TBalancedWith> MediaThatBalance(std::span<const std::string> texts);

// The set in the medium with one species added after its own, when that
// species is not already in it (the medium's own included) and the road
// accepts and balances the whole with an equation in which a species of the
// set itself takes part; the same rule on equations as MediaThatBalance.
std::optional<TBalancedWith> BalancedWithAdded(TMedium medium, std::span<const std::string> texts,
                                               std::string_view added);

// The common species a set may lack: H2O, O2, H2, H+, OH- and CO2.
std::span<const std::string_view> CommonAdditions();

}  // namespace molvane
