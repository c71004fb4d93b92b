// Colours that read well in light and dark palettes, a focus that can be
// told from the default button, whole-row scrolling, and the exit window's
// default.
#include <QScrollBar>

#include "appearance.h"
#include "form_driver.h"
#include "shell/readable_colours.h"

namespace molvane::testing {
namespace {

TEST(ReadableColours, ShadesMoveOnlyAsFarAsNeeded) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
  struct TCase {
    QColor Wanted, Background;
  };
  const TCase cases[] = {
      {QColor(255, 0, 0), QColor(255, 255, 255)},      // red on white: darker red
      {QColor(255, 0, 0), QColor(239, 239, 239)},      // red on a light button face
      {QColor(255, 0, 0), QColor(45, 45, 48)},         // red on dark grey: lighter red
      {QColor(190, 190, 190), QColor(239, 239, 239)},  // greyed text on a light box
      {QColor(90, 90, 90), QColor(45, 45, 48)},        // greyed text on a dark box
      {QColor(235, 235, 235), QColor(255, 0, 0)},      // light text on the red mark
  };
  for (const TCase& c : cases) {
    const QColor shade = ReadableOn(c.Wanted, c.Background);
    SCOPED_TRACE(shade.name().toStdString());
    EXPECT_GE(ContrastRatio(shade, c.Background), kReadableContrast);
    // Still the wanted hue: a red stays a red, a grey a grey.
    EXPECT_EQ(shade.green(), shade.blue());
    if (c.Wanted.red() > c.Wanted.green()) {
      EXPECT_GT(shade.red(), shade.green() + 100);
    }
  }
  // What reads well already is kept.
  EXPECT_EQ(ReadableOn(Qt::black, Qt::white), QColor(Qt::black));
  EXPECT_EQ(ReadableOn(QColor(180, 0, 0), Qt::white), QColor(180, 0, 0));
}

// In the light palette from the start, and in the dark one after a switch
// while the window is open.
TEST(Appearance, TextsReadWellInLightAndDarkPalettes) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    TFormDriver d;
    const TAppearance look(0, dark);
    const QPalette& window = d.form.palette();
    ASSERT_EQ(window.color(QPalette::Window), QApplication::palette().color(QPalette::Window));

    // The help line: red on the button face.
    const QPalette help = d.Get("HelpLabel")->palette();
    const QColor helpText = help.color(QPalette::WindowText);
    EXPECT_EQ(help.color(QPalette::Window), window.color(QPalette::Button));
    EXPECT_GE(ContrastRatio(helpText, help.color(QPalette::Window)), kReadableContrast);
    EXPECT_GT(helpText.red(), helpText.green() + 100);
    const QColor errorText = d.Get("ResultError")->palette().color(QPalette::WindowText);
    EXPECT_GE(ContrastRatio(errorText, window.color(QPalette::Window)), kReadableContrast);
    // The arrows are drawn in the window's text colour.
    EXPECT_EQ(d.Get("BalanceSymbol1")->palette().color(QPalette::WindowText),
              window.color(QPalette::WindowText));

    // The greyed solvent boxes, drawn on their disabled base.
    d.Setup(3, TMedium::Acidic);
    QLineEdit* solvent = d.Box(1);
    ASSERT_FALSE(solvent->isEnabled());
    const QPalette greyed = solvent->palette();
    const QColor greyedBase = greyed.color(QPalette::Disabled, QPalette::Base);
    EXPECT_GE(ContrastRatio(greyed.color(QPalette::Disabled, QPalette::Text), greyedBase),
              kReadableContrast);
    const QImage drawn = solvent->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 6, drawn.height() / 2), greyedBase);

    // The red mark keeps its colour and its text reads well on it.
    d.Click("BackToSetup");
    d.Setup(3);
    d.EnterSpecies({"H2", "H2", "H2O"});
    ASSERT_TRUE(d.Marked(2));
    const QPalette marked = d.Box(2)->palette();
    EXPECT_EQ(marked.color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_GE(ContrastRatio(marked.color(QPalette::Text), marked.color(QPalette::Base)),
              kReadableContrast);
    // As drawn, away from the focus: the text's core stands out from the red.
    d.Box(1)->setFocus();
    const QImage box = d.Box(2)->grab().toImage();
    double strongest = 1.0;
    constexpr int kInsideFrame = 3;
    for (int y = kInsideFrame; y < box.height() - kInsideFrame; ++y) {
      for (int x = kInsideFrame; x < box.width() / 2; ++x) {
        const QColor pixel = box.pixelColor(x, y);
        strongest = std::max(strongest, ContrastRatio(pixel, QColor(255, 0, 0)));
      }
    }
    EXPECT_GE(strongest, kReadableContrast);
  }
}

