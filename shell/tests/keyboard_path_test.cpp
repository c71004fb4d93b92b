// The result and working pages from the keyboard alone, in English, German
// and Arabic (right to left): Tab reaches Copy, Working, Save and Print on
// both result pages and the method, Save, Print and the way back on the
// working page, each caption's letter presses its control, and the working
// saved through the dialog is a file that holds it.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>

#include "form_driver.h"
#include "results/entry.h"
#include "results/working_document.h"
#include "shell/bidi_text.h"
#include "shell/core_words.h"
#include "shell/working_page.h"

namespace molvane::testing {
namespace {

// The window's catalogue for one language, and its direction, while it lives.
class TLanguage {
 public:
  explicit TLanguage(const QString& code) {
    if (code.isEmpty()) return;
    EXPECT_TRUE(own_.load(QStringLiteral(":/i18n/molvane_") + code)) << code.toStdString();
    QCoreApplication::installTranslator(&own_);
    const bool rtl = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL";
    QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  }
  ~TLanguage() {
    QCoreApplication::removeTranslator(&own_);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  TLanguage(const TLanguage&) = delete;
  TLanguage& operator=(const TLanguage&) = delete;

 private:
  QTranslator own_;
};

// Tab until the control has the focus, at most once round the page.
bool TabTo(const TFormDriver& d, const QString& name) {
  for (int step = 0; step < 30; ++step) {
    if (d.FocusName() == name) return true;
    d.Key(Qt::Key_Tab);
  }
  return false;
}

// Alt and the letter of the button's caption, as the user presses it.
void PressLetter(TFormDriver& d, const QString& button) {
  const QKeySequence key = QKeySequence::mnemonic(d.Get<QAbstractButton>(button)->text());
  ASSERT_FALSE(key.isEmpty()) << button.toStdString();
  // With its text, so that a letter beyond ASCII (Arabic) is a key too.
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = &d.form;
  const Qt::Key letter = key[0].key();
  QTest::sendKeyEvent(QTest::Click, target, letter, QString(QChar(letter)).toLower(),
                      key[0].keyboardModifiers());
}

// The dialog of that name once it is shown.
template <typename T>
T* ShownDialog(const TFormDriver& d, const QString& name) {
  T* dialog = nullptr;
  Eventually([&] {
    dialog = d.form.findChild<T*>(name);
    return dialog != nullptr && dialog->isVisible();
  });
  return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// The window in front again once a dialog has closed.
bool BackToWindow(TFormDriver& d) {
  d.form.activateWindow();
  return BecomesActive(&d.form);
}

TEST(KeyboardPath, WorkingSaveAndPrintByTabAndByLetterInThreeLanguages) {
  QSettings().remove("working/view");
  for (const char* code : {"", "de", "ar"}) {
    SCOPED_TRACE(code[0] == '\0' ? "en" : code);
    const TLanguage language(QString::fromLatin1(code));
    TFormDriver d;
    // Seven equations: both result pages.
    d.Run(10, {"C", "CO", "CO2", "CH4", "H2", "H2O", "O2", "C2H6", "C2H4", "C2H2"});
    ASSERT_EQ(d.Page(), TPage::Result);

    // The first result page: Tab reaches Copy and Working; Enter opens the working.
    EXPECT_TRUE(TabTo(d, "CopyBtn"));
    ASSERT_TRUE(TabTo(d, "WorkingBtn"));
    d.Key(Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Working; }));

    // The working page: Tab reaches the method chosen and the three tools,
    // each letter presses one.
    for (const char* tool :
         {"WorkingAlgebraBtn", "WorkingSaveBtn", "WorkingPrintBtn", "WorkingBackBtn"})
      EXPECT_TRUE(TabTo(d, tool)) << tool;
    for (const char* method : {"WorkingMatrixBtn", "WorkingAlgebraBtn"}) {
      PressLetter(d, method);
      QTRY_VERIFY(d.Get<QRadioButton>(method)->isChecked());
    }
    PressLetter(d, "WorkingPrintBtn");
    auto* print = ShownDialog<QDialog>(d, "PrintWorkingDialog");
    ASSERT_NE(print, nullptr);
    print->reject();
    ASSERT_TRUE(BackToWindow(d));

    PressLetter(d, "WorkingSaveBtn");
    auto* save = ShownDialog<QFileDialog>(d, "SaveWorkingDialog");
    ASSERT_NE(save, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("working.html");
    save->selectFile(path);
    static_cast<QDialog*>(save)->accept();  // as its Save button does
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(d.Text("WorkingTitle").toHtmlEscaped())) << written.toStdString();
    EXPECT_TRUE(written.contains("<table")) << written.toStdString();
    EXPECT_TRUE(written.contains("CH<sub>4</sub>")) << written.toStdString();
    EXPECT_EQ(written.contains("dir=\"rtl\""), QString(code) == "ar");
    ASSERT_TRUE(BackToWindow(d));

    PressLetter(d, "WorkingBackBtn");
    ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Result; }));

