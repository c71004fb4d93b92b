// The setup page: the species count as typed, the medium choices and what
// Next prepares on the entry page.
#include <QFrame>

#include "form_driver.h"

namespace molvane::testing {
namespace {

int ShownBoxes(const TFormDriver& d) {
  int shown = 0;
  for (int k = 1; k <= 10; ++k) shown += d.Box(k)->isVisibleTo(&d.form) ? 1 : 0;
  return shown;
}

TEST(SetupPage, StartsWithTwoSpeciesNeutralAndNoAnalysis) {
  TFormDriver d;
  d.Click("NextToIntro");
  const auto* spin = d.Get<TSpeciesSpin>("TotalSpeciesSpin");
  EXPECT_EQ(spin->value(), 2);
  EXPECT_EQ(spin->minimum(), 2);
  EXPECT_EQ(spin->maximum(), 10);
  EXPECT_TRUE(d.Get<QRadioButton>("NeutralButton")->isChecked());
  EXPECT_FALSE(d.Get<QCheckBox>("ShowResults")->isChecked());
  EXPECT_EQ(d.Get("AcidicButton")->toolTip(),
            "H+ and H2O will be automatically included in the list of compounds.");
  EXPECT_EQ(d.Get("BasicButton")->toolTip(),
            "OH- and H2O will be automatically included in the list of compounds.");
}

TEST(SetupPage, MediumChoicesSetTheLowestCountAndTheSolventBoxes) {
  struct TCase {
    int StartCount;
    std::vector<const char*> Choices;
    int Count, Lowest;
    const char *First, *Second;
  };
  const TCase cases[] = {
      {2, {"AcidicButton"}, 3, 3, "H+", "H2O"},
      {10, {"BasicButton"}, 10, 3, "OH-", "H2O"},
      {2, {"AcidicButton", "NeutralButton"}, 3, 2, "", ""},
      {2, {"AcidicButton", "BasicButton"}, 3, 3, "OH-", "H2O"},
  };
  for (const TCase& c : cases) {
    TFormDriver d;
    d.Click("NextToIntro");
    d.Box(1)->setText("Na");
    d.Box(2)->setText("Cl2");
    auto* spin = d.Get<TSpeciesSpin>("TotalSpeciesSpin");
    spin->setValue(c.StartCount);
    for (const char* choice : c.Choices) d.Tick(choice);
    SCOPED_TRACE(c.Choices.back());
    EXPECT_EQ(spin->value(), c.Count);
    EXPECT_EQ(spin->minimum(), c.Lowest);
    EXPECT_EQ(d.Box(1)->text(), c.First);
    EXPECT_EQ(d.Box(2)->text(), c.Second);
  }
}

TEST(SetupPage, ATypedCountIsKeptWithinTheLimits) {
  struct TCase {
    const char* Typed;
    TMedium Medium;
    int Count;
  };
  const TCase cases[] = {
      {"25", TMedium::Neutral, 10}, {"0", TMedium::Neutral, 2},   {"0", TMedium::Acidic, 3},
      {"", TMedium::Neutral, 2},    {"", TMedium::Basic, 3},      {"7", TMedium::Neutral, 7},
      {"10", TMedium::Neutral, 10}, {"11", TMedium::Neutral, 10}, {"2", TMedium::Neutral, 2},
      {"1", TMedium::Neutral, 2},   {"3", TMedium::Acidic, 3},    {"2", TMedium::Acidic, 3},
      {"2", TMedium::Basic, 3},     {"11", TMedium::Basic, 10},
  };
  for (const TCase& c : cases) {
    TFormDriver d;
    d.Click("NextToIntro");
    if (c.Medium != TMedium::Neutral) {
      d.Tick(c.Medium == TMedium::Acidic ? "AcidicButton" : "BasicButton");
    }
    d.Get("TotalSpeciesSpin")->setFocus();
    d.Key(Qt::Key_A, Qt::ControlModifier);
    d.Key(Qt::Key_Backspace);
    d.Type(c.Typed);
    // Never more than the highest count, even while typing.
    EXPECT_LE(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->text().toInt(), 10);
    d.Key(Qt::Key_Return);  // Next is the page's default button
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(d.Page(), TPage::CompIn);
    EXPECT_EQ(d.form.GetSpeciesCount(), c.Count);
    EXPECT_EQ(ShownBoxes(d), c.Count);
    // Leaving the field put the nearest limit in it.
    EXPECT_EQ(d.Get<TSpeciesSpin>("TotalSpeciesSpin")->text(), QString::number(c.Count));
  }
}

TEST(SetupPage, NextSizesTheFrameAndShowsTheBoxesAndPlusSigns) {
  const int heights[] = {50, 87, 87, 124, 124, 161, 161, 198, 198};
  for (int count = 2; count <= 10; ++count) {
    TFormDriver d;
    d.Setup(count);
    SCOPED_TRACE(count);
    EXPECT_EQ(d.Get("BoxBevel")->height(), heights[count - 2]);
    EXPECT_EQ(ShownBoxes(d), count);
    for (int sign = 1; sign <= 9; ++sign) {
      EXPECT_EQ(d.Shown(QStringLiteral("Plus%1").arg(sign)), sign < count) << sign;
    }
  }
}

TEST(SetupPage, AcidicAndBasicBoxesAreGreyedAndTheFocusStartsInBoxThree) {
  for (TMedium medium : {TMedium::Acidic, TMedium::Basic}) {
    TFormDriver d;
    d.Setup(2, medium);
    EXPECT_EQ(d.form.GetSpeciesCount(), 3);
    EXPECT_FALSE(d.Box(1)->isEnabled());
    EXPECT_FALSE(d.Box(2)->isEnabled());
    EXPECT_EQ(d.Box(1)->text(), medium == TMedium::Acidic ? "H+" : "OH-");
    EXPECT_EQ(d.Box(2)->text(), "H2O");
    EXPECT_EQ(d.FocusName(), "Compound3");
  }
}

TEST(SetupPage, BackAndNextKeepTextsAndClearMarks) {
  TFormDriver d;
  d.Setup(3);
  d.EnterSpecies({"H2", "H2", "H2O"});
  ASSERT_TRUE(d.Marked(2));
  d.Click("BackToSetup");
  d.Click("EnterCompounds");
  EXPECT_TRUE(d.Normal(2));
  EXPECT_EQ(d.Box(2)->text(), "H2");
  EXPECT_EQ(d.Box(3)->text(), "H2O");
}

}  // namespace
}  // namespace molvane::testing
