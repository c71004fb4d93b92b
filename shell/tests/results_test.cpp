// The whole road to the balanced equations: the analysis grid, the result
// pages, review, restart, and sets with many or no equations.
#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

#include "form_driver.h"

namespace molvane::testing {
namespace {

TEST(Results, HydrogenAndOxygenGiveWaterWithAndWithoutTheAnalysisPage) {
  for (bool analysis : {true, false}) {
    TFormDriver d;
    SCOPED_TRACE(analysis);
    d.Setup(3, TMedium::Neutral, analysis);
    d.EnterSpecies({"H2", "O2", "H2O"});
    if (analysis) {
      ASSERT_EQ(d.Page(), TPage::Analysis);
      EXPECT_EQ(d.Text("RunMatrix"), "&Next");
      EXPECT_TRUE(d.Shown("BackToCompIn"));
      EXPECT_EQ(d.FocusName(), "ResultGrid");
      d.Key(Qt::Key_Return);  // Next is the default
    }
    ASSERT_EQ(d.Page(), TPage::Result);
    EXPECT_EQ(d.Left(1), "2 H2 + O2 ");
    EXPECT_EQ(d.Right(1), "2 H2O ");
    EXPECT_EQ(d.Text("ResultTitle"), "1 Balanced Chemical Equation(s)");
    EXPECT_EQ(d.Text("Result2Title"), "1 Balanced Chemical Equation(s)");
    EXPECT_EQ(d.Text("BalanceSymbol1"), QString::fromUtf8("  \u2194  "));
    EXPECT_TRUE(d.SlotShown(1));
    EXPECT_FALSE(d.SlotShown(2));
    EXPECT_FALSE(d.Shown("ResultError"));
    EXPECT_FALSE(d.Shown("NextToResult2"));
    EXPECT_FALSE(d.Shown("ResultPageNum"));
    EXPECT_EQ(d.FocusName(), "RestartBtn");

    // The grid is filled whether or not its page was shown.
    EXPECT_EQ(d.GridRowCount(), 11);
    const QStringList expected[] = {
        {"", "", "Molecular", "Element", "", ""},
        {"Species", "Charge", "Weight", "Symbol", "Quantity", "Name"},
        {"H2", "0", "2.0188", "H", "2", "Hydrogen"},
        {"O2", "0", "31.9979", "O", "2", "Oxygen"},
        {"H2O", "0", "18.0178", "H", "2", "Hydrogen"},
        {" ", " ", " ", "O", "1", "Oxygen"},
        {" ", " ", " ", " ", " ", " "},
    };
    for (int row = 0; row < 7; ++row) {
      QStringList cells;
      for (int column = 0; column < 6; ++column) cells << d.GridCell(row, column);
      EXPECT_EQ(cells, expected[row]) << row;
    }
  }
}

TEST(Results, TheGridKeepsItsShapeAndItsHeader) {
  TFormDriver d;
  QTableWidget* grid = d.Grid();
  const int widths[] = {122, 50, 71, 60, 61, 91};
  for (int column = 0; column < 6; ++column) EXPECT_EQ(grid->columnWidth(column), widths[column]);
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // Ten species of ten elements fill rows 2 to 101; a small set after them
  // leaves nothing behind.
  d.Setup(10, TMedium::Neutral, true);
  const QString tenElements = "HLiNaKRbCsBeMgCaSr";
  for (int k = 1; k <= 10; ++k) d.Box(k)->setText(tenElements + QString::number(k + 1));
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::Analysis);
  EXPECT_EQ(d.GridRowCount(), 102);
  EXPECT_EQ(grid->rowHeight(0), 18);
  EXPECT_EQ(d.GridCell(101, 5), "Strontium");
  const int headerTop = grid->horizontalHeader()->mapTo(&d.form, QPoint(0, 0)).y();
  grid->scrollToBottom();
  EXPECT_EQ(grid->horizontalHeader()->mapTo(&d.form, QPoint(0, 0)).y(), headerTop);
  EXPECT_TRUE(grid->verticalScrollBar()->isVisible());

