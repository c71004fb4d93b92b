#include "shell/page_texts.h"

#include <QCoreApplication>
#include <span>

// Trailing spaces and spellings are part of the texts: keep them as they are.

namespace molvane {

namespace {

// Where a translation finds these texts.
constexpr char kContext[] = "molvane::PageTexts";

// Each line in the user's language where a translation has it; an empty line
// stays empty.
QStringList TranslatedLines(std::span<const char* const> texts) {
  QStringList lines;
  for (const char* text : texts) {
    lines << (*text == '\0' ? QString() : QCoreApplication::translate(kContext, text));
  }
  return lines;
}

// Chinese and Japanese characters and their punctuation, which meet without a
// space.
bool IsWide(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
         (u >= 0xFF00 && u <= 0xFFEF);
}

}  // namespace

QStringList Paragraphs(const QStringList& lines) {
  QStringList paragraphs;
  QString paragraph;
  for (const QString& line : lines) {
    const QString words = line.simplified();
    if (words.isEmpty()) {
      if (!paragraph.isEmpty()) paragraphs << paragraph;
      paragraph.clear();
      continue;
    }
    if (!paragraph.isEmpty() && !(IsWide(paragraph.back()) && IsWide(words.front())))
      paragraph += QLatin1Char(' ');
    paragraph += words;
  }
  if (!paragraph.isEmpty()) paragraphs << paragraph;
  return paragraphs;
}

QStringList TitleCreditLines() {
  return {
      QCoreApplication::translate("molvane::PageTexts", "Written by"),
      QCoreApplication::translate("molvane::PageTexts", "the Molvane developers"),
      QCoreApplication::translate("molvane::PageTexts", "Concept and chemical guidance"),
      QCoreApplication::translate("molvane::PageTexts", "the Molvane developers"),
      QCoreApplication::translate("molvane::PageTexts", "Made for the students and teachers"),
      QCoreApplication::translate("molvane::PageTexts", "of chemistry"),
  };
}

QStringList RulesLines() {
  static const char* const kLines[] = {
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "1. The chemicals may be entered in any order.  The sequence is"),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "of no importance."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "2. Proper capitalization is necessary for symbols of elements.  "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "Example: H is recognized as Hydrogen and h is not recognized.  "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "Elements Z=1 to 103 are valid."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "3. Subscripts are entered as regular numbers.  Parentheses may "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "be used but are often not necessary."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "4. Three types of parentheses may be used in any hierarchy.  "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "These are: { }, ( ), and [ ].  They may be nested in any order and "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "must all be eventually closed."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "5. Ionic charges are entered with the sign first followed by the "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "not. If the ionic charge is unity, only the sign need be entered: "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "Na+, OH- and H+ are legal.  Ionic charges must be outside "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "parentheses."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "6. Waters of hydration or other molecules of solvation or even "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "double salts may be entered using either the period (.) or an "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "7. Ionic species must not have any attached species using the "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "period or underscore."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "8. No numbers greater than 999 may appear in a compound."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "9. Formulas copied from other programs may be entered as they "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "are.  Subscripts and superscripts are read as numbers and charges: "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "may be used for the period, and a final state label (s), (l), (g) "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "or (aq) is ignored.  A whole equation such as "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "one box; it fills that box and those after it.  Fe3+ is read by "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "rule 5 as three iron atoms with a charge of +1; for the ion, enter "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "Fe+3 or Fe³⁺."),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "In a whole equation a coefficient may touch its formula (2H2O), "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "and =>, -->, --->, <->, <==>, ↔, ⟶, ⇄, ⇆, ⇒ and –> are arrows too, "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "also touching a term (O2-->H2O), but e---> and MnO4^--> keep a "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "charge.  A + without spaces after a formula and before a capital "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "letter, a bracket or a coefficient and formula separates terms, "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "their charges.  An "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "empty side or term, or a fraction as a coefficient, is refused "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "and nothing is pasted."),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "Two spellings of one species (Fe+++ and Fe+3) get a note."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "A pasted whole equation keeps its sides: of the balanced equations "
                        "with every species on the side it was typed on, the one shown has "
                        "the fewest oxidation numbers that change, so that only the redox "
                        "couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives "
                        "2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note "
                        "says when several keep the sides, their ratio not fixed, or when "
                        "none does and which species changed sides. Coefficients typed in "
                        "the equation are checked, and a note says whether they balance."),
  };
  return TranslatedLines(kLines);
}

QStringList AboutLines() {
  static const char* const kLines[] = {
      // Lines 1 to 4: the credits paragraph.
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "Molvane 16, version 1.0, was written by the Molvane developers, "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "who also gave it its concept and its chemical guidance.  It is "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "a free program, made by the Molvane project for the students and "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "teachers of chemistry."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "This program accepts up to ten chemical species as input and "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "produces one or more balanced chemical equations.  If no "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "balanced equation exists for the given species, the user is "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "informed that none can be produced.  The rapid balancing of "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "the chemical equations makes this program a useful tool for "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "students and teachers alike!"),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts", "Hints on using Molvane:"),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "1)  Use the [Enter] key to move to the next box while "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     entering chemical species.  After the last species "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     is entered, press the [Enter] key again to automatically "),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "     select [Next]."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "2)  The Species Analysis Results Screen contains several "),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     pieces of useful information, including the molecular"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     weight of each of the species.  This screen is also useful"),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "     for checking your typing of formulas."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "3)  When more than one balanced equation is possible, there"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     often is no one unique answer.  Various sets of independent"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     equations are possible.  This program makes no effort to"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     produce any one perferred set.  Try entering the chemicals in"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     different orders and you will likely see different final equations."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "4)  If a species entry box becomes red after entering all the"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     formulas and attempting to proceed, then an error of some type"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     exists in the formula.  Moving  the mouse cursor over a red box"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     will cause the reason for the error to appear.  You may correct"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     the error and proceed.  Also, S2- will be read as S2-1."),
      "",
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "5)  This program has no sense of good or bad chemical formulas."),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     If H20 is typed (i.e. aich-two-zero) when H2O was intended"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     (i.e. aich-two-oh), then the program assumes you meant H20"),
      QT_TRANSLATE_NOOP("molvane::PageTexts",
                        "     (i.e. aich-twenty) and will attempt to write an equation using"),
      QT_TRANSLATE_NOOP("molvane::PageTexts", "     that."),
  };
  return TranslatedLines(kLines);
}

}  // namespace molvane
