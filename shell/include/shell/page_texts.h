#pragma once

#include <QStringList>

namespace molvane {

// The fixed texts of the title, rules and about pages, one entry per line.
QStringList TitleCreditLines();  // the six labels of the title page's credits
QStringList RulesLines();        // the 28 lines of the rules page
QStringList AboutLines();        // the 41 lines of the about page

}  // namespace molvane
