// Walks every page in every language the window speaks, at the default font
// and at 18 pt, saving each to a PNG file in the build folder, and checks that
// every text shown fits its control; Arabic is laid out right to left.
#include <QClipboard>
#include <QLibraryInfo>
#include <QTranslator>
#include <map>
#include <memory>

#include "appearance.h"
#include "form_driver.h"
#include "walk_pages.h"

namespace molvane::testing {
namespace {

// The window's catalogue and Qt's for one language, and the direction the
// catalogue names, while it lives.
class TLanguage {
 public:
  explicit TLanguage(const QString& code) {
    if (code.isEmpty()) return;
    EXPECT_TRUE(own_.load(QStringLiteral(":/i18n/molvane_") + code)) << code.toStdString();
    QCoreApplication::installTranslator(&own_);
    if (qt_.load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&qt_);
    }
    const bool rtl = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL";
    QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  }
  ~TLanguage() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  TLanguage(const TLanguage&) = delete;
  TLanguage& operator=(const TLanguage&) = delete;

 private:
  QTranslator own_, qt_;
};

struct TCase {
  const char* Code;  // empty: English
  Qt::LayoutDirection Direction;
};

const TCase kLanguages[] = {
    {"", Qt::LeftToRight},   {"de", Qt::LeftToRight},    {"fr", Qt::LeftToRight},
    {"es", Qt::LeftToRight}, {"pt_BR", Qt::LeftToRight}, {"it", Qt::LeftToRight},
    {"pl", Qt::LeftToRight}, {"ru", Qt::LeftToRight},    {"zh_CN", Qt::LeftToRight},
    {"ja", Qt::LeftToRight}, {"ar", Qt::RightToLeft},
};

constexpr int kLargeFont = 18;

TEST(LanguageRender, EveryPageInEveryLanguageShowsItsTextsWhole) {
  for (const TCase& language : kLanguages) {
    const QString code = language.Code[0] == '\0' ? QStringLiteral("en") : language.Code;
    SCOPED_TRACE(code.toStdString());
    const TLanguage installed(QString::fromLatin1(language.Code));
    EXPECT_EQ(QGuiApplication::layoutDirection(), language.Direction);
    // The default font, then 8 to 20 points; the default and 18 points are
    // saved to be looked at.
    for (const int size : {0, 8, 10, 12, 14, 16, kLargeFont, 20}) {
      SCOPED_TRACE(size);
      const TAppearance appearance(size, false);
      TFormDriver d;
      EXPECT_EQ(d.form.layoutDirection(), language.Direction);
      const bool saved = size == 0 || size == kLargeFont;
      const QString look = size == 0 ? QStringLiteral("default") : QStringLiteral("%1pt").arg(size);
      std::map<QString, QChar> letters;
      WalkEveryPage(d, [&](const char* page, QWidget* window) {
        SCOPED_TRACE(page);
        QCoreApplication::processEvents();  // laid out as the user sees it
        if (saved) Save(window, QStringLiteral("%1_%2_%3").arg(code, look, page));
        ExpectTextsFit(window);
        ExpectKeysAndArrowsConsistent(window, letters);
      });
    }
  }
}

// The result page's states that depend on the set: a pasted equation with
// its coefficients' check and the check box for every equation, and the
// offer of the medium that balances a set; saved, their texts whole, and
// their letters their own (both offers beside the check box, as a pasted
// set with no equation shows them).
TEST(LanguageRender, TheResultPagesOffersShowWholeWithLettersOfTheirOwn) {
  for (const TCase& language : kLanguages) {
    const QString code = language.Code[0] == '\0' ? QStringLiteral("en") : language.Code;
    SCOPED_TRACE(code.toStdString());
    const TLanguage installed(QString::fromLatin1(language.Code));
    TFormDriver pasted;
    pasted.Setup(2);
    QApplication::clipboard()->setText(
        "2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O");
    pasted.Key(Qt::Key_V, Qt::ControlModifier);
    pasted.Click("ParseCompounds");
    QTRY_COMPARE(pasted.Page(), TPage::Result);
    ASSERT_TRUE(pasted.Shown("EveryEquationBox"));
    ASSERT_TRUE(pasted.Shown("ResultNote"));
    QCoreApplication::processEvents();
    Save(&pasted.form, QStringLiteral("%1_default_result_pasted").arg(code));
    ExpectTextsFit(&pasted.form);
    auto* offer = pasted.Get<QAbstractButton>("UseMediumBtn");
    offer->show();
    for (const char* medium : {"Balance in &Acidic Solution", "Balance in &Basic Solution"}) {
      SCOPED_TRACE(medium);
      offer->setText(QCoreApplication::translate("molvane::TFirstResultPage", medium));
      std::map<QString, QChar> letters;
      ExpectKeysAndArrowsConsistent(&pasted.form, letters);
    }

    TFormDriver offered;
    offered.Run(4, {"MnO4-", "Fe+2", "Mn+2", "Fe+3"});
    ASSERT_EQ(offered.Page(), TPage::Result);
    ASSERT_TRUE(offered.Shown("UseMediumBtn"));
    QCoreApplication::processEvents();
    Save(&offered.form, QStringLiteral("%1_default_result_medium").arg(code));
    ExpectTextsFit(&offered.form);
    std::map<QString, QChar> letters;
    ExpectKeysAndArrowsConsistent(&offered.form, letters);
  }
}

}  // namespace
}  // namespace molvane::testing
