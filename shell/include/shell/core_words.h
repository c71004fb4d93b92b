#pragma once

#include <QString>
#include <string_view>

#include "results/analysis_grid.h"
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
// A cell of the species-analysis grid as the window shows it: the element's
// name in the reader's language, the other cells as the core writes them.
QString GridCellText(const TGridRow& row, int column);
// A column's heading in the reader's language, its lines joined by `between`.
QString GridHeading(int column, QChar between);
// A reading note or hint, its translated pattern filled from its parts.
QString CoreNote(const TReadingNote& note);
QString CoreHint(const TReadingHint& hint);
// Why a set is refused for its shape, its translated words filled.
QString CoreShape(const TSetShape& shape);

}  // namespace molvane
