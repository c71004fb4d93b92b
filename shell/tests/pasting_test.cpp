// Pasting and typing into the formula boxes as people do, by keys, menu,
// middle click and drop: whole equations that fill several boxes, texts too
// long for a box, typographic formulas, and the note on a number-then-sign
// charge.
#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <optional>
#include <vector>

#include "checks/student_equations.h"
#include "form_driver.h"
#include "shell/box_paste.h"

namespace molvane::testing {
namespace {

void Paste(TFormDriver& d, const QString& text) {
  QApplication::clipboard()->setText(text);
  d.Key(Qt::Key_V, Qt::ControlModifier);
}

// Paste from the box's own context menu.
void PasteFromMenu(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  QMenu* menu = OpenContextMenu(box);
  ASSERT_NE(menu, nullptr);
  QAction* paste = menu->findChild<QAction*>("edit-paste");
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
}

int ShownBoxes(const TFormDriver& d) {
  int shown = 0;
  for (int k = 1; k <= 10; ++k) shown += d.Box(k)->isVisibleTo(&d.form) ? 1 : 0;
  return shown;
}

const QString kPermanganate = "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2";
const QStringList kPermanganateSpecies = {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"};

TEST(Pasting, AWholeEquationFillsTheBoxesAndRaisesTheCount) {
  enum class TWay { Keys, Menu, Typed };
  for (TWay way : {TWay::Keys, TWay::Menu, TWay::Typed}) {
    SCOPED_TRACE(static_cast<int>(way));
    TFormDriver d;
    d.Setup(2);
    if (way == TWay::Keys) Paste(d, kPermanganate);
    if (way == TWay::Menu) PasteFromMenu(d.Box(1), kPermanganate);
    if (way == TWay::Typed) {
      d.Type(kPermanganate);
      d.Key(Qt::Key_Return);  // this Enter fills the boxes, and nothing more
      EXPECT_EQ(d.FocusName(), "Compound1");
    }
    ASSERT_EQ(ShownBoxes(d), 6);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.Box(k)->text(), kPermanganateSpecies[k - 1]) << k;
    for (int sign = 1; sign <= 9; ++sign) {
      EXPECT_EQ(d.Shown(QStringLiteral("Plus%1").arg(sign)), sign <= 5) << sign;
    }
    EXPECT_EQ(d.form.GetSpeciesCount(), 6);
    EXPECT_EQ(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->value(), 6);
    d.Click("ParseCompounds");
    ASSERT_EQ(d.Page(), TPage::Result);
    d.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2");
  }
}

// The count becomes the boxes before the equation's plus its species,
// lowered as well as raised, so that no empty box is left to turn red.
TEST(Pasting, AnEquationFillsFromItsBoxOnAndSetsTheCountToItsTerms) {
  TFormDriver d;
  d.Setup(8, TMedium::Acidic);
  ASSERT_EQ(d.FocusName(), "Compound3");
  d.Box(8)->setText("Zn");
  Paste(d, "2 MnO4- + Fe+2 -> Mn+2 + 5 Fe+3");
  const QStringList expected = {"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.Box(k)->text(), expected[k - 1]) << k;
  EXPECT_EQ(d.form.GetSpeciesCount(), 6);
  EXPECT_EQ(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->value(), 6);
  EXPECT_EQ(ShownBoxes(d), 6);

  // Four terms into box 1 of six boxes: four boxes, and Next reads them.
  d.Click("BackToSetup");
  d.Setup(6);
  Paste(d, "H2 + O2 = H2O + H2O2");
  EXPECT_EQ(d.form.GetSpeciesCount(), 4);
  EXPECT_EQ(ShownBoxes(d), 4);
  d.Click("ParseCompounds");
  EXPECT_EQ(d.Page(), TPage::Result);
}

// The box's text changes, so its mark goes, as with a typed character: by
// Ctrl+V into the focused red box and by the menu's Paste into one without
// the focus.
TEST(Pasting, APasteIntoAMarkedBoxClearsItsMark) {
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "menu" : "keys");
    TFormDriver d;
    d.Setup(2);
    d.EnterSpecies({"H2", "Xx"});
    ASSERT_TRUE(d.Marked(2));
    ASSERT_EQ(d.FocusName(), "Compound2");
    if (menu) {
      d.Box(1)->setFocus(Qt::MouseFocusReason);
      ASSERT_TRUE(d.Marked(2));
      PasteFromMenu(d.Box(2), "O");
    } else {
      Paste(d, "O");
    }
    EXPECT_EQ(d.Box(2)->text(), "XxO");
    EXPECT_TRUE(d.Normal(2));
  }
}

TEST(Pasting, TooManySpeciesLeaveEverythingAsItWas) {
  TFormDriver d;
  d.Setup(4);
  d.EnterSpecies({"H2", "O2", "H2O"});
  ASSERT_EQ(d.FocusName(), "Compound4");
  d.Type("O3");
  d.Key(Qt::Key_Left);
  const QString nine = "H2 + O2 + O3 + O4 + O5 = H2O + H2O2 + O6 + O7";
  Paste(d, nine);
  const QStringList texts = {"H2", "O2", "H2O", "O3"};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.Box(k)->text(), texts[k - 1]) << k;
  for (int k = 5; k <= 10; ++k) EXPECT_EQ(d.Box(k)->text(), "") << k;
  EXPECT_EQ(ShownBoxes(d), 4);
  EXPECT_EQ(d.form.GetSpeciesCount(), 4);
  EXPECT_EQ(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->value(), 4);
  EXPECT_EQ(d.Text("HelpLabel"), "The equation has 9 species, more than boxes 4 to 10 hold.");

