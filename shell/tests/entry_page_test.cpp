// The species entry page: the Enter walk, the red marking of a rejected set
// and how a marked box turns normal again.
#include <QAccessible>
#include <QSignalSpy>

#include "appearance.h"
#include "form_driver.h"

namespace molvane::testing {
namespace {

TEST(EntryPage, EnterWalksTheShownBoxesAndPressesNextInTheLast) {
  for (int count : {2, 5, 10}) {
    TFormDriver d;
    d.Setup(count);
    SCOPED_TRACE(count);
    QSignalSpy next(d.Get<QPushButton>("ParseCompounds"), &QPushButton::clicked);
    for (int k = 1; k < count; ++k) {
      ASSERT_EQ(d.FocusName(), QStringLiteral("Compound%1").arg(k));
      d.Type("X");
      d.Key(Qt::Key_Return);
      EXPECT_EQ(next.count(), 0);
    }
    ASSERT_EQ(d.FocusName(), QStringLiteral("Compound%1").arg(count));
    d.Key(Qt::Key_Return);
    EXPECT_EQ(next.count(), 1);
    // Rejected: the page stays and the focus stays in the last box.
    EXPECT_EQ(d.Page(), TPage::CompIn);
    EXPECT_EQ(d.FocusName(), QStringLiteral("Compound%1").arg(count));
  }
}

// Enter into a box selects its text, as Tab does, so that typing replaces a
// wrong formula instead of running on after it.
TEST(EntryPage, EnterSelectsTheNextBoxsTextAsTabDoes) {
  TFormDriver d;
  d.Setup(3);
  d.Box(2)->setText("H2O2)");
  d.EnterSpecies({"H2"});
  ASSERT_EQ(d.FocusName(), "Compound2");
  EXPECT_EQ(d.Box(2)->selectedText(), "H2O2)");
  d.Type("H2O2");
  EXPECT_EQ(d.Box(2)->text(), "H2O2");
}

TEST(EntryPage, ARejectedSetMarksTheRightBoxesAndKeepsEveryText) {
  const QString noElements = "No elements are detected in this species.";
  const QString unshared = "Each element must appear in at least two species.";
  const QString loneCharge =
      "At least 2 species must have a non-zero charge or all changes must be zero.";
  struct TCase {
    std::vector<QString> Texts;
    std::vector<QString> Messages;  // per box, empty for a normal box
  };
  const TCase cases[] = {
      {{"H2", "H2", "H2O"}, {"", "Duplicate species are not allowed.", ""}},
      {{"", ""}, {noElements, noElements}},
      {{"H2O", "H2O "}, {"", "Invalid space in species."}},
      {{"Na", "Cl2", "KCl"}, {unshared, "", unshared}},
      {{"Na+", "Cl2", "NaCl"}, {"", "", loneCharge}},
      {{"Na", "Cl2", "NaCl+"}, {"", "", loneCharge}},
      {{"Na+", "H2o", "NaCl"}, {"", "Misplaced lowercase letter in this species.", loneCharge}},
  };
  for (const TCase& c : cases) {
    TFormDriver d;
    const int count = static_cast<int>(c.Texts.size());
    d.Setup(count);
    for (int k = 1; k <= count; ++k) d.Box(k)->setText(c.Texts[k - 1]);
    d.Click("ParseCompounds");
    SCOPED_TRACE(c.Texts.back().toStdString());
    EXPECT_EQ(d.Page(), TPage::CompIn);
    for (int k = 1; k <= count; ++k) {
      EXPECT_EQ(d.Box(k)->text(), c.Texts[k - 1]) << k;
      EXPECT_EQ(d.Box(k)->toolTip(), c.Messages[k - 1]) << k;
      EXPECT_EQ(c.Messages[k - 1].isEmpty() ? d.Normal(k) : d.Marked(k), true) << k;
    }
  }
}

TEST(EntryPage, AMarkedBoxIsDrawnRed) {
  TFormDriver d;
  d.Setup(3);
  d.EnterSpecies({"H2", "H2", "H2O"});
  const QImage box = d.Box(2)->grab().toImage();
  EXPECT_EQ(box.pixelColor(box.width() - 6, box.height() / 2), QColor(255, 0, 0));
}

TEST(EntryPage, EnteringOrTypingIntoAMarkedBoxTurnsItNormal) {
  TFormDriver d;
  d.Setup(3);
  d.EnterSpecies({"Na", "Cl2", "KCl"});  // boxes 1 and 3 rejected, Enter in box 3
  ASSERT_TRUE(d.Marked(1));
  ASSERT_TRUE(d.Marked(3));
  // Box 3 keeps the focus and its mark until a character is typed.
  EXPECT_EQ(d.FocusName(), "Compound3");
  d.Key(Qt::Key_Left);
  EXPECT_TRUE(d.Marked(3));
  d.Key(Qt::Key_Backspace);
  EXPECT_TRUE(d.Normal(3));
  EXPECT_EQ(d.Box(3)->text(), "Kl");
  // Box 1 stays red until it is entered.
  EXPECT_TRUE(d.Marked(1));
  QTest::mouseClick(d.Box(1), Qt::LeftButton);
  EXPECT_TRUE(d.Normal(1));
}

TEST(EntryPage, ABoxTakesAtMostSixtyCharacters) {
  TFormDriver d;
  d.Setup(2);
  d.Type(QString(61, 'C'));
  EXPECT_EQ(d.Box(1)->text(), QString(60, 'C'));
}

TEST(EntryPage, BackFromTheAnalysisPageClearsTheMarksAndKeepsTheTexts) {
  TFormDriver d;
  d.Setup(3, TMedium::Neutral, true);
  d.EnterSpecies({"H2O", "O2", "H2O"});
  ASSERT_TRUE(d.Marked(3));
  // Mending box 1 leaves the duplicate's mark on box 3 through acceptance.
  QTest::mouseClick(d.Box(1), Qt::LeftButton);
  d.Key(Qt::Key_Backspace);
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::Analysis);
  ASSERT_TRUE(d.Marked(3));
  d.Click("BackToCompIn");
  EXPECT_EQ(d.Page(), TPage::CompIn);
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(d.Normal(k)) << k;
  EXPECT_EQ(d.Box(1)->text(), "H2");
  EXPECT_EQ(d.Box(2)->text(), "O2");
}

QString Description(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

QWidget* WhatsThisWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->inherits("QWhatsThat")) return window;
  }
  return nullptr;
}

