#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace molvane {

namespace {

constexpr int kExitUsage = 64;

void PrintTo(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The help and version options as QCommandLineParser spells them, except
// --help-all, whose list of Qt's options needs the window's application.
constexpr std::array<std::string_view, 5> kInformationOptions = {"--help", "-h", "-?", "--version",
                                                                 "-v"};

}  // namespace

bool AsksOnlyForInformation(int argc, const char* const* argv) {
  if (argc < 2) return false;
  for (int a = 1; a < argc; ++a) {
    if (std::find(kInformationOptions.begin(), kInformationOptions.end(), argv[a]) ==
        kInformationOptions.end()) {
      return false;
    }
  }
  return true;
}

std::optional<int> HandleCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Balances chemical equations in a window; molvane-balance does it from the "
                     "command line."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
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
  // Only process() lists Qt's own options; it prints them and ends the program.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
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
