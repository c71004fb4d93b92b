// GoogleTest main for widget tests: a QApplication on the offscreen platform
// unless the caller chose another one, with the font family the designs are
// drawn in (DejaVu Sans, from fonts-dejavu-core) whatever other fonts the
// machine has, so that places and sizes are the same on every machine.
// Scripts it lacks (Chinese, Japanese, Arabic) still fall back to others.
// Each test process keeps its settings in a folder of its own, so that tests
// run at once never read what another wrote, nor the user's own settings.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("DejaVu Sans")});
  QApplication::setFont(font);
  return RUN_ALL_TESTS();
}