  // Typed into box 3 and Next: the same refusal, and the set is not read.
  QTest::mouseClick(d.Box(3), Qt::LeftButton);
  d.Key(Qt::Key_A, Qt::ControlModifier);
  d.Type(nine);
  d.Click("ParseCompounds");
  EXPECT_EQ(d.Page(), TPage::CompIn);
  EXPECT_EQ(d.Box(3)->text(), nine);
  EXPECT_EQ(d.Box(4)->text(), "O3");
  EXPECT_EQ(d.form.GetSpeciesCount(), 4);
  EXPECT_TRUE(d.Normal(3));
  EXPECT_EQ(d.Text("HelpLabel"), "The equation has 9 species, more than boxes 3 to 10 hold.");
}

TEST(Pasting, ATextTooLongForTheBoxIsRefusedWhole) {
  TFormDriver d;
  d.Setup(2);
  d.Type("Fe");
  const QString usual = d.Text("HelpLabel");
  Paste(d, QString(59, 'C'));
  EXPECT_EQ(d.Box(1)->text(), "Fe");
  EXPECT_EQ(d.Text("HelpLabel"), "Box 1 holds at most 60 characters; nothing was pasted.");
  // The message goes when the focus moves on.
  d.Key(Qt::Key_Tab);
  EXPECT_EQ(d.Text("HelpLabel"), usual);
  // Up to the limit it goes in where the cursor is.
  d.Key(Qt::Key_Backtab);
  d.Key(Qt::Key_Home);
  Paste(d, QString(58, 'C'));
  EXPECT_EQ(d.Box(1)->text(), QString(58, 'C') + "Fe");
  // The menu's Paste refuses the same way.
  PasteFromMenu(d.Box(2), QString(61, 'O'));
  EXPECT_EQ(d.Box(2)->text(), "");
  EXPECT_EQ(d.Text("HelpLabel"), "Box 2 holds at most 60 characters; nothing was pasted.");
  // So does an equation with a species too long for the box it would fill.
  QTest::mouseClick(d.Box(2), Qt::LeftButton);
  Paste(d, "O2 + " + QString(61, 'C') + " = CO2");
  EXPECT_EQ(d.Box(2)->text(), "");
  EXPECT_EQ(d.form.GetSpeciesCount(), 2);
  EXPECT_EQ(d.Text("HelpLabel"), "Box 3 holds at most 60 characters; nothing was pasted.");
  // Text dropped from elsewhere is a paste where it lands.
  const auto drop = [](QLineEdit* box, const QString& text) {
    QMimeData dragged;
    dragged.setText(text);
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
  };
  drop(d.Box(1), QString(61, 'N'));
  EXPECT_EQ(d.Box(1)->text(), QString(58, 'C') + "Fe");
  EXPECT_EQ(d.Text("HelpLabel"), "Box 1 holds at most 60 characters; nothing was pasted.");
  drop(d.Box(2), kPermanganate);
  EXPECT_EQ(d.Box(7)->text(), "Cl2");
  EXPECT_EQ(d.form.GetSpeciesCount(), 7);
  // A typographic formula is pasted as it is and shown as typed.
  QTest::mouseClick(d.Box(2), Qt::LeftButton);
  d.Key(Qt::Key_A, Qt::ControlModifier);
  Paste(d, QString::fromUtf8("CuSO\u2084\u00b75H\u2082O"));
  EXPECT_EQ(d.Box(2)->text(), QString::fromUtf8("CuSO\u2084\u00b75H\u2082O"));
}

