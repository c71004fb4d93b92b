// The road of one request, from the texts of the formula boxes to the texts
// of the balanced equations: validation, the engine run and the equation text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/matrix.h"
#include "engine/solutions.h"
#include "results/equation_text.h"
#include "species/validation.h"
#include "testdata/reactions_table.h"

namespace {

using namespace molvane;

using SpeciesSet = std::vector<std::string>;

// Every reaction of the table that the program accepts.
std::vector<SpeciesSet> ReactionsFile() {
  std::vector<SpeciesSet> sets;
  for (const testdata::Reaction& row : testdata::ReadReactions(MOLVANE_REACTIONS_FILE))
    if (row.accepted) sets.push_back(row.species);
  return sets;
}

const SpeciesSet kPermanganate = {"H+", "H2O", "MnO4-", "Fe+2", "Mn+2", "Fe+3"};

SpeciesSet Oxygens() {
  SpeciesSet set{"O"};
  for (int k = 2; k <= 10; ++k) set.push_back("O" + std::to_string(k));
  return set;
}

// Ten species, eleven elements, three-digit subscripts: the reduction meets
// numbers past 2^64 and the one equation has 23-digit coefficients.
const SpeciesSet kHardSet = {
    "H491O217N395S570P475Na353Fe353",  "C282H160O152N237S428P122K270Na756Cl480Fe276",
    "C100H330S212P414Na212Fe212",      "C419H294O113N473S113P301Na188Cl188Ca444",
    "N479K316Na459Cl459Ca108",         "C407H114O295N166S295P216K443Ca486",
    "C217N387S384K245Na384Fe384",      "H411N128K355Na439Cl439Ca156",
    "C192N286S422P380Na920Cl498Fe422", "H328O491N202S491P363K401Na301Cl301Ca248"};

// The whole road; returns the number of equations written.
std::size_t Road(const SpeciesSet& texts, TSpeciesTable& table) {
  const int n = static_cast<int>(texts.size());
  if (!ValidateSpeciesSet(texts, n, table).Accepted) return 0;
  const SolutionSet solutions = BalanceSpecies(table, n);
  std::vector<TEquationText> equations = WriteEquations(solutions, table, n);
  benchmark::DoNotOptimize(equations.data());
  return equations.size();
}

// Time per reaction over the file, and the median of the reactions' own times.
void BM_ReactionsFile(benchmark::State& state) {
  const std::vector<SpeciesSet> sets = ReactionsFile();
  if (sets.empty()) return state.SkipWithError("reactions.tsv not found");
  TSpeciesTable table;
  for (const SpeciesSet& set : sets)
    if (!ValidateSpeciesSet(set, static_cast<int>(set.size()), table).Accepted)
      return state.SkipWithError("a reaction of the file is refused");
  for (auto _ : state)
    for (const SpeciesSet& set : sets) benchmark::DoNotOptimize(Road(set, table));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
  state.counters["per_reaction"] = benchmark::Counter(
      static_cast<double>(sets.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

  // Each reaction timed on its own (many runs), then the median over the file.
  std::vector<double> own;
  constexpr int kRuns = 200;
  for (const SpeciesSet& set : sets) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run) benchmark::DoNotOptimize(Road(set, table));
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    own.push_back(spent.count() / kRuns);
  }
  std::nth_element(own.begin(), own.begin() + static_cast<long>(own.size() / 2), own.end());
  state.counters["median_reaction"] = own[own.size() / 2];
  state.counters["reactions"] = static_cast<double>(sets.size());
}
BENCHMARK(BM_ReactionsFile)->Unit(benchmark::kMillisecond);

// The engine run alone over the file, records parsed beforehand.
void BM_ReactionsFileEngineOnly(benchmark::State& state) {
  const std::vector<SpeciesSet> sets = ReactionsFile();
  std::vector<TSpeciesTable> tables(sets.size());
  for (std::size_t i = 0; i < sets.size(); ++i)
    ValidateSpeciesSet(sets[i], static_cast<int>(sets[i].size()), tables[i]);
  for (auto _ : state)
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const SolutionSet solutions = BalanceSpecies(tables[i], static_cast<int>(sets[i].size()));
      benchmark::DoNotOptimize(solutions.Count);
    }
  state.counters["per_reaction"] = benchmark::Counter(
      static_cast<double>(sets.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReactionsFileEngineOnly)->Unit(benchmark::kMillisecond);

// Widest numerator or denominator, in bits, met while reducing the set.
unsigned WidestDuringReduction(const TSpeciesTable& table, int n) {
  CompositionMatrix matrix;
  const int m = BuildMatrix(matrix, table, n);
  unsigned widest = 0;
  auto measure = [&] {
    for (int r = 1; r <= m; ++r)
      for (int j = 1; j <= n; ++j) {
        const Fraction& f = matrix.At(r, j);
        if (!f.Numerator.is_zero()) widest = std::max(widest, msb(abs(f.Numerator)) + 1);
        widest = std::max(widest, msb(f.Denominator) + 1);
      }
  };
  ForwardEliminate(matrix, 1, 1, m, n);
  measure();
  NormalizeRows(matrix, m, n);
  measure();
  BackSubstitute(matrix, m, n, m, n);
  measure();
  return widest;
}

void BM_Set(benchmark::State& state, const SpeciesSet& set, bool large) {
  TSpeciesTable table;
  const int n = static_cast<int>(set.size());
  if (!ValidateSpeciesSet(set, n, table).Accepted) return state.SkipWithError("set refused");
  if (Road(set, table) == 0) return state.SkipWithError("no equation");
  if (large && WidestDuringReduction(table, n) <= 64)
    return state.SkipWithError("the reduction stays within 64 bits");
  std::size_t equations = 0;
  for (auto _ : state) benchmark::DoNotOptimize(equations = Road(set, table));
  state.counters["equations"] = static_cast<double>(equations);
  state.counters["widest_bits"] = WidestDuringReduction(table, n);
}
BENCHMARK_CAPTURE(BM_Set, AcidicPermanganate, kPermanganate, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Set, OxygensOToO10, Oxygens(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Set, HardTenSpecies11Elements, kHardSet, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
