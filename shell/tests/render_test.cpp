// Renders every page and the exit window to PNG files in the build folder,
// for people to look at, at several general fonts and in a dark palette, and
// checks that every text shown fits its control.
#include <QAbstractScrollArea>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>
#include "appearance.h"
#include "form_driver.h"
#include "shell/font_scaling.h"
#include "shell/speciesspin.h"
#include "walk_pages.h"

namespace molvane::testing {
namespace {

struct TLook {
  const char* Name;
  int Size;  // of the general font; 0 for the platform's own
  bool Dark;
  TAppearance::TUnit Unit = TAppearance::TUnit::Points;
};

// From the smallest to the largest general font the window serves, and a
// font given in pixels, as some desktops set it.
const TLook kLooks[] = {
    {"default", 0, false},
    {"8pt", 8, false},
    {"11pt", 11, false},
    {"14pt", 14, false},
    {"18pt", 18, false},
    {"20pt", 20, false},
    {"22px", 22, false, TAppearance::TUnit::Pixels},
    {"dark", 0, true},
    {"dark_8pt", 8, true},
    {"dark_11pt", 11, true},
    {"dark_14pt", 14, true},
    {"dark_18pt", 18, true},
    {"dark_20pt", 20, true},
};

TEST(Render, EveryPageAtEveryFontShowsItsTextsWhole) {
  for (const TLook& look : kLooks) {
    SCOPED_TRACE(look.Name);
    const TAppearance appearance(look.Size, look.Dark, look.Unit);
    TFormDriver d;
    const double factor = d.form.FontFactor();
    if (look.Size == 0) {
      EXPECT_EQ(factor, 1.0);
      EXPECT_EQ(d.form.size(), QSize(490, 331));
    } else if (look.Size >= 11) {
      EXPECT_GT(factor, 1.0);
    }
    // The smallest window is the design size at the font, or larger.
    EXPECT_EQ(d.form.size(), d.form.minimumSize());
    EXPECT_GE(d.form.width(), ScaledPixels(490, factor));
    EXPECT_GE(d.form.height(), ScaledPixels(331, factor));
    WalkEveryPage(d, [&](const char* page, QWidget* window) {
      SCOPED_TRACE(page);
      QCoreApplication::processEvents();  // laid out as the user sees it
      Save(window, QStringLiteral("%1_%2").arg(look.Name, page));
      ExpectTextsFit(window);
      ExpectFocusVisible(window);
    });
    const QSize exitSize = d.Quit()->size();
    if (look.Size == 0) {
      EXPECT_EQ(exitSize, QSize(226, 99));
    }
    EXPECT_GE(exitSize.width(), ScaledPixels(226, factor));
    EXPECT_GE(exitSize.height(), ScaledPixels(99, factor));
  }
}

// At the default font every control stands where the design put it, within
// a few pixels, on every page (the entry page with all ten boxes).
TEST(Render, AtTheDefaultFontEveryControlStandsInItsDesignPlace) {
  struct TPlace {
    const char* Name;
    QRect Design;
  };
  const TPlace places[] = {
      {"TitleImageBevel", {12, 60, 146, 231}},
      {"Bevel1", {170, 60, 308, 192}},
      {"AboutBtn", {381, 8, 97, 33}},
      {"NextToIntro", {258, 264, 97, 33}},
      {"TitleQuitButton", {381, 264, 97, 33}},
      {"TotalSpeciesSpin", {350, 50, 64, 28}},
      {"RxnSolnBox", {40, 92, 410, 110}},
      {"NeutralButton", {60, 116, 300, 24}},
      {"AcidicButton", {60, 142, 300, 24}},
      {"BasicButton", {60, 168, 300, 24}},
      {"ShowResults", {40, 216, 400, 24}},
      {"SetupRulesBtn", {12, 264, 97, 33}},
      {"BackToTitle", {135, 264, 97, 33}},
      {"EnterCompounds", {258, 264, 97, 33}},
      {"SetupQuitBtn", {381, 264, 97, 33}},
      {"BoxBevel", {12, 40, 466, 198}},
      {"Compound1", {24, 53, 190, 24}},
      {"Compound2", {244, 53, 190, 24}},
      {"Compound3", {24, 90, 190, 24}},
      {"Compound4", {244, 90, 190, 24}},
      {"Compound5", {24, 127, 190, 24}},
      {"Compound6", {244, 127, 190, 24}},
      {"Compound7", {24, 164, 190, 24}},
      {"Compound8", {244, 164, 190, 24}},
      {"Compound9", {24, 201, 190, 24}},
      {"Compound10", {244, 201, 190, 24}},
      {"CompInRulesBtn", {12, 264, 97, 33}},
      {"BackToSetup", {135, 264, 97, 33}},
      {"ParseCompounds", {258, 264, 97, 33}},
      {"CompInQuitBtn", {381, 264, 97, 33}},
      {"ResultGrid", {6, 40, 477, 209}},
      {"AnalysisRulesBtn", {12, 264, 97, 33}},
      {"BackToCompIn", {135, 264, 97, 33}},
      {"RunMatrix", {258, 264, 97, 33}},
      {"CompResultQuitBtn", {381, 264, 97, 33}},
      {"LHS1", {32, 48, 185, 41}},
      {"RHS1", {274, 48, 185, 41}},
      {"LHS2", {32, 88, 185, 41}},
      {"RHS2", {274, 88, 185, 41}},
      {"LHS3", {32, 128, 185, 41}},
      {"RHS3", {274, 128, 185, 41}},
      {"LHS4", {32, 168, 185, 41}},
      {"RHS4", {274, 168, 185, 41}},
      {"LHS5", {32, 208, 185, 41}},
      {"RHS5", {274, 208, 185, 41}},
      {"ReviewBtn", {12, 264, 97, 33}},
      {"NextToResult2", {135, 264, 97, 33}},
      {"RestartBtn", {258, 264, 97, 33}},
      {"ResultQuitBtn", {381, 264, 97, 33}},
      {"LHS6", {32, 48, 185, 41}},
      {"RHS6", {274, 48, 185, 41}},
      {"LHS7", {32, 88, 185, 41}},
      {"RHS7", {274, 88, 185, 41}},
      {"LHS8", {32, 128, 185, 41}},
      {"RHS8", {274, 128, 185, 41}},
      {"LHS9", {32, 168, 185, 41}},
      {"RHS9", {274, 168, 185, 41}},
      {"ReviewBtn2", {12, 264, 97, 33}},
      {"BackToResult", {135, 264, 97, 33}},
      {"Result2RestartBtn", {258, 264, 97, 33}},
      {"Restart2QuitBtn", {381, 264, 97, 33}},
      {"Rules", {12, 40, 466, 214}},
      {"ReturnBtn", {12, 264, 97, 33}},
      {"RulesQuitBtn", {381, 264, 97, 33}},
      {"AboutMemo", {12, 40, 466, 214}},
      {"AboutReturnBtn", {258, 264, 97, 33}},
      {"AboutQuitBtn", {381, 264, 97, 33}},
  };
  constexpr int kFewPixels = 3;
  TFormDriver d;
  ASSERT_EQ(d.form.size(), QSize(490, 331));
  d.Run(10, {"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "C2H4", "C2H2"}, TMedium::Neutral,
        true);
  ASSERT_EQ(d.Page(), TPage::Result);
  for (std::size_t index = 0; index < kPageCount; ++index) {
    const auto page = static_cast<TPage>(index);
    d.form.ShowPage(page);
    if (page == TPage::CompIn) d.Get("ParseCompounds");
    QWidget* shown = d.form.PageWidget(page);
    QCoreApplication::processEvents();
    for (const TPlace& place : places) {
      QWidget* control = d.Get(place.Name);
      if (!shown->isAncestorOf(control) || !control->isVisibleTo(shown)) continue;
      const QRect at(control->mapTo(&d.form, QPoint(0, 0)), control->size());
      EXPECT_LE((at.topLeft() - place.Design.topLeft()).manhattanLength(), kFewPixels)
          << place.Name << " at " << at.x() << "," << at.y();
      EXPECT_LE(std::abs(at.width() - place.Design.width()), kFewPixels)
          << place.Name << " " << at.width() << " wide";
      EXPECT_LE(std::abs(at.height() - place.Design.height()), kFewPixels)
          << place.Name << " " << at.height() << " high";
    }
  }
}

// Enlarged, the window gives the room to the equations, the boxes and the
// grid: a nine-species equation is read whole.
TEST(Render, AnEnlargedWindowShowsANineSpeciesEquationWhole) {
  TFormDriver d;
  d.form.resize(1100, 600);
  d.Run(9, {"K4Fe(CN)6", "KMnO4", "H2SO4", "KHSO4", "Fe2(SO4)3", "MnSO4", "HNO3", "CO2", "H2O"},
        TMedium::Neutral, true);
  ASSERT_EQ(d.Page(), TPage::Result);
  QCoreApplication::processEvents();
  EXPECT_EQ(d.form.size(), QSize(1100, 600));
  for (const char* name : {"LHS1", "RHS1"}) {
    const auto* side = d.Get<QPlainTextEdit>(name);
    EXPECT_GT(side->width(), 2 * 185) << name;
    const int room = side->viewport()->width() - 2 * qRound(side->document()->documentMargin());
    EXPECT_LE(side->fontMetrics().horizontalAdvance(side->toPlainText().trimmed()), room)
        << name << ": " << side->toPlainText().toStdString();
  }
  Save(&d.form, QStringLiteral("enlarged_5_result"));
  ExpectTextsFit(&d.form);
  d.Click("ReviewBtn");
  EXPECT_GT(d.Grid()->width(), 2 * 477);
  int columns = 0;
  for (int column = 0; column < d.Grid()->columnCount(); ++column) {
    columns += d.Grid()->columnWidth(column);
  }
  EXPECT_GT(columns, 2 * 455);
  Save(&d.form, QStringLiteral("enlarged_4_analysis"));
  ExpectTextsFit(&d.form);
  d.Click("RunMatrix");
  d.Click("RestartBtn");
  d.Click("EnterCompounds");
  EXPECT_GT(d.Box(1)->width(), 2 * 190);
  Save(&d.form, QStringLiteral("enlarged_3_entry"));
}

// Enlarged, the window draws a short equation larger, and its texts still
// fit their boxes.
TEST(Render, AnEnlargedWindowDrawsAShortEquationLarger) {
  TFormDriver d;
  d.form.resize(1100, 600);
  d.Run(3, {"H2", "O2", "H2O"});
  ASSERT_EQ(d.Page(), TPage::Result);
  QTRY_VERIFY(d.form.ResultPage(TPage::Result)->EquationGrowth() > 1.5);
  QCoreApplication::processEvents();  // the boxes' scroll bars follow their texts
  Save(&d.form, QStringLiteral("enlarged_5_result_short"));
  ExpectTextsFit(&d.form);
}

// The species count's up button, and how many of its pixels are its arrow,
// unlike the button's face.
struct TSpinArrow {
  QRect Button;
  int Ink = 0;
};

TSpinArrow SpinArrow(const TFormDriver& d) {
  auto* spin = d.Get<TSpeciesSpin>("TotalSpeciesSpin");
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.rect = spin->rect();
  option.frame = spin->hasFrame();
  option.buttonSymbols = spin->buttonSymbols();
  option.subControls = QStyle::SC_All;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  TSpinArrow arrow;
  arrow.Button =
      spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
  const QImage picture = spin->grab().toImage();
  const int face = spin->palette().color(QPalette::Button).lightness();
  for (int y = arrow.Button.top(); y <= arrow.Button.bottom(); ++y) {
    for (int x = arrow.Button.left(); x <= arrow.Button.right(); ++x) {
      if (std::abs(picture.pixelColor(x, y).lightness() - face) > 96) ++arrow.Ink;
    }
  }
  return arrow;
}

// The spin box's buttons and their arrows grow with the font, for a reader
// who sets a large one.
TEST(Render, TheSpinBoxArrowsGrowWithTheFont) {
  TSpinArrow small;
  TSpinArrow large;
  {
    const TAppearance look(8, false);
    TFormDriver d;
    d.Click("NextToIntro");
    small = SpinArrow(d);
  }
  {
    const TAppearance look(18, false);
    TFormDriver d;
    d.Click("NextToIntro");
    large = SpinArrow(d);
  }
  EXPECT_GE(large.Button.width(), 3 * small.Button.width() / 2);
  EXPECT_GT(small.Ink, 0);
  EXPECT_GE(large.Ink, 3 * small.Ink);
}

// The window follows a change of the general font while it is open, and
// comes back to its design size with the font.
TEST(Render, TheWindowFollowsAFontChange) {
  TFormDriver d;
  d.Setup(10);
  ASSERT_EQ(d.Get("BoxBevel")->height(), 198);
  {
    const TAppearance large(18, false);
    TFormMain fresh;
    EXPECT_EQ(d.form.size(), fresh.size());
    EXPECT_GT(d.form.width(), 800);
    EXPECT_GT(d.Get("BoxBevel")->height(), 198);
    EXPECT_EQ(d.Quit()->size(), fresh.QuitWindow()->size());
    ExpectTextsFit(&d.form);
  }
  EXPECT_EQ(d.form.size(), QSize(490, 331));
  EXPECT_EQ(d.Get("BoxBevel")->geometry(), QRect(12, 40, 466, 198));
  EXPECT_EQ(d.Quit()->size(), QSize(226, 99));
}

// The pictures are drawn at the size they are shown, not scaled up.
TEST(Render, PicturesAreDrawnAtTheirShownSize) {
  const TAppearance large(18, false);
  TFormDriver d;
  const auto* picture = d.Get<QLabel>("TitleImage");
  EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), picture->size());
  const auto* begin = d.Get<QPushButton>("NextToIntro");
  const QSize icon = begin->iconSize();
  EXPECT_EQ(icon.height(), ScaledPixels(16, d.form.FontFactor()));
  EXPECT_EQ(begin->icon().pixmap(icon, 2.0).size(), icon * 2);
  EXPECT_EQ(d.Get<QToolButton>("WorkingBackBtn")->iconSize(), icon);
}

// The pages built after the window share its style: at a large font the
// working's scroll bar is as wide as the analysis grid's, and wider than
// the style's own.
TEST(Render, EveryPagesScrollBarsGrowWithTheFont) {
  const int usual = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const TAppearance large(18, false);
  TFormDriver d;
  const int grid =
      d.Get<QAbstractScrollArea>("ResultGrid")->verticalScrollBar()->sizeHint().width();
  EXPECT_GT(grid, usual);
  for (const char* name : {"WorkingText", "LHS1"}) {
    SCOPED_TRACE(name);
    const auto* area = d.Get<QAbstractScrollArea>(name);
    EXPECT_EQ(area->verticalScrollBar()->sizeHint().width(), grid);
  }
}

}  // namespace
}  // namespace molvane::testing
