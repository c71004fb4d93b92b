// Molvane: starts the window, unless the command line asks for the help or
// the version or is not one the window takes.
#include <QApplication>
#include <QProcessEnvironment>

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
  if (const std::optional<int> status = molvane::HandleCommandLine(QCoreApplication::arguments())) {
    return *status;
  }
  // The window's words in the user's language where the program has it; only
  // after the command line, whose texts stay English.
  molvane::InstallTranslations(
      molvane::WindowLanguages(molvane::RequestedLanguage(QCoreApplication::arguments()),
                               QProcessEnvironment::systemEnvironment()));
  molvane::TFormMain form;
  form.show();
  return QApplication::exec();
}
