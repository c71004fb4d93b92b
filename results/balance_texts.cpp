#include "results/balance_texts.h"

#include <algorithm>

#include "species/parser.h"
#include "species/typed_forms.h"
#include "species/validation.h"

namespace molvane {

namespace {

constexpr std::array<std::string_view, 2> kAcidicSpecies = {"H+", "H2O"};
constexpr std::array<std::string_view, 2> kBasicSpecies = {"OH-", "H2O"};

// Validates the texts as typed by their plain readings. Every character a
// plain reading changes (a typographic form, a caret charge, the parenthesis
// of a state label) makes the parser refuse the text where it stands, so a
// set the parser accepts as typed is exactly the set its plain readings give:
// the usual set is read once, as typed, with no look for typed forms. A set
// refused as typed is read again from the plain readings when one of them
// differs, built here. (Texts longer than the parser reads are looked at
// first: the part it skips could hold a form.)
TSetVerdict ReadAndValidate(std::span<const std::string_view> shown, TSpeciesTable& table,
                            TMasses masses) {
  const int n = static_cast<int>(shown.size());
  const bool scannedWhole = std::all_of(shown.begin(), shown.end(), [](std::string_view text) {
    return text.size() <= static_cast<std::size_t>(TParseBuffer::kCapacity);
  });
  TSetVerdict verdict;
  if (scannedWhole) {
    verdict = ValidateSpeciesSet(shown, shown, n, table, masses);
    if (verdict.Accepted) return verdict;
  }
  std::array<std::string, kMaxSpecies> readings;  // only where they differ
  std::array<std::string_view, kMaxSpecies> plain{};
  bool differs = false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (ReadsAsTyped(shown[i])) {
      plain[i] = shown[i];
    } else {
      readings[i] = PlainReading(shown[i]);
      plain[i] = readings[i];
      differs = true;
    }
  }
  if (scannedWhole && !differs) return verdict;
  return ValidateSpeciesSet({plain.data(), shown.size()}, shown, n, table, masses);
}

}  // namespace

std::span<const std::string_view> MediumSpecies(TMedium medium) {
  switch (medium) {
    case TMedium::Acidic:
      return kAcidicSpecies;
    case TMedium::Basic:
      return kBasicSpecies;
    case TMedium::Neutral:
      break;
  }
  return {};
}

int MinSpecies(TMedium medium) {
  return MediumSpecies(medium).empty() ? kMinSpecies : kMinSpecies + 1;
}

void BalanceTexts(const TBalanceRequest& request, TBalanceResult& result) {
  std::array<std::string_view, kMaxSpecies> typed{};
  int n = 0;
  for (const std::string_view species : MediumSpecies(request.Medium)) typed[n++] = species;
  for (const std::string& text : request.Texts) {
    if (n == kMaxSpecies) break;
    typed[n++] = text;
  }
  result.SpeciesCount = n;

  // Read as plain notation, shown (table, grid, equations) as typed. The
  // masses are formed for the analysis only, the one place that shows them.
  const std::span<const std::string_view> shown(typed.data(), static_cast<std::size_t>(n));
  const TSetVerdict verdict =
      ReadAndValidate(shown, result.Species, request.Analysis ? TMasses::Formed : TMasses::Skipped);
  result.Accepted = verdict.Accepted;
  for (int i = 0; i < kMaxSpecies; ++i) {
    TBoxVerdict& box = result.Boxes[i];
    box.Code = verdict.Codes[i];  // 0 past the count
    box.Message = SpeciesErrorMessage(box.Code);
    if (i < n) {
      box.Text = typed[i];
      NumberThenSignNote(typed[i], box.Note);
    } else {
      box.Text.clear();
      box.Note.clear();
    }
  }
  result.NoEquation = {};
  if (!result.Accepted) {
    result.Solutions.Clear();
    result.Equations.clear();
    return;
  }

  if (request.Analysis) {
    std::array<std::string, kMaxSpecies> texts;
    std::copy(typed.begin(), typed.end(), texts.begin());
    BuildGridCells(result.Grid, texts, result.Species, n);
  }
  BalanceSpecies(result.Species, n, result.Solutions);
  WriteEquations(result.Solutions, result.Species, n, result.Equations);
  if (result.Solutions.Count == 0) result.NoEquation = kNoEquationMessage;
}

TBalanceResult BalanceTexts(TMedium medium, std::span<const std::string> texts, bool analysis) {
  TBalanceResult result;
  BalanceTexts({medium, texts, analysis}, result);
  return result;
}

}  // namespace molvane
