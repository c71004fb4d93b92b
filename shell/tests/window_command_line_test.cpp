// The window's command line: help and version without opening the window,
// the usage and status 64 for anything it does not take.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "checks/run_program.h"

namespace {

using molvane::testing::RunProgram;
using molvane::testing::RunResult;

const std::vector<std::string> kOffscreen = {"QT_QPA_PLATFORM=offscreen"};

RunResult RunWindow(const std::vector<std::string>& args) {
  return RunProgram(MOLVANE_WINDOW, args, {}, kOffscreen);
}

TEST(WindowCommandLine, PrintsTheVersion) {
  for (const std::string option : {"--version", "-v"}) {
    const RunResult r = RunWindow({option});
    EXPECT_EQ(r.out, "molvane " MOLVANE_VERSION "\n") << option;
    EXPECT_EQ(r.status, 0) << option;
  }
}

TEST(WindowCommandLine, AnswersWithoutADisplay) {
  const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=xcb",
                                              "DISPLAY=", "WAYLAND_DISPLAY="};
  const RunResult version = RunProgram(MOLVANE_WINDOW, {"--version"}, {}, noDisplay);
  EXPECT_EQ(version.out, "molvane " MOLVANE_VERSION "\n");
  EXPECT_EQ(version.status, 0);
  const RunResult help = RunProgram(MOLVANE_WINDOW, {"-h", "-v"}, {}, noDisplay);
  EXPECT_EQ(help.out.rfind("Usage: ", 0), 0u) << help.out;
  EXPECT_EQ(help.status, 0);
  // A command line the window does not take is refused before any display
  // is needed, Qt's own options beside it included.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--frobnicate"}, {"-style", "Fusion", "H2"}}) {
    const RunResult refused = RunProgram(MOLVANE_WINDOW, args, {}, noDisplay);
    EXPECT_EQ(refused.status, 64) << args.front();
    EXPECT_NE(refused.err.find("Usage: "), std::string::npos) << refused.err;
  }
}

TEST(WindowCommandLine, PrintsTheHelpOnStandardOutput) {
  for (const std::string option : {"--help", "-h", "--help-all"}) {
    const RunResult r = RunWindow({option});
    EXPECT_EQ(r.out.rfind("Usage: ", 0), 0u) << option << ": " << r.out;
    EXPECT_NE(r.out.find("--version"), std::string::npos) << r.out;
    EXPECT_EQ(r.status, 0) << option;
  }
}

// The window would wait for the user: that the process ends at all shows it
// never opened.
TEST(WindowCommandLine, RefusesWhatItDoesNotTake) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--frobnicate"}, {"-x"}, {"H2", "O2", "H2O"}}) {
    const RunResult r = RunWindow(args);
    EXPECT_EQ(r.status, 64) << args.front();
    EXPECT_EQ(r.out, "") << args.front();
    EXPECT_NE(r.err.find("Usage: "), std::string::npos) << r.err;
  }
}

}  // namespace
