#include "checks/fuzz_input.h"

#include "species/species_record.h"

namespace molvane {

std::optional<std::vector<std::string>> SetTextsFromInput(std::string_view input) {
  std::vector<std::string> texts(1);
  for (const char c : input) {
    if (c != '\n') {
      texts.back() += c;
      continue;
    }
    if (texts.size() == kMaxSpecies) return std::nullopt;
    texts.emplace_back();
  }
  if (texts.size() < kMinSpecies) return std::nullopt;
  return texts;
}

}  // namespace molvane
