// Scanning: resolving 54 colour samples into a cube with its doubts, and finding the sticker
// grid of one side in a full-HD camera frame.
#include <benchmark/benchmark.h>

#include "../tests/scan/SyntheticPicture.h"
#include "../tests/scan/SyntheticScan.h"
#include "scan/ColourResolver.h"
#include "scan/StickerFinder.h"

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

// A full-HD frame: the side at a third of the height, turned, before clutter, with glare.
void BM_FindGridInFullHdFrame(benchmark::State& state) {
  PictureSpec layout;
  layout.width = 1920;
  layout.height = 1080;
  layout.size = 0.35;
  layout.turn = 12;
  layout.clutter = true;
  layout.glare = true;
  const SyntheticPicture picture = DrawSide(layout);
  if (!FindStickers(picture.image).found) state.SkipWithError("no grid found");
  for (auto _ : state) benchmark::DoNotOptimize(FindStickers(picture.image));
}
BENCHMARK(BM_FindGridInFullHdFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
