// GoogleTest main for widget tests: a QApplication on the offscreen platform
// unless the caller chose another one, with the font family the designs are
// drawn in (DejaVu Sans, from fonts-dejavu-core) whatever other fonts the
// machine has, so that places and sizes are the same on every machine.
// Scripts it lacks (Chinese, Japanese, Arabic) still fall back to others.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("DejaVu Sans")});
  QApplication::setFont(font);
  return RUN_ALL_TESTS();
}
