#pragma once

#include <QLatin1String>

namespace molvane {

// The object names of the notebook's pages, as ShowPage and the return from
// the rules page use them.
inline constexpr QLatin1String kPageTitle("Title");
inline constexpr QLatin1String kPageSetup("Setup");
inline constexpr QLatin1String kPageCompIn("CompIn");
inline constexpr QLatin1String kPageAnalysis("CompAnalysis");
inline constexpr QLatin1String kPageResult("Result");
inline constexpr QLatin1String kPageResult2("Result2");
inline constexpr QLatin1String kPageRules("Intro");
inline constexpr QLatin1String kPageAbout("About");

}  // namespace molvane
