#include "results/media.h"

#include <algorithm>
#include <array>
#include <utility>

#include "results/balance_texts.h"
#include "results/equation_terms.h"
#include "species/parser.h"
#include "species/typed_forms.h"

namespace molvane {

namespace {

constexpr int kHydrogen = 1;
constexpr int kOxygen = 8;

constexpr std::array<std::string_view, 6> kCommonAdditions = {"H2O", "O2",  "H2",
                                                              "H+",  "OH-", "CO2"};

// A species' atoms by atomic number and its charge: two texts of one
// composition (OH- and HO-) are one species.
struct TComposition {
  std::vector<std::pair<int, int>> Atoms;  // (atomic number, count), by number
  int Charge = 0;
  friend bool operator==(const TComposition&, const TComposition&) = default;
};

TComposition CompositionOf(const TSpeciesRecord& record) {
  TComposition composition;
  composition.Charge = record.Charge;
  for (int k = 0; k < SlotsInUse(record); ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (record.ElementQuantity[slot] != 0)
      composition.Atoms.emplace_back(record.ElementNumber[slot], record.ElementQuantity[slot]);
  }
  std::sort(composition.Atoms.begin(), composition.Atoms.end());
  return composition;
}

TComposition CompositionOf(std::string_view text) {
  TSpeciesRecord record;
  ParseSpecies(text, record, TMasses::Skipped);
  return CompositionOf(record);
}

// An ion of hydrogen and oxygen alone (H3O+, H3O2-): the medium's own ions
// written another way.
bool IsWaterIon(const TComposition& composition) {
  return composition.Charge != 0 && composition.Atoms.size() == 2 &&
         composition.Atoms[0].first == kHydrogen && composition.Atoms[1].first == kOxygen;
}

// The set's species, each by its plain reading as the road reads it.
std::vector<TComposition> SetCompositions(std::span<const std::string> texts) {
  std::vector<TComposition> compositions;
  compositions.reserve(texts.size());
  for (const std::string& text : texts) compositions.push_back(CompositionOf(PlainReading(text)));
  return compositions;
}

bool Holds(const std::vector<TComposition>& set, std::string_view species) {
  return std::find(set.begin(), set.end(), CompositionOf(species)) != set.end();
}

// The road on the medium and texts, its equations kept when a species of
// the set takes part: one of the texts that is neither the added species
// nor an ion of hydrogen and oxygen.
std::optional<TBalancedWith> Balanced(TMedium medium, std::vector<std::string> texts, int added) {
  const TBalanceResult road = BalanceTexts(medium, texts);
  if (road.Status != TBalanceStatus::Balanced) return std::nullopt;
  TBalancedWith found;
  found.Medium = medium;
  found.MediumSpeciesCount = static_cast<int>(MediumSpecies(medium).size());
  found.Added = added < 0 ? -1 : found.MediumSpeciesCount + added;
  const int n = road.SpeciesCount;
  std::vector<bool> own(static_cast<std::size_t>(n), false);
  for (int j = 0; j < n; ++j) {
    found.Species.push_back(SpeciesTyped(road.Species, j));
    own[static_cast<std::size_t>(j)] =
        j >= found.MediumSpeciesCount && j != found.Added &&
        !IsWaterIon(CompositionOf(road.Species[static_cast<std::size_t>(j)]));
  }
  for (int e = 1; e <= road.Solutions.Count; ++e) {
    std::vector<Integer> equation;
    bool ownTakesPart = false;
    for (int j = 0; j < n; ++j) {
      equation.push_back(road.Solutions.Coefficient(e, j + 1));
      ownTakesPart = ownTakesPart || (own[static_cast<std::size_t>(j)] && equation.back() != 0);
    }
    if (ownTakesPart) found.Equations.push_back(std::move(equation));
  }
  if (found.Equations.empty()) return std::nullopt;
  found.Texts = std::move(texts);
  return found;
}

}  // namespace

std::span<const std::string_view> CommonAdditions() {
  return kCommonAdditions;
}

std::vector<TBalancedWith> MediaThatBalance(std::span<const std::string> texts) {
  std::vector<TBalancedWith> media;
  const std::vector<TComposition> set = SetCompositions(texts);
  if (std::none_of(set.begin(), set.end(),
                   [](const TComposition& species) { return species.Charge != 0; }))
    return media;
  for (const TMedium medium : {TMedium::Acidic, TMedium::Basic}) {
    std::vector<TComposition> given;
    for (const std::string_view species : MediumSpecies(medium))
      given.push_back(CompositionOf(species));
    std::vector<std::string> rest;
    for (std::size_t j = 0; j < texts.size(); ++j)
      if (std::find(given.begin(), given.end(), set[j]) == given.end()) rest.push_back(texts[j]);
    if (auto found = Balanced(medium, std::move(rest), -1)) media.push_back(std::move(*found));
  }
  return media;
}

std::optional<TBalancedWith> BalancedWithAdded(TMedium medium, std::span<const std::string> texts,
                                               std::string_view added) {
  const std::vector<TComposition> set = SetCompositions(texts);
  if (Holds(set, added)) return std::nullopt;
  for (const std::string_view species : MediumSpecies(medium))
    if (CompositionOf(species) == CompositionOf(added)) return std::nullopt;
  std::vector<std::string> extended(texts.begin(), texts.end());
  extended.emplace_back(added);
  return Balanced(medium, std::move(extended), static_cast<int>(texts.size()));
}

}  // namespace molvane
