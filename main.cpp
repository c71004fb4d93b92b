// Molvane: starts the window, unless the command line asks only for the help
// or the version.
#include <QApplication>

#include "shell/command_line.h"
#include "shell/formmain.h"

namespace {

void NameTheApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("molvane"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MOLVANE_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
  if (molvane::AsksOnlyForInformation(argc, argv)) {
    QCoreApplication app(argc, argv);
    NameTheApplication();
    return molvane::HandleCommandLine(QCoreApplication::arguments()).value_or(0);
  }
  QApplication app(argc, argv);
  NameTheApplication();
  QGuiApplication::setDesktopFileName(QStringLiteral(MOLVANE_APP_ID));
  if (const std::optional<int> status = molvane::HandleCommandLine(QCoreApplication::arguments())) {
    return *status;
  }
  molvane::TFormMain form;
  form.show();
  return QApplication::exec();
}
