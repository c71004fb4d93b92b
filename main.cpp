// Molvane: starts the window, unless the command line asks only for the help
// or the version.
#include <QApplication>

#include "shell/command_line.h"
#include "shell/formmain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("molvane"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MOLVANE_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(MOLVANE_APP_ID));
  if (const std::optional<int> status = molvane::HandleCommandLine(QCoreApplication::arguments())) {
    return *status;
  }
  molvane::TFormMain form;
  form.show();
  return QApplication::exec();
}
