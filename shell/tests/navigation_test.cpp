// The page flow: showing pages by name, where the focus lands, the default
// and cancel buttons, the accelerators, and the rules page's way back.
#include <QPushButton>
#include <QStackedWidget>

#include "form_driver.h"

namespace molvane::testing {
namespace {

TEST(Navigation, OpensOnTitleAndEnterAndEscapeUseItsButtons) {
  TFormDriver d;
  EXPECT_EQ(d.form.windowTitle(), "Molvane 16");
  EXPECT_EQ(d.form.size(), QSize(490, 331));
  // The design size is the smallest; the user may enlarge the window.
  EXPECT_EQ(d.form.minimumSize(), QSize(490, 331));
  EXPECT_GT(d.form.maximumWidth(), 490);
  EXPECT_GT(d.form.maximumHeight(), 331);
  EXPECT_EQ(d.Page(), TPage::Title);
  EXPECT_EQ(d.FocusName(), "NextToIntro");

  d.Key(Qt::Key_Escape);
  EXPECT_TRUE(d.Quit()->isVisible());
  ASSERT_TRUE(BecomesActive(d.Quit()));
  d.Key(Qt::Key_Escape);
  ASSERT_TRUE(BecomesActive(&d.form));

  d.Key(Qt::Key_Return);
  EXPECT_EQ(d.Page(), TPage::Setup);
  EXPECT_EQ(d.FocusName(), "TotalSpeciesSpin");
}

TEST(Navigation, EachPageIsItsNotebookIndex) {
  TFormDriver d;
  const auto* notebook = d.Get<QStackedWidget>("NotebookMain");
  ASSERT_EQ(static_cast<std::size_t>(notebook->count()), kPageCount);
  for (std::size_t index = 0; index < kPageCount; ++index) {
    EXPECT_EQ(notebook->widget(static_cast<int>(index)), d.form.PageWidget(TPage(index)));
  }
  d.form.ShowPage(TPage::CompIn);
  EXPECT_EQ(d.Page(), TPage::CompIn);
  EXPECT_EQ(d.FocusName(), "Compound1");

  // The page already shown changes nothing, focus included.
  d.Box(2)->setFocus();
  d.form.ShowPage(TPage::CompIn);
  EXPECT_EQ(d.Page(), TPage::CompIn);
  EXPECT_EQ(d.FocusName(), "Compound2");
}

// A delayed click that lands after its page was left does nothing.
TEST(Navigation, NextOfALeftPageDoesNothing) {
  TFormDriver d;
  d.Setup(2);
  d.EnterSpecies({"H2"});
  d.Type("O2");
  d.Click("BackToSetup");
  d.form.ParseCompoundsClick();
  EXPECT_EQ(d.Page(), TPage::Setup);
  EXPECT_FALSE(d.Marked(1));

  d.Setup(2, TMedium::Neutral, true);
  d.Box(1)->clear();
  d.Box(2)->clear();
  d.EnterSpecies({"H2O", "H2O2"});
  ASSERT_EQ(d.Page(), TPage::Analysis);
  d.Click("BackToCompIn");
  d.form.RunMatrixClick();
  EXPECT_EQ(d.Page(), TPage::CompIn);
  d.form.ShowPage(TPage::Title);
  d.form.RunMatrixClick();
  EXPECT_EQ(d.Page(), TPage::Title);
}

TEST(Navigation, EveryPageGivesTheFocusToItsFirstControl) {
  TFormDriver d;
  const std::pair<TPage, const char*> firsts[] = {
      {TPage::Setup, "TotalSpeciesSpin"},    {TPage::CompIn, "Compound1"},
      {TPage::Analysis, "ResultGrid"},       {TPage::Result, "RestartBtn"},
      {TPage::Result2, "Result2RestartBtn"}, {TPage::Rules, "ReturnBtn"},
      {TPage::About, "AboutReturnBtn"},      {TPage::Title, "NextToIntro"},
  };
  for (const auto& [page, first] : firsts) {
    d.form.ShowPage(page);
    EXPECT_EQ(d.FocusName(), first) << static_cast<int>(page);
  }
}

QStringList TabWalk(const TFormDriver& d, int steps) {
  QStringList walk;
  for (int i = 0; i < steps; ++i) {
    walk << d.FocusName();
    d.Key(Qt::Key_Tab);
  }
  return walk;
}

TEST(Navigation, TabOrderOfTheSetupEntryAndResultPages) {
  TFormDriver d;
  d.Click("NextToIntro");
  // Of the three radio buttons only the ticked one is a tab stop; the arrow
  // keys move within them.
  EXPECT_EQ(TabWalk(d, 8),
            QStringList({"TotalSpeciesSpin", "NeutralButton", "ShowResults", "EnterCompounds",
                         "SetupRulesBtn", "BackToTitle", "SetupQuitBtn", "TotalSpeciesSpin"}));
  ASSERT_EQ(d.FocusName(), "NeutralButton");
  d.Key(Qt::Key_Down);
  EXPECT_TRUE(d.Get<QRadioButton>("AcidicButton")->isChecked());
  EXPECT_EQ(d.Box(1)->text(), "H+");
  d.Key(Qt::Key_Up);
  EXPECT_TRUE(d.Get<QRadioButton>("NeutralButton")->isChecked());
  EXPECT_EQ(d.Box(1)->text(), "");

  d.Get<TSpeciesSpin>("TotalSpeciesSpin")->setValue(4);
  d.Click("EnterCompounds");
  QStringList walk = TabWalk(d, 9);
  EXPECT_EQ(walk, QStringList({"Compound1", "Compound2", "Compound3", "Compound4", "ParseCompounds",
                               "CompInRulesBtn", "BackToSetup", "CompInQuitBtn", "Compound1"}));

  d.Box(1)->setFocus();
  d.EnterSpecies({"H2", "O2", "H2O", "H2O2"});  // two equations
  ASSERT_EQ(d.Page(), TPage::Result);
  walk = TabWalk(d, 12);
  // LHS2 alone is left out of the Tab walk; the tools of the title's and
  // the note's lines come after the page's own controls.
  EXPECT_EQ(walk, QStringList({"RestartBtn", "ReviewBtn", "ResultQuitBtn", "LHS1", "RHS1", "RHS2",
                               "CopyBtn", "WorkingBtn", "SaveBtn", "PrintBtn", "RestartBtn",
                               "ReviewBtn"}));
}

TEST(Navigation, EnterPressesTheFocusedButtonOrTheDefaultOne) {
  TFormDriver d;
  d.Setup(2);
  d.form.ShowPage(TPage::Setup);
  // A focused button takes Enter itself: Back, not the default Next.
  d.Get<QPushButton>("BackToTitle")->setFocus();
  d.Key(Qt::Key_Return);
  EXPECT_EQ(d.Page(), TPage::Title);

  // On the about page the default is Return; the text box keeps Enter.
  d.Click("AboutBtn");
  d.Get("AboutMemo")->setFocus();
  d.Key(Qt::Key_Return);
  d.Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(d.Page(), TPage::About);
  d.Key(Qt::Key_Tab);
  EXPECT_EQ(d.FocusName(), "AboutQuitBtn");
  d.Get("AboutReturnBtn")->setFocus();
  d.Key(Qt::Key_Return);
  EXPECT_EQ(d.Page(), TPage::Title);
}

TEST(Navigation, AltLetterPressesTheButtonOfTheShownPage) {
  TFormDriver d;
  d.Key(Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Setup; }));
  // "&Back" on the setup page, not the entry page's hidden one.
  d.Key(Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Title; }));
  d.Key(Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(Eventually([&] { return d.Page() == TPage::About; }));
}

