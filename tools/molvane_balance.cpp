// molvane-balance: the window's road from typed formulas to balanced
// equations, for scripts and for checking a set without the window.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "results/balance_texts.h"

namespace {

using namespace molvane;

constexpr int kExitBalanced = 0;
constexpr int kExitNoEquation = 1;
constexpr int kExitRejected = 2;
constexpr int kExitUsage = 64;

constexpr std::string_view kUsage =
    "usage: molvane-balance [--acidic | --basic] [--analysis] SPECIES...\n"
    "\n"
    "Balances a chemical equation from 2 to 10 species, one formula per argument\n"
    "(3 to 10 in all with --acidic or --basic).\n"
    "\n"
    "  --acidic    put H+ and H2O before the given species\n"
    "  --basic     put OH- and H2O before the given species\n"
    "  --analysis  print the species analysis first: species, charge, molecular\n"
    "              weight, element symbol, quantity, name, one tab between cells\n"
    "  --help      print this help\n"
    "  --          every later argument is a species, even one starting with --\n"
    "\n"
    "Prints one balanced equation per line. Exit status: 0 balanced, 1 no balanced\n"
    "equation, 2 a species was rejected (reasons on stderr), 64 usage error.\n";

int UsageError(std::string_view why) {
  std::fprintf(stderr, "molvane-balance: %.*s\n\n%.*s", static_cast<int>(why.size()), why.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return kExitUsage;
}

std::string_view WithoutTrailingSpace(std::string_view side) {
  if (!side.empty() && side.back() == ' ') side.remove_suffix(1);
  return side;
}

void PrintAnalysis(const TBalanceResult& result) {
  int rowsInUse = 0;
  for (int i = 0; i < result.SpeciesCount; ++i) rowsInUse += result.Species[i].ElementCount;
  for (int row = kGridFixedRows; row < kGridFixedRows + rowsInUse; ++row) {
    std::string line;
    for (int column = 0; column < kGridColumns; ++column) {
      if (column > 0) line += '\t';
      const std::string& cell = result.Grid.Cells[row][column];
      if (cell != " ") line += cell;
    }
    std::printf("%s\n", line.c_str());
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  bool acidic = false, basic = false, analysis = false, optionsEnded = false;
  std::vector<std::string> given;
  for (int a = 1; a < argc; ++a) {
    std::string_view arg = argv[a];
    if (!optionsEnded && arg.starts_with("--")) {
      if (arg == "--")
        optionsEnded = true;
      else if (arg == "--help") {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        return 0;
      } else if (arg == "--acidic")
        acidic = true;
      else if (arg == "--basic")
        basic = true;
      else if (arg == "--analysis")
        analysis = true;
      else
        return UsageError("unknown option " + std::string(arg));
      continue;
    }
    given.emplace_back(arg);
  }
  if (acidic && basic) return UsageError("--acidic and --basic exclude each other");
  if (given.empty()) return UsageError("no species given");
  const TMedium medium = acidic ? TMedium::Acidic : basic ? TMedium::Basic : TMedium::Neutral;
  const int added = static_cast<int>(MediumSpecies(medium).size());
  const int lowest = added > 0 ? kMinSpecies + 1 : kMinSpecies;
  const int count = added + static_cast<int>(given.size());
  if (count < lowest || count > kMaxSpecies) {
    return UsageError("the set must have " + std::to_string(lowest) + " to " +
                      std::to_string(kMaxSpecies) + " species in all, not " +
                      std::to_string(count));
  }
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i].size() > static_cast<std::size_t>(kMaxBoxLength)) {
      return UsageError("species " + std::to_string(added + static_cast<int>(i) + 1) +
                        " is longer than " + std::to_string(kMaxBoxLength) + " characters");
    }
  }

  const TBalanceResult result = BalanceTexts(medium, given, analysis);
  if (!result.Accepted) {
    for (int i = 0; i < result.SpeciesCount; ++i) {
      const TBoxVerdict& box = result.Boxes[i];
      if (box.Code == 0) continue;
      std::fprintf(stderr, "species %d (%s): %.*s\n", i + 1, box.Text.c_str(),
                   static_cast<int>(box.Message.size()), box.Message.data());
    }
    return kExitRejected;
  }

  if (analysis) PrintAnalysis(result);
  if (!result.NoEquation.empty()) {
    std::printf("%.*s\n", static_cast<int>(result.NoEquation.size()), result.NoEquation.data());
    return kExitNoEquation;
  }
  for (const TEquationText& equation : result.Equations) {
    const std::string_view left = WithoutTrailingSpace(equation.Left);
    const std::string_view right = WithoutTrailingSpace(equation.Right);
    std::printf("%.*s = %.*s\n", static_cast<int>(left.size()), left.data(),
                static_cast<int>(right.size()), right.data());
  }
  return kExitBalanced;
}
