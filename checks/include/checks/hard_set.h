#pragma once

// Ten species, eleven elements, three-digit subscripts: the reduction meets
// numbers past 2^64 (about 78 bits), and the one equation has 23-digit
// coefficients.
#include <string>
#include <vector>

namespace molvane::testdata {

inline const std::vector<std::string> kHardTenSpecies = {
    "H491O217N395S570P475Na353Fe353",  "C282H160O152N237S428P122K270Na756Cl480Fe276",
    "C100H330S212P414Na212Fe212",      "C419H294O113N473S113P301Na188Cl188Ca444",
    "N479K316Na459Cl459Ca108",         "C407H114O295N166S295P216K443Ca486",
    "C217N387S384K245Na384Fe384",      "H411N128K355Na439Cl439Ca156",
    "C192N286S422P380Na920Cl498Fe422", "H328O491N202S491P363K401Na301Cl301Ca248"};

}  // namespace molvane::testdata
