// The headings and names of the working's sections.
#include "results/working_words.h"

#include "results/working_document.h"

namespace molvane {

// Maps a kind to the heading words through a plain switch and keeps no state between calls. Each
// case hands MOLVANE_TEXT the same first argument, "Working", so the headings differ only in the
// second.
TWords SectionHeadingWords(TDocumentSectionKind kind) {
  using working_words::Entry;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // kind added to the enumeration but not here. A new kind needs a case in SectionName as well.
  switch (kind) {
    case TDocumentSectionKind::TypedCoefficients:
      return Entry(MOLVANE_TEXT("Working", "Your coefficients"));
    case TDocumentSectionKind::Refused:
      return Entry(MOLVANE_TEXT("Working", "Why the set is refused"));
    case TDocumentSectionKind::NoEquation:
      return Entry(MOLVANE_TEXT("Working", "No equation"));
    case TDocumentSectionKind::SeveralEquations:
      return Entry(MOLVANE_TEXT("Working", "Several equations"));
    case TDocumentSectionKind::Check:
      return Entry(MOLVANE_TEXT("Working", "Check"));
    // The heading need not echo the enumerator: Letters reads "The unknowns" here, while
    // SectionName gives "letters".
    case TDocumentSectionKind::Letters:
      return Entry(MOLVANE_TEXT("Working", "The unknowns"));
    case TDocumentSectionKind::ElementEquations:
      return Entry(MOLVANE_TEXT("Working", "One equation per element"));
    case TDocumentSectionKind::SetToOne:
      return Entry(MOLVANE_TEXT("Working", "One coefficient set to 1"));
    case TDocumentSectionKind::Substitution:
      return Entry(MOLVANE_TEXT("Working", "Substitution"));
    case TDocumentSectionKind::ClearFractions:
      return Entry(MOLVANE_TEXT("Working", "Clearing the fractions"));
    case TDocumentSectionKind::Result:
      return Entry(MOLVANE_TEXT("Working", "The result"));
    case TDocumentSectionKind::Skeleton:
      return Entry(MOLVANE_TEXT("Working", "Skeleton"));
    case TDocumentSectionKind::Inventory:
      return Entry(MOLVANE_TEXT("Working", "Atom inventory"));
    case TDocumentSectionKind::RowEquations:
      return Entry(MOLVANE_TEXT("Working", "One equation per row"));
    case TDocumentSectionKind::Reduction:
      return Entry(MOLVANE_TEXT("Working", "Reduction"));
    case TDocumentSectionKind::FreeVariables:
      return Entry(MOLVANE_TEXT("Working", "Free variables"));
    case TDocumentSectionKind::WholeNumbers:
      return Entry(MOLVANE_TEXT("Working", "Whole numbers"));
    case TDocumentSectionKind::OxidationNumbers:
      return Entry(MOLVANE_TEXT("Working", "Oxidation numbers"));
    case TDocumentSectionKind::RedoxAnalysis:
      return Entry(MOLVANE_TEXT("Working", "Electrons lost and gained"));
    case TDocumentSectionKind::HalfReactions:
      return Entry(MOLVANE_TEXT("Working", "Half-reactions"));
  }
  // Reached only by a value that has no case, such as an integer cast to the enumeration. The
  // value-initialised TWords keeps the function from running off its end, which would be undefined
  // behaviour.
  return {};
}

// Gives the enumerator's own name in lower case with underscores, so SetToOne becomes
// "set_to_one". Rewording a heading in SectionHeadingWords leaves these names as they are. The
// views point at string literals, which live as long as the program, so a caller may keep one
// without copying it.
std::string_view SectionName(TDocumentSectionKind kind) {
  switch (kind) {
    case TDocumentSectionKind::TypedCoefficients:
      return "typed_coefficients";
    case TDocumentSectionKind::Refused:
      return "refused";
    case TDocumentSectionKind::NoEquation:
      return "no_equation";
    case TDocumentSectionKind::SeveralEquations:
      return "several_equations";
    case TDocumentSectionKind::Check:
      return "check";
    case TDocumentSectionKind::Letters:
      return "letters";
    case TDocumentSectionKind::ElementEquations:
      return "element_equations";
    case TDocumentSectionKind::SetToOne:
      return "set_to_one";
    case TDocumentSectionKind::Substitution:
      return "substitution";
    case TDocumentSectionKind::ClearFractions:
      return "clear_fractions";
    case TDocumentSectionKind::Result:
      return "result";
    case TDocumentSectionKind::Skeleton:
      return "skeleton";
    case TDocumentSectionKind::Inventory:
      return "inventory";
    case TDocumentSectionKind::RowEquations:
      return "row_equations";
    case TDocumentSectionKind::Reduction:
      return "reduction";
    case TDocumentSectionKind::FreeVariables:
      return "free_variables";
    case TDocumentSectionKind::WholeNumbers:
      return "whole_numbers";
    case TDocumentSectionKind::OxidationNumbers:
      return "oxidation_numbers";
    case TDocumentSectionKind::RedoxAnalysis:
      return "redox_analysis";
    case TDocumentSectionKind::HalfReactions:
      return "half_reactions";
  }
  // A kind without a case gives an empty view whose data() is null. Every case above returns a
  // non-empty name, so empty() is enough to tell the two apart.
  return {};
}

}  // namespace molvane
