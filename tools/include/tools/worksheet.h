#pragma once

// The worksheet maker: from the sets of a batch file, an exercise (each
// reaction as a skeleton with a blank before every species, numbered) and
// its answer key (the balanced equations), as printable HTML or as LaTeX
// with mhchem.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/balance_texts.h"
#include "tools/equation_forms.h"

namespace molvane {

enum class TWorksheetForm { Html, Latex };

// "html" or "latex".
std::optional<TWorksheetForm> WorksheetFormNamed(std::string_view name);
// The file name ending of a form's documents: ".html", ".tex".
std::string_view WorksheetExtension(TWorksheetForm form);

inline constexpr std::string_view kDefaultWorksheetTitle = "Balancing equations";
inline constexpr std::string_view kDefaultWorksheetPrefix = "worksheet";
// What follows the prefix in the two documents' names.
inline constexpr std::string_view kExerciseSuffix = "-exercise";
inline constexpr std::string_view kKeySuffix = "-key";

// One reaction of the worksheet: the skeleton the exercise shows (its
// coefficients are not written) and every equation the key shows.
struct TWorksheetItem {
  TMedium Medium = TMedium::Neutral;
  TEquationTerms Skeleton;
  std::vector<TEquationTerms> Equations;
};

// The item of a balanced result. Several independent equations are shown
// once in the exercise, as a combination in which every species takes part
// when there is one.
TWorksheetItem WorksheetItem(const TBalanceResult& result, TMedium medium);

// The same order for the same seed on every platform.
void ShuffleItems(std::vector<TWorksheetItem>& items, std::uint64_t seed);

struct TWorksheetDocuments {
  std::string Exercise;
  std::string Key;
};

// Both documents, whole and self-contained.
TWorksheetDocuments WriteWorksheet(const std::vector<TWorksheetItem>& items, TWorksheetForm form,
                                   std::string_view title);

}  // namespace molvane