TEST(Navigation, BeginCreatesTheSpeciesTableOnce) {
  TFormDriver d;
  EXPECT_EQ(d.form.GetSpeciesTable(), nullptr);
  EXPECT_EQ(d.form.GetSpeciesTableReady(), 0);
  d.Click("NextToIntro");
  const TSpeciesTable* table = d.form.GetSpeciesTable();
  ASSERT_NE(table, nullptr);
  d.Get<TSpeciesSpin>("TotalSpeciesSpin")->setValue(7);
  d.Click("BackToTitle");
  d.Click("NextToIntro");
  EXPECT_EQ(d.form.GetSpeciesTable(), table);
  EXPECT_EQ(d.form.GetSpeciesTableReady(), 1);
  EXPECT_EQ(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->value(), 7);
}

TEST(Navigation, RulesReturnToThePageThatLedThere) {
  TFormDriver d;
  d.Click("NextToIntro");
  d.Click("SetupRulesBtn");
  EXPECT_EQ(d.Page(), TPage::Rules);
  EXPECT_EQ(d.form.GetReturnPage(), TPage::Setup);
  d.Key(Qt::Key_Return);  // Return is the default
  EXPECT_EQ(d.Page(), TPage::Setup);

  // From the entry page: texts and red boxes as they were left.
  d.Setup(3);
  d.EnterSpecies({"H2", "H2", "H2O"});
  ASSERT_TRUE(d.Marked(2));
  d.Click("CompInRulesBtn");
  d.Click("ReturnBtn");
  EXPECT_EQ(d.Page(), TPage::CompIn);
  EXPECT_TRUE(d.Marked(2));
  EXPECT_EQ(d.Box(2)->text(), "H2");

  // From the analysis page in review mode: still Re&turn, still no Back.
  d.Box(2)->setText("O2");
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::Result);
  d.Click("ReviewBtn");
  d.Click("AnalysisRulesBtn");
  d.Click("ReturnBtn");
  EXPECT_EQ(d.Page(), TPage::Analysis);
  EXPECT_EQ(d.Text("RunMatrix"), "Re&turn");
  EXPECT_FALSE(d.Shown("BackToCompIn"));
}

