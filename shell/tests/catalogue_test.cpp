// Every catalogue is complete: lupdate over today's sources adds nothing to
// it, lrelease leaves nothing out, and each translation keeps the source's
// placeholders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

struct TMessage {
  QString Context, Source;
  QStringList Forms;     // one per plural form, or the one translation
  QString Type;          // "unfinished", "vanished", ... or empty
  bool Numerus = false;  // a count's text, with plural forms
};

std::vector<TMessage> ReadCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      messages.push_back({context, {}, {}, {}, false});
      messages.back().Numerus =
          xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (xml.name() == QLatin1String("source")) {
      messages.back().Source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      messages.back().Type = xml.attributes().value(QLatin1String("type")).toString();
      const bool numerus = xml.readNext() == QXmlStreamReader::Characters &&
                           xml.text().trimmed().isEmpty() && !xml.atEnd();
      if (numerus && xml.readNext() == QXmlStreamReader::StartElement) {
        while (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
          messages.back().Forms << xml.readElementText();
          xml.readNext();
          if (xml.isCharacters()) xml.readNext();
        }
      } else {
        messages.back().Forms << (xml.isCharacters() ? xml.text().toString() : QString());
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

struct TRun {
  int Status;
  QString Output;
};

TRun RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  process.waitForFinished(-1);
  return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

QStringList Catalogues() {
  const QDir folder(QStringLiteral(MOLVANE_TRANSLATIONS_DIR));
  QStringList paths;
  for (const QString& name : folder.entryList({QStringLiteral("molvane_*.ts")}, QDir::Files)) {
    paths << folder.filePath(name);
  }
  return paths;
}

const QStringList kLanguages = {"de", "fr", "es", "pt_BR", "it", "pl", "ru", "zh_CN", "ja", "ar"};

// The count lrelease gives before the words (`N unfinished`), 0 when absent.
int Counted(const QString& output, const QString& words) {
  const QRegularExpression count(QStringLiteral("(\\d+) ") + QRegularExpression::escape(words));
  const QRegularExpressionMatch match = count.match(output);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

TEST(Catalogues, EveryLanguageHasOne) {
  for (const QString& language : kLanguages) {
    EXPECT_TRUE(Catalogues().contains(QStringLiteral(MOLVANE_TRANSLATIONS_DIR "/molvane_") +
                                      language + QStringLiteral(".ts")))
        << language.toStdString();
  }
}

TEST(Catalogues, EveryMessageIsTranslatedWithItsPlaceholders) {
  const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
  for (const QString& path : Catalogues()) {
    const std::vector<TMessage> messages = ReadCatalogue(path);
    EXPECT_FALSE(messages.empty()) << path.toStdString();
    for (const TMessage& m : messages) {
      const std::string where =
          QStringLiteral("%1: %2 \"%3\"").arg(path, m.Context, m.Source).toStdString();
      EXPECT_TRUE(m.Type.isEmpty()) << where << " is " << m.Type.toStdString();
      EXPECT_FALSE(m.Forms.isEmpty()) << where;
      for (const QString& form : m.Forms) {
        EXPECT_FALSE(form.trimmed().isEmpty()) << where << " has an empty translation";
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(m.Source)) {
          EXPECT_TRUE(form.contains(match.captured()))
              << where << " loses " << match.capturedView().toString().toStdString();
        }
      }
    }
  }
}

// A count's text has each plural form of its language: three in Polish and
// Russian, six in Arabic. A text without %n has no use for them.
TEST(Catalogues, CountsHaveEveryPluralFormOfTheLanguage) {
  const QMap<QString, int> forms = {{"pl", 3}, {"ru", 3}, {"ar", 6}};
  for (const QString& path : Catalogues()) {
    const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    for (const TMessage& m : ReadCatalogue(path)) {
      if (!m.Source.contains(QLatin1String("%n"))) continue;
      const std::string where =
          QStringLiteral("%1: %2 \"%3\"").arg(path, m.Context, m.Source).toStdString();
      EXPECT_EQ(m.Forms.size(), forms.value(language, m.Forms.size())) << where;
      EXPECT_TRUE(m.Numerus) << where << " has no plural forms";
    }
  }
}

// The page wraps its texts to its width: no text carries a line break of
// its own (a line of a table heading is a text of its own).
TEST(Catalogues, NoTextHasAHardLineBreak) {
  for (const QString& path : Catalogues()) {
    for (const TMessage& m : ReadCatalogue(path)) {
      const std::string where =
          QStringLiteral("%1: %2 \"%3\"").arg(path, m.Context, m.Source).toStdString();
      EXPECT_FALSE(m.Source.contains(QLatin1Char('\n'))) << where;
      for (const QString& form : m.Forms) {
        EXPECT_FALSE(form.contains(QLatin1Char('\n'))) << where << ": " << form.toStdString();
      }
    }
  }
}

// lupdate over the sources into a copy adds what the catalogue misses, as
// unfinished; lrelease then must find nothing unfinished or left out.
TEST(Catalogues, HoldEveryTextOfTheSources) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QStringList sources =
      QStringLiteral(MOLVANE_TEXT_SOURCES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
  const QStringList options =
      QStringLiteral(MOLVANE_LUPDATE_ARGS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
  for (const QString& path : Catalogues()) {
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    ASSERT_TRUE(QFile::copy(path, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    const TRun update = RunTool(QStringLiteral(MOLVANE_LUPDATE),
                                options + sources + QStringList{"-no-obsolete", "-ts", copy});
    ASSERT_EQ(update.Status, 0) << update.Output.toStdString();
    const TRun release =
        RunTool(QStringLiteral(MOLVANE_LRELEASE), {copy, "-qm", scratch.filePath("check.qm")});
    ASSERT_EQ(release.Status, 0) << release.Output.toStdString();
    EXPECT_EQ(Counted(release.Output, QStringLiteral("unfinished")) +
                  Counted(release.Output, QStringLiteral("untranslated")),
              0)
        << path.toStdString() << ": " << release.Output.toStdString();
  }
}

}  // namespace