  d.Click("BackToCompIn");
  d.Click("BackToSetup");
  d.Setup(2, TMedium::Neutral, true);
  d.Box(1)->setText("NaCl");
  d.Box(2)->setText("Na2Cl2");
  d.Click("ParseCompounds");
  EXPECT_EQ(d.GridRowCount(), 11);
  EXPECT_EQ(d.GridCell(6, 0), " ");
  EXPECT_EQ(d.GridCell(0, 0), "");
  EXPECT_EQ(d.GridCell(1, 0), "Species");
}

TEST(Results, AcidicAndBasicRunsBalanceWithTheSolventSpecies) {
  struct TCase {
    TMedium Medium;
    std::vector<QString> Typed;
    const char *Left, *Right;
  };
  const TCase cases[] = {
      {TMedium::Acidic,
       {"MnO4-", "Fe+2", "Mn+2", "Fe+3"},
       "8 H+ + MnO4- + 5 Fe+2 ",
       "4 H2O + Mn+2 + 5 Fe+3 "},
      {TMedium::Basic,
       {"MnO4-", "I-", "MnO2", "I2"},
       "4 H2O + 2 MnO4- + 6 I- ",
       "8 OH- + 2 MnO2 + 3 I2 "},
  };
  for (const TCase& c : cases) {
    TFormDriver d;
    d.Run(6, c.Typed, c.Medium);
    ASSERT_EQ(d.Page(), TPage::Result);
    EXPECT_EQ(d.Left(1), c.Left);
    EXPECT_EQ(d.Right(1), c.Right);
  }
}

TEST(Results, SixOrMoreEquationsReachTheSecondPage) {
  TFormDriver d;
  d.Run(7, {"O", "O2", "O3", "O4", "O5", "O6", "O7"});
  ASSERT_EQ(d.Page(), TPage::Result);
  EXPECT_EQ(d.Text("ResultTitle"), "6 Balanced Chemical Equation(s)");
  EXPECT_EQ(d.Text("Result2Title"), "6 Balanced Chemical Equation(s)");
  for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(d.SlotShown(slot)) << slot;
  EXPECT_TRUE(d.Shown("NextToResult2"));
  EXPECT_TRUE(d.Shown("ResultPageNum"));
  EXPECT_EQ(d.Text("ResultPageNum"), "Page 1 of 2");

  d.Key(Qt::Key_M, Qt::AltModifier);
  ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Result2; }));
  EXPECT_EQ(d.Text("Result2PageNum"), "Page 2 of 2");
  EXPECT_TRUE(d.SlotShown(6));
  EXPECT_FALSE(d.SlotShown(7));
  EXPECT_EQ(d.Left(6), "7 O ");
  EXPECT_EQ(d.Right(6), "O7 ");

  // Review from the second page; Re&turn lands on the first with the same
  // equations.
  d.Click("ReviewBtn2");
  EXPECT_EQ(d.Page(), TPage::Analysis);
  EXPECT_EQ(d.Text("RunMatrix"), "Re&turn");
  EXPECT_FALSE(d.Shown("BackToCompIn"));
  d.Key(Qt::Key_T, Qt::AltModifier);
  ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Result; }));
  EXPECT_EQ(d.Left(1), "2 O ");
  EXPECT_EQ(d.Right(1), "O2 ");
  EXPECT_EQ(d.Text("ResultTitle"), "6 Balanced Chemical Equation(s)");

  // A following run with two equations hides slots 3 to 9 and More.
  d.Click("RestartBtn");
  d.Run(4, {"H2", "O2", "H2O", "H2O2"});
  EXPECT_EQ(d.Text("ResultTitle"), "2 Balanced Chemical Equation(s)");
  for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(d.SlotShown(slot), slot <= 2) << slot;
  EXPECT_FALSE(d.Shown("NextToResult2"));
}

