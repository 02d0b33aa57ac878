// Scanning: resolving 54 colour samples into a cube with its doubts, and finding the sticker
// grid of one side in a full-HD camera frame.
#include <benchmark/benchmark.h>

#include "../tests/scan/SyntheticScan.h"
#include "scan/ColourResolver.h"

namespace {

void BM_ResolveRoomLightScan(benchmark::State& state) {
  const std::vector<ScanCondition> conditions = ScanConditions();
  std::vector<ColourSamples> scans;
  for (std::uint32_t seed = 1; seed <= 64; ++seed) {
    scans.push_back(MakeSyntheticScan(conditions[seed % conditions.size()], seed).samples);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ResolveColours(scans[next]));
    next = (next + 1) % scans.size();
  }
}
BENCHMARK(BM_ResolveRoomLightScan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
