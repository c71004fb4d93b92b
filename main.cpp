// Molvane: starts the window. The program takes no arguments of its own.
#include <QApplication>

#include "shell/formmain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("molvane"));
  molvane::TFormMain form;
  form.show();
  return QApplication::exec();
}