// A middle click pastes the X11 selection where it clicks, by the same rule
// as every other paste.
TEST(Pasting, AMiddleClickPastesTheSelectionWholeOrNotAtAll) {
  TFormDriver d;
  d.Setup(2);
  auto* filter = dynamic_cast<TBoxPasteFilter*>(d.form.findChild<QObject*>("BoxPasteFilter"));
  ASSERT_NE(filter, nullptr);
  std::optional<QString> selection;
  filter->SetSelectionSource([&selection] { return selection; });
  const auto middleClick = [&d](int box, int x) {
    QTest::mouseClick(d.Box(box), Qt::MiddleButton, {}, QPoint(x, d.Box(box)->height() / 2));
  };
  d.Type("Fe");
  selection = QString(59, 'C');
  middleClick(1, 2);
  EXPECT_EQ(d.Box(1)->text(), "Fe");
  EXPECT_EQ(d.Text("HelpLabel"), "Box 1 holds at most 60 characters; nothing was pasted.");
  selection = "O";
  middleClick(1, 2);  // before the text
  EXPECT_EQ(d.Box(1)->text(), "OFe");
  selection = kPermanganate;
  middleClick(2, 2);
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(d.Box(k)->text(), kPermanganateSpecies[k - 2]) << k;
  EXPECT_EQ(d.form.GetSpeciesCount(), 7);
  // Where the platform has no selection a middle click pastes nothing.
  selection.reset();
  middleClick(1, 2);
  EXPECT_EQ(d.Box(1)->text(), "OFe");
}

