#pragma once

// The worksheet maker: from the sets of a batch file, an exercise (each
// reaction as a skeleton with a blank before every species, numbered) and
// its answer key (the balanced equations), as printable HTML or as LaTeX
// with mhchem.

#include <cstdint>
#include <cstdio>
#include <deque>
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

// Writes a worksheet's two documents as its reactions come, each item as
// soon as it is added, so that the memory stays bounded whatever the input's
// size. In a shuffled worksheet the items wait in a temporary file, with
// only where each one starts (8 bytes) kept in memory, and are written in
// an order drawn from the seed: the same order for the same seed on every
// platform. The caller checks the two streams and closes them.
class TWorksheetWriter {
 public:
  TWorksheetWriter(TWorksheetForm form, std::string_view title, std::optional<std::uint64_t> seed,
                   std::FILE* exercise, std::FILE* key);
  ~TWorksheetWriter();
  TWorksheetWriter(const TWorksheetWriter&) = delete;
  TWorksheetWriter& operator=(const TWorksheetWriter&) = delete;

  // False when the temporary file of a shuffled worksheet cannot be
  // written (errno says why); the item is then lost.
  bool Add(const TWorksheetItem& item);
  // The shuffled items, then the ends of both documents; false as Add.
  bool Finish();

 private:
  struct TItemText {
    std::string Exercise;
    std::string Key;
  };
  TItemText ItemText(const TWorksheetItem& item) const;
  void WriteItem(const TItemText& text);

  TWorksheetForm Form;
  std::optional<std::uint64_t> Seed;
  std::FILE* Exercise;
  std::FILE* Key;
  std::FILE* Spool = nullptr;  // the shuffled worksheet's items
  // Where each spooled item starts; in blocks, so that it grows without a copy.
  std::deque<std::uint64_t> Spooled;
  std::uint64_t SpoolEnd = 0;
  bool Listed = false;  // whether an item has been written
};

// A worksheet title as both forms can show it: invalid UTF-8 replaced by
// U+FFFD, control characters removed, and each run of white space that
// holds a line break a single space.
std::string CleanTitle(std::string_view title);

}  // namespace molvane
