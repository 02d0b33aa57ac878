#include "twophase/Pruning.h"

#include <mutex>

namespace twophase {

namespace {

// Distances over pairs (a, b) stored at a * countB + b. Once more than half the entries are
// known, each layer is found from the unknown side, which stops at the first known neighbour.
NibbleTable Distances(int countA, const std::vector<std::uint16_t>& movesA, int countB,
                      const std::vector<std::uint16_t>& movesB, int moveCount, int goal) {
  // Plain bytes while searching, quicker to test and set than nibbles; packed at the end.
  const std::size_t total = static_cast<std::size_t>(countA) * countB;
  constexpr std::uint8_t kUnknown = 0xF;
  std::vector<std::uint8_t> distance(total, kUnknown);
  distance[goal] = 0;
  std::size_t known = 1;
  for (std::uint8_t depth = 0; known < total; ++depth) {
    const bool backward = known > total / 2;
    const std::uint8_t wanted = backward ? kUnknown : depth;
    const std::uint8_t next = depth + 1;
    std::size_t i = 0;
    for (int a = 0; a < countA; ++a) {
      const std::uint16_t* nextA = &movesA[static_cast<std::size_t>(a) * moveCount];
      for (int b = 0; b < countB; ++b, ++i) {
        if (distance[i] != wanted) continue;
        const std::uint16_t* nextB = &movesB[static_cast<std::size_t>(b) * moveCount];
        for (int m = 0; m < moveCount; ++m) {
          const std::size_t j = static_cast<std::size_t>(nextA[m]) * countB + nextB[m];
          if (backward) {
            if (distance[j] == depth) {
              distance[i] = next;
              ++known;
              break;
            }
          } else if (distance[j] == kUnknown) {
            distance[j] = next;
            ++known;
          }
        }
      }
    }
  }
  NibbleTable table(total);
  for (std::size_t i = 0; i < total; ++i) table.Set(i, distance[i]);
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
