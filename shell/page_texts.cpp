#include "shell/page_texts.h"

#include <span>

// Trailing spaces and spellings are part of the texts: keep them as they are.

namespace molvane {

namespace {

QStringList FromUtf8Lines(std::span<const char* const> texts) {
  QStringList lines;
  for (const char* text : texts) lines << QString::fromUtf8(text);
  return lines;
}

}  // namespace

QStringList TitleCreditLines() {
  return {
      QStringLiteral("Written by"),
      QStringLiteral("the Molvane developers"),
      QStringLiteral("Concept and chemical guidance"),
      QStringLiteral("the Molvane developers"),
      QStringLiteral("Made for the students and teachers"),
      QStringLiteral("of chemistry"),
  };
}

QStringList RulesLines() {
  static const char* const kLines[] = {
      "1. The chemicals may be entered in any order.  The sequence is",
      "of no importance.",
      "",
      "2. Proper capitalization is necessary for symbols of elements.  ",
      "Example: H is recognized as Hydrogen and h is not recognized.  ",
      "Elements Z=1 to 103 are valid.",
      "",
      "3. Subscripts are entered as regular numbers.  Parentheses may ",
      "be used but are often not necessary.",
      "",
      "4. Three types of parentheses may be used in any hierarchy.  ",
      "These are: { }, ( ), and [ ].  They may be nested in any order and ",
      "must all be eventually closed.",
      "",
      "5. Ionic charges are entered with the sign first followed by the ",
      "numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is",
      "not. If the ionic charge is unity, only the sign need be entered: ",
      "Na+, OH- and H+ are legal.  Ionic charges must be outside ",
      "parentheses.",
      "",
      "6. Waters of hydration or other molecules of solvation or even ",
      "double salts may be entered using either the period (.) or an ",
      "underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.",
      "",
      "7. Ionic species must not have any attached species using the ",
      "period or underscore.",
      "",
      "8. No numbers greater than 999 may appear in a compound.",
      "",
      "9. Formulas copied from other programs may be entered as they ",
      "are.  Subscripts and superscripts are read as numbers and charges: ",
      "H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may ",
      "also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) ",
      "may be used for the period, and a final state label (s), (l), (g) ",
      "or (aq) is ignored.  A whole equation such as ",
      "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into ",
      "one box; it fills that box and those after it.  Fe3+ is read by ",
      "rule 5 as three iron atoms with a charge of +1; for the ion, enter ",
      "Fe+3 or Fe³⁺.",
  };
  return FromUtf8Lines(kLines);
}

QStringList AboutLines() {
  static const char* const kLines[] = {
      // Lines 1 to 4: the credits paragraph.
      "Molvane 16, version 1.0, was written by the Molvane developers, ",
      "who also gave it its concept and its chemical guidance.  It is ",
      "a free program, made by the Molvane project for the students and ",
      "teachers of chemistry.",
      "",
      "This program accepts up to ten chemical species as input and ",
      "produces one or more balanced chemical equations.  If no ",
      "balanced equation exists for the given species, the user is ",
      "informed that none can be produced.  The rapid balancing of ",
      "the chemical equations makes this program a useful tool for ",
      "students and teachers alike!",
      "",
      "Hints on using Molvane:",
      "",
      "1)  Use the [Enter] key to move to the next box while ",
      "     entering chemical species.  After the last species ",
      "     is entered, press the [Enter] key again to automatically ",
      "     select [Next].",
      "",
      "2)  The Species Analysis Results Screen contains several ",
      "     pieces of useful information, including the molecular",
      "     weight of each of the species.  This screen is also useful",
      "     for checking your typing of formulas.",
      "",
      "3)  When more than one balanced equation is possible, there",
      "     often is no one unique answer.  Various sets of independent",
      "     equations are possible.  This program makes no effort to",
      "     produce any one perferred set.  Try entering the chemicals in",
      "     different orders and you will likely see different final equations.",
      "",
      "4)  If a species entry box becomes red after entering all the",
      "     formulas and attempting to proceed, then an error of some type",
      "     exists in the formula.  Moving  the mouse cursor over a red box",
      "     will cause the reason for the error to appear.  You may correct",
      "     the error and proceed.  Also, S2- will be read as S2-1.",
      "",
      "5)  This program has no sense of good or bad chemical formulas.",
      "     If H20 is typed (i.e. aich-two-zero) when H2O was intended",
      "     (i.e. aich-two-oh), then the program assumes you meant H20",
      "     (i.e. aich-twenty) and will attempt to write an equation using",
      "     that.",
  };
  return FromUtf8Lines(kLines);
}

}  // namespace molvane
