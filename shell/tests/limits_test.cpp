// The window at every limit and one past it: a formula box's 60 characters
// of the plain reading, typed and pasted; whole equations that fill the
// boxes; the species count's spin box at its ends; and the limits of one
// species and one set as Next finds them.
#include <QClipboard>

#include "form_driver.h"

namespace molvane::testing {
namespace {

constexpr int kBoxCharacters = 60;
const QString kTooLong = "Box 1 holds at most 60 characters; nothing was pasted.";

// H₂O₂ of n characters of plain reading (n >= 5): middle dots between H₂ and
// O₂, each read as one attachment ".".
QString DottedPeroxide(int characters) {
  return QStringLiteral("H\u2082") + QString(characters - 4, QChar(0x00b7)) +
         QStringLiteral("O\u2082");
}

// Types text key by key, each key carrying one character as a keyboard
// layout or input method would deliver it (QTest's own typing sends only
// Latin-1).
void TypeCharacters(const TFormDriver& d, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
  }
  EXPECT_EQ(d.FocusName(), "Compound1");
}

void Paste(const TFormDriver& d, const QString& text) {
  QApplication::clipboard()->setText(text);
  d.Key(Qt::Key_V, Qt::ControlModifier);
}

// Each key that would make the box hold more is refused. A state label or a
// caret charge typed first lets the formula before it take all sixty.
TEST(BoxLimit, TypingStopsAtSixtyCharactersOfThePlainReading) {
  struct TCase {
    QString End;    // typed first, the cursor then put before it
    QString Typed;  // typed key by key
    QString Kept;
  };
  const TCase cases[] = {
      {"", QString(kBoxCharacters + 1, 'C'), QString(kBoxCharacters, 'C')},
      {"", DottedPeroxide(kBoxCharacters) + "O", DottedPeroxide(kBoxCharacters)},
      {"", DottedPeroxide(kBoxCharacters) + "(", DottedPeroxide(kBoxCharacters)},
      {"(aq)", DottedPeroxide(kBoxCharacters) + "O", DottedPeroxide(kBoxCharacters) + "(aq)"},
      {"^2-(aq)", QString(kBoxCharacters - 1, 'O'), QString(kBoxCharacters - 2, 'O') + "^2-(aq)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kept.toStdString());
    TFormDriver d;
    d.Setup(2);
    TypeCharacters(d, c.End);
    d.Key(Qt::Key_Home);
    TypeCharacters(d, c.Typed);
    EXPECT_EQ(d.Box(1)->text(), c.Kept);
  }
}

TEST(BoxLimit, APasteFitsWholeOrIsRefusedWhole) {
  struct TCase {
    QString Before, Pasted;
    bool Taken;
  };
  const TCase cases[] = {
      {"", QString(kBoxCharacters, 'C'), true},
      {"", QString(kBoxCharacters + 1, 'C'), false},
      {"", DottedPeroxide(kBoxCharacters), true},
      {"", DottedPeroxide(kBoxCharacters + 1), false},
      {"", DottedPeroxide(kBoxCharacters) + "(aq)", true},
      {"", DottedPeroxide(kBoxCharacters + 1) + "(aq)", false},
      // Characters, not UTF-16 units: each of these is two.
      {"", QStringLiteral("\U0001F642").repeated(kBoxCharacters), true},
      {"", QStringLiteral("\U0001F642").repeated(kBoxCharacters + 1), false},
      // The text already in the box counts: "(aq)" after 60 characters.
      {DottedPeroxide(kBoxCharacters), "(aq)", true},
      {DottedPeroxide(kBoxCharacters), "O", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pasted.toStdString());
    TFormDriver d;
    d.Setup(2);
    d.Box(1)->setText(c.Before);
    d.Key(Qt::Key_End);
    const QString usual = d.Text("HelpLabel");
    Paste(d, c.Pasted);
    EXPECT_EQ(d.Box(1)->text(), c.Taken ? c.Before + c.Pasted : c.Before);
    EXPECT_EQ(d.Text("HelpLabel"), c.Taken ? usual : kTooLong);
  }
}

TEST(BoxLimit, ABoxAtTheLimitIsReadAndShownAsTyped) {
  const QString longest = DottedPeroxide(kBoxCharacters) + "(aq)";
  TFormDriver d;
  d.Setup(3);
  d.EnterSpecies({"H2", "O2"});
  Paste(d, longest);
  ASSERT_EQ(d.Box(3)->text(), longest);
  d.Key(Qt::Key_Return);
  ASSERT_EQ(d.Page(), TPage::Result);
  EXPECT_EQ(d.Left(1), "H2 + O2 ");
  EXPECT_EQ(d.Right(1), longest + " ");
}

int ShownBoxes(const TFormDriver& d) {
  int shown = 0;
  for (int k = 1; k <= kMaxSpecies; ++k) shown += d.Box(k)->isVisibleTo(&d.form) ? 1 : 0;
  return shown;
}

// A whole equation fills the boxes from the one it is in up to the tenth and
// raises the count; one species more, or one too long for its box, leaves
// every box, the count and the boxes shown as they were.
TEST(EquationLimit, AnEquationFillsUpToTheTenthBoxAndNoFurther) {
  const QStringList ten = {"H2", "O2", "H2O", "H2O2", "O3", "H", "O", "HO", "H3O", "H2O3"};
  const QStringList eight = {"MnO4-", "Fe+2", "O2", "H2", "Mn+2", "Fe+3", "H2O2", "O3"};
  const auto equation = [](const QStringList& species, qsizetype left, const QString& more = {}) {
    return species.mid(0, left).join(" + ") + " = " + species.mid(left).join(" + ") + more;
  };
  const QString longest = DottedPeroxide(kBoxCharacters) + "(aq)";
  struct TCase {
    TMedium Medium;
    QString Equation;
    bool Typed;           // typed into the box and Enter, else pasted
    QStringList Species;  // filled from the first typed box on; empty: refused
    QString Refusal;
  };
  const TCase cases[] = {
      {TMedium::Neutral, equation(ten, 5), false, ten, ""},
      {TMedium::Neutral,
       equation(ten, 5, " + H3"),
       false,
       {},
       "The equation has 11 species, more than boxes 1 to 10 hold."},
      {TMedium::Neutral, equation(ten, 5), true, ten, ""},
      {TMedium::Neutral,
       equation(ten, 5, " + H3"),
       true,
       {},
       "The equation has 11 species, more than boxes 1 to 10 hold."},
      {TMedium::Acidic, equation(eight, 4), false, eight, ""},
      {TMedium::Acidic,
       equation(eight, 4, " + H"),
       false,
       {},
       "The equation has 9 species, more than boxes 3 to 10 hold."},
      {TMedium::Neutral, "H2 + O2 = " + longest, false, {"H2", "O2", longest}, ""},
      {TMedium::Neutral,
       "H2 + O2 = " + DottedPeroxide(kBoxCharacters + 1),
       false,
       {},
       "Box 3 holds at most 60 characters; nothing was pasted."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Equation.toStdString());
    TFormDriver d;
    d.Setup(2, c.Medium);
    const int first = d.form.GetSpeciesCount() == 2 ? 1 : 3;
    const int count = d.form.GetSpeciesCount();
    if (c.Typed) {
      d.Type(c.Equation);
      d.Key(Qt::Key_Return);
    } else {
      Paste(d, c.Equation);
    }
    if (c.Species.isEmpty()) {
      EXPECT_EQ(d.Text("HelpLabel"), c.Refusal);
      EXPECT_EQ(d.Box(first)->text(), c.Typed ? c.Equation : QString());
      for (int k = first + 1; k <= kMaxSpecies; ++k) EXPECT_EQ(d.Box(k)->text(), "") << k;
      EXPECT_EQ(d.form.GetSpeciesCount(), count);
      EXPECT_EQ(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->value(), count);
      EXPECT_EQ(ShownBoxes(d), count);
      continue;
    }
    const int last = first + static_cast<int>(c.Species.size()) - 1;
    for (int k = first; k <= last; ++k) EXPECT_EQ(d.Box(k)->text(), c.Species[k - first]) << k;
    EXPECT_EQ(d.form.GetSpeciesCount(), last);
    EXPECT_EQ(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->value(), last);
    EXPECT_EQ(ShownBoxes(d), last);
  }
}

// The arrows stop at the ends of the range, which the medium raises.
TEST(SpeciesCountLimit, TheSpinBoxStopsAtItsEnds) {
  struct TCase {
    TMedium Medium;
    int Start;
    Qt::Key Key;
    int Value;
  };
  const TCase cases[] = {
      {TMedium::Neutral, 9, Qt::Key_Up, 10},  {TMedium::Neutral, 10, Qt::Key_Up, 10},
      {TMedium::Neutral, 3, Qt::Key_Down, 2}, {TMedium::Neutral, 2, Qt::Key_Down, 2},
      {TMedium::Acidic, 4, Qt::Key_Down, 3},  {TMedium::Acidic, 3, Qt::Key_Down, 3},
      {TMedium::Basic, 10, Qt::Key_Up, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Start << " " << c.Value);
    TFormDriver d;
    d.Click("NextToIntro");
    if (c.Medium != TMedium::Neutral) {
      d.Tick(c.Medium == TMedium::Acidic ? "AcidicButton" : "BasicButton");
    }
    auto* spin = d.Get<TSpeciesSpin>("TotalSpeciesSpin");
    spin->setValue(c.Start);
    spin->setFocus();
    d.Key(c.Key);
    EXPECT_EQ(spin->value(), c.Value);
    d.Click("EnterCompounds");
    EXPECT_EQ(d.form.GetSpeciesCount(), c.Value);
  }
}

const QString kTooLarge = "An atom count in this species is too large.  32767 is the maximum.";
const QString kCharge = "Charge must be between +99 and -99.";
const QString kSymbols =
    "More than 10 elements have been defined in this species.  10 is the maximum.";
const QString kSetElements =
    "More than 11 different elements are in this set of species.  11 is the maximum.";

// Next on the entry page: a set at a limit reaches the results, one past it
// marks the box that goes past with its reason.
TEST(SetLimits, NextAcceptsEachLimitAndMarksOnePast) {
  struct TCase {
    std::vector<QString> Texts;
    int Marked;  // 0: the set is accepted
    QString Reason;
  };
  const TCase cases[] = {
      {{"H32767", "H2"}, 0, ""},
      {{"H32768", "H2"}, 1, kTooLarge},
      {{"H32766H", "H2"}, 0, ""},
      {{"H32767H", "H2"}, 1, kTooLarge},
      {{"(H7)4681", "H2"}, 0, ""},
      {{"((H2)128)128", "H2"}, 1, kTooLarge},
      {{"H₃₂₇₆₇", "H2"}, 0, ""},
      {{"H₃₂₇₆₈", "H2"}, 1, kTooLarge},
      {{"H+99", "H-", "H"}, 0, ""},
      {{"H+100", "H-", "H"}, 1, kCharge},
      {{"H+50+49", "H-", "H"}, 0, ""},
      {{"H+50+50", "H-", "H"}, 1, kCharge},
      {{"H⁹⁹⁺", "H-", "H"}, 0, ""},
      {{"H¹⁰⁰⁺", "H-", "H"}, 1, kCharge},
      {{"HHHHHHHHHH", "H2"}, 0, ""},
      {{"HHHHHHHHHHH", "H2"}, 1, kSymbols},
      {{"HLiBeBCN", "OFNaMgAl", "HLiBeOFNa", "BCNMgAl"}, 0, ""},
      {{"HLiBeBCN", "OFNaMgAlSi", "HLiBeOFNa", "BCNMgAlSi"}, 2, kSetElements},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Texts[0].toStdString());
    TFormDriver d;
    const int count = static_cast<int>(c.Texts.size());
    d.Setup(count);
    for (int k = 1; k <= count; ++k) d.Box(k)->setText(c.Texts[k - 1]);
    d.Click("ParseCompounds");
    EXPECT_EQ(d.Page(), c.Marked == 0 ? TPage::Result : TPage::CompIn);
    for (int k = 1; k <= count; ++k) {
      EXPECT_EQ(d.Box(k)->toolTip(), k == c.Marked ? c.Reason : QString()) << k;
    }
  }
}

}  // namespace
}  // namespace molvane::testing