TEST(EntryPage, AKeyboardUserReadsEveryRejectedBoxsReason) {
  TFormDriver d;
  d.Setup(5);
  d.EnterSpecies({"Fe+100", "H2o", "O2", "O2", "Fe+2"});
  const QString help = d.Text("HelpLabel");
  const QString reasons[] = {"Charge must be between +99 and -99.",
                             "Misplaced lowercase letter in this species.", "",
                             "Duplicate species are not allowed.", ""};
  // What's This and the help line add the hint on a line of its own.
  const QString helps[] = {reasons[0], reasons[1] + "\nDid you mean H2O?", "", reasons[3], ""};
  for (int k = 1; k <= 5; ++k) ASSERT_EQ(d.Box(k)->toolTip(), reasons[k - 1]) << k;
  // Backwards through the boxes with the keyboard: each mark clears as the
  // box is entered, and its reason stays readable.
  for (int k = 5; k >= 1; --k) {
    SCOPED_TRACE(k);
    if (k < 5) d.Key(Qt::Key_Backtab);
    ASSERT_EQ(d.FocusName(), QStringLiteral("Compound%1").arg(k));
    const QString reason = helps[k - 1];
    const QString line = QStringLiteral("Box %1 (%2): %3").arg(k).arg(d.Box(k)->text(), reason);
    EXPECT_EQ(d.Text("HelpLabel"), reason.isEmpty() ? help : line);
    EXPECT_EQ(d.Box(k)->whatsThis(), reason);
    EXPECT_EQ(Description(d.Box(k)), reason);
    EXPECT_TRUE(d.Normal(k));
  }
  EXPECT_EQ(d.Text("HelpLabel"), "Box 1 (Fe+100): Charge must be between +99 and -99.");
  d.Key(Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(Eventually([] { return WhatsThisWindow() != nullptr; }));
  QTest::keyClick(WhatsThisWindow(), Qt::Key_Escape);
  ASSERT_TRUE(Eventually([] { return WhatsThisWindow() == nullptr; }));
  d.form.activateWindow();
  ASSERT_TRUE(BecomesActive(&d.form));
  EXPECT_EQ(d.FocusName(), "Compound1");

  // Leaving the boxes keeps the first red box's reason on the line; the rules
  // page and its way back, which clear box 1's mark, keep it too.
  d.Key(Qt::Key_Backtab);
  EXPECT_EQ(d.Text("HelpLabel"), help);
  EXPECT_EQ(help, "Box 1 (Fe+100): Charge must be between +99 and -99.");
  d.Key(Qt::Key_R, Qt::AltModifier);
  ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Rules; }));
  EXPECT_EQ(d.FocusName(), "ReturnBtn");
  d.Key(Qt::Key_Return);
  ASSERT_EQ(d.Page(), TPage::CompIn);
  EXPECT_EQ(d.FocusName(), "Compound1");
  EXPECT_EQ(d.Text("HelpLabel"), "Box 1 (Fe+100): Charge must be between +99 and -99.");

  // A changed text has no reason any more, so the next red box's shows; the
  // same text has it again.
  d.Key(Qt::Key_End);
  d.Type("0");
  EXPECT_EQ(d.Text("HelpLabel"),
            "Box 2 (H2o): Misplaced lowercase letter in this species.\nDid you mean H2O?");
  EXPECT_EQ(d.Box(1)->whatsThis(), "");
  EXPECT_EQ(Description(d.Box(1)), "");
  d.Key(Qt::Key_Backspace);
  EXPECT_EQ(Description(d.Box(1)), reasons[0]);
  // A new reading forgets the old reasons.
  d.Box(1)->setText("Fe+3");
  d.Box(2)->setText("Fe+2");
  d.Box(4)->setText("O3");
  d.Click("ParseCompounds");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.Box(k)->whatsThis(), "") << k;
}