TEST(Results, NoEquationShowsTheMessageUntilARunFindsOne) {
  TFormDriver d;
  d.Run(2, {"H2O", "H2O2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  EXPECT_EQ(d.Text("ResultTitle"), "0 Balanced Chemical Equation(s)");
  EXPECT_TRUE(d.Shown("ResultError"));
  EXPECT_EQ(d.Text("ResultError"), "No balanced equation exists for the given set of compounds.");
  for (int slot = 1; slot <= 9; ++slot) EXPECT_FALSE(d.SlotShown(slot)) << slot;
  EXPECT_FALSE(d.Shown("NextToResult2"));
  // Nothing to copy; the working still says why.
  EXPECT_FALSE(d.Get("CopyBtn")->isEnabled());
  EXPECT_TRUE(d.Get("WorkingBtn")->isEnabled());

  d.Key(Qt::Key_Return);  // Restart is the default
  d.Run(3, {"H2", "O2", "H2O"});
  EXPECT_FALSE(d.Shown("ResultError"));
  EXPECT_TRUE(d.SlotShown(1));
  EXPECT_TRUE(d.Get("CopyBtn")->isEnabled());
}

TEST(Results, RestartAfterAnAcidicRunEmptiesTheBoxesAndTicksNeutral) {
  TFormDriver d;
  d.Run(6, {"Zn", "NO3-", "Zn+2", "NO"}, TMedium::Acidic, true);
  ASSERT_EQ(d.Page(), TPage::Result);
  d.Click("RestartBtn");
  EXPECT_EQ(d.Page(), TPage::Setup);
  EXPECT_TRUE(d.Get<QRadioButton>("NeutralButton")->isChecked());
  const auto* spin = d.Get<TSpeciesSpin>("TotalSpeciesSpin");
  EXPECT_EQ(spin->minimum(), 2);
  EXPECT_EQ(spin->value(), 6);
  EXPECT_TRUE(d.Get<QCheckBox>("ShowResults")->isChecked());
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(d.Box(k)->text(), "") << k;
  // The result pages keep their texts until the next run.
  EXPECT_EQ(d.Left(1), "8 H+ + 3 Zn + 2 NO3- ");
  EXPECT_EQ(d.Right(1), "4 H2O + 3 Zn+2 + 2 NO ");
}

TEST(Results, ALongSideIsShownWhole) {
  // Five long hydrates on the left: more than 255 characters on one side.
  std::vector<QString> species;
  for (const char* metal : {"Li", "Na", "K", "Rb", "Cs"}) {
    species.push_back(QStringLiteral("(((((((((") + metal +
                      "2)))))))))(((((((((SO4)))))))))_13(H2O)");
  }
  species.push_back("Li2Na2K2Rb2Cs2(SO4)5.H2O");
  species.push_back("H2O");
  TFormDriver d;
  d.Run(7, species);
  ASSERT_EQ(d.Page(), TPage::Result);
  const QString left = d.Left(1);
  EXPECT_GT(left.size(), 255);
  EXPECT_EQ(left, species[0] + " + " + species[1] + " + " + species[2] + " + " + species[3] +
                      " + " + species[4] + " ");
  EXPECT_EQ(d.Right(1), "Li2Na2K2Rb2Cs2(SO4)5.H2O + 64 H2O ");
  // More than the box shows: the whole side is its tool tip.
  const auto* box = d.Get<QPlainTextEdit>("LHS1");
  EXPECT_GT(box->fontMetrics().horizontalAdvance(left), box->viewport()->width());
  EXPECT_EQ(box->toolTip(), left.trimmed());
  EXPECT_EQ(d.Get("RHS1")->toolTip(), "Li2Na2K2Rb2Cs2(SO4)5.H2O + 64 H2O");
  EXPECT_EQ(d.Get("LHS2")->toolTip(), "");
}

// How many rows of the drawing hold ink, anything unlike its background.
int InkRows(QWidget* drawing) {
  const QImage picture = drawing->grab().toImage();
  const QColor paper = drawing->palette().color(QPalette::Base);
  int rows = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor at = picture.pixelColor(x, y);
      if (std::abs(at.lightness() - paper.lightness()) > 96) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

// Enlarged, the window draws the equations larger in the room the sides get,
// and smaller again when it shrinks back.
TEST(Results, TheEquationsGrowWithTheWindowAndShrinkBack) {
  TFormDriver d;
  d.Run(3, {"H2", "O2", "H2O"});
  ASSERT_EQ(d.Page(), TPage::Result);
  const QSize smallest = d.form.size();
  QWidget* drawn = d.Get("LHS1Typeset");
  ASSERT_TRUE(drawn->isVisible());
  const int small = InkRows(drawn);
  ASSERT_GT(small, 0);
  d.form.resize(1100, 600);
  QTRY_VERIFY(InkRows(drawn) > small * 5 / 4);
  EXPECT_GT(d.form.ResultPage(TPage::Result)->EquationGrowth(), 1.25);
  // The plain text in the box grows with the drawing.
  EXPECT_GT(QFontInfo(d.Get("RHS1")->font()).pixelSize(), QFontInfo(d.form.font()).pixelSize());
  d.form.resize(smallest);
  QTRY_COMPARE(InkRows(drawn), small);
  EXPECT_EQ(d.form.ResultPage(TPage::Result)->EquationGrowth(), 1.0);
  EXPECT_EQ(QFontInfo(d.Get("RHS1")->font()).pixelSize(), QFontInfo(d.form.font()).pixelSize());
}

// In a large window a side longer than its box keeps the zoom's size and a
// line of room beside its scroll bar, while a side that fits grows.
TEST(Results, ASideLongerThanItsBoxDoesNotGrow) {
  std::vector<QString> species;
  for (const char* metal : {"Li", "Na", "K", "Rb", "Cs"}) {
    species.push_back(QStringLiteral("(((((((((") + metal +
                      "2)))))))))(((((((((SO4)))))))))_13(H2O)");
  }
  species.push_back("Li2Na2K2Rb2Cs2(SO4)5.H2O");
  species.push_back("H2O");
  TFormDriver d;
  d.form.resize(1100, 600);
  d.Run(7, species);
  ASSERT_EQ(d.Page(), TPage::Result);
  QTRY_VERIFY(d.form.ResultPage(TPage::Result)->EquationGrowth() > 1.25);
  QCoreApplication::processEvents();  // the scroll bars follow the texts
  const auto* left = d.Get<QPlainTextEdit>("LHS1");
  const int usual = QFontInfo(d.form.font()).pixelSize();
  EXPECT_EQ(QFontInfo(left->font()).pixelSize(), usual);
  EXPECT_GT(QFontInfo(d.Get("RHS1")->font()).pixelSize(), usual);
  EXPECT_TRUE(left->horizontalScrollBar()->isVisible());
  EXPECT_GE(left->viewport()->height(), left->fontMetrics().height());
}

// A side longer than its box wraps after a plus, and its row grows to show
// every line, typeset or plain: nothing half shown, no sideways scrolling.
TEST(Results, ALongSideWrapsAfterAPlusAndItsRowShowsEveryLine) {
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain" : "typeset");
    TFormDriver d;
    d.form.EquationLook()->SetPlain(plain);
    d.Run(9, {"K4Fe(CN)6", "KMnO4", "H2SO4", "KHSO4", "Fe2(SO4)3", "MnSO4", "HNO3", "CO2", "H2O"});
    ASSERT_EQ(d.Page(), TPage::Result);
    QCoreApplication::processEvents();
    const auto* left = d.Get<QPlainTextEdit>("LHS1");
    const auto* right = d.Get<QPlainTextEdit>("RHS1");
    EXPECT_EQ(left->height(), right->height());
    for (const QPlainTextEdit* side : {left, right}) {
      SCOPED_TRACE(side->objectName().toStdString());
      EXPECT_EQ(side->lineWrapMode(), QPlainTextEdit::WidgetWidth);
      EXPECT_FALSE(side->horizontalScrollBar()->isVisible());
      if (plain) {
        EXPECT_EQ(side->verticalScrollBar()->maximum(), 0);
      } else {
        const auto* drawing = d.Get<TTypesetView>(side->objectName() + "Typeset");
        EXPECT_LE(drawing->HeightFor(side->viewport()->width()), side->viewport()->height());
      }
    }
    // The right side takes more than one line.
    EXPECT_GT(right->height(), right->fontMetrics().lineSpacing() * 2);
    d.form.EquationLook()->SetPlain(false);
  }
}

QString Clipboard() {
  return QApplication::clipboard()->text();
}

TEST(Results, CtrlCCopiesEveryEquationUnlessTextIsSelected) {
  TFormDriver d;
  d.Run(3, {"H2", "O2", "H2O"});
  ASSERT_EQ(d.Page(), TPage::Result);
  QApplication::clipboard()->clear();
  d.Key(Qt::Key_C, Qt::ControlModifier);  // the focus is on Restart
  EXPECT_EQ(Clipboard(), "2 H2 + O2 = 2 H2O");
  // The boxes keep their texts.
  EXPECT_EQ(d.Left(1), "2 H2 + O2 ");

  // In a box: everything without a selection, the selection with one.
  auto* left = d.Get<QPlainTextEdit>("LHS1");
  QTest::mouseClick(left->viewport(), Qt::LeftButton);
  ASSERT_EQ(d.FocusName(), "LHS1");
  QApplication::clipboard()->clear();
  d.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "2 H2 + O2 = 2 H2O");
  d.Key(Qt::Key_Home);
  d.Key(Qt::Key_Right, Qt::ShiftModifier);
  d.Key(Qt::Key_Right, Qt::ShiftModifier);
  d.Key(Qt::Key_Right, Qt::ShiftModifier);
  d.Key(Qt::Key_Right, Qt::ShiftModifier);
  d.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "2 H2");
}