// Equations as students write them: glued coefficients and a "+" without
// spaces fill the boxes, with a note on how the "+" was read; an equation
// that cannot be read says why, and nothing is pasted.
TEST(Pasting, AStudentsEquationFillsTheBoxesOrSaysWhyNot) {
  struct TCase {
    QString Text;
    QStringList Species;
    QString Help;
  };
  const TCase cases[] = {
      {"2Na+Cl2=2NaCl", {"Na", "Cl2", "NaCl"}, "2Na+Cl2 is read as 2Na + Cl2"},
      {"C7H16 + 11O2 => 7CO2 + 8H2O", {"C7H16", "O2", "CO2", "H2O"}, ""},
      {"-> H3O+ + HSO4-", {}, "the left side of the equation is empty"},
      {"H2 + + O2 -> H2O", {}, "term 2 of the left side is empty"},
      {"H2 + 1/2O2 = H2O",
       {},
       "term 2 of the left side has the coefficient 1/2; coefficients must be whole numbers"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    TFormDriver d;
    d.Setup(2);
    const QString usual = d.Text("HelpLabel");
    Paste(d, c.Text);
    if (c.Species.isEmpty()) {
      EXPECT_EQ(d.Box(1)->text(), "");
      EXPECT_EQ(ShownBoxes(d), 2);
    } else {
      ASSERT_EQ(ShownBoxes(d), c.Species.size());
      for (int k = 1; k <= c.Species.size(); ++k) {
        EXPECT_EQ(d.Box(k)->text(), c.Species[k - 1]) << k;
      }
    }
    QTRY_COMPARE(d.Text("HelpLabel"), c.Help.isEmpty() ? usual : c.Help);
  }
}

// The students' table, pasted: the boxes get the species the command line
// reads, the help line the notes it prints on how the equation was read, or
// why the equation is refused.
TEST(Pasting, EveryStudentsEquationFillsTheBoxesAsTheCommandLineReadsIt) {
  for (const testdata::StudentEquation& c : testdata::StudentEquations()) {
    SCOPED_TRACE(c.text);
    TFormDriver d;
    d.Setup(2);
    const QString usual = d.Text("HelpLabel");
    Paste(d, QString::fromStdString(c.text));
    QStringList notes;
    for (const std::string& line : c.err) {
      if (line.starts_with("note: ")) notes << QString::fromStdString(line.substr(6));
    }
    if (!c.refusal.empty()) notes = {QString::fromStdString(c.refusal)};
    if (c.species.empty()) {
      EXPECT_EQ(d.Box(1)->text(), "");
      EXPECT_EQ(ShownBoxes(d), 2);
    } else {
      ASSERT_EQ(ShownBoxes(d), static_cast<int>(c.species.size()));
      for (int k = 1; k <= ShownBoxes(d); ++k) {
        EXPECT_EQ(d.Box(k)->text().toStdString(), c.species[static_cast<std::size_t>(k - 1)]) << k;
      }
    }
    const QString expected = notes.isEmpty() ? usual : notes.join('\n');
    const QString help = d.Text("HelpLabel");
    EXPECT_TRUE(help == expected || (help.endsWith(QChar(0x2026)) && help.size() > 10 &&
                                     expected.startsWith(help.chopped(1))))
        << help.toStdString();
  }
}

// The coefficients of a pasted equation are checked with the set, as the
// command line checks them, while the boxes hold its species; a box changed
// since leaves the set without them.
TEST(Pasting, APastedEquationsCoefficientsAreChecked) {
  TFormDriver d;
  d.Setup(2);
  Paste(d, "2 H2 + O2 = H2O");
  ASSERT_EQ(d.Box(3)->text(), "H2O");
  d.Click("ParseCompounds");
  const TBalanceResult* result = d.form.GetLastResult();
  ASSERT_NE(result, nullptr);
  QTRY_COMPARE(result->Status, TBalanceStatus::Balanced);
  ASSERT_TRUE(result->CoefficientCheck);
  EXPECT_EQ(result->CoefficientCheck->Verdict, TCoefficientVerdict::DoNotBalance);
  EXPECT_EQ(result->CoefficientCheck->Untyped, std::vector<int>({1, 2}));

  TFormDriver changed;
  changed.Setup(2);
  Paste(changed, "2 H2 + O2 = 2 H2O");
  changed.Box(3)->setText("H2O2");
  changed.Click("ParseCompounds");
  ASSERT_NE(changed.form.GetLastResult(), nullptr);
  QTRY_COMPARE(changed.form.GetLastResult()->Status, TBalanceStatus::Balanced);
  EXPECT_FALSE(changed.form.GetLastResult()->CoefficientCheck);
}

// The check of a pasted equation's own coefficients is a note beside the
// result, first on the note line, not an error.
TEST(Pasting, ThePastedCoefficientsCheckIsANoteBesideTheResult) {
  const struct {
    QString Equation;
    QString Note;  // the note line's whole text
  } cases[] = {
      {"2 H2 + 1 O2 = 2 H2O", "your coefficients balance"},
      {"4 H2 + 2 O2 = 4 H2O", "your coefficients balance; divide them by 2"},
      {"2 H2 + O2 = H2O",
       QString::fromUtf8("your coefficients do not balance H: 2\u00d72 = 4 | 1\u00d72 = 2; "
                         "O: 1\u00d72 = 2 | 1\u00d71 = 1\n"
                         "terms without a coefficient count as 1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Equation.toStdString());
    TFormDriver d;
    d.Setup(2);
    Paste(d, c.Equation);
    d.Click("ParseCompounds");
    QTRY_COMPARE(d.Page(), TPage::Result);
    EXPECT_EQ(d.Left(1), "2 H2 + O2 ");
    EXPECT_TRUE(d.Shown("ResultNote"));
    EXPECT_FALSE(d.Shown("ResultError"));
    EXPECT_EQ(d.Get<QLabel>("ResultNote")->toolTip(), c.Note);
    EXPECT_TRUE(d.Text("ResultNote").startsWith("Note: your"))
        << d.Text("ResultNote").toStdString();
  }
}

// A pasted whole equation keeps its typed sides, as the command line does,
// and the page's check box shows every independent equation instead.
TEST(Pasting, APastedEquationKeepsItsSidesUnlessEveryEquationIsAsked) {
  TFormDriver d;
  d.Setup(2);
  Paste(d, "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O");
  d.Click("ParseCompounds");
  QTRY_COMPARE(d.Page(), TPage::Result);
  EXPECT_EQ(d.Text("ResultTitle"), "1 Balanced Chemical Equation(s)");
  EXPECT_EQ(d.Left(1), "2 KMnO4 + 5 H2O2 + 3 H2SO4 ");
  EXPECT_EQ(d.Right(1), "K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O ");
  auto* every = d.Get<QCheckBox>("EveryEquationBox");
  ASSERT_TRUE(every->isVisible());
  EXPECT_EQ(every->accessibleName(), "Every independent equation");
  every->click();
  QTRY_COMPARE(d.Text("ResultTitle"), QStringLiteral("2 Balanced Chemical Equation(s)"));
  EXPECT_TRUE(d.SlotShown(2));
  every->click();
  QTRY_COMPARE(d.Text("ResultTitle"), QStringLiteral("1 Balanced Chemical Equation(s)"));

  // Their ratio not fixed: every equation, and the note says why.
  TFormDriver ratio;
  ratio.Setup(2);
  Paste(ratio, "Cu + HNO3 = Cu(NO3)2 + NO + NO2 + H2O");
  ratio.Click("ParseCompounds");
  QTRY_COMPARE(ratio.Page(), TPage::Result);
  EXPECT_TRUE(ratio.SlotShown(2));
  EXPECT_TRUE(ratio.Get<QLabel>("ResultNote")->toolTip().contains("their ratio is not fixed"));

  // A side that cannot be kept is named.
  TFormDriver formed;
  formed.Setup(2);
  Paste(formed, "H2 + H2O = O2");
  formed.Click("ParseCompounds");
  QTRY_COMPARE(formed.Page(), TPage::Result);
  const QString notes = formed.Get<QLabel>("ResultNote")->toolTip();
  EXPECT_TRUE(notes.contains("no balanced equation keeps every species")) << notes.toStdString();
  EXPECT_TRUE(notes.contains("H2")) << notes.toStdString();

  // Species given apart: no check box.
  TFormDriver apart;
  apart.Run(3, {"H2", "O2", "H2O"});
  ASSERT_EQ(apart.Page(), TPage::Result);
  EXPECT_FALSE(apart.Shown("EveryEquationBox"));
}

// A control character in a box is refused as the command line refuses it,
// and one species spelt two ways gets its note when the set is read.
TEST(Pasting, ABoxReadsAsTheCommandLineDoes) {
  TFormDriver d;
  d.Setup(2);
  d.Box(1)->setText(
      QString::fromLatin1("\x01"
                          "22O5004"));
  d.Box(2)->setText("O2");
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::CompIn);
  EXPECT_TRUE(d.Box(1)->whatsThis().startsWith("Invalid character in species."));
  d.Box(1)->setText("Fe+++");
  d.Box(2)->setText("Fe+3");
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::Result);
  QTRY_COMPARE(d.Text("ResultNote"), "Note: Fe+++ and Fe+3 are the same species written two ways");
}

TEST(Pasting, ANumberThenSignChargeIsNotedWhenTheSetIsRead) {
  const QString note = QString::fromUtf8(
      "Fe3+ is read as Fe\u2083 with charge +1; for the ion write Fe+3 or Fe\u00b3\u207a");
  // The help line holds the note whole, or as much as fits.
  const auto showsNote = [&note](const QString& line) {
    return line == note ||
           (line.endsWith(QChar(0x2026)) && line.size() > 10 && note.startsWith(line.chopped(1)));
  };
  TFormDriver d;
  d.Setup(4, TMedium::Neutral, true);
  d.EnterSpecies({"Fe2O3", "Fe3+", "Fe2+", "O2"});
  ASSERT_EQ(d.Page(), TPage::Analysis);
  d.Click("BackToCompIn");
  QTest::mouseClick(d.Box(2), Qt::LeftButton);
  EXPECT_TRUE(showsNote(d.Text("HelpLabel"))) << d.Text("HelpLabel").toStdString();
  EXPECT_EQ(d.Box(2)->whatsThis(), note);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(d.Box(2))->text(QAccessible::Description), note);
  // NH4+ and MnO4- get no note; a rejected set shows its first note at once.
  d.Box(1)->setText("NH4+");
  d.Box(3)->setText("MnO4-");
  d.Box(4)->setText("H2o");
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::CompIn);
  EXPECT_TRUE(showsNote(d.Text("HelpLabel"))) << d.Text("HelpLabel").toStdString();
  EXPECT_EQ(d.Box(1)->whatsThis(), "");
  EXPECT_EQ(d.Box(3)->whatsThis(), "");
}

}  // namespace
}  // namespace molvane::testing
