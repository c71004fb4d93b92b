#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace molvane {

// The box texts of a set as the set fuzz target and the corpus replay read
// them: one text per line, 2 to 10 lines; nullopt for any other count.
std::optional<std::vector<std::string>> SetTextsFromInput(std::string_view input);

}  // namespace molvane
