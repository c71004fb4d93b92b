#include "checks/run_program.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace molvane::testing {

namespace {

constexpr int kReadEnd = 0;
constexpr int kWriteEnd = 1;
constexpr int kNotStarted = 127;
constexpr int kExitUsage = 64;

// Standard input from an in-memory file, so a long input never waits on a pipe.
int InputFile(const std::string& input) {
  const int fd = memfd_create("stdin", 0);
  for (std::size_t done = 0; done < input.size();) {
    const ssize_t n = write(fd, input.data() + done, input.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

}  // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, const std::vector<std::string>& environment) {
  std::array<int, 2> out{}, err{};
  if (pipe(out.data()) != 0 || pipe(err.data()) != 0) return {};
  const int in = InputFile(input);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out[kWriteEnd], STDOUT_FILENO);
    dup2(err[kWriteEnd], STDERR_FILENO);
    close(out[kReadEnd]);
    close(err[kReadEnd]);
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(kNotStarted);
  }
  close(in);
  close(out[kWriteEnd]);
  close(err[kWriteEnd]);
  // Both streams at once, so a program filling one pipe never blocks.
  RunResult result;
  std::array<pollfd, 2> streams{{{out[kReadEnd], POLLIN, 0}, {err[kReadEnd], POLLIN, 0}}};
  std::array<std::string*, 2> texts{&result.out, &result.err};
  for (int open = 2; open > 0;) {
    if (poll(streams.data(), streams.size(), -1) < 0) break;
    for (std::size_t i = 0; i < streams.size(); ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char chunk[4096];
      const ssize_t n = read(streams[i].fd, chunk, sizeof chunk);
      if (n > 0) {
        texts[i]->append(chunk, static_cast<std::size_t>(n));
      } else {
        close(streams[i].fd);
        streams[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

void ExpectRun(const RunResult& run, const std::string& out, const std::string& err, int status) {
  EXPECT_EQ(run.status, status);
  EXPECT_EQ(run.out, out);
  if (status == kExitUsage) {
    EXPECT_NE(run.err.find("usage: molvane-balance"), std::string::npos) << run.err;
  } else {
    EXPECT_EQ(run.err, err);
  }
}

}  // namespace molvane::testing
