// The result pages as documents use them: the clipboard's forms, the typeset
// drawing and its plain choice, the PDF, the working page and the reason
// there is no equation.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "form_driver.h"
#include "results/entry.h"
#include "results/working_document.h"
#include "shell/bidi_text.h"
#include "shell/core_words.h"
#include "shell/typeset_view.h"
#include "shell/working_page.h"

namespace molvane::testing {
namespace {

const QString kPermanganate = QStringLiteral("2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2");

// The result pages' tools are tool buttons, beside the command buttons.
void Press(const TFormDriver& d, const QString& name) {
  QTest::mouseClick(d.Get<QAbstractButton>(name), Qt::LeftButton);
}

void RunPermanganate(TFormDriver& d) {
  d.Run(6, {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"});
  ASSERT_EQ(d.Page(), TPage::Result);
}

TEST(ResultDocuments, CopyPutsPlainLinesAndHtmlOnTheClipboardAtOnce) {
  TFormDriver d;
  RunPermanganate(d);
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton);
    QApplication::clipboard()->clear();
    if (byButton) {
      Press(d, "CopyBtn");
      EXPECT_EQ(d.Get<QAbstractButton>("CopyBtn")->text(), "Copied");
    } else {
      d.Key(Qt::Key_C, Qt::ControlModifier);
    }
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasFormat("text/plain"));
    EXPECT_TRUE(copied->hasFormat("text/html"));
    EXPECT_EQ(copied->text(), kPermanganate);
    EXPECT_TRUE(copied->html().contains("MnCl<sub>2</sub>")) << copied->html().toStdString();
  }
}

TEST(ResultDocuments, TheMenuCopiesEachForm) {
  TFormDriver d;
  RunPermanganate(d);
  const struct {
    const char* Action;
    const char* Text;
  } cases[] = {
      {"CopyAsLatex", "\\ce{2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2}"},
      {"CopyAsUnicode", "2 KMnO₄ + 16 HCl → 2 KCl + 2 MnCl₂ + 8 H₂O + 5 Cl₂"},
  };
  for (const auto& c : cases) {
    QMenu* menu = OpenContextMenu(d.Get("LHS1"));
    ASSERT_NE(menu, nullptr);
    QAction* action = menu->findChild<QAction*>(c.Action);
    ASSERT_NE(action, nullptr) << c.Action;
    action->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.Text));
  }
  QMenu* menu = OpenContextMenu(d.Get("LHS1"));
  ASSERT_NE(menu, nullptr);
  menu->findChild<QAction*>("CopyAsMathMl")->trigger();
  menu->close();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("<math"))
      << QApplication::clipboard()->text().toStdString();
}

TEST(ResultDocuments, TypesetDrawingKeepsTheBoxTextsAndThePlainChoiceIsRemembered) {
  QSettings().remove("results/plainNotation");
  {
    TFormDriver d;
    RunPermanganate(d);
    EXPECT_EQ(d.Left(1), "2 KMnO4 + 16 HCl ");
    EXPECT_TRUE(d.Shown("LHS1Typeset"));
    EXPECT_TRUE(d.Get<TTypesetView>("RHS1Typeset")->Html().contains("MnCl<sub>2</sub>"));
    d.form.findChild<QAction*>("PlainNotation")->trigger();
    EXPECT_FALSE(d.Shown("LHS1Typeset"));
    EXPECT_TRUE(d.form.findChild<QAction*>("PlainNotation2")->isChecked());
    EXPECT_EQ(d.Left(1), "2 KMnO4 + 16 HCl ");
  }
  TFormDriver again;
  EXPECT_TRUE(again.form.findChild<QAction*>("PlainNotation")->isChecked());
  again.form.EquationLook()->SetPlain(false);
}

