// Speed and length of the two-phase solver: building its tables, one short solution of a
// random-state cube, the slow tail of first solutions over 10,000 cubes, and the length
// reached with a time bound per cube.
//
// Per-solve times go into counters: p50_us and p99_us over the solves of one run (run
// with --benchmark_repetitions=N and read the medians of the counters).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "twophase/Pruning.h"
#include "twophase/RandomState.h"
#include "twophase/Search.h"

namespace {

using namespace twophase;
using Clock = std::chrono::steady_clock;

// 1000 random-state cubes, seeds 1 to 1000; the same set for every run.
const std::vector<Cube>& Cubes() {
  static const std::vector<Cube> cubes = [] {
    std::vector<Cube> all;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) all.push_back(ToTCube(RandomCubie(seed)));
    return all;
  }();
  return cubes;
}

void BM_BuildTables(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    MoveTables moves = BuildMoveTables();
    PruningTables pruning = BuildPruningTables(moves);
    bytes = moves.Bytes() + pruning.Bytes();
    benchmark::DoNotOptimize(pruning);
  }
  state.counters["table_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// With two threads each solves its own half of the set at the same time, as a batch on
// both cores would; the counters are then the averages of the two threads.
void BM_SolveRandomState(benchmark::State& state) {
  PrepareTables();
  const std::vector<Cube>& cubes = Cubes();
  std::vector<double> micros;
  std::size_t next = static_cast<std::size_t>(state.thread_index()) * cubes.size() / 2;
  double turns = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const Solution s = Solve(cubes[next]);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    turns += static_cast<double>(s.turns.size());
    next = (next + 1) % cubes.size();
  }
  const auto average = benchmark::Counter::kAvgThreads;
  state.counters["p50_us"] = benchmark::Counter(Percentile(micros, 0.5), average);
  state.counters["p99_us"] = benchmark::Counter(Percentile(micros, 0.99), average);
  state.counters["max_us"] = benchmark::Counter(Percentile(micros, 1.0), average);
  state.counters["mean_turns"] =
      benchmark::Counter(turns / static_cast<double>(micros.size()), average);
}
BENCHMARK(BM_SolveRandomState)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Threads(1)
    ->Threads(2);

// The processor time of the calling thread in microseconds: on a machine shared with other
// work, wall-clock times of single solves measure the neighbours as much as the solver.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The first solution of at most 21 turns for each of 10,000 random-state cubes (seeds 1 to
// 10,000), one after the other: the tail is what a user waits for on a bad cube. The
// percentiles are of processor time (see ThreadMicros).
void BM_FirstSolutionTail(benchmark::State& state) {
  PrepareTables();
  std::vector<double> micros;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Cube cube = ToTCube(RandomCubie(++seed));
    state.ResumeTiming();
    const double start = ThreadMicros();
    benchmark::DoNotOptimize(Solve(cube));
    micros.push_back(ThreadMicros() - start);
  }
  state.counters["p50_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["max_us"] = Percentile(micros, 1.0);
  state.counters["over_5ms"] = static_cast<double>(
      std::count_if(micros.begin(), micros.end(), [](double us) { return us > 5000; }));
  state.counters["over_20ms"] = static_cast<double>(
      std::count_if(micros.begin(), micros.end(), [](double us) { return us > 20000; }));
}
BENCHMARK(BM_FirstSolutionTail)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Every cube of the set once with the time bound of the first argument in milliseconds
// (0: the first solution of at most 21 turns) and the number of searches side by side of
// the second; the counters give the mean length, the mean time spent per cube and how many
// solutions have each length. The 1000 ms rows take 17 minutes each: run them alone with
// --benchmark_filter=BM_TimeBound/1000/.
void BM_TimeBound(benchmark::State& state) {
  PrepareTables();
  const std::vector<Cube>& cubes = Cubes();
  const auto bound = std::chrono::milliseconds(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  std::vector<int> lengths(kLongestSearch + 1);
  std::size_t next = 0;
  double seconds = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const Solution s = Solve(cubes[next], {.maxLength = 21, .budget = bound, .threads = threads});
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++lengths[s.turns.size()];
    next = (next + 1) % cubes.size();
  }
  double total = 0;
  int count = 0;
  for (int length = 0; length <= kLongestSearch; ++length) {
    total += static_cast<double>(length) * lengths[length];
    count += lengths[length];
    if (lengths[length] > 0) state.counters["len_" + std::to_string(length)] = lengths[length];
  }
  state.counters["mean_turns"] = total / count;
  state.counters["mean_ms"] = 1000 * seconds / count;
}
BENCHMARK(BM_TimeBound)
    ->ArgsProduct({{0, 1, 20, 100, 1000}, {1, 2}})
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
