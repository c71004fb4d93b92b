// The exit window: shown by every Quit, hidden by No, Escape and closing;
// Yes, like closing the main window, ends the program with status 0.
#include <QTimer>
#include <cstdlib>

#include "form_driver.h"

namespace molvane::testing {
namespace {

QPushButton* Yes(const TFormDriver& d) {
  return d.Quit()->findChild<QPushButton*>("ExitYesBtn");
}

TEST(QuitForm, EveryQuitShowsOneExitWindowWithTheFocusOnNo) {
  const std::pair<TPage, const char*> quits[] = {
      {TPage::Title, "TitleQuitButton"}, {TPage::Setup, "SetupQuitBtn"},
      {TPage::CompIn, "CompInQuitBtn"},  {TPage::Analysis, "CompResultQuitBtn"},
      {TPage::Result, "ResultQuitBtn"},  {TPage::Result2, "Restart2QuitBtn"},
      {TPage::Rules, "RulesQuitBtn"},    {TPage::About, "AboutQuitBtn"},
  };
  for (const auto& [page, quit] : quits) {
    TFormDriver d;
    d.form.ShowPage(page);
    d.Click(quit);
    SCOPED_TRACE(quit);
    TQuitForm* exitWindow = d.Quit();
    ASSERT_TRUE(exitWindow->isVisible());
    EXPECT_EQ(exitWindow->objectName(), "QuitForm");
    EXPECT_EQ(exitWindow->windowTitle(), "Exit Confirmation");
    EXPECT_EQ(exitWindow->size(), QSize(226, 99));
    EXPECT_TRUE(exitWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(exitWindow->isModal());
    ASSERT_TRUE(BecomesActive(exitWindow));
    EXPECT_EQ(d.FocusName(), "ExitNoBtn");
    EXPECT_EQ(d.Page(), page);
  }
}

TEST(QuitForm, NoEscapeAndClosingOnlyHideIt) {
  TFormDriver d;
  int ended = 0;
  d.Quit()->SetExitAction([&] { ++ended; });
  const std::function<void()> answers[] = {
      [&] { d.Key(Qt::Key_Return); },  // Enter while No holds the focus
      [&] { d.Key(Qt::Key_Escape); },
      [&] { d.Quit()->close(); },
      [&] { QTest::mouseClick(d.Quit()->findChild<QPushButton*>("ExitNoBtn"), Qt::LeftButton); },
  };
  for (const auto& answer : answers) {
    d.Click("TitleQuitButton");
    ASSERT_TRUE(BecomesActive(d.Quit()));
    answer();
    EXPECT_FALSE(d.Quit()->isVisible());
  }
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(d.Page(), TPage::Title);
}

TEST(QuitForm, TheMainWindowStaysUsableWhileItIsShown) {
  TFormDriver d;
  d.Click("TitleQuitButton");
  d.Click("TitleQuitButton");  // a second Quit changes nothing
  EXPECT_EQ(d.form.findChildren<TQuitForm*>().size(), 1);
  d.Click("NextToIntro");
  EXPECT_EQ(d.Page(), TPage::Setup);
  EXPECT_TRUE(d.Quit()->isVisible());
}

TEST(QuitForm, YesAndClosingTheMainWindowEndTheProgram) {
  TFormDriver d;
  int ended = 0;
  d.Quit()->SetExitAction([&] { ++ended; });
  d.Click("TitleQuitButton");
  QTest::mouseClick(Yes(d), Qt::LeftButton);
  EXPECT_EQ(ended, 1);

  d.Quit()->hide();
  d.form.close();  // without asking
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(d.Quit()->isVisible());
}

// The real exit action, in a child process: the event loop ends at once
// with status 0.
TEST(QuitFormDeathTest, YesEndsTheEventLoopWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TFormMain form;
        form.show();
        QTimer::singleShot(0, &form, [&] {
          form.TitleQuitButtonClick();
          form.QuitWindow()->findChild<QPushButton*>("ExitYesBtn")->click();
        });
        // Only reached if Yes did not end the loop.
        QTimer::singleShot(10000, [] { std::_Exit(3); });
        std::exit(QApplication::exec());
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(QuitFormDeathTest, ClosingTheMainWindowEndsTheEventLoopWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TFormMain form;
        form.show();
        QTimer::singleShot(0, &form, [&] { form.close(); });
        QTimer::singleShot(10000, [] { std::_Exit(3); });
        std::exit(QApplication::exec());
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace molvane::testing
