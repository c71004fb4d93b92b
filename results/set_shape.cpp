#include "results/set_shape.h"

#include <iterator>

#include "species/species_record.h"
#include "species/typed_forms.h"

namespace molvane {

namespace {

constexpr std::array<std::string_view, 2> kAcidicSpecies = {"H+", "H2O"};
constexpr std::array<std::string_view, 2> kBasicSpecies = {"OH-", "H2O"};

}  // namespace

std::span<const std::string_view> MediumSpecies(TMedium medium) {
  switch (medium) {
    case TMedium::Acidic:
      return kAcidicSpecies;
    case TMedium::Basic:
      return kBasicSpecies;
    case TMedium::Neutral:
      break;
  }
  return {};
}

int MinSpecies(TMedium medium) {
  return MediumSpecies(medium).empty() ? kMinSpecies : kMinSpecies + 1;
}

TSetShape SetShapeOf(TMedium medium, std::span<const std::string> given) {
  if (given.empty()) return {TShapeCode::NoSpecies, {}};
  const int added = static_cast<int>(MediumSpecies(medium).size());
  const int lowest = MinSpecies(medium);
  const int count = added + static_cast<int>(given.size());
  if (count < lowest) return {TShapeCode::TooFew, {lowest, kMaxSpecies, count}};
  if (count > kMaxSpecies) return {TShapeCode::TooMany, {lowest, kMaxSpecies, count}};
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (!FitsInBox(given[i])) {
      return {TShapeCode::TooLong, {added + static_cast<int>(i) + 1, kMaxBoxLength, 0}};
    }
  }
  return {};
}

std::optional<std::vector<std::string>> ReadWholeEquation(std::string_view text) {
  return SplitEquation(text);
}

TEquationPaste ReadEquationPaste(TMedium medium, std::span<const std::string> before,
                                 std::string_view text) {
  TEquationPaste paste;
  std::optional<std::vector<std::string>> terms = SplitEquation(text);
  if (!terms) return paste;
  paste.IsEquation = true;
  paste.Species.assign(before.begin(), before.end());
  paste.Species.insert(paste.Species.end(), std::make_move_iterator(terms->begin()),
                       std::make_move_iterator(terms->end()));
  paste.Shape = SetShapeOf(medium, paste.Species);
  return paste;
}

}  // namespace molvane
