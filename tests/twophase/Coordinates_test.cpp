#include "twophase/Coordinates.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "twophase/Pruning.h"
#include "twophase/RandomState.h"

namespace twophase {
namespace {

struct CoordinateCase {
  const char* name;
  int count;
  std::function<int(const CubieCube&)> coord;
  std::function<CubieCube(int)> from;
};

const CoordinateCase kCoordinates[] = {
    {"twist", kTwistCount, TwistCoord, FromTwist},
    {"flip", kFlipCount, FlipCoord, FromFlip},
    {"slice", kSliceCount, SliceCoord, FromSlice},
    {"corner permutation", kCornerPermCount, CornerPermCoord, FromCornerPerm},
    {"edge permutation", kEdgePermCount, EdgePermCoord, FromEdgePerm},
    {"slice permutation", kSlicePermCount, SlicePermCoord, FromSlicePerm},
    {"corner places", kCornerCombCount, CornerCombCoord, FromCornerComb},
    {"edge places", kEdgeCombCount, EdgeCombCoord, FromEdgeComb},
};

TEST(Coordinates, EveryValueNamesOneCubeAndBack) {
  for (const CoordinateCase& c : kCoordinates) {
    for (int i = 0; i < c.count; ++i) ASSERT_EQ(c.coord(c.from(i)), i) << c.name << " " << i;
    EXPECT_EQ(c.from(c.coord(CubieCube{})), CubieCube{}) << c.name;
  }
}

// Cubes of the phase 2 subgroup, reached by its own moves.
CubieCube RandomPhase2Cube(std::mt19937& random) {
  CubieCube c;
  for (int i = 0; i < 30; ++i) c = Multiply(c, MoveCube(kPhase2Moves[random() % kPhase2MoveCount]));
  return c;
}

TEST(MoveTables, AgreeWithTheCubieMoves) {
  const MoveTables& t = GetMoveTables();
  std::mt19937 random(7);
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    const CubieCube c = RandomCubie(seed);
    for (int m = 0; m < kMoveCount; ++m) {
      const CubieCube moved = Multiply(c, MoveCube(m));
      EXPECT_EQ(t.twist(TwistCoord(c), m), TwistCoord(moved)) << seed << " " << m;
      EXPECT_EQ(t.flip(FlipCoord(c), m), FlipCoord(moved)) << seed << " " << m;
      EXPECT_EQ(t.slice(SliceCoord(c), m), SliceCoord(moved)) << seed << " " << m;
    }
    const CubieCube g = RandomPhase2Cube(random);
    for (int i = 0; i < kPhase2MoveCount; ++i) {
      const CubieCube moved = Multiply(g, MoveCube(kPhase2Moves[i]));
      EXPECT_EQ(t.cornerPerm(CornerPermCoord(g), i), CornerPermCoord(moved));
      EXPECT_EQ(t.edgePerm(EdgePermCoord(g), i), EdgePermCoord(moved));
      EXPECT_EQ(t.slicePerm(SlicePermCoord(g), i), SlicePermCoord(moved));
      EXPECT_EQ(t.cornerComb(CornerCombCoord(g), i), CornerCombCoord(moved));
      EXPECT_EQ(t.edgeComb(EdgeCombCoord(g), i), EdgeCombCoord(moved));
    }
  }
}

TEST(MoveTables, Phase2MovesKeepTheSubgroup) {
  for (int m : kPhase2Moves) {
    const CubieCube& move = MoveCube(m);
    EXPECT_EQ(TwistCoord(move), 0) << m;
    EXPECT_EQ(FlipCoord(move), 0) << m;
    EXPECT_EQ(SliceCoord(move), SolvedSliceCoord()) << m;
  }
}

// Distances hold when the goal alone is 0, every other pair has a neighbour one closer,
// and no neighbour is more than one apart. Checked on raw coordinates, through the
// symmetry classes, over a sample of pairs and all their neighbours.
struct DistanceCase {
  const char* name;
  int countA, countB;
  const MoveTable& movesA;
  const MoveTable& movesB;
  int goalB;
  std::function<int(int, int)> distance;
};

TEST(PruningTables, HoldTheDistancesToTheGoal) {
  const MoveTables& t = GetMoveTables();
  const PruningTables& p = GetPruningTables();
  const DistanceCase kCases[] = {
      {"twist-slice", kTwistCount, kSliceCount, t.twist, t.slice, SolvedSliceCoord(),
       [&](int a, int b) { return p.TwistSlice(a, b); }},
      {"flip-slice", kFlipCount, kSliceCount, t.flip, t.slice, SolvedSliceCoord(),
       [&](int a, int b) { return p.FlipSlice(a, b); }},
      {"flip-twist", kFlipCount, kTwistCount, t.flip, t.twist, 0,
       [&](int a, int b) { return p.FlipTwist(a, b); }},
      {"corner-slice permutation", kCornerPermCount, kSlicePermCount, t.cornerPerm, t.slicePerm, 0,
       [&](int a, int b) { return p.CornerSlicePerm(a, b); }},
      {"edge-slice permutation", kEdgePermCount, kSlicePermCount, t.edgePerm, t.slicePerm, 0,
       [&](int a, int b) { return p.EdgeSlicePerm(a, b); }},
      {"edge permutation-corner places", kEdgePermCount, kCornerCombCount, t.edgePerm, t.cornerComb,
       SolvedCornerCombCoord(), [&](int a, int b) { return p.EdgeCornerComb(a, b); }},
      {"corner permutation-edge places", kCornerPermCount, kEdgeCombCount, t.cornerPerm, t.edgeComb,
       SolvedEdgeCombCoord(), [&](int a, int b) { return p.CornerEdgeComb(a, b); }},
  };
  std::mt19937 random(3);
  for (const DistanceCase& c : kCases) {
    int wrong = 0;
    for (int sample = 0; sample < 60000 && wrong < 5; ++sample) {
      // The goal first, then random pairs.
      const int a = sample == 0 ? 0 : static_cast<int>(random() % c.countA);
      const int b = sample == 0 ? c.goalB : static_cast<int>(random() % c.countB);
      const int d = c.distance(a, b);
      bool closer = d == 0;
      bool smooth = true;
      for (int m = 0; m < c.movesA.MoveCount(); ++m) {
        const int n = c.distance(c.movesA(a, m), c.movesB(b, m));
        closer = closer || n == d - 1;
        smooth = smooth && n >= d - 1 && n <= d + 1;
      }
      if (!closer || !smooth || (d == 0) != (a == 0 && b == c.goalB)) {
        ADD_FAILURE() << c.name << " (" << a << ", " << b << ") distance " << d;
        ++wrong;
      }
    }
  }
}

TEST(NibbleTable, KeepsNeighbouringEntriesApart) {
  NibbleTable table(5);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(table.Get(i), 0xF);
  table.Set(2, 7);
  table.Set(3, 0);
  table.Set(4, 12);
  EXPECT_EQ(table.Get(1), 0xF);
  EXPECT_EQ(table.Get(2), 7);
  EXPECT_EQ(table.Get(3), 0);
  EXPECT_EQ(table.Get(4), 12);
}

}  // namespace
}  // namespace twophase
