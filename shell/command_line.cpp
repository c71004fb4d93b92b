#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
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

}  // namespace

std::optional<int> HandleCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Balances chemical equations in a window; molvane-balance does it from the "
                     "command line."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Qt's own options are single words after one dash, as -platform.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AcceptQtOptions(parser);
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
