#pragma once

// The one way from the texts of the formula boxes to everything the window
// and the command-line tool show: each box's verdict, the species table, the
// analysis grid's cells and the equation texts. Every front end calls it, so
// a rule about what is read or shown lives in one place.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions.h"
#include "results/analysis_grid.h"
#include "results/equation_text.h"
#include "species/species_record.h"

namespace molvane {

// What the result pages say when an accepted set has no equation.
inline constexpr std::string_view kNoEquationMessage =
    "No balanced equation exists for the given set of compounds.";

// The solution a reaction runs in. Acidic and basic solutions put their two
// species before the typed ones.
enum class TMedium { Neutral, Acidic, Basic };

// "H+" and "H2O", "OH-" and "H2O", or nothing for a neutral solution.
std::span<const std::string_view> MediumSpecies(TMedium medium);
// The fewest species a set may have in that medium, its own included: one
// more than the medium brings, and never fewer than two.
int MinSpecies(TMedium medium);

struct TBalanceRequest {
  TMedium Medium = TMedium::Neutral;
  // The species after the medium's own, one text per formula box, as typed:
  // each is read by its plain reading and shown as it is. With the medium's,
  // 2 to 10 species in all; texts past the tenth species are not read.
  std::span<const std::string> Texts;
  // Fill the analysis grid's cells too, and form the masses and molecular
  // weights it shows (the window's analysis page and molvane-balance
  // --analysis).
  bool Analysis = false;
};

// The verdict on one box: its text as typed, its code and, when rejected,
// the reason.
struct TBoxVerdict {
  std::string Text;
  std::int16_t Code = 0;
  std::string_view Message;  // empty for an accepted box
  // What to know about how the text is read, accepted or not (the
  // number-then-sign note); usually empty.
  std::string Note;
};

struct TBalanceResult {
  int SpeciesCount = 0;                        // boxes in use, medium species included
  std::array<TBoxVerdict, kMaxSpecies> Boxes;  // box i at index i - 1
  bool Accepted = false;
  // The masses and molecular weights in it are formed only when the request
  // asked for the analysis (see TMasses).
  TSpeciesTable Species;
  TGridData Grid;  // filled for an accepted set when the request asked for it
  SolutionSet Solutions;
  std::vector<TEquationText> Equations;  // one per equation, at most kMaxEquations
  // kNoEquationMessage when the set was accepted and has no equation, else empty.
  std::string_view NoEquation;
};

// Runs one request, reusing the storage result already holds.
void BalanceTexts(const TBalanceRequest& request, TBalanceResult& result);
TBalanceResult BalanceTexts(TMedium medium, std::span<const std::string> texts,
                            bool analysis = false);

}  // namespace molvane
