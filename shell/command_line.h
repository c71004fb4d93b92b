#pragma once

// The window's command line: --help, --version, and the usage for anything
// else, before the window is made.

#include <QStringList>
#include <optional>

namespace molvane {

// Whether every argument asks for the help or the version, which need no
// display: main then answers them without the window's application.
bool AsksOnlyForInformation(int argc, const char* const* argv);

// What main returns when the program must end without opening the window:
// 0 after --help or --version, 64 with the usage on stderr for an unknown
// option or an argument. Nothing when the window should open. arguments are
// what QApplication left of the command line.
std::optional<int> HandleCommandLine(const QStringList& arguments);

}  // namespace molvane