TEST(Results, BothPagesCopyAllTheirEquationsFromKeyOrMenu) {
  TFormDriver d;
  d.Run(7, {"O", "O2", "O3", "O4", "O5", "O6", "O7"});
  ASSERT_EQ(d.Page(), TPage::Result);
  const QString all = "2 O = O2\n3 O = O3\n4 O = O4\n5 O = O5\n6 O = O6\n7 O = O7";
  d.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), all);
  d.Click("NextToResult2");
  ASSERT_EQ(d.Page(), TPage::Result2);
  QApplication::clipboard()->clear();
  d.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), all);

  // The context menu of a box: its own entries and "Copy All Equations".
  QApplication::clipboard()->clear();
  QMenu* menu = OpenContextMenu(d.Get("RHS6"));
  ASSERT_NE(menu, nullptr);
  QAction* copyAll = menu->findChild<QAction*>("CopyAllEquations");
  ASSERT_NE(copyAll, nullptr);
  EXPECT_EQ(copyAll->text(), "Copy All Equations");
  EXPECT_NE(menu->findChild<QAction*>("edit-copy"), nullptr);
  copyAll->trigger();
  menu->close();
  EXPECT_EQ(Clipboard(), all);

  // A following run copies only its own equations, though the hidden boxes
  // keep older texts.
  d.Click("Result2RestartBtn");
  d.Run(3, {"H2", "O2", "H2O"});
  d.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "2 H2 + O2 = 2 H2O");
}

