// Molvane: starts the window, unless the command line asks for the help or
// the version or is not one the window takes.
#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "shell/command_line.h"
#include "shell/formmain.h"

namespace {

void NameTheApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("molvane"));
  QCoreApplication::setApplicationName(QStringLiteral("molvane"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MOLVANE_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
  {
    // Judged before the window's application exists: no display needed.
    QCoreApplication app(argc, argv);
    NameTheApplication();
    if (const std::optional<int> status =
            molvane::HandleCommandLine(QCoreApplication::arguments())) {
      return *status;
    }
  }
  QApplication app(argc, argv);
  NameTheApplication();
  QGuiApplication::setDesktopFileName(QStringLiteral(MOLVANE_APP_ID));
  // The window's words in the user's language where the program has it.
  QTranslator translator;
  if (translator.load(QLocale(), QStringLiteral("molvane"), QStringLiteral("_"),
                      QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&translator);
  }
  if (const std::optional<int> status = molvane::HandleCommandLine(QCoreApplication::arguments())) {
    return *status;
  }
  molvane::TFormMain form;
  form.show();
  return QApplication::exec();
}
