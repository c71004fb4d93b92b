// The window's language: from --language or the locale's variables, with
// Qt's own catalogue beside the window's, right to left for Arabic, and
// English when no language asked for has a catalogue.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <optional>

#include "shell/command_line.h"

namespace molvane {
namespace {

QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
  QProcessEnvironment environment;
  for (const auto& [name, value] : vars) {
    environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  }
  return environment;
}

TEST(LanguageChoice, FollowsTheRequestThenLanguageThenTheLocale) {
  struct TCase {
    const char* Requested;
    QProcessEnvironment Environment;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"de", Environment({{"LANGUAGE", "fr"}, {"LANG", "ru_RU.UTF-8"}}), {"de"}},
      {"pt-BR.UTF-8", {}, {"pt_BR"}},
      {"", Environment({{"LANGUAGE", "fr:de"}, {"LANG", "pl_PL.UTF-8"}}), {"fr", "de", "pl_PL"}},
      {"",
       Environment({{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "de"}}),
       {"ru_RU"}},
      {"", Environment({{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE"}}), {"ja_JP"}},
      {"", Environment({{"LANG", "sr_RS.UTF-8@latin"}}), {"sr_RS"}},
      {"", Environment({{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}), {"de"}},
      {"", Environment({{"LANG", "C.UTF-8"}}), {}},
      {"", Environment({{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}), {}},
      {"", {}, {}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(WindowLanguages(QString::fromLatin1(c.Requested), c.Environment), c.Expected)
        << c.Requested << " " << c.Environment.toStringList().join(' ').toStdString();
  }
}

TEST(LanguageChoice, TheCommandLineNamesTheLanguage) {
  EXPECT_EQ(RequestedLanguage({"molvane", "--language", "de"}), "de");
  EXPECT_EQ(RequestedLanguage({"molvane", "--language=pt_BR", "-style", "Fusion"}), "pt_BR");
  EXPECT_EQ(RequestedLanguage({"molvane"}), "");
  EXPECT_EQ(HandleCommandLine({"molvane", "--language", "xx"}), std::nullopt);
}

// Removes what InstallTranslations installed when the case ends.
struct TInstalled {
  explicit TInstalled(const QStringList& languages) : Translators(InstallTranslations(languages)) {}
  ~TInstalled() {
    for (QTranslator* translator : Translators) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  TInstalled(const TInstalled&) = delete;
  TInstalled& operator=(const TInstalled&) = delete;
  QList<QTranslator*> Translators;
};

TEST(LanguageChoice, InstallsTheFirstLanguageWithACatalogue) {
  struct TCase {
    QStringList Languages;
    const char* Next;  // the Next button's text
    Qt::LayoutDirection Direction;
  };
  const TCase cases[] = {
      {{"xx", "de_DE"}, "&Weiter", Qt::LeftToRight},
      {{"pt_BR"}, "&Avançar", Qt::LeftToRight},
      {{"pt_PT", "ja"}, "次へ(&N)", Qt::LeftToRight},
      {{"ar_EG"}, "ال&تالي", Qt::RightToLeft},
      {{"xx"}, "&Next", Qt::LeftToRight},
      {{}, "&Next", Qt::LeftToRight},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Languages.join(':').toStdString());
    const TInstalled installed(c.Languages);
    EXPECT_EQ(QCoreApplication::translate("TFormMain", "&Next"), QString::fromUtf8(c.Next));
    EXPECT_EQ(QGuiApplication::layoutDirection(), c.Direction);
  }
}

TEST(LanguageChoice, QtsOwnTextsFollowTheWindowsLanguage) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm"))) {
    GTEST_SKIP() << "qt6-translations-l10n is not installed";
  }
  const TInstalled installed({"de"});
  ASSERT_EQ(installed.Translators.size(), 2);
  EXPECT_FALSE(installed.Translators[1]->isEmpty());
}

}  // namespace
}  // namespace molvane
