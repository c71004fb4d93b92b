#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdio>

namespace molvane {

namespace {

constexpr int kExitUsage = 64;

void PrintTo(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Options QApplication reads and removes itself (with a value, then without):
// accepted here so that the command line can be judged before it exists.
constexpr std::array<const char*, 16> kQtValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger", "name",    "title",
    "visual"};
constexpr std::array<const char*, 5> kQtFlagOptions = {"reverse", "widgetcount", "nograb", "dograb",
                                                       "sync"};

void AcceptQtOptions(QCommandLineParser& parser) {
  for (const char* name : kQtValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlagOptions) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

const QString kLanguageOption = QStringLiteral("language");

// The options the window takes; the help and version options are added by
// the caller, which needs their handles.
void AddWindowOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kLanguageOption,
      QStringLiteral("Shows the window in the language CODE (de, fr, pt_BR, ...), in English "
                     "when the program has no translation for it."),
      QStringLiteral("CODE")));
  // Qt's own options are single words after one dash, as -platform.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AcceptQtOptions(parser);
}

// "de_DE.UTF-8@euro" as a catalogue's name writes it: "de_DE".
QString CatalogueCode(QString locale) {
  locale = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
  return locale.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool IsPlainLocale(const QString& code) {
  return code == QLatin1String("C") || code == QLatin1String("POSIX");
}

// Loads the catalogue `prefix` for the first language that has one.
bool LoadFirst(QTranslator& translator, const QStringList& languages, const QString& prefix,
               const QString& folder) {
  // QTranslator::load itself falls back from "pt_BR.UTF-8" to "pt_BR" and "pt".
  return std::any_of(languages.begin(), languages.end(), [&](const QString& language) {
    return translator.load(prefix + language, folder);
  });
}

// The catalogue's word for the direction its language is written in, which
// Qt reads under this context.
const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

QString RequestedLanguage(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addVersionOption();
  AddWindowOptions(parser);
  return parser.parse(arguments) ? parser.value(kLanguageOption) : QString();
}

QStringList WindowLanguages(const QString& requested, const QProcessEnvironment& environment) {
  if (!requested.isEmpty()) return {CatalogueCode(requested)};
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment.value(QString::fromLatin1(name));
    if (!locale.isEmpty()) break;
  }
  locale = CatalogueCode(locale);
  // LANGUAGE's list comes first, as in gettext, even beside a C locale.
  QStringList languages;
  for (const QString& entry :
       environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const QString code = CatalogueCode(entry);
    if (!IsPlainLocale(code) && !languages.contains(code)) languages << code;
  }
  if (!locale.isEmpty() && !IsPlainLocale(locale) && !languages.contains(locale)) {
    languages << locale;
  }
  return languages;
}

QList<QTranslator*> InstallTranslations(const QStringList& languages) {
  QCoreApplication* app = QCoreApplication::instance();
  auto* own = new QTranslator(app);
  if (!LoadFirst(*own, languages, QStringLiteral("molvane_"), QStringLiteral(":/i18n"))) {
    delete own;
    return {};  // English: Qt's own texts stay English too.
  }
  QCoreApplication::installTranslator(own);
  QList<QTranslator*> installed = {own};
  // Qt's standard dialogs and context menus in the same language.
  auto* qt = new QTranslator(app);
  if (LoadFirst(*qt, {CatalogueCode(own->language())}, QStringLiteral("qtbase_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
    installed << qt;
  } else {
    delete qt;
  }
  QGuiApplication::setLayoutDirection(
      QCoreApplication::translate("QGuiApplication", kLayoutDirection) == QLatin1String("RTL")
          ? Qt::RightToLeft
          : Qt::LeftToRight);
  return installed;
}

std::optional<int> HandleCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Balances chemical equations in a window; molvane-balance does it from the "
                     "command line."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  AddWindowOptions(parser);
  if (!parser.parse(arguments)) {
    PrintTo(stderr, QStringLiteral("molvane: %1\n\n%2").arg(parser.errorText(), parser.helpText()));
    return kExitUsage;
  }
  if (!parser.positionalArguments().isEmpty()) {
    PrintTo(stderr,
            QStringLiteral("molvane: takes no arguments: %1\n\n%2")
                .arg(parser.positionalArguments().join(QLatin1Char(' ')), parser.helpText()));
    return kExitUsage;
  }
  // Only process() lists Qt's own options, and only the window's application
  // knows them all; it prints them and ends the program.
  if (parser.isSet(QStringLiteral("help-all"))) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
      return std::nullopt;
    }
    parser.process(arguments);
  }
  if (parser.isSet(help)) {
    PrintTo(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(version)) {
    PrintTo(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion()));
    return 0;
  }
  return std::nullopt;
}

}  // namespace molvane
