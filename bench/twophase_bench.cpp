// Speed and length of the two-phase solver: building its tables, one short solution of a
// random-state cube, and the length reached with 20 ms per cube.
//
// Per-solve times go into counters: p50_us and p99_us over the solves of one run (run
// with --benchmark_repetitions=N and read the medians of the counters).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "twophase/Pruning.h"
#include "twophase/RandomState.h"
#include "twophase/Search.h"

namespace {

using namespace twophase;
using Clock = std::chrono::steady_clock;

// Random-state cubes, seeds from 1 on; the same set for every run.
const std::vector<TCube>& Cubes(std::size_t count) {
  static std::vector<TCube> cubes;
  while (cubes.size() < count) cubes.push_back(ToTCube(RandomCubie(static_cast<std::uint32_t>(cubes.size() + 1))));
  return cubes;
}

std::size_t MoveTableBytes(const MoveTables& t) {
  std::size_t entries = 0;
  for (const auto* v : {&t.twist, &t.flip, &t.slice, &t.cornerPerm, &t.edgePerm, &t.slicePerm, &t.cornerComb}) {
    entries += v->size();
  }
  return entries * sizeof(std::uint16_t);
}

void BM_BuildTables(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    MoveTables moves = BuildMoveTables();
    PruningTables pruning = BuildPruningTables(moves);
    bytes = MoveTableBytes(moves) + pruning.Bytes();
    benchmark::DoNotOptimize(pruning);
  }
  state.counters["table_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void BM_SolveRandomState(benchmark::State& state) {
  PrepareTables();
  const std::vector<TCube>& cubes = Cubes(1000);
  std::vector<double> micros;
  std::size_t next = 0;
  double turns = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const Solution s = Solve(cubes[next]);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    turns += static_cast<double>(s.turns.size());
    next = (next + 1) % cubes.size();
  }
  state.counters["p50_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["max_us"] = Percentile(micros, 1.0);
  state.counters["mean_turns"] = turns / static_cast<double>(micros.size());
}
BENCHMARK(BM_SolveRandomState)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// Every cube of the set once, 20 ms each; the counters give the mean length and how
// many solutions have each length.
void BM_Budget20ms(benchmark::State& state) {
  PrepareTables();
  const std::vector<TCube>& cubes = Cubes(static_cast<std::size_t>(state.range(0)));
  std::vector<int> lengths(kLongestSearch + 1);
  std::size_t next = 0;
  for (auto _ : state) {
    const Solution s = Solve(cubes[next], {.maxLength = 21, .budget = std::chrono::milliseconds(20)});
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
}
BENCHMARK(BM_Budget20ms)->Arg(1000)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
