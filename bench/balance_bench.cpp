// The road of one request, from the species texts to the lines of the
// balanced equations, as molvane-balance takes it: BalanceTexts (validation,
// the engine run, the terms) and the line writer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "checks/allocation_count.h"
#include "checks/hard_set.h"
#include "checks/reactions_table.h"
#include "engine/solutions.h"
#include "redox/oxidation.h"
#include "redox/typed_sides.h"
#include "results/balance_texts.h"
#include "results/entry.h"
#include "species/validation.h"
#include "textbook/matrix.h"
#include "tools/batch.h"

namespace {

using namespace molvane;

using SpeciesSet = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

constexpr double kMicrosecondsPerSecond = 1e6;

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

// The whole road, as molvane-balance takes it: the request of its
// arguments, then each equation's line written into the tool's output text
// (with the analysis, as the window takes it); returns the number of
// equations written.
std::size_t Road(const SpeciesSet& texts, TBalanceResult& result, bool analysis = false) {
  static std::string lines;
  BalanceTexts({.Medium = TMedium::Neutral,
                .Texts = texts,
                .Analysis = analysis,
                .GivenAs = TGivenAs::Arguments},
               result);
  lines.clear();
  const int count = static_cast<int>(result.Equations().size());
  for (int e = 1; e <= count; ++e) {
    AppendEquationLine(lines, result, e);
    lines += '\n';
  }
  benchmark::DoNotOptimize(lines.data());
  return static_cast<std::size_t>(count);
}

// Skips the case unless every set is accepted and has an equation.
bool AllBalance(benchmark::State& state, const std::vector<SpeciesSet>& sets) {
  TBalanceResult result;
  for (const SpeciesSet& set : sets) {
    if (Road(set, result) > 0) continue;
    state.SkipWithError(result.Accepted ? "a set has no equation" : "a set is refused");
    return false;
  }
  return !sets.empty();
}

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<long>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Time per reaction over the file, and the median of the reactions' own
// times with each reaction run many times in a row.
void BM_ReactionsFile(benchmark::State& state) {
  const std::vector<SpeciesSet> sets = ReactionsFile();
  if (sets.empty()) return state.SkipWithError("reactions.tsv not found");
  TBalanceResult result;
  for (auto _ : state)
    for (const SpeciesSet& set : sets) benchmark::DoNotOptimize(Road(set, result));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
  state.counters["per_reaction"] = benchmark::Counter(
      static_cast<double>(sets.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

  std::vector<double> own;
  constexpr int kRuns = 200;
  for (const SpeciesSet& set : sets) {
    const auto start = Clock::now();
    for (int run = 0; run < kRuns; ++run) benchmark::DoNotOptimize(Road(set, result));
    const std::chrono::duration<double> spent = Clock::now() - start;
    own.push_back(spent.count() / kRuns);
  }
  state.counters["median_reaction"] = Median(own);
  state.counters["reactions"] = static_cast<double>(sets.size());
}
BENCHMARK(BM_ReactionsFile)->Unit(benchmark::kMillisecond);

// Each reaction once per pass, as a request meets it (molvane-balance's,
// without the analysis): every reaction timed on its own in every pass (less
// the cost of reading the clock), the median over the passes taken per
// reaction, then the median and the mean of those over the file, in µs.
void OnePass(benchmark::State& state, bool analysis) {
  const std::vector<SpeciesSet> sets = ReactionsFile();
  if (sets.empty()) return state.SkipWithError("reactions.tsv not found");
  std::vector<double> clock;
  for (int k = 0; k < 1000; ++k) {
    const auto start = Clock::now();
    const std::chrono::duration<double> spent = Clock::now() - start;
    clock.push_back(spent.count());
  }
  const double clockCost = Median(clock);
  TBalanceResult result;
  std::vector<std::vector<double>> samples(sets.size());
  for (auto _ : state)
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const auto start = Clock::now();
      benchmark::DoNotOptimize(Road(sets[i], result, analysis));
      const std::chrono::duration<double> spent = Clock::now() - start;
      samples[i].push_back(spent.count() - clockCost);
    }
  std::vector<double> perReaction;
  perReaction.reserve(samples.size());
  for (const std::vector<double>& own : samples) perReaction.push_back(Median(own));
  state.counters["median_us"] = Median(perReaction) * kMicrosecondsPerSecond;
  state.counters["mean_us"] = Mean(perReaction) * kMicrosecondsPerSecond;
  state.counters["reactions"] = static_cast<double>(sets.size());
}
void BM_ReactionsFileOnePass(benchmark::State& state) {
  OnePass(state, false);
}
BENCHMARK(BM_ReactionsFileOnePass)->Unit(benchmark::kMillisecond);

// The same with the analysis grid and the masses it shows, as the window
// asks for them.
void BM_ReactionsFileOnePassWithAnalysis(benchmark::State& state) {
  OnePass(state, true);
}
BENCHMARK(BM_ReactionsFileOnePassWithAnalysis)->Unit(benchmark::kMillisecond);

// The engine run alone over the file, records parsed beforehand, with the
// allocations it makes per reaction.
void BM_ReactionsFileEngineOnly(benchmark::State& state) {
  const std::vector<SpeciesSet> sets = ReactionsFile();
  std::vector<TSpeciesTable> tables(sets.size());
  for (std::size_t i = 0; i < sets.size(); ++i)
    ValidateSpeciesSet(sets[i], static_cast<int>(sets[i].size()), tables[i]);
  testing::StartCountingAllocations();
  for (auto _ : state)
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const SolutionSet solutions = BalanceSpecies(tables[i], static_cast<int>(sets[i].size()));
      benchmark::DoNotOptimize(solutions.Count);
    }
  const long allocations = testing::StopCountingAllocations();
  state.counters["per_reaction"] = benchmark::Counter(
      static_cast<double>(sets.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(sets.size()),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReactionsFileEngineOnly)->Unit(benchmark::kMillisecond);

// The command line's road with --steps over the file: BalanceTexts, then
// the equations and the working as text or as the JSON object, written as
// molvane-balance writes them to its standard output (here /dev/null). The
// two carry the same content; bytes_per_reaction is what each writes.
void StepsRoad(benchmark::State& state, bool json) {
  const std::vector<SpeciesSet> sets = ReactionsFile();
  if (sets.empty()) return state.SkipWithError("reactions.tsv not found");
  const TOutputOptions options{.Json = json, .Steps = true};
  TBalanceResult result;
  const auto pass = [&](std::FILE* out) {
    for (const SpeciesSet& set : sets) {
      BalanceTexts({.Medium = TMedium::Neutral, .Texts = set, .GivenAs = TGivenAs::Arguments},
                   result);
      benchmark::DoNotOptimize(WriteResult(result, TMedium::Neutral, options, 0, out, out));
    }
  };
  char* written = nullptr;
  std::size_t size = 0;
  std::FILE* counted = open_memstream(&written, &size);
  std::FILE* sink = std::fopen("/dev/null", "w");
  if (!counted || !sink) return state.SkipWithError("cannot open the output");
  pass(counted);
  std::fclose(counted);
  std::free(written);
  for (auto _ : state) pass(sink);
  std::fclose(sink);
  state.counters["per_reaction"] = benchmark::Counter(
      static_cast<double>(sets.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_reaction"] =
      static_cast<double>(size) / static_cast<double>(sets.size());
}
void BM_ReactionsFileStepsText(benchmark::State& state) {
  StepsRoad(state, false);
}
BENCHMARK(BM_ReactionsFileStepsText)->Unit(benchmark::kMillisecond);
void BM_ReactionsFileStepsJson(benchmark::State& state) {
  StepsRoad(state, true);
}
BENCHMARK(BM_ReactionsFileStepsJson)->Unit(benchmark::kMillisecond);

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
  if (!AllBalance(state, {set})) return;
  TBalanceResult result;
  Road(set, result);
  const int n = static_cast<int>(set.size());
  const unsigned widest = WidestDuringReduction(result.Species, n);
  if (large && widest <= 64) return state.SkipWithError("the reduction stays within 64 bits");
  std::size_t equations = 0;
  for (auto _ : state) benchmark::DoNotOptimize(equations = Road(set, result));
  state.counters["equations"] = static_cast<double>(equations);
  state.counters["widest_bits"] = widest;
}
BENCHMARK_CAPTURE(BM_Set, AcidicPermanganate, kPermanganate, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Set, OxygensOToO10, Oxygens(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Set, HardTenSpecies11Elements, testdata::kHardTenSpecies, true)
    ->Unit(benchmark::kMicrosecond);

// Sets of `species` species over species − 1 elements, every subscript three
// digits, each element in two species or more: always the same sets (a fixed
// seed), only those the program accepts and that balance.
std::vector<SpeciesSet> RandomThreeDigitSets(int species) {
  constexpr int kSets = 64;
  const char* symbols[] = {"C", "H", "O", "N", "S", "P", "K", "Na", "Cl", "Ca", "Fe"};
  std::mt19937 random(20260611 + species);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<SpeciesSet> sets;
  TSpeciesTable table;
  while (static_cast<int>(sets.size()) < kSets) {
    const int elements = species - 1;
    std::vector<std::vector<bool>> holds(species, std::vector<bool>(elements));
    for (int e = 0; e < elements; ++e) {
      for (int j = 0; j < species; ++j) holds[j][e] = uniform(0, 2) != 0;
      holds[uniform(0, species - 1)][e] = true;
    }
    SpeciesSet set;
    for (int j = 0; j < species; ++j) {
      std::string text;
      for (int e = 0; e < elements; ++e)
        if (holds[j][e]) text += symbols[e] + std::to_string(uniform(100, 999));
      set.push_back(text);
    }
    if (ValidateSpeciesSet(set, species, table).Accepted &&
        BalanceSpecies(table, species).Count > 0)
      sets.push_back(set);
  }
  return sets;
}

// Time per set of a family.
void BM_RandomThreeDigit(benchmark::State& state) {
  const std::vector<SpeciesSet> sets = RandomThreeDigitSets(static_cast<int>(state.range(0)));
  if (!AllBalance(state, sets)) return;
  TBalanceResult result;
  for (auto _ : state)
    for (const SpeciesSet& set : sets) benchmark::DoNotOptimize(Road(set, result));
  state.counters["per_set"] = benchmark::Counter(
      static_cast<double>(sets.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RandomThreeDigit)->DenseRange(3, 10)->Unit(benchmark::kMicrosecond);

// CnH2n+2 + O2 = CO2 + H2O.
void BM_AlkaneCombustion(benchmark::State& state) {
  const auto n = state.range(0);
  const SpeciesSet set = {
      n == 1 ? "CH4" : "C" + std::to_string(n) + "H" + std::to_string(2 * n + 2), "O2", "CO2",
      "H2O"};
  if (!AllBalance(state, {set})) return;
  TBalanceResult result;
  for (auto _ : state) benchmark::DoNotOptimize(Road(set, result));
}
BENCHMARK(BM_AlkaneCombustion)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The typed-sides choice for a whole equation, on top of the road: the
// oxidation numbers of the species and the search, as one request meets
// them. Sides as typed: the reactants before the products.
struct TTypedSet {
  SpeciesSet Species;
  std::vector<TTypedSide> Sides;
};

void ChooseSides(const TTypedSet& set, TBalanceResult& result,
                 std::vector<TOxidationNumbers>& numbers) {
  Road(set.Species, result);
  numbers.clear();
  for (int j = 0; j < result.SpeciesCount; ++j)
    numbers.push_back(OxidationNumbers(result.Species[static_cast<std::size_t>(j)]));
  const TSidesChoice choice = ChooseTypedSides(set.Sides, numbers, result.Solutions);
  benchmark::DoNotOptimize(choice.Verdict);
}

const TTypedSet kPermanganatePeroxide{
    {"KMnO4", "H2O2", "H2SO4", "K2SO4", "MnSO4", "O2", "H2O"},
    {TTypedSide::Left, TTypedSide::Left, TTypedSide::Left, TTypedSide::Right, TTypedSide::Right,
     TTypedSide::Right, TTypedSide::Right}};

// The set alone on the road, then with the choice: the difference is what
// keeping the typed sides costs.
void BM_PermanganatePeroxideRoad(benchmark::State& state) {
  TBalanceResult result;
  for (auto _ : state) benchmark::DoNotOptimize(Road(kPermanganatePeroxide.Species, result));
}
BENCHMARK(BM_PermanganatePeroxideRoad)->Unit(benchmark::kMicrosecond);

void BM_PermanganatePeroxideTypedSides(benchmark::State& state) {
  TBalanceResult result;
  std::vector<TOxidationNumbers> numbers;
  for (auto _ : state) ChooseSides(kPermanganatePeroxide, result, numbers);
}
BENCHMARK(BM_PermanganatePeroxideTypedSides)->Unit(benchmark::kMicrosecond);

// Its two parts apart: the species' oxidation numbers, and the search on them.
void BM_PermanganatePeroxideOxidationNumbers(benchmark::State& state) {
  TBalanceResult result;
  Road(kPermanganatePeroxide.Species, result);
  for (auto _ : state)
    for (int j = 0; j < result.SpeciesCount; ++j)
      benchmark::DoNotOptimize(OxidationNumbers(result.Species[static_cast<std::size_t>(j)]));
}
BENCHMARK(BM_PermanganatePeroxideOxidationNumbers)->Unit(benchmark::kMicrosecond);

void BM_PermanganatePeroxideChoiceOnly(benchmark::State& state) {
  TBalanceResult result;
  Road(kPermanganatePeroxide.Species, result);
  std::vector<TOxidationNumbers> numbers;
  numbers.reserve(static_cast<std::size_t>(result.SpeciesCount));
  for (int j = 0; j < result.SpeciesCount; ++j)
    numbers.push_back(OxidationNumbers(result.Species[static_cast<std::size_t>(j)]));
  for (auto _ : state) {
    const TSidesChoice choice =
        ChooseTypedSides(kPermanganatePeroxide.Sides, numbers, result.Solutions);
    benchmark::DoNotOptimize(choice.Verdict);
  }
}
BENCHMARK(BM_PermanganatePeroxideChoiceOnly)->Unit(benchmark::kMicrosecond);

// Every balanced reaction of the table typed with the sides of its first
// equation (a species it leaves out on either side), with the choice.
void BM_ReactionsFileTypedSides(benchmark::State& state) {
  std::vector<TTypedSet> sets;
  TBalanceResult result;
  for (const SpeciesSet& set : ReactionsFile()) {
    if (Road(set, result) == 0) continue;
    TTypedSet& typed = sets.emplace_back();
    typed.Species = set;
    for (int j = 1; j <= result.SpeciesCount; ++j) {
      const int sign = result.Solutions.Sign(1, j);
      typed.Sides.push_back(sign < 0   ? TTypedSide::Left
                            : sign > 0 ? TTypedSide::Right
                                       : TTypedSide::Either);
    }
  }
  if (sets.empty()) return state.SkipWithError("reactions.tsv not found");
  std::vector<TOxidationNumbers> numbers;
  for (auto _ : state)
    for (const TTypedSet& set : sets) ChooseSides(set, result, numbers);
  state.counters["per_reaction"] = benchmark::Counter(
      static_cast<double>(sets.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReactionsFileTypedSides)->Unit(benchmark::kMillisecond);
// Whole equations through the core's entry, as the command line and the web
// page hand them over, and the same with --every: the difference is what
// keeping the typed sides costs. The ordinary equation has one independent
// equation with the typed signs, which skips the choice.
void BM_WholeEquation(benchmark::State& state, const char* equation, bool every) {
  const TEntryRequest request{.Texts = {equation}, .Every = every};
  TBalanceResult result;
  std::string lines;
  for (auto _ : state) {
    Balance(request, result);
    lines.clear();
    for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
      AppendEquationLine(lines, result, e);
      lines += '\n';
    }
    benchmark::DoNotOptimize(lines.data());
  }
}
constexpr const char* kPermanganatePeroxideEquation =
    "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O";
constexpr const char* kPermanganateChlorideEquation = "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2";
BENCHMARK_CAPTURE(BM_WholeEquation, PermanganatePeroxide, kPermanganatePeroxideEquation, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WholeEquation, PermanganatePeroxideEvery, kPermanganatePeroxideEquation, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WholeEquation, PermanganateChloride, kPermanganateChlorideEquation, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WholeEquation, PermanganateChlorideEvery, kPermanganateChlorideEquation, true)
    ->Unit(benchmark::kMicrosecond);

// A worksheet of the reactions file, one set per line as the species
// separated by spaces, the way molvane-balance --batch reads it.
std::string BatchText(const std::vector<SpeciesSet>& sets) {
  std::string text;
  for (const SpeciesSet& set : sets) {
    for (std::size_t k = 0; k < set.size(); ++k) text += (k == 0 ? "" : " ") + set[k];
    text += '\n';
  }
  return text;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The batch path, per line: molvane-balance --batch's reader, the road and
// the writers over the whole file (from memory, to /dev/null), against the
// same lines balanced in the process's own loop (the road and the line
// writer), taken in turns, pass by pass, on the same core.
void BM_BatchLine(benchmark::State& state) {
  const std::vector<SpeciesSet> sets = ReactionsFile();
  if (sets.empty()) return state.SkipWithError("reactions.tsv not found");
  std::string text = BatchText(sets);
  const std::unique_ptr<std::FILE, FileCloser> sink(std::fopen("/dev/null", "wb"));
  if (!sink) return state.SkipWithError("/dev/null cannot be written");
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.emplace_back(text.data() + at, end - at);
    at = end + 1;
  }
  TBalanceResult result;
  std::string written;
  std::vector<double> batch;
  std::vector<double> loop;
  const auto perLine = [&lines](Clock::duration spent) {
    return std::chrono::duration<double>(spent).count() / static_cast<double>(lines.size());
  };
  for (auto _ : state) {
    const auto start = Clock::now();
    const std::unique_ptr<std::FILE, FileCloser> in(fmemopen(text.data(), text.size(), "rb"));
    benchmark::DoNotOptimize(
        RunBatch(in.get(), "bench", TMedium::Neutral, {}, sink.get(), sink.get()));
    const auto middle = Clock::now();
    for (const std::string_view line : lines) {
      BalanceTexts({.Medium = TMedium::Neutral, .GivenAs = TGivenAs::Line, .Whole = line}, result);
      written.clear();
      for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
        AppendEquationLine(written, result, e);
        written += '\n';
      }
      benchmark::DoNotOptimize(written.data());
    }
    const auto end = Clock::now();
    batch.push_back(perLine(middle - start));
    loop.push_back(perLine(end - middle));
  }
  state.counters["batch_us"] = Median(batch) * kMicrosecondsPerSecond;
  state.counters["loop_us"] = Median(loop) * kMicrosecondsPerSecond;
  state.counters["ratio"] = Median(batch) / Median(loop);
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_BatchLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
