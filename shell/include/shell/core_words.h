#pragma once

#include <QString>
#include <string_view>

#include "results/words.h"
#include "species/reading_note.h"

namespace molvane {

// The context the element table marks its names with.
inline constexpr std::string_view kElementContext = "Element";

// The one way the window shows a text that comes from the core: the
// catalogue's English in the user's language where a translation has it,
// else as it is.
QString CoreText(const TWords& words);
// An element's name as the element table writes it.
QString ElementName(std::string_view english);
// A reading note or hint, its translated pattern filled from its parts.
QString CoreNote(const TReadingNote& note);
QString CoreHint(const TReadingHint& hint);
// Why a set is refused for its shape, its translated words filled.
QString CoreShape(const TSetShape& shape);

}  // namespace molvane
