// Speed of one solution and of the whole orientation search.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/Scramble.h"
#include "solver/LayerSolver.h"
#include "solver/Orientation.h"

namespace {

// A fixed set of scrambles that the benchmarks rotate through.
const std::vector<Cube>& Scrambles() {
  static const std::vector<Cube> cubes = [] {
    std::vector<Cube> all;
    for (std::uint32_t seed = 1; seed <= 64; ++seed) all.push_back(ScrambledCube(seed, 25));
    return all;
  }();
  return cubes;
}

void BM_LayerSolver(benchmark::State& state) {
  const std::vector<Cube>& cubes = Scrambles();
  std::size_t next = 0;
  for (auto _ : state) {
    LayerSolver solution(cubes[next]);
    benchmark::DoNotOptimize(solution.GetStepCount());
    next = (next + 1) % cubes.size();
  }
}
BENCHMARK(BM_LayerSolver)->Unit(benchmark::kMicrosecond);

void BM_FindBestOrientation(benchmark::State& state) {
  const std::vector<Cube>& cubes = Scrambles();
  std::size_t next = 0;
  for (auto _ : state) {
    OrientationResult result = FindBestOrientation(cubes[next]);
    benchmark::DoNotOptimize(result.solution->GetTwistCount());
    next = (next + 1) % cubes.size();
  }
}
BENCHMARK(BM_FindBestOrientation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
