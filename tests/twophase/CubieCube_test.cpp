#include "twophase/CubieCube.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/Scramble.h"
#include "twophase/RandomState.h"
#include "twophase/Search.h"

namespace twophase {
namespace {

using namespace Side;

CubieCube Read(const Cube& cube) {
  CubieCube c;
  EXPECT_EQ(FromTCube(cube, c), CubeFault::None);
  return c;
}

TEST(CubieCube, EachFaceMoveMatchesTwistLayer) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const Cube cube = seed % 2 ? ScrambledCube(seed, 30) : ToTCube(RandomCubie(seed));
    const CubieCube before = Read(cube);
    for (int move = 0; move < kMoveCount; ++move) {
      Cube turned = cube;
      turned.TwistLayer(move / 3, 1, move % 3 + 1);
      EXPECT_EQ(Multiply(before, MoveCube(move)), Read(turned))
          << "seed " << seed << " move " << move;
    }
  }
}

TEST(CubieCube, FactoryCubeIsTheIdentityAndQuarterTurnsHaveOrderFour) {
  EXPECT_EQ(Read(Cube{}), CubieCube{});
  for (int side = 0; side < 6; ++side) {
    const CubieCube& q = MoveCube(side * 3);
    EXPECT_NE(q, CubieCube{});
    EXPECT_EQ(Multiply(Multiply(q, q), Multiply(q, q)), CubieCube{}) << "side " << side;
  }
}

// Only the front and back quarter turns flip edges, and only top and bottom turns keep
// every corner's twist: the subgroup of phase 2 keeps the orientations.
TEST(CubieCube, OnlyFrontAndBackFlipAndOnlyTopAndBottomKeepTwists) {
  for (int side = 0; side < 6; ++side) {
    const CubieCube& q = MoveCube(side * 3);
    int flips = 0;
    int twists = 0;
    for (int e : q.eo) flips += e;
    for (int t : q.co) twists += t != 0;
    EXPECT_EQ(flips, side == Front || side == Back ? 4 : 0) << "side " << side;
    EXPECT_EQ(twists, side == Top || side == Bottom ? 0 : 4) << "side " << side;
  }
}

TEST(CubieCube, RoundTripsThroughTheFaceletsAndInverts) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const CubieCube c = RandomCubie(seed);
    EXPECT_EQ(Read(ToTCube(c)), c) << "seed " << seed;
    EXPECT_EQ(Multiply(c, Inverse(c)), CubieCube{}) << "seed " << seed;
    EXPECT_EQ(Multiply(Inverse(c), c), CubieCube{}) << "seed " << seed;
  }
}

// Colours are read through the centres: a cube painted in other colours has the same
// pieces relative to its centres.
TEST(CubieCube, ReadsPiecesRelativeToTheCentres) {
  const Cube scrambled = ScrambledCube(3, 30);
  Cube repainted = scrambled;
  const std::array<int, 6> paint = {3, 5, 0, 4, 1, 2};
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) {
      repainted.GetSide(s).SetFacelet(f, paint[scrambled.GetSide(s).GetFacelet(f)]);
    }
  }
  EXPECT_EQ(Read(repainted), Read(scrambled));
}

struct FaultCase {
  const char* name;
  std::function<void(Cube&)> change;
  CubeFault fault;
};

void Swap(Cube& cube, FaceletPlace a, FaceletPlace b) {
  int x = cube.GetSide(a.side).GetFacelet(a.facelet);
  cube.GetSide(a.side).SetFacelet(a.facelet, cube.GetSide(b.side).GetFacelet(b.facelet));
  cube.GetSide(b.side).SetFacelet(b.facelet, x);
}

void Paint(Cube& cube, FaceletPlace p, int colour) {
  cube.GetSide(p.side).SetFacelet(p.facelet, colour);
}

const FaultCase kFaults[] = {
    {"two centres alike",
     [](Cube& c) {
       Paint(c, {Top, 4}, 1);
     },
     CubeFault::CentreColours},
    {"colour out of range",
     [](Cube& c) {
       Paint(c, {Front, 0}, 6);
     },
     CubeFault::ColourCounts},
    {"negative colour",
     [](Cube& c) {
       Paint(c, {Front, 0}, -1);
     },
     CubeFault::ColourCounts},
    {"ten of one colour",
     [](Cube& c) {
       Paint(c, {Front, 0}, 0);
     },
     CubeFault::ColourCounts},
    {"two centres swapped",
     [](Cube& c) {
       Swap(c, {Top, 4}, {Bottom, 4});
     },
     CubeFault::ImpossibleCorner},
    {"corner with top and bottom",
     [](Cube& c) {
       Swap(c, {Top, 0}, {Bottom, 0});
     },
     CubeFault::ImpossibleCorner},
    {"mirrored corner",
     [](Cube& c) {
       Swap(c, {Left, 0}, {Back, 2});
     },
     CubeFault::ImpossibleCorner},
    {"edge with front and back",
     [](Cube& c) {
       Swap(c, {Top, 7}, {Back, 1});
     },
     CubeFault::ImpossibleEdge},
    {"corner twice",
     [](Cube& c) {
       Paint(c, {Left, 2}, Back);
       Paint(c, {Front, 0}, Left);
       Paint(c, {Back, 1}, Front);
     },
     CubeFault::RepeatedPiece},
    {"edge twice",
     [](Cube& c) {
       Paint(c, {Front, 1}, Back);
       Paint(c, {Back, 3}, Front);
     },
     CubeFault::RepeatedPiece},
    {"twisted corner",
     [](Cube& c) {
       Swap(c, {Top, 8}, {Front, 2});
       Swap(c, {Front, 2}, {Right, 0});
     },
     CubeFault::TwistedCorner},
    {"flipped edge",
     [](Cube& c) {
       Swap(c, {Top, 7}, {Front, 1});
     },
     CubeFault::FlippedEdge},
    {"two edges swapped",
     [](Cube& c) {
       Swap(c, {Front, 1}, {Right, 1});
       Swap(c, {Top, 7}, {Top, 5});
     },
     CubeFault::Parity},
    {"two corners swapped",
     [](Cube& c) {
       Swap(c, {Left, 2}, {Right, 2});
       Swap(c, {Front, 0}, {Back, 0});
     },
     CubeFault::Parity},
};

// Each fault on the factory cube and on a scrambled one: the scramble moves the damage
// into other slots and orientations.
TEST(CubieCube, NamesWhyACubeCannotBeSolved) {
  for (const FaultCase& f : kFaults) {
    for (int twists : {0, 25}) {
      Cube cube;
      f.change(cube);
      for (int i = 0; i < twists; ++i) cube.TwistLayer((i * 7) % 6, 1, i % 3 + 1);
      CubieCube c;
      EXPECT_EQ(FromTCube(cube, c), f.fault) << f.name << " after " << twists << " twists";
    }
  }
}

}  // namespace
}  // namespace twophase