// Each typeset side draws every term of its side, joined as the box joins
// them, with the coefficients and the formulas' subscripts and charges.
TEST(ResultDocuments, TypesetSidesDrawEveryTerm) {
  QSettings().remove("results/plainNotation");
  const struct {
    std::vector<QString> Species;
    const char* Left;
    const char* Right;
  } cases[] = {
      {{"H2", "O2", "H2O"}, "2 H<sub>2</sub> + O<sub>2</sub>", "2 H<sub>2</sub>O"},
      {{"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"},
       "2 KMnO<sub>4</sub> + 16 HCl",
       "2 KCl + 2 MnCl<sub>2</sub> + 8 H<sub>2</sub>O + 5 Cl<sub>2</sub>"},
      {{"CuSO4.5H2O", "Cu+2", "SO4-2", "H2O"},
       "CuSO<sub>4</sub>&middot;5H<sub>2</sub>O",
       "Cu<sup>2+</sup> + SO<sub>4</sub><sup>2&minus;</sup> + 5 H<sub>2</sub>O"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Species.front().toStdString());
    TFormDriver d;
    d.Run(static_cast<int>(c.Species.size()), c.Species);
    ASSERT_EQ(d.Page(), TPage::Result);
    for (const auto& [name, expected] :
         {std::pair{"LHS1Typeset", c.Left}, {"RHS1Typeset", c.Right}}) {
      QString html = d.Get<TTypesetView>(name)->Html();
      // Each term whole on its line: a line breaks only after a plus.
      const QString wanted = QString::fromUtf8(expected);
      EXPECT_EQ(html.count(u"<span style=\"white-space: nowrap\">"), wanted.count(u" + ") + 1);
      html.remove(QRegularExpression(QStringLiteral("</?span[^>]*>")))
          .replace(QStringLiteral("&nbsp;+"), QStringLiteral(" +"));
      EXPECT_EQ(html, wanted);
    }
  }
}