TEST(EntryPage, AMarkedBoxKeepsItsReasonWhenRestartOrTheMediumChangesItsText) {
  TFormDriver d;
  d.Setup(3, TMedium::Neutral, true);
  d.EnterSpecies({"H2o", "O2", "H2O"});
  ASSERT_TRUE(d.Marked(1));
  d.Click("BackToSetup");
  d.Tick("AcidicButton");
  ASSERT_EQ(d.Box(1)->text(), "H+");
  ASSERT_TRUE(d.Marked(1));
  const QString reason = "Misplaced lowercase letter in this species.\nDid you mean H2O?";
  EXPECT_EQ(d.Box(1)->whatsThis(), reason);
  EXPECT_EQ(Description(d.Box(1)), reason);
}

TEST(EntryPage, AMendedBoxHasNoReasonAfterTheSetIsAccepted) {
  TFormDriver d;
  d.Setup(3, TMedium::Neutral, true);
  d.EnterSpecies({"H2", "O2", "H2o"});
  ASSERT_TRUE(d.Marked(3));
  d.Key(Qt::Key_Backspace);
  d.Type("O");
  d.Key(Qt::Key_Return);
  ASSERT_EQ(d.Page(), TPage::Analysis);
  d.form.ShowPage(TPage::CompIn);
  QTest::mouseClick(d.Box(3), Qt::LeftButton);
  EXPECT_EQ(d.Box(3)->whatsThis(), "");
  EXPECT_EQ(d.Text("HelpLabel"), "If a box turns red, its reason shows here.");
}

// After a click on Next, or with the focus in a box without fault, the help
// line still gives the first red box's reason.
TEST(EntryPage, TheHelpLineGivesTheFirstRedBoxsReasonWhateverHasTheFocus) {
  TFormDriver d;
  d.Setup(3);
  d.EnterSpecies({"H2", "h2o", "H2O2"});
  ASSERT_TRUE(d.Marked(2));
  const QString line = "Box 2 (h2o): No elements are detected in this species.\nDid you mean H2O?";
  QTest::mouseClick(d.Get<QPushButton>("ParseCompounds"), Qt::LeftButton);
  QTRY_COMPARE(d.Text("HelpLabel"), line);
  d.Box(1)->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(d.Text("HelpLabel"), line);
}

// A rejected box's hint, when one respelling is obvious, is a second line
// after its reason on the help line and in What's This; none for "co" (CO or
// Co).
TEST(EntryPage, ARejectedBoxShowsItsHintAfterItsReason) {
  struct TCase {
    std::vector<QString> Species;
    QString Reason, Hint;
  };
  const TCase cases[] = {
      {{"h2o", "O2", "H2O2"}, "No elements are detected in this species.", "Did you mean H2O?"},
      {{"2H2O", "H2", "O2"},
       "Species cannot begin with a number.",
       "Type the formula without its coefficient: H2O"},
      {{"co", "O2", "CO2"}, "No elements are detected in this species.", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Species.front().toStdString());
    TFormDriver d;
    d.Setup(3);
    d.EnterSpecies(c.Species);
    ASSERT_TRUE(d.Marked(1));
    QTest::mouseClick(d.Box(1), Qt::LeftButton);
    const QString help = c.Hint.isEmpty() ? c.Reason : c.Reason + "\n" + c.Hint;
    const QString line = QStringLiteral("Box 1 (%1): %2").arg(c.Species.front(), help);
    QTRY_COMPARE(d.Text("HelpLabel"), line);
    EXPECT_EQ(d.Box(1)->whatsThis(), help);
    EXPECT_EQ(Description(d.Box(1)), help);
  }
}

