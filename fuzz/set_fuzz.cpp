// A whole set of box texts, one per line (2 to 10 of them, each cut to the
// box's 60 characters), through BalanceTexts and the checks of its result.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "checks/checks.h"
#include "checks/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto texts =
      molvane::SetTextsFromInput(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!texts) return -1;
  static molvane::TInputChecker checker;
  const std::string failure = checker.CheckSpeciesSet(*texts);
  if (!failure.empty()) {
    std::fprintf(stderr, "set check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
