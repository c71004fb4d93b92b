// A whole set of box texts, one per line (2 to 10 of them, each cut to the
// box's 60 characters), through BalanceTexts and the checks of its result,
// then through the core's entry (BalanceJson with the analysis and the
// working) and the checks of its JSON against the result, in a medium
// drawn from the input's size.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checks/checks.h"
#include "checks/entry_check.h"
#include "checks/fuzz_input.h"

namespace {

void Fail(const char* what, const std::string& failure) {
  std::fprintf(stderr, "%s check failed: %s\n", what, failure.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto texts =
      molvane::SetTextsFromInput(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!texts) return -1;
  static molvane::TInputChecker checker;
  const std::string failure = checker.CheckSpeciesSet(*texts);
  if (!failure.empty()) Fail("set", failure);
  constexpr molvane::TMedium kMedia[] = {molvane::TMedium::Neutral, molvane::TMedium::Acidic,
                                         molvane::TMedium::Basic};
  const std::string json = molvane::CheckEntryJson(*texts, kMedia[size % 3]);
  if (!json.empty()) Fail("entry", json);
  return 0;
}
