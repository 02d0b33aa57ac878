#include "twophase/Pruning.h"

#include <mutex>

namespace twophase {

namespace {

// Distances over pairs (a, b) stored at a * countB + b. Once more than half the entries are
// known, each layer is found from the unknown side, which stops at the first known neighbour.
NibbleTable Distances(int countA, const std::vector<std::uint16_t>& movesA, int countB,
                      const std::vector<std::uint16_t>& movesB, int moveCount, int goal) {
  const std::size_t total = static_cast<std::size_t>(countA) * countB;
  NibbleTable table(total);
  table.Set(goal, 0);
  std::size_t known = 1;
  for (int depth = 0; known < total; ++depth) {
    const bool backward = known > total / 2;
    const int wanted = backward ? 0xF : depth;
    std::size_t i = 0;
    for (int a = 0; a < countA; ++a) {
      const std::uint16_t* nextA = &movesA[static_cast<std::size_t>(a) * moveCount];
      for (int b = 0; b < countB; ++b, ++i) {
        if (table.Get(i) != wanted) continue;
        const std::uint16_t* nextB = &movesB[static_cast<std::size_t>(b) * moveCount];
        for (int m = 0; m < moveCount; ++m) {
          std::size_t j = static_cast<std::size_t>(nextA[m]) * countB + nextB[m];
          if (backward) {
            if (table.Get(j) == depth) {
              table.Set(i, depth + 1);
              ++known;
              break;
            }
          } else if (table.Get(j) == 0xF) {
            table.Set(j, depth + 1);
            ++known;
          }
        }
      }
    }
  }
  return table;
}

}  // namespace

PruningTables BuildPruningTables(const MoveTables& t) {
  const int slice = SolvedSliceCoord();
  PruningTables p;
  p.twistSlice = Distances(kTwistCount, t.twist, kSliceCount, t.slice, kMoveCount, slice);
  p.flipSlice = Distances(kFlipCount, t.flip, kSliceCount, t.slice, kMoveCount, slice);
  p.cornerSlicePerm = Distances(kCornerPermCount, t.cornerPerm, kSlicePermCount, t.slicePerm,
                                kPhase2MoveCount, 0);
  p.edgeSlicePerm = Distances(kEdgePermCount, t.edgePerm, kSlicePermCount, t.slicePerm,
                              kPhase2MoveCount, 0);
  return p;
}

const PruningTables& GetPruningTables() {
  static std::once_flag once;
  static PruningTables tables;
  std::call_once(once, [] { tables = BuildPruningTables(GetMoveTables()); });
  return tables;
}

}  // namespace twophase
