// Speed of reading and applying a 1000-move notation text.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "model/Move.h"
#include "notation/Notation.h"

namespace {

// 1000 random moves of every kind, written with blanks.
const std::string& ThousandMoves() {
  static const std::string text = [] {
    std::mt19937 random(1);
    std::vector<Move> moves;
    for (int i = 0; i < 1000; ++i) {
      moves.push_back(
          {static_cast<MoveKind>(random() % kMoveKindCount), static_cast<int>(random() % 3) + 1});
    }
    return FormatMoves(moves);
  }();
  return text;
}

void BM_ParseMoves(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseMoves(ThousandMoves()));
}
BENCHMARK(BM_ParseMoves)->Unit(benchmark::kMicrosecond);

void BM_ApplyMoves(benchmark::State& state) {
  const std::vector<Move> moves = ParseMoves(ThousandMoves());
  Cube cube;
  for (auto _ : state) {
    ApplyMoves(cube, moves);
    benchmark::DoNotOptimize(cube);
  }
}
BENCHMARK(BM_ApplyMoves)->Unit(benchmark::kMicrosecond);

void BM_ParseAndApply(benchmark::State& state) {
  for (auto _ : state) {
    Cube cube;
    ApplyMoves(cube, ParseMoves(ThousandMoves()));
    benchmark::DoNotOptimize(cube);
  }
}
BENCHMARK(BM_ParseAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