// A suggested spelling (a hint's respelling, a note's ion) is taken with
// one action, the link under the help line or Ctrl+Enter, and never before:
// the box keeps what was typed until then.
TEST(EntryPage, ASuggestedSpellingIsTakenWithOneAction) {
  struct TCase {
    std::vector<QString> Species;
    QString Typed, Suggested;
    bool ByKey;
  };
  const TCase cases[] = {
      {{"h2o", "O2", "H2O2"}, "h2o", "H2O", true},
      {{"Fe3+", "Fe2+", "co"}, "Fe3+", "Fe+3", false},
      {{"co", "O2", "CO2"}, "co", "", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString());
    TFormDriver d;
    d.Setup(3);
    d.EnterSpecies(c.Species);
    ASSERT_EQ(d.Page(), TPage::CompIn);
    QTest::mouseClick(d.Box(1), Qt::LeftButton);
    auto* use = d.Get<QLabel>("UseSpelling");
    ASSERT_FALSE(use->accessibleName().isEmpty());
    EXPECT_EQ(d.Box(1)->text(), c.Typed);
    if (c.Suggested.isEmpty()) {
      EXPECT_FALSE(use->isVisible());
      d.Key(Qt::Key_Return, Qt::ControlModifier);
      EXPECT_EQ(d.Box(1)->text(), c.Typed);
      continue;
    }
    QTRY_VERIFY(use->isVisible());
    EXPECT_TRUE(use->text().contains("Use " + c.Suggested)) << use->text().toStdString();
    if (c.ByKey) {
      d.Key(Qt::Key_Return, Qt::ControlModifier);
    } else {
      emit use->linkActivated(QStringLiteral("use"));
    }
    QTRY_COMPARE(d.Box(1)->text(), c.Suggested);
    EXPECT_FALSE(d.Marked(1));
    EXPECT_FALSE(use->isVisible());
  }
}

// A rejected box's reason stands whole on the help line at every font the
// window serves, on as many lines as it needs; a long text is shortened.
TEST(EntryPage, TheHelpLineShowsTheWholeReasonAtEveryFont) {
  struct TCase {
    std::vector<QString> Species;
    QString Start, Reason;
  };
  const QString spaced = "H2O" + QString(50, ' ') + "H2O";
  const TCase cases[] = {
      // The text is shortened in the middle.
      {{spaced, "O2"}, "Box 1 (H2O", "Invalid space in species."},
      // No room for the text beside the reason.
      {{QString(60, 'C'), "O2"},
       "Box 1: ",
       "More than 10 elements have been defined in this species.  10 is the maximum."},
      {{"H2", "Fe+2"},
       "Box 2: ",
       "At least 2 species must have a non-zero charge or all changes must be zero."},
  };
  for (const TCase& c : cases) {
    TFormDriver d;
    d.Setup(2);
    d.EnterSpecies(c.Species);
    const int box = c.Start.startsWith("Box 1") ? 1 : 2;
    ASSERT_TRUE(d.Marked(box));
    QTest::mouseClick(d.Box(box), Qt::LeftButton);
    EXPECT_EQ(d.Box(box)->whatsThis(), c.Reason);
    auto* help = d.Get<QLabel>("HelpLabel");
    for (int points : {0, 8, 11, 14, 18, 20}) {
      SCOPED_TRACE(points);
      const TAppearance font(points, false);
      QCoreApplication::processEvents();
      const QString line = d.Text("HelpLabel");
      EXPECT_TRUE(line.startsWith(c.Start)) << line.toStdString();
      EXPECT_TRUE(line.endsWith(c.Reason)) << line.toStdString();
      EXPECT_LE(help->heightForWidth(help->contentsRect().width()), help->height());
      EXPECT_TRUE(d.form.rect().contains(QRect(help->mapTo(&d.form, QPoint()), help->size())));
    }
  }
}

}  // namespace
}  // namespace molvane::testing
