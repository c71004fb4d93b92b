// Renders every page and the exit window to PNG files in the build folder,
// for people to look at, at several general fonts and in a dark palette, and
// checks that every text shown fits its control.
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionFrame>

#include "shell/font_scaling.h"
#include "shell/tests/appearance.h"
#include "shell/tests/form_driver.h"

namespace molvane::testing {
namespace {

void Save(QWidget* widget, const QString& name) {
  const QString folder = QStringLiteral(MOLVANE_RENDER_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
}

std::string Name(const QWidget* w) {
  return w->objectName().toStdString();
}

// The part of a line edit its text is drawn in.
QRect LineEditTextArea(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  constexpr int kLineEditSideMargin = 2;  // QLineEdit's own, each side
  return edit->style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
      .marginsRemoved(edit->textMargins())
      .adjusted(kLineEditSideMargin, 0, -kLineEditSideMargin, 0);
}

void ExpectGridFits(const QTableWidget* grid) {
  const QHeaderView* header = grid->horizontalHeader();
  EXPECT_GE(header->height(), header->sizeHint().height()) << "grid header";
  // Header texts stand between the header's margins, cell texts between the item's.
  const QFontMetrics headerMetrics = header->fontMetrics();
  const int headerMargins =
      2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QFontMetrics metrics = grid->fontMetrics();
  const int margins =
      2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  for (int column = 0; column < grid->columnCount(); ++column) {
    const QString heading = grid->horizontalHeaderItem(column)->text();
    for (const QString& line : heading.split(QLatin1Char('\n'))) {
      EXPECT_LE(headerMetrics.horizontalAdvance(line) + headerMargins, grid->columnWidth(column))
          << "grid header " << line.toStdString();
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
      const QTableWidgetItem* item = grid->item(row, column);
      if (item == nullptr || item->text().isEmpty()) continue;
      EXPECT_LE(metrics.horizontalAdvance(item->text()) + margins, grid->columnWidth(column))
          << "grid cell " << row << ", " << column << ": " << item->text().toStdString();
      EXPECT_LE(metrics.height(), grid->rowHeight(row)) << "grid row " << row;
    }
  }
}

// Every text shown in the window fits its control, every control stands
// inside the window, and a note line leaves the page number beside it clear.
void ExpectTextsFit(QWidget* window) {
  for (const auto& [noteName, numberName] : kNoteAndPageNumber) {
    const auto* note = window->findChild<QLabel*>(noteName);
    const auto* number = window->findChild<QLabel*>(numberName);
    if (note == nullptr || number == nullptr) continue;
    if (note->isVisibleTo(window) && number->isVisibleTo(window)) {
      EXPECT_FALSE(note->geometry().intersects(number->geometry())) << noteName;
    }
  }
  const QRect inside = window->rect();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    EXPECT_TRUE(inside.contains(place)) << Name(w) << " leaves the window";
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
      const QRect room = label->contentsRect();
      if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(room.width()), room.height()) << Name(w);
      } else {
        EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width()) << Name(w);
        EXPECT_LE(metrics.height(), room.height()) << Name(w);
      }
    } else if (qobject_cast<QAbstractButton*>(w) != nullptr) {
      // A button's size hint holds its caption, picture and frame.
      EXPECT_LE(w->sizeHint().width(), w->width()) << Name(w);
      EXPECT_LE(w->sizeHint().height(), w->height()) << Name(w);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      constexpr int kTitleIndents = 20;
      EXPECT_LE(metrics.horizontalAdvance(frame->title()) + kTitleIndents, frame->width())
          << Name(w);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      const QRect room = LineEditTextArea(edit);
      EXPECT_LE(metrics.horizontalAdvance(edit->text()), room.width())
          << Name(w) << ": " << edit->text().toStdString();
      EXPECT_LE(metrics.height(), room.height()) << Name(w);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      // At least one whole line; longer texts scroll.
      const int margins = 2 * qRound(memo->document()->documentMargin());
      EXPECT_LE(metrics.height() + margins, memo->viewport()->height()) << Name(w);
    } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
      ExpectGridFits(grid);
    }
  }
}

// Drives the window through every page; `stop` is told each one.
void WalkEveryPage(TFormDriver& d, const std::function<void(const char*, QWidget*)>& stop) {
  stop("1_title", &d.form);
  d.Click("NextToIntro");
  stop("2_setup", &d.form);

  d.Setup(10, TMedium::Neutral, true);
  d.EnterSpecies({"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "c2H4", "C2H2"});
  ASSERT_TRUE(d.Marked(9));
  stop("3_entry_rejected", &d.form);
  // Tabbing into the red box clears its mark; the help line keeps its reason.
  d.Box(9)->setFocus(Qt::TabFocusReason);
  ASSERT_NE(d.form.findChild<QLabel*>("HelpLabel")->text().indexOf("Box 9"), -1);
  stop("3_entry_reason", &d.form);
  // The longest reason takes a second line.
  d.Box(9)->setText("H+");
  d.Click("ParseCompounds");
  int marked = 1;
  while (marked < 10 && !d.Marked(marked)) ++marked;
  ASSERT_TRUE(d.Marked(marked));
  d.Box(marked)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(d.Text("HelpLabel").endsWith("all changes must be zero."));
  stop("3_entry_long_reason", &d.form);
  d.Box(9)->setText("C2H4");
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), TPage::Analysis);
  stop("4_analysis", &d.form);
  d.Click("RunMatrix");
  ASSERT_EQ(d.Page(), TPage::Result);
  stop("5_result", &d.form);
  d.Click("NextToResult2");
  stop("6_result2", &d.form);
  d.form.ShowWorkingClick();
  ASSERT_EQ(d.Page(), TPage::Working);
  stop("9_working", &d.form);
  d.form.WorkingBackClick();
  d.Click("ReviewBtn2");
  stop("4_analysis_review", &d.form);
  d.Click("AnalysisRulesBtn");
  stop("7_rules", &d.form);
  d.form.ShowPage(TPage::About);
  stop("8_about", &d.form);

  d.form.ShowPage(TPage::Result);
  d.Click("RestartBtn");
  d.Setup(4, TMedium::Acidic);
  stop("3_entry_acidic", &d.form);
  d.Click("BackToSetup");
  d.Run(2, {"H2O", "H2O2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  stop("5_result_no_equation", &d.form);
  d.Click("RestartBtn");
  d.Run(4, {"MnO4-", "Mn+2", "H2O", "OH-"});
  ASSERT_EQ(d.Page(), TPage::Result);
  stop("5_result_medium", &d.form);

  // Notes on how species were read, beside the page number.
  d.Click("RestartBtn");
  d.Setup(10, TMedium::Neutral, true);
  d.EnterSpecies({"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "O2-", "O3-"});
  ASSERT_EQ(d.Page(), TPage::Analysis);
  stop("4_analysis_notes", &d.form);
  d.Click("RunMatrix");
  stop("5_result_notes", &d.form);
  d.Click("NextToResult2");
  stop("6_result2_notes", &d.form);
  d.Click("BackToResult");
  d.Click("ResultQuitBtn");
  stop("9_exit_window", d.Quit());
}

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
}

}  // namespace
}  // namespace molvane::testing
