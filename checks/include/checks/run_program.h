#pragma once

// Runs a built program the way a shell would and keeps everything it says.

#include <string>
#include <vector>

namespace molvane::testing {

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, -1 when the program did not exit
};

// Runs program with args, input as its standard input and extra "NAME=value"
// entries added to its environment.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input = {},
                     const std::vector<std::string>& environment = {});

// Expects the run's status, standard output and standard error; when the
// usage status 64 is expected, only that standard error holds the usage.
void ExpectRun(const RunResult& run, const std::string& out, const std::string& err, int status);

}  // namespace molvane::testing