// An accepted set with number-then-sign species goes straight on to the
// analysis and result pages; both tell the notes before the equations are
// trusted, for the eye, the mouse and a screen reader.
TEST(Results, ReadingNotesAreToldWithTheResults) {
  const QStringList notes = {
      QString::fromUtf8(
          "Fe3+ is read as Fe\u2083 with charge +1; for the ion write Fe+3 or Fe\u00b3\u207a"),
      QString::fromUtf8(
          "Fe2+ is read as Fe\u2082 with charge +1; for the ion write Fe+2 or Fe\u00b2\u207a")};
  const QString whole = notes.join('\n');
  TFormDriver d;
  const auto expectNotes = [&](const char* name) {
    SCOPED_TRACE(name);
    auto* line = d.Get<QLabel>(name);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().startsWith("Note: Fe3+ ")) << line->text().toStdString();
    // The species and the spelling to use, though the middle may be cut.
    EXPECT_TRUE(line->text().endsWith(QString::fromUtf8("Fe+3 or Fe\u00b3\u207a (1 more note)")))
        << line->text().toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width());
    EXPECT_EQ(line->toolTip(), whole);
    EXPECT_EQ(line->whatsThis(), whole);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(line);
    EXPECT_EQ(reader->text(QAccessible::Name), "Note");
    EXPECT_EQ(reader->text(QAccessible::Description), whole);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(line->parentWidget())->text(QAccessible::Description),
        whole);
    // Below the buttons, clear of them.
    EXPECT_GE(line->y(),
              d.Get(d.Page() == TPage::Result ? "RestartBtn" : "RunMatrix")->geometry().bottom());
  };
  d.Setup(4, TMedium::Neutral, true);
  d.EnterSpecies({"Fe2O3", "Fe3+", "Fe2+", "O2"});
  ASSERT_EQ(d.Page(), TPage::Analysis);
  expectNotes("AnalysisNote");
  d.Click("RunMatrix");
  ASSERT_EQ(d.Page(), TPage::Result);
  EXPECT_EQ(d.Left(1), "2 Fe2O3 + 4 Fe2+ ");
  expectNotes("ResultNote");
  EXPECT_FALSE(d.Shown("ResultPageNum"));

  // Without a note nothing is shown and the page number has the line.
  for (bool analysis : {true, false}) {
    SCOPED_TRACE(analysis);
    d.Click("RestartBtn");
    d.Setup(3, TMedium::Neutral, analysis);
    d.EnterSpecies({"H2", "O2", "H2O"});
    if (analysis) {
      ASSERT_EQ(d.Page(), TPage::Analysis);
      EXPECT_FALSE(d.Shown("AnalysisNote"));
      EXPECT_EQ(d.form.PageWidget(TPage::Analysis)->accessibleDescription(), "");
      d.Click("RunMatrix");
    }
    ASSERT_EQ(d.Page(), TPage::Result);
    EXPECT_FALSE(d.Shown("ResultNote"));
    EXPECT_FALSE(d.Shown("Result2Note"));
    EXPECT_EQ(d.form.PageWidget(TPage::Result)->accessibleDescription(), "");
    // The page number takes the line between Save and Print, in the middle.
    QWidget* number = d.Get("ResultPageNum");
    EXPECT_GT(number->width(), d.form.width() / 2);
    EXPECT_EQ(number->mapTo(&d.form, number->rect().center()).x(), d.form.rect().center().x());
  }
}