// Oxidation numbers over the typeset symbols, chosen from the sides' menu
// and remembered: every symbol's number, room above the line for them, and
// none in the plain notation.
TEST(ResultDocuments, OxidationNumbersStandOverTheSymbols) {
  QSettings().remove("results/plainNotation");
  QSettings().remove("results/oxidationNumbers");
  TFormDriver d;
  d.Run(6, {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  auto* left = d.Get<TTypesetView>("LHS1Typeset");
  auto* right = d.Get<TTypesetView>("RHS1Typeset");
  EXPECT_FALSE(left->HasMarks());
  const int bare = left->HeightFor(left->width());
  d.Get<QAction>("OxidationNumbers")->trigger();
  QTRY_VERIFY(left->HasMarks());
  EXPECT_EQ(left->Marks(), QStringList({"+1", "+7", "−2", "+1", "−1"}));
  EXPECT_EQ(right->Marks(), QStringList({"+1", "−1", "+2", "−1", "+1", "−2", "0"}));
  // The marks have their room, and the box shows the drawing whole.
  EXPECT_GT(left->HeightFor(left->width()), bare);
  for (const TTypesetView* drawing : {left, right}) {
    const auto* box = static_cast<const QPlainTextEdit*>(drawing->parentWidget()->parentWidget());
    QCoreApplication::processEvents();
    EXPECT_LE(drawing->HeightFor(box->viewport()->width()), box->viewport()->height());
    EXPECT_EQ(drawing->height(), box->viewport()->height());
  }
  {
    TFormDriver again;
    EXPECT_TRUE(again.form.EquationLook()->OxidationNumbers());
  }
  d.form.EquationLook()->SetPlain(true);
  EXPECT_FALSE(left->isVisible());
  d.form.EquationLook()->SetPlain(false);
  d.form.EquationLook()->SetOxidationNumbers(false);
  EXPECT_FALSE(left->HasMarks());
}

// The PDF has a title, the equations, and the analysis table with its
// headings and typeset formulas.
TEST(ResultDocuments, ThePdfHoldsTheEquations) {
  TFormDriver d;
  d.Run(6, {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"}, TMedium::Neutral, true);
  ASSERT_EQ(d.Page(), TPage::Result);
  const QString html = d.form.ResultPage(TPage::Result)->ResultsHtml();
  EXPECT_TRUE(html.contains("<title>Balanced equations</title>")) << html.toStdString();
  EXPECT_TRUE(html.contains("<th>Molecular Weight</th>")) << html.toStdString();
  EXPECT_TRUE(html.contains("<td>KMnO<sub>4</sub></td>")) << html.toStdString();
  QTemporaryDir dir;
  for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
    const QString path = dir.filePath(QString::number(size) + ".pdf");
    ASSERT_TRUE(d.form.ResultPage(TPage::Result)->WriteResultsPdf(path, QPageSize(size)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) continue;
    QProcess text;
    text.start("pdftotext", {path, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(read.contains("KMnO")) << read.toStdString();
    EXPECT_TRUE(read.contains("MnCl")) << read.toStdString();
    EXPECT_TRUE(read.contains("Species analysis")) << read.toStdString();
    EXPECT_TRUE(read.contains("Molecular Weight")) << read.toStdString();
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) continue;
    QProcess info;
    info.start("pdfinfo", {path});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Title: +Balanced equations")));
  }
}

TEST(ResultDocuments, TheWorkingPageOpensFromBothResultPagesAndGoesBack) {
  TFormDriver d;
  d.Run(7, {"C", "O2", "CO", "CO2", "H2", "H2O", "CH4"});
  ASSERT_EQ(d.Page(), TPage::Result);
  for (TPage from : {TPage::Result, TPage::Result2}) {
    SCOPED_TRACE(static_cast<int>(from));
    if (from == TPage::Result2) d.Click("NextToResult2");
    ASSERT_EQ(d.Page(), from);
    const QString button = from == TPage::Result ? "WorkingBtn" : "WorkingBtn2";
    EXPECT_TRUE(d.Shown(button));
    d.Key(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Working; }));
    auto* view = d.Get<QTextBrowser>("WorkingText");
    EXPECT_EQ(view->accessibleName(), "The working");
    EXPECT_TRUE(view->toHtml().contains("<table")) << view->toHtml().toStdString();
    EXPECT_TRUE(view->toPlainText().contains("Atom inventory"));
    d.Key(Qt::Key_Escape);
    EXPECT_EQ(d.Page(), from);
  }
}

// The core's own render of the last result's working, in the window's
// language and direction: what the working page must show.
QString CoreWorkingHtml(const TFormDriver& d, TMedium medium, TWorkingView view) {
  const TTranslate translate = [](const TWords& words) { return CoreText(words).toStdString(); };
  return HtmlWithFormulasLeftToRight(QString::fromStdString(
      WorkingDocumentHtml(ResultWorking(*d.form.GetLastResult(), medium, view), translate)));
}

void OpenWorking(TFormDriver& d) {
  d.Key(Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Working; }));
}

// Propane has one equation: the algebraic method first, the matrix method on
// request, each the core's document, and the choice kept for the next window.
TEST(WorkingPage, ShowsEitherMethodAndRemembersTheChoice) {
  QSettings().remove("working/view");
  const std::vector<QString> propane = {"C3H8", "O2", "CO2", "H2O"};
  const QString elementEquation = QStringLiteral("C: 3a = c");
  {
    TFormDriver d;
    d.Run(4, propane);
    ASSERT_EQ(d.Page(), TPage::Result);
    OpenWorking(d);
    const TWorkingPage* page = d.form.WorkingPage();
    auto* view = d.Get<QTextBrowser>("WorkingText");
    EXPECT_TRUE(d.Get<QRadioButton>("WorkingAlgebraBtn")->isChecked());
    EXPECT_EQ(d.FocusName(), "WorkingText");  // the arrows scroll the working
    EXPECT_TRUE(view->toPlainText().contains(elementEquation)) << view->toPlainText().toStdString();
    EXPECT_EQ(page->WorkingHtml(), CoreWorkingHtml(d, TMedium::Neutral, TWorkingView::Algebra));
    const struct {
      const char* Button;
      TWorkingView View;
      bool Algebra;
    } choices[] = {{"WorkingMatrixBtn", TWorkingView::Matrix, false},
                   {"WorkingAlgebraBtn", TWorkingView::Algebra, true},
                   {"WorkingMatrixBtn", TWorkingView::Matrix, false}};
    for (const auto& choice : choices) {
      SCOPED_TRACE(choice.Button);
      Press(d, choice.Button);
      QTRY_COMPARE(view->toPlainText().contains("Atom inventory"), !choice.Algebra);
      EXPECT_EQ(view->toPlainText().contains(elementEquation), choice.Algebra);
      EXPECT_EQ(page->View(), choice.View);
      EXPECT_EQ(page->WorkingHtml(), CoreWorkingHtml(d, TMedium::Neutral, choice.View));
      // Save and Print write the method shown.
      EXPECT_TRUE(page->DocumentHtml().contains(page->WorkingHtml()));
    }
    d.Key(Qt::Key_Escape);
    EXPECT_EQ(d.Page(), TPage::Result);
  }
  TFormDriver again;
  EXPECT_TRUE(again.Get<QRadioButton>("WorkingMatrixBtn")->isChecked());
  again.Run(4, propane);
  ASSERT_EQ(again.Page(), TPage::Result);
  OpenWorking(again);
  auto* view = again.Get<QTextBrowser>("WorkingText");
  EXPECT_TRUE(view->toPlainText().contains("Atom inventory"));
  Press(again, "WorkingAlgebraBtn");
  QTRY_COMPARE(view->toPlainText().contains(elementEquation), true);
  EXPECT_EQ(QSettings().value("working/view").toString(), "algebra");
  QSettings().remove("working/view");
}

// A set the algebraic method does not fit says so first, in the matrix
// method, and the choice stays as it was.
TEST(WorkingPage, SeveralEquationsSayWhyTheMatrixMethodIsShown) {
  QSettings().remove("working/view");
  TFormDriver d;
  d.Run(4, {"C", "CO", "CO2", "O2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  OpenWorking(d);
  EXPECT_TRUE(d.Get<QRadioButton>("WorkingAlgebraBtn")->isChecked());
  EXPECT_EQ(d.form.WorkingPage()->WorkingHtml(),
            CoreWorkingHtml(d, TMedium::Neutral, TWorkingView::Algebra));
  const QString text = d.Get<QTextBrowser>("WorkingText")->toPlainText();
  EXPECT_TRUE(text.contains("Atom inventory")) << text.toStdString();
  EXPECT_NE(CoreWorkingHtml(d, TMedium::Neutral, TWorkingView::Algebra),
            CoreWorkingHtml(d, TMedium::Neutral, TWorkingView::Matrix));
}

// A redox equation: after the method, the oxidation numbers and both
// half-reactions with their electrons.
TEST(WorkingPage, ARedoxEquationShowsOxidationNumbersAndHalfReactions) {
  QSettings().remove("working/view");
  TFormDriver d;
  d.Run(6, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"}, TMedium::Acidic);
  ASSERT_EQ(d.Page(), TPage::Result);
  ASSERT_EQ(d.Left(1), "8 H+ + MnO4- + 5 Fe+2 ");
  OpenWorking(d);
  EXPECT_EQ(d.form.WorkingPage()->WorkingHtml(),
            CoreWorkingHtml(d, TMedium::Acidic, TWorkingView::Algebra));
  const QString text = d.Get<QTextBrowser>("WorkingText")->toPlainText();
  const QString electron = QString::fromUtf8("e−");
  for (const QString& shown :
       {QStringLiteral("Oxidation numbers"), QStringLiteral("Half-reactions"),
        QString::fromUtf8("Fe2+ → Fe3+ + e−"), QString::fromUtf8("MnO4− + 8 H+ + 5 e−")})
    EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
  EXPECT_LT(text.indexOf("One equation per element"), text.indexOf("Oxidation numbers"));
}

TEST(ResultDocuments, NoEquationGivesTheReasonAndTheMediumThatWorks) {
  TFormDriver d;
  d.Run(2, {"CO", "CO2"});
  ASSERT_EQ(d.Page(), TPage::Result);
  EXPECT_TRUE(d.Shown("ResultReason"));
  EXPECT_FALSE(d.Text("ResultReason").isEmpty());
  EXPECT_FALSE(d.Shown("UseMediumBtn"));

  // Neutral, charged and balanced by neither side alone: a medium's species help.
  TFormDriver charged;
  charged.Run(5, {"MnO4-", "Mn+2", "HCl", "Cl2", "H2O"});
  ASSERT_EQ(charged.Page(), TPage::Result);
  const bool basic = charged.Text("UseMediumBtn") == "Balance in &Basic Solution";
  if (!basic) {
    EXPECT_EQ(charged.Text("UseMediumBtn"), "Balance in &Acidic Solution");
  }
  EXPECT_TRUE(charged.Text("ResultReason").contains(basic ? "basic" : "acidic"));
  ASSERT_TRUE(charged.Shown("UseMediumBtn"));
  QTest::mouseClick(charged.Get<QAbstractButton>("UseMediumBtn"), Qt::LeftButton);
  ASSERT_EQ(charged.Page(), TPage::Result);
  EXPECT_FALSE(charged.Text("ResultTitle").startsWith("0 "));
  EXPECT_FALSE(charged.Shown("ResultReason"));
  EXPECT_TRUE(charged.Get<QRadioButton>(basic ? "BasicButton" : "AcidicButton")->isChecked());
}

// A paste of the HTML into a word processor keeps the subscripts.
TEST(ResultDocuments, LibreOfficeKeepsTheSubscripts) {
  const QString office = QStandardPaths::findExecutable("soffice");
  if (office.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  TFormDriver d;
  RunPermanganate(d);
  Press(d, "CopyBtn");
  QTemporaryDir dir;
  QFile html(dir.filePath("equations.html"));
  ASSERT_TRUE(html.open(QIODevice::WriteOnly));
  html.write("<html><body>" + QApplication::clipboard()->mimeData()->html().toUtf8() +
             "</body></html>");
  html.close();
  QProcess convert;
  convert.start(office, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless",
                         "--infilter=HTML (StarWriter)", "--convert-to", "fodt", "--outdir",
                         dir.path(), html.fileName()});
  ASSERT_TRUE(convert.waitForFinished(120000));
  QFile converted(dir.filePath("equations.fodt"));
  ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << convert.readAllStandardError().toStdString();
  const QString document = QString::fromUtf8(converted.readAll());
  // A subscript is text set below the line: a negative text position.
  EXPECT_TRUE(document.contains("text-position=\"-") || document.contains("text-position=\"sub"))
      << document.left(2000).toStdString();
}

}  // namespace
}  // namespace molvane::testing