    // By its letter from the first page, and Escape back.
    PressLetter(d, "WorkingBtn");
    ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Working; }));
    d.Key(Qt::Key_Escape);
    ASSERT_EQ(d.Page(), TPage::Result);

    // The second result page: Tab and the letter reach its Working too.
    PressLetter(d, "NextToResult2");
    ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Result2; }));
    EXPECT_TRUE(TabTo(d, "WorkingBtn2"));
    PressLetter(d, "WorkingBtn2");
    ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Working; }));
    PressLetter(d, "WorkingBackBtn");
    ASSERT_TRUE(Eventually([&] { return d.Page() == TPage::Result2; }));

    // Both result pages save and print: Tab reaches the buttons, and their
    // letters and Ctrl+S and Ctrl+P open the dialogs.
    for (const TPage page : {TPage::Result2, TPage::Result}) {
      SCOPED_TRACE(static_cast<int>(page));
      if (page == TPage::Result) PressLetter(d, "BackToResult");
      ASSERT_TRUE(Eventually([&] { return d.Page() == page; }));
      const QString suffix = page == TPage::Result ? QString() : QStringLiteral("2");
      const struct {
        QString Button;
        Qt::Key Key;
        const char* Dialog;
      } tools[] = {{"SaveBtn" + suffix, Qt::Key_S, "SaveResultsDialog"},
                   {"PrintBtn" + suffix, Qt::Key_P, "PrintResultsDialog"}};
      for (const auto& tool : tools) {
        EXPECT_TRUE(TabTo(d, tool.Button)) << tool.Button.toStdString();
        for (const bool byLetter : {true, false}) {
          if (byLetter) {
            PressLetter(d, tool.Button);
          } else {
            d.Key(tool.Key, Qt::ControlModifier);
          }
          auto* shown = ShownDialog<QDialog>(d, tool.Dialog);
          ASSERT_NE(shown, nullptr) << tool.Dialog << (byLetter ? " by letter" : " by Ctrl");
          shown->reject();
          ASSERT_TRUE(BackToWindow(d));
        }
      }
    }
  }
}

// No two controls of the working page share a letter, in any language.
TEST(KeyboardPath, TheWorkingPageLettersDifferInEveryLanguage) {
  const QStringList catalogues = QDir(QStringLiteral(":/i18n")).entryList({"molvane_*.qm"});
  ASSERT_FALSE(catalogues.isEmpty());
  for (QString code : catalogues) {
    code = code.mid(8).chopped(3);
    SCOPED_TRACE(code.toStdString());
    const TLanguage language(code);
    const TWorkingPage page;
    QMap<QKeySequence, QString> taken;
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
      const QKeySequence key = QKeySequence::mnemonic(button->text());
      EXPECT_FALSE(key.isEmpty()) << button->text().toStdString();
      EXPECT_FALSE(taken.contains(key))
          << button->text().toStdString() << " and " << taken.value(key).toStdString();
      taken.insert(key, button->text());
    }
    EXPECT_EQ(taken.size(), 5);
  }
}

