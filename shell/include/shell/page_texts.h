#pragma once

#include <QStringList>

namespace molvane {

// The fixed texts of the title, rules and about pages, one entry per line.
QStringList TitleCreditLines();  // the six labels of the title page's credits
QStringList RulesLines();        // the 28 lines of the rules page
QStringList AboutLines();        // the 41 lines of the about page

// Lines joined into the paragraphs that a page wraps to its width: an empty
// line ends a paragraph, a line's own indent and spacing go, and lines meet
// with one space, or none between two Chinese or Japanese characters.
QStringList Paragraphs(const QStringList& lines);

}  // namespace molvane
