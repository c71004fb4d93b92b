// The species entry page: the Enter walk, the red marking of a rejected set
// and how a marked box turns normal again.
#include <QSignalSpy>

#include "shell/tests/form_driver.h"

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
    EXPECT_EQ(d.Page(), "CompIn");
    EXPECT_EQ(d.FocusName(), QStringLiteral("Compound%1").arg(count));
  }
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
    EXPECT_EQ(d.Page(), "CompIn");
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
  d.Setup(3, TFormDriver::TSolution::Neutral, true);
  d.EnterSpecies({"H2O", "O2", "H2O"});
  ASSERT_TRUE(d.Marked(3));
  // Mending box 1 leaves the duplicate's mark on box 3 through acceptance.
  QTest::mouseClick(d.Box(1), Qt::LeftButton);
  d.Key(Qt::Key_Backspace);
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), "CompAnalysis");
  ASSERT_TRUE(d.Marked(3));
  d.Click("BackToCompIn");
  EXPECT_EQ(d.Page(), "CompIn");
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(d.Normal(k)) << k;
  EXPECT_EQ(d.Box(1)->text(), "H2");
  EXPECT_EQ(d.Box(2)->text(), "O2");
}

}  // namespace
}  // namespace molvane::testing