// In Arabic the page reads right to left and its mathematics left to right:
// the core's document with every line of mathematics isolated.
TEST(KeyboardPath, TheWorkingKeepsItsMathematicsLeftToRightInArabic) {
  QSettings().remove("working/view");
  const TLanguage arabic(QStringLiteral("ar"));
  TFormDriver d;
  d.Run(4, {"C3H8", "O2", "CO2", "H2O"});
  ASSERT_EQ(d.Page(), TPage::Result);
  d.form.ShowWorkingClick();
  ASSERT_EQ(d.Page(), TPage::Working);
  const TTranslate translate = [](const TWords& words) { return CoreText(words).toStdString(); };
  const QString core = QString::fromStdString(WorkingDocumentHtml(
      ResultWorking(*d.form.GetLastResult(), TMedium::Neutral, TWorkingView::Algebra), translate));
  EXPECT_EQ(d.form.WorkingPage()->WorkingHtml(), IsolateFormulas(core, true));
  auto* view = d.Get<QTextBrowser>("WorkingText");
  EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft);
  const QString text = view->toPlainText();
  for (const char* line : {"C: 3a = c", "O: 2b = 2c + d"}) {
    const QString isolated = QChar(0x2066) + QString::fromUtf8(line) + QChar(0x2069);
    EXPECT_TRUE(text.contains(isolated)) << line << "\n" << text.toStdString();
  }
}

// A neutral redox set, refused only because oxygen is in one species, offers
// acidic solution on the result page; Tab or the offer's letter takes it, and
// the set is balanced there.
TEST(KeyboardPath, TheMediumThatBalancesIsOfferedAndTakenInThreeLanguages) {
  for (const char* code : {"", "de", "ar"}) {
    for (const bool byLetter : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (code[0] == '\0' ? "en" : code) << ", "
                                        << (byLetter ? "by letter" : "by Tab"));
      const TLanguage language(QString::fromLatin1(code));
      TFormDriver d;
      d.Run(4, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"});
      ASSERT_EQ(d.Page(), TPage::Result);
      EXPECT_TRUE(d.Shown("ResultReason"));
      ASSERT_TRUE(d.Shown("UseMediumBtn"));
      EXPECT_FALSE(d.Get<QAbstractButton>("UseMediumBtn")->accessibleName().isEmpty());
      EXPECT_FALSE(d.Box(1)->toolTip().isEmpty()) << "the box's reason is kept";
      if (byLetter) {
        PressLetter(d, "UseMediumBtn");
      } else {
        ASSERT_TRUE(TabTo(d, "UseMediumBtn"));
        d.Key(Qt::Key_Space);
      }
      QTRY_COMPARE(d.Left(1), QStringLiteral("8 H+ + MnO4- + 5 Fe+2 "));
      EXPECT_EQ(d.Right(1), "4 H2O + Mn+2 + 5 Fe+3 ");
      EXPECT_EQ(d.Page(), TPage::Result);
      EXPECT_TRUE(d.Get<QRadioButton>("AcidicButton")->isChecked());
      EXPECT_FALSE(d.Shown("UseMediumBtn"));
      EXPECT_FALSE(d.Shown("ResultError"));
    }
  }
}

// Saved as PDF, the working reads back with its sections.
TEST(KeyboardPath, TheWorkingSavesAsPdf) {
  QSettings().remove("working/view");
  TFormDriver d;
  d.Run(3, {"H2", "O2", "H2O"});
  ASSERT_EQ(d.Page(), TPage::Result);
  d.form.ShowWorkingClick();
  ASSERT_EQ(d.Page(), TPage::Working);
  QTemporaryDir dir;
  const QString path = dir.filePath("working.pdf");
  ASSERT_TRUE(d.form.WorkingPage()->WriteDocument(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "pdftotext is not installed: the PDF's text is not read back";
  QProcess text;
  text.start("pdftotext", {path, "-"});
  ASSERT_TRUE(text.waitForFinished());
  const QString read = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(read.contains("How the Equations Are Found")) << read.toStdString();
  EXPECT_TRUE(read.contains("One equation per element")) << read.toStdString();
}

}  // namespace
}  // namespace molvane::testing
