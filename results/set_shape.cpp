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
  if (given.empty()) return {TShapeCode::NoSpecies, {}, {}};
  const int added = static_cast<int>(MediumSpecies(medium).size());
  const int lowest = MinSpecies(medium);
  const int count = added + static_cast<int>(given.size());
  if (count < lowest) return {TShapeCode::TooFew, {lowest, kMaxSpecies, count}, {}};
  if (count > kMaxSpecies) return {TShapeCode::TooMany, {lowest, kMaxSpecies, count}, {}};
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (!FitsInBox(given[i])) {
      return {TShapeCode::TooLong, {added + static_cast<int>(i) + 1, kMaxBoxLength, 0}, {}};
    }
  }
  return {};
}

TSetShape EquationShape(const TEquationReading& reading) {
  const bool left = reading.Where.Side == TEquationSide::Left;
  const int term = reading.Where.Term;
  switch (reading.Refusal) {
    case TEquationRefusal::EmptySide:
      return {left ? TShapeCode::EmptyLeftSide : TShapeCode::EmptyRightSide, {}, {}};
    case TEquationRefusal::EmptyTerm:
      return {left ? TShapeCode::EmptyLeftTerm : TShapeCode::EmptyRightTerm, {term, 0, 0}, {}};
    case TEquationRefusal::SecondArrow:
      return {TShapeCode::SecondArrow, {}, {}};
    case TEquationRefusal::FractionCoefficient:
      return {left ? TShapeCode::LeftFraction : TShapeCode::RightFraction,
              {term, 0, 0},
              reading.Coefficient};
    case TEquationRefusal::MissingArrow:
      return {TShapeCode::MissingArrow, {}, {}};
    case TEquationRefusal::NearArrow:
      return {TShapeCode::NearArrow, {}, reading.NearArrow};
    case TEquationRefusal::None:
    case TEquationRefusal::NoArrow:
      break;
  }
  return {};
}

bool IsEquationShape(TShapeCode code) {
  switch (code) {
    case TShapeCode::EmptyLeftSide:
    case TShapeCode::EmptyRightSide:
    case TShapeCode::EmptyLeftTerm:
    case TShapeCode::EmptyRightTerm:
    case TShapeCode::SecondArrow:
    case TShapeCode::LeftFraction:
    case TShapeCode::RightFraction:
    case TShapeCode::MissingArrow:
    case TShapeCode::NearArrow:
      return true;
    case TShapeCode::Fits:
    case TShapeCode::NoSpecies:
    case TShapeCode::TooFew:
    case TShapeCode::TooMany:
    case TShapeCode::TooLong:
      break;
  }
  return false;
}

TEquationPaste ReadEquationPaste(TMedium medium, std::span<const std::string> before,
                                 std::string_view text) {
  TEquationPaste paste;
  TEquationReading reading = ReadEquation(text);
  if (reading.Refusal == TEquationRefusal::NoArrow) return paste;
  paste.IsEquation = true;
  if (!reading.Accepted()) {
    paste.Shape = EquationShape(reading);
    return paste;
  }
  paste.Notes = EquationNotes(text, reading);
  if (reading.HasCoefficients()) ReadTypedTerms(reading, paste.Typed);
  paste.Species.assign(before.begin(), before.end());
  paste.Species.insert(paste.Species.end(), std::make_move_iterator(reading.Species.begin()),
                       std::make_move_iterator(reading.Species.end()));
  paste.Shape = SetShapeOf(medium, paste.Species);
  return paste;
}

}  // namespace molvane
