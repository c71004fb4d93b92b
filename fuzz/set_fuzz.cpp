// A whole set of box texts, one per line (2 to 10 of them, each cut to the
// box's 60 characters), through validation, the engine and the equation text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> texts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      if (texts.size() == molvane::kMaxSpecies) return -1;
      texts.emplace_back();
    } else {
      texts.back() += static_cast<char>(data[i]);
    }
  }
  if (texts.size() < molvane::kMinSpecies) return -1;
  static molvane::TRoadChecker checker;
  const std::string failure = checker.CheckSpeciesSet(texts);
  if (!failure.empty()) {
    std::fprintf(stderr, "set check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
