// One box text, any bytes, through ParseSpecies and its completion.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checks/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(molvane::kMaxBoxLength)) return -1;
  static molvane::TInputChecker checker;
  const std::string failure =
      checker.CheckSpeciesText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!failure.empty()) {
    std::fprintf(stderr, "species check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