// The outer ring of a button, where the default frame is drawn, and the band
// just inside it.
QImage Band(const QImage& button, int from, int to) {
  QImage band = button.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < band.height(); ++y) {
    for (int x = 0; x < band.width(); ++x) {
      const int edge = std::min({x, y, band.width() - 1 - x, band.height() - 1 - y});
      if (edge < from || edge >= to) band.setPixel(x, y, 0);
    }
  }
  return band;
}

// The focus shows however it came, and looks unlike the default button's
// frame: a focused button keeps its own frame and shows the focus inside it.
TEST(Appearance, TheFocusIsDrawnUnlikeTheDefaultFrame) {
  TFormDriver d;
  auto* begin = d.Get<QPushButton>("NextToIntro");
  auto* quit = d.Get<QPushButton>("TitleQuitButton");
  ASSERT_TRUE(begin->isDefault());
  constexpr int kFrame = 2;
  constexpr int kInside = 7;
  const auto grabWithFocusOn = [&](QPushButton* focused, QPushButton* grabbed) {
    focused->setFocus(Qt::MouseFocusReason);
    d.form.setAttribute(Qt::WA_KeyboardFocusChange, false);  // as after a click
    return grabbed->grab().toImage();
  };
  for (QPushButton* button : {begin, quit}) {
    SCOPED_TRACE(button->objectName().toStdString());
    QPushButton* other = button == begin ? quit : begin;
    const QImage focused = grabWithFocusOn(button, button);
    const QImage unfocused = grabWithFocusOn(other, button);
    EXPECT_EQ(Band(focused, 0, kFrame), Band(unfocused, 0, kFrame));
    EXPECT_NE(Band(focused, kFrame, kInside), Band(unfocused, kFrame, kInside));
  }
}

TEST(Appearance, TheGridScrollsByWholeRows) {
  TFormDriver d;
  d.Setup(10, TMedium::Neutral, true);
  d.EnterSpecies({"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "C2H4", "C2H2"});
  ASSERT_EQ(d.Page(), TPage::Analysis);
  QTableWidget* grid = d.Grid();
  EXPECT_EQ(grid->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
  for (int step = 1; step <= 3; ++step) {
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid->rowAt(0), step);
    EXPECT_EQ(grid->rowViewportPosition(step), 0);
  }
}

// While the main window has the keyboard, the exit window still shows No,
// which holds its focus, as its default; Enter still presses the button
// that holds the focus.
TEST(Appearance, TheInactiveExitWindowShowsNoAsItsDefault) {
  TFormDriver d;
  int ended = 0;
  d.Quit()->SetExitAction([&] { ++ended; });
  d.Click("TitleQuitButton");
  ASSERT_TRUE(BecomesActive(d.Quit()));
  auto* yes = d.Quit()->findChild<QPushButton*>("ExitYesBtn");
  auto* no = d.Quit()->findChild<QPushButton*>("ExitNoBtn");
  d.form.activateWindow();
  ASSERT_TRUE(BecomesActive(&d.form));
  EXPECT_EQ(d.Quit()->focusWidget(), no);
  EXPECT_TRUE(no->isDefault());
  EXPECT_FALSE(yes->isDefault());

  d.Quit()->activateWindow();
  ASSERT_TRUE(BecomesActive(d.Quit()));
  d.Key(Qt::Key_Tab);
  ASSERT_EQ(d.FocusName(), "ExitYesBtn");
  d.Key(Qt::Key_Return);
  EXPECT_EQ(ended, 1);
}

}  // namespace
// The link that accepts a suggested spelling is drawn in a colour that reads
// well on the window, in the dark palette too.
TEST(Appearance, TheSuggestionLinkReadsWellInLightAndDarkPalettes) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const TAppearance look(0, dark);
    TFormDriver d;
    d.Setup(3, TMedium::Neutral);
    d.EnterSpecies({"h2", "O2", "H2O"});
    d.Click("ParseCompounds");
    d.Box(1)->setFocus(Qt::TabFocusReason);
    QWidget* link = d.Get("UseSpelling");
    QTRY_VERIFY(link->isVisible());
    // The link's ink is its blue; the strongest of it against the window.
    const QImage drawn = link->grab().toImage();
    const QColor background = d.form.palette().color(QPalette::Window);
    double strongest = 1.0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        if (pixel.blue() > pixel.red() + 40) {
          strongest = std::max(strongest, ContrastRatio(pixel, background));
        }
      }
    }
    EXPECT_GE(strongest, kReadableContrast);
  }
}

}  // namespace molvane::testing
