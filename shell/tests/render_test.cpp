// Renders every page and the exit window to PNG files in the build folder,
// for people to look at, and checks that no caption is cut at the window's
// fixed size.
#include <QDir>
#include <QGroupBox>

#include "shell/tests/form_driver.h"

namespace molvane::testing {
namespace {

void Save(QWidget* widget, const QString& name) {
  const QString folder = QStringLiteral(MOLVANE_RENDER_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
}

TEST(Render, EveryPageAndTheExitWindow) {
  TFormDriver d;
  Save(&d.form, "1_title");
  d.Click("NextToIntro");
  Save(&d.form, "2_setup");

  d.Setup(10, TFormDriver::TSolution::Neutral, true);
  d.EnterSpecies({"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "c2H4", "C2H2"});
  ASSERT_TRUE(d.Marked(9));
  Save(&d.form, "3_entry_rejected");
  d.Box(9)->setText("C2H4");
  d.Click("ParseCompounds");
  ASSERT_EQ(d.Page(), "CompAnalysis");
  Save(&d.form, "4_analysis");
  d.Click("RunMatrix");
  ASSERT_EQ(d.Page(), "Result");
  Save(&d.form, "5_result");
  d.Click("NextToResult2");
  Save(&d.form, "6_result2");
  d.Click("ReviewBtn2");
  Save(&d.form, "4_analysis_review");
  d.Click("AnalysisRulesBtn");
  Save(&d.form, "7_rules");
  d.form.ShowPage("About");
  Save(&d.form, "8_about");

  d.form.ShowPage("Result");
  d.Click("RestartBtn");
  d.Run(2, {"H2O", "H2O2"});
  Save(&d.form, "5_result_no_equation");
  d.Click("ResultQuitBtn");
  Save(d.Quit(), "9_exit_window");
}

// A caption fits when the control is at least as large as it asks to be.
TEST(Render, NoCaptionIsCut) {
  TFormDriver d;
  QList<QWidget*> controls;
  for (QWidget* w : d.form.findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr) {
      controls << w;
    }
  }
  // Captions that change at run time, at their longest.
  d.Get<QPushButton>("RunMatrix")->setText("Re&turn");
  ASSERT_GT(controls.size(), 60);
  for (const QWidget* w : controls) {
    const QSize wanted = w->sizeHint();
    EXPECT_LE(wanted.width(), w->width()) << w->objectName().toStdString();
    EXPECT_LE(wanted.height(), w->height()) << w->objectName().toStdString();
  }
  const auto* frame = d.Get<QGroupBox>("RxnSolnBox");
  EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 20, frame->width());
}

}  // namespace
}  // namespace molvane::testing
