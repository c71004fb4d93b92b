#pragma once

// A species' plain reading cut into the pieces a typeset writer needs: which
// characters are element symbols, which digits are counts (subscripts),
// which are a hydrate multiplier, where the brackets and the charge are.

#include <string_view>
#include <vector>

namespace molvane {

enum class TFormulaTokenKind {
  Symbol,      // a capital and the lowercase letter after it: "Fe"
  Count,       // digits after a symbol or a closing bracket: the "2" of "H2", "(OH)2"
  Open,        // "(", "[" or "{"
  Close,       // ")", "]" or "}"
  Attachment,  // the hydrate or double-salt attachment "." or "_"
  Multiplier,  // digits right after an attachment: the "5" of ".5H2O"
  Charge,      // one run of signs with their digits: "+", "-2", "+++", "+99"
  Ignored,     // left out by the writers: control characters (refused), text past its capacity
  Other,       // a character the parser refuses (never in an accepted species)
};

struct TFormulaToken {
  TFormulaTokenKind Kind = TFormulaTokenKind::Other;
  std::string_view Text;  // a view of the text given to FormulaTokens
  int Charge = 0;         // the signed charge a Charge token carries, 0 for every other
};

// The tokens of a plain reading, in order; their texts joined give the text
// back. Views into plain, which must outlive them. The counts and the charge
// are read as ParseSpecies reads them (a sign takes up to two digits, signs
// in a row add up), so for an accepted species the tokens hold exactly its
// counts, multipliers and charge.
std::vector<TFormulaToken> FormulaTokens(std::string_view plain);

}  // namespace molvane
