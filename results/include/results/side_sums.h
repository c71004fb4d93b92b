#pragma once

// The sums of an equation with its sides decided, one row per element and one
// for the charge: each side's terms (coefficient × count) and their total, as
// a student checks a result or a teacher checks a student's
// (`O: 5×2 = 10 | 3×2 + 4×1 = 10`). Data only: numbers, species indices and
// element symbols; the words are the writers'.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/integer.h"
#include "species/species_record.h"
#include "species/typed_forms.h"

namespace molvane {

// What a row counts: atoms of one element, or the charge.
enum class TSumRowKind : std::uint8_t { Element, Charge };

// The rows of a set: its elements in order of first appearance over the
// species in the order given, then the charge when any species is charged.
struct TSumRowLabel {
  TSumRowKind Kind = TSumRowKind::Element;
  std::string Symbol;  // the element's symbol; empty for the charge
  bool operator==(const TSumRowLabel&) const = default;
};

// Coefficient × Count for one species (counted from 0): Count is the atoms of
// the row's element in it, or its charge with its sign.
struct TSumTerm {
  Integer Coefficient;
  int Count = 0;
  int Species = 0;
};

// One side of a row: the species on that side whose coefficient and count are
// both non-zero, in the order given, and their total.
struct TSideSum {
  std::vector<TSumTerm> Terms;
  Integer Total{0};
};

struct TSumRow {
  TSumRowLabel Row;
  TSideSum Left;
  TSideSum Right;
  bool Balanced() const { return Left.Total == Right.Total; }
};

// The rows of species 0..speciesCount-1 of table, in that order (see
// TSumRowLabel), and for each the count of every species, [row][species].
struct TRowCounts {
  std::vector<TSumRowLabel> Rows;
  std::vector<std::vector<int>> Counts;
};
TRowCounts CountRows(const TSpeciesTable& table, int speciesCount);

// The sums of every row for a species' side each and a coefficient each
// (magnitudes, species 0..n-1; both spans of the same size n), in the order
// of CountRows.
std::vector<TSumRow> SideSums(const TSpeciesTable& table, std::span<const TEquationSide> sides,
                              std::span<const Integer> coefficients);

}  // namespace molvane
