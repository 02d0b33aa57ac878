// Speed of the diagnosis of one cube, as the entry dialog runs it after every facelet.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/Diagnosis.h"
#include "model/Scramble.h"

namespace {

// Scrambles, optionally with one corner's two side facelets exchanged.
std::vector<Cube> Cubes(bool mirrorACorner) {
  std::vector<Cube> cubes;
  for (std::uint32_t seed = 1; seed <= 64; ++seed) {
    Cube cube = ScrambledCube(seed, 25);
    if (mirrorACorner) {
      const auto& slot = kCornerSlots[seed % 8];
      CubeSide& a = cube.GetSide(slot[1].side);
      CubeSide& b = cube.GetSide(slot[2].side);
      const int colour = a.GetFacelet(slot[1].facelet);
      a.SetFacelet(slot[1].facelet, b.GetFacelet(slot[2].facelet));
      b.SetFacelet(slot[2].facelet, colour);
    }
    cubes.push_back(cube);
  }
  return cubes;
}

void Run(benchmark::State& state, const std::vector<Cube>& cubes) {
  std::size_t next = 0;
  for (auto _ : state) {
    Diagnosis d = Diagnose(cubes[next]);
    benchmark::DoNotOptimize(d);
    next = (next + 1) % cubes.size();
  }
}

// Every check runs to the end.
void BM_DiagnoseSolvable(benchmark::State& state) {
  static const std::vector<Cube> cubes = Cubes(false);
  Run(state, cubes);
}
BENCHMARK(BM_DiagnoseSolvable)->Unit(benchmark::kNanosecond);

// Stops at the mirror check, half-way down the list.
void BM_DiagnoseMirroredCorner(benchmark::State& state) {
  static const std::vector<Cube> cubes = Cubes(true);
  Run(state, cubes);
}
BENCHMARK(BM_DiagnoseMirroredCorner)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
