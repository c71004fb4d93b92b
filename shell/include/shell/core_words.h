#pragma once

#include <QString>
#include <string_view>

namespace molvane {

// The contexts of the core's texts: its words (a box's reason, the notes, the
// grid's headings, the no-equation line) and the elements' names.
inline constexpr std::string_view kCoreWordsContext = "molvane::Words";
inline constexpr std::string_view kCoreElementContext = "molvane::Element";

// The one way the window shows a text that comes from the core: its English
// (the catalogue's wording) in the user's language where a translation has
// it, else as it is.
QString CoreText(std::string_view context, std::string_view english);

}  // namespace molvane
