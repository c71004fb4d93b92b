#pragma once

// The window's command line: --help, --version, and the usage for anything
// else, before the window is made.

#include <QStringList>
#include <optional>

namespace molvane {

// What main returns when the program must end without opening the window:
// 0 after --help or --version, 64 with the usage on stderr for an unknown
// option or an argument. Nothing when the window should open. Qt's own
// options (-platform, -style, ...) are accepted and left to QApplication, so
// main can judge the command line before the window's application exists,
// without a display.
std::optional<int> HandleCommandLine(const QStringList& arguments);

}  // namespace molvane