// Beside the page number of a set with a second page, the note ends before
// the number; both pages show it, and without notes the number is back.
TEST(Results, ANoteAndThePageNumberShareTheLine) {
  TFormDriver d;
  d.Run(10, {"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "O2-", "O3-"});
  ASSERT_EQ(d.Page(), TPage::Result);
  for (const auto& [noteName, numberName] : kNoteAndPageNumber) {
    SCOPED_TRACE(noteName);
    if (d.Page() == TPage::Result && !d.Shown(noteName)) d.Click("NextToResult2");
    auto* note = d.Get<QLabel>(noteName);
    auto* number = d.Get<QLabel>(numberName);
    ASSERT_TRUE(note->isVisible());
    ASSERT_TRUE(number->isVisible());
    EXPECT_TRUE(note->text().startsWith("Note: O2- ")) << note->text().toStdString();
    EXPECT_FALSE(note->geometry().intersects(number->geometry()));
    EXPECT_LE(number->fontMetrics().horizontalAdvance(number->text()),
              number->contentsRect().width());
  }
  d.Click("Result2RestartBtn");
  d.Run(10, {"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "C2H4", "C2H2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  EXPECT_FALSE(d.Shown("ResultNote"));
  // Alone, the page number stands in the middle of the line, between Save
  // and Print.
  QWidget* number = d.Get("ResultPageNum");
  EXPECT_EQ(number->mapTo(&d.form, number->rect().center()).x(), d.form.rect().center().x());
  EXPECT_EQ(d.Get<QLabel>("ResultPageNum")->alignment(), Qt::AlignCenter);
}

// Ctrl+plus and Ctrl+minus make the equations larger and smaller, their boxes
// with them, Ctrl+0 brings the usual size back, and a new window keeps the
// last zoom.
TEST(Results, TheEquationsZoomAndTheZoomIsRemembered) {
  {
    TFormDriver d;
    d.form.EquationLook()->ResetZoom();
    d.Run(3, {"H2", "O2", "H2O"});
    ASSERT_EQ(d.Page(), TPage::Result);
    auto* side = d.Get<QPlainTextEdit>("LHS1");
    const int height = side->height();
    const qreal size = QFontInfo(side->font()).pointSizeF();
    d.Key(Qt::Key_Plus, Qt::ControlModifier);
    d.Key(Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(d.form.EquationLook()->Zoom(), 150);
    EXPECT_GT(side->height(), height);
    EXPECT_GT(QFontInfo(side->font()).pointSizeF(), size);
    EXPECT_GE(side->viewport()->height(), QFontMetrics(side->font()).height());
    d.Key(Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(d.form.EquationLook()->Zoom(), 125);
    TFormDriver again;
    EXPECT_EQ(again.form.EquationLook()->Zoom(), 125);
    d.Key(Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(d.form.EquationLook()->Zoom(), 100);
    EXPECT_EQ(side->height(), height);
  }
  TFormDriver fresh;
  EXPECT_EQ(fresh.form.EquationLook()->Zoom(), 100);
}

}  // namespace
}  // namespace molvane::testing
