#pragma once

// The one way from what the user gives to everything the window and the
// command-line tool show: the set's shape, each box's verdict, the species
// table, the analysis grid's cells and the equations as terms. Every front
// end calls it, so a rule about what is read or shown lives in one place.
// The result holds data, no prose: its words are in results/words.h, its
// texts are written by the writers in results/equation_text.h.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solutions.h"
#include "results/analysis_grid.h"
#include "results/coefficient_check.h"
#include "results/equation_text.h"
#include "results/set_shape.h"
#include "species/reading_note.h"
#include "species/species_codes.h"
#include "species/species_record.h"

namespace molvane {

// How the species of a request are given.
enum class TGivenAs : std::uint8_t {
  // Texts: one text per formula box.
  Boxes,
  // Texts: the command line's species arguments; one argument alone is a
  // whole equation (ReadEquation: it has an arrow) or else one species.
  Arguments,
  // Whole: a batch line's species part, a whole equation or else species
  // separated by white space.
  Line,
  // A whole equation that cannot be read (an empty side or term, a second
  // arrow, a fraction for a coefficient) is refused for its shape with its
  // own code; one read with a "+" as a separator or a charge before "-->"
  // has the result's Notes.
};

struct TBalanceRequest {
  TMedium Medium = TMedium::Neutral;
  // The species after the medium's own, as typed: each is read by its plain
  // reading and shown as it is. With the medium's, 2 to 10 species in all,
  // each at most kMaxBoxLength characters, or the set is refused for its
  // shape.
  std::span<const std::string> Texts{};
  // Fill the analysis grid's cells too, and form the masses and molecular
  // weights it shows (the window's analysis page and molvane-balance
  // --analysis).
  bool Analysis = false;
  TGivenAs GivenAs = TGivenAs::Boxes;
  std::string_view Whole{};  // for TGivenAs::Line
  // For TGivenAs::Boxes: the terms of the whole equation the texts were
  // read from (the window's pasted equation), one per text, whose typed
  // coefficients are checked; a whole equation given as Arguments or Line
  // brings its own.
  const TTypedTerms* Typed = nullptr;
  // For TGivenAs::Boxes: the boxes hold a whole equation (the window's
  // pasted one) whose first TypedLeft given species are its left side; -1
  // for species given apart.
  int TypedLeft = -1;
  // A whole equation gets every independent equation, its typed sides not
  // kept (molvane-balance --every).
  bool Every = false;
};

// What keeping a whole equation's typed sides made of its equations. Among
// the balanced equations with every typed species on its side (the medium's
// species on either), the one with the fewest (element, oxidation number)
// pairs whose counts differ between the sides is the answer
// (redox/typed_sides.h).
enum class TTypedSides : std::uint8_t {
  // Species given apart, --every, no equation, or the set's one independent
  // equation already keeps the sides: the equations as the engine gives them.
  Unchanged,
  Kept,           // the one equation shown is the one that keeps the sides
  RatioNotFixed,  // more than one keeps them: every independent equation shown
  // None keeps them: every independent equation shown (the one, when there
  // is one, read the way nearest the typed sides); SideChanges says which
  // species stand elsewhere in the nearest.
  NotKept,
};

// A typed species that stands elsewhere in the nearest balanced equation.
struct TSideChange {
  int Species = 0;  // from 0, the index into the species table
  bool TypedLeft = false;
  int Sign = 0;  // in the nearest equation: -1 left, 1 right, 0 absent
};

enum class TBalanceStatus : std::uint8_t {
  Balanced,    // one equation or more
  NoEquation,  // accepted, but no equation balances it
  Rejected,    // a box's species was rejected: see the boxes' codes
  Refused,     // the set's shape is wrong: see Shape
};

// The verdict on one box: its text as typed, its code and what to know
// about how the text is read, accepted or not (usually nothing).
struct TBoxVerdict {
  std::string Text;
  TSpeciesCode Code = TSpeciesCode::Accepted;
  TReadingNote Note;
  TReadingHint Hint;
};

class TBalanceResult {
 public:
  TBalanceStatus Status = TBalanceStatus::Refused;
  TSetShape Shape;
  int SpeciesCount = 0;                        // boxes in use, medium species included
  std::array<TBoxVerdict, kMaxSpecies> Boxes;  // box i at index i - 1
  // How a whole equation was read, before the boxes' own notes.
  std::vector<TReadingNote> Notes;
  bool Accepted = false;
  // The masses and molecular weights in it are formed only when the request
  // asked for the analysis (see TMasses).
  TSpeciesTable Species;
  TGridData Grid;  // filled for an accepted set when the request asked for it
  SolutionSet Solutions;
  // The check of the coefficients typed in a whole equation, made before
  // the equations are given: present for an accepted set when at least one
  // term had a coefficient. Its species are the equation's terms, counted
  // from 0 as Given() (the medium's species are no part of it).
  std::optional<TCoefficientCheck> CoefficientCheck;
  // A whole equation: how many of the given species it has on the left
  // (-1 for species given apart), and what keeping its sides made of the
  // equations. The notes of RatioNotFixed and NotKept are in Notes.
  int TypedLeft = -1;
  TTypedSides Sides = TTypedSides::Unchanged;
  std::vector<TSideChange> SideChanges;

  // Equations 1..min(Count, kMaxEquations) as terms.
  std::span<const TEquation> Equations() const {
    return {equations_.data(), static_cast<std::size_t>(equationCount_)};
  }
  // The species given after the medium's, whole texts split: the request's
  // own texts (valid while they live) or the road's split of them.
  std::span<const std::string> Given() const {
    return givenSplit_ ? std::span<const std::string>(split_) : requestTexts_;
  }

 private:
  friend void BalanceTexts(const TBalanceRequest& request, TBalanceResult& result);
  std::array<TEquation, kMaxEquations> equations_;
  int equationCount_ = 0;
  int boxesInUse_ = 0;  // boxes from the first that may hold a verdict
  std::vector<std::string> split_;
  TTypedTerms typed_;  // the terms of a whole equation read by the road
  std::span<const std::string> requestTexts_;
  bool givenSplit_ = false;
};

// Runs one request, reusing the storage result already holds.
void BalanceTexts(const TBalanceRequest& request, TBalanceResult& result);
TBalanceResult BalanceTexts(TMedium medium, std::span<const std::string> texts,
                            bool analysis = false);

// A batch line's species part as the road reads it (TGivenAs::Line): the
// species of a whole equation, or else (no arrow, or an equation that cannot
// be read) its words between white space; into given, whose storage is kept.
void SplitLine(std::string_view species, std::vector<std::string>& given);

// Writers of the result's equations, run only when asked for.
// The result pages' sides of every equation, written over what sides holds.
void WritePageSides(const TBalanceResult& result, std::vector<TEquationText>& sides);
std::vector<TEquationText> PageSides(const TBalanceResult& result);
// Equation e (from 1) on one line, appended to line.
void AppendEquationLine(std::string& line, const TBalanceResult& result, int e);

}  // namespace molvane