// The rules and about texts are paragraphs that the page wraps to its width:
// no line break inside a paragraph, the lines of each joined by one space.
TEST(Navigation, TheRulesAndAboutTextsFlowAsParagraphs) {
  TFormDriver d;
  const auto* rulesBox = d.Get<QPlainTextEdit>("Rules");
  const QStringList rules = rulesBox->toPlainText().split("\n\n");
  const QStringList about = d.Get<QPlainTextEdit>("AboutMemo")->toPlainText().split("\n\n");
  ASSERT_EQ(rules.size(), 10);
  ASSERT_EQ(about.size(), 8);
  for (const QString& paragraph : rules + about) {
    EXPECT_FALSE(paragraph.contains('\n')) << paragraph.toStdString();
    EXPECT_EQ(paragraph, paragraph.simplified()) << paragraph.toStdString();
  }
  EXPECT_EQ(rules[1],
            "2. Proper capitalization is necessary for symbols of elements. Example: H is "
            "recognized as Hydrogen and h is not recognized. Elements Z=1 to 103 are valid.");
  EXPECT_EQ(rules[7], "8. No numbers greater than 999 may appear in a compound.");
  EXPECT_TRUE(
      rules[8].startsWith("9. Formulas copied from other programs may be entered as they "
                          "are."));
  EXPECT_TRUE(
      rules[8].endsWith("and nothing is pasted. Two spellings of one species (Fe+++ and Fe+3) "
                        "get a note."));
  EXPECT_EQ(about[7],
            "5) This program has no sense of good or bad chemical formulas. If H20 is typed (i.e. "
            "aich-two-zero) when H2O was intended (i.e. aich-two-oh), then the program assumes "
            "you meant H20 (i.e. aich-twenty) and will attempt to write an equation using that.");
  EXPECT_EQ(rulesBox->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_TRUE(rulesBox->isReadOnly());
}

TEST(Navigation, CommandButtonsShareOneSizeAndCarryPictures) {
  TFormDriver d;
  const QList<QPushButton*> buttons = d.Get("NotebookMain")->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 27);
  for (std::size_t page = 0; page < kPageCount; ++page) d.form.ShowPage(TPage(page));
  for (const QPushButton* button : buttons) {
    EXPECT_EQ(button->size(), buttons.front()->size()) << button->objectName().toStdString();
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    EXPECT_TRUE(button->text().contains('&')) << button->objectName().toStdString();
  }
  // The greyed picture of a disabled button differs from the normal one.
  const QIcon icon = buttons.front()->icon();
  EXPECT_NE(icon.pixmap(16, QIcon::Normal).toImage(), icon.pixmap(16, QIcon::Disabled).toImage());
}

}  // namespace
}  // namespace molvane::testing
