// Any bytes as a batch file, through molvane-balance's batch form as text and
// as JSON, and the checks of the two against each other.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/batch_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure =
      molvane::CheckBatchRun(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!failure.empty()) {
    std::fprintf(stderr, "batch check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
