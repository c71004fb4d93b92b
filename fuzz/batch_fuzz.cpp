// Any bytes as a batch file, through molvane-balance's batch form written as
// text and as JSON in one pass, and the checks of the two against each other.
// Only the first lines of an input are read: what a line can do is met
// within a few lines, and a long line (past the reader's limit too) still
// costs one line, so each run stays short.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/batch_check.h"

namespace {

constexpr int kLinesRead = 3;

// The input up to and with its kLinesRead-th newline.
std::string_view FirstLines(std::string_view input) {
  std::size_t end = 0;
  for (int line = 0; line < kLinesRead; ++line) {
    end = input.find('\n', end);
    if (end == std::string_view::npos) return input;
    ++end;
  }
  return input.substr(0, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string failure = molvane::CheckBatchRun(FirstLines(input));
  if (!failure.empty()) {
    std::fprintf(stderr, "batch check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
