// molvane-icons DIR SIZE...: writes DIR/NxN/molvane.png for every size, for
// the desktop's icon theme.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/pictures.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: molvane-icons DIR SIZE...\n");
    return 64;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int a = 2; a < argc; ++a) {
    const int size = QString::fromLocal8Bit(argv[a]).toInt();
    const QString folder = QStringLiteral("%1/%2x%2").arg(root).arg(size);
    if (size <= 0 || !QDir().mkpath(folder) ||
        !molvane::ProgramIconImage(size).save(folder + QStringLiteral("/molvane.png"))) {
      std::fprintf(stderr, "molvane-icons: cannot write the %s pixel icon\n", argv[a]);
      return 1;
    }
  }
  return 0;
}
