#include "model/Cube.h"

#include <gtest/gtest.h>

#include "model/Scramble.h"

namespace {

using namespace Side;

int Centre(const Cube& cube, int side) { return cube.GetSide(side).GetFacelet(4); }

bool SideIs(const Cube& cube, int side, int color) {
  for (int f = 0; f < 9; ++f) {
    if (cube.GetSide(side).GetFacelet(f) != color) return false;
  }
  return true;
}

TEST(TCubeGeometry, CornersLieInTheirSidePlaneAndRunInward) {
  Cube cube;
  for (int s = 0; s < 6; ++s) {
    const CubeSide& side = cube.GetSide(s);
    Vector n = side.GetNormal();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Dot(cube.GetCornerPoint(side.GetCorner(k)), n), 1.0);
    Vector c0 = cube.GetCornerPoint(side.GetCorner(0));
    Vector inward = Cross(Subtract(cube.GetCornerPoint(side.GetCorner(1)), c0),
                          Subtract(cube.GetCornerPoint(side.GetCorner(3)), c0));
    EXPECT_LT(Dot(inward, n), 0) << "side " << s;
  }
}

TEST(TCubeGeometry, NeighbourKLiesAcrossEdgeFromCornerKToCornerKPlusOne) {
  Cube cube;
  for (int s = 0; s < 6; ++s) {
    const CubeSide& side = cube.GetSide(s);
    for (int k = 0; k < 4; ++k) {
      Vector mid = Scale(Add(cube.GetCornerPoint(side.GetCorner(k)),
                             cube.GetCornerPoint(side.GetCorner((k + 1) % 4))),
                         0.5);
      Vector neighbourNormal = cube.GetSide(side.GetNeighbor(k)).GetNormal();
      EXPECT_EQ(Dot(mid, neighbourNormal), 1.0) << "side " << s << " neighbour " << k;
    }
  }
}

TEST(TCubeSearch, FindsSidesCornersAndEdgesOfTheFactoryCube) {
  Cube cube;
  for (int c = 0; c < 6; ++c) EXPECT_EQ(cube.FindSideByColor(c), c);
  EXPECT_EQ(cube.FindSideByColor(6), -1);
  EXPECT_EQ(cube.FindEdge(0, 2), 4);
  EXPECT_EQ(cube.FindEdge(2, 0), 4);
  EXPECT_EQ(cube.FindEdge(0, 1), -1);
  EXPECT_EQ(cube.FindCorner(0, 3, 2), 5);
  EXPECT_EQ(cube.FindCorner(2, 0, 3), 5);
  EXPECT_EQ(cube.FindCorner(0, 1, 2), -1);
}

TEST(TCubeTwist, TopClockwiseMovesRightRowToFrontAndFrontRowToLeft) {
  Cube cube;
  cube.TwistLayer(Top, 1, 1);
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(cube.GetSide(Front).GetFacelet(f), 4);
    EXPECT_EQ(cube.GetSide(Left).GetFacelet(f), 3);
  }
}

TEST(TCubeTwist, CountsFollowTheModuloRules) {
  Cube start = ScrambledCube(7);
  for (int layer = 0; layer < 8; ++layer) {
    Cube four = start, once = start, threeCw = start, onceCcw = start, five = start;
    for (int i = 0; i < 4; ++i) four.TwistLayer(layer, 1, 1);
    EXPECT_EQ(four, start) << "layer " << layer;
    once.TwistLayer(layer, 1, 1);
    EXPECT_NE(once, start);
    five.TwistLayer(layer, 1, 5);
    EXPECT_EQ(five, once);
    threeCw.TwistLayer(layer, 1, 3);
    onceCcw.TwistLayer(layer, 0, 1);
    EXPECT_EQ(threeCw, onceCcw);
    Cube halfCw = start, halfCcw = start;
    halfCw.TwistLayer(layer, 1, 2);
    halfCcw.TwistLayer(layer, 0, 2);
    EXPECT_EQ(halfCw, halfCcw);
    Cube nothing = start;
    nothing.TwistLayer(layer, 1, 0);
    nothing.TwistLayer(layer, 1, 4);
    nothing.TwistLayer(layer, 1, -1);
    nothing.TwistLayer(layer, 0, -3);
    EXPECT_EQ(nothing, start);
    Cube any = start, one = start;
    any.TwistLayer(layer, 7, 1);
    one.TwistLayer(layer, 1, 1);
    EXPECT_EQ(any, one) << "any non-zero direction is clockwise";
  }
  Cube untouched = start;
  untouched.TwistLayer(8, 1, 1);
  untouched.TwistLayer(100, 1, 1);
  untouched.RotateCube(3);
  untouched.RotateCube(5);
  EXPECT_EQ(untouched, start);
}

TEST(TCubeTwist, ATwistKeepsItsOwnCentreAndMovesEveryOtherFaceletOfTheSide) {
  // Give every facelet its own number so that any move is visible.
  Cube cube;
  for (int s = 0; s < 6; ++s)
    for (int f = 0; f < 9; ++f) cube.GetSide(s).SetFacelet(f, 10 * s + f);
  for (int s = 0; s < 6; ++s) {
    Cube turned = cube;
    turned.TwistLayer(s, 1, 1);
    for (int f = 0; f < 9; ++f) {
      bool stays = turned.GetSide(s).GetFacelet(f) == 10 * s + f;
      EXPECT_EQ(stays, f == 4) << "side " << s << " facelet " << f;
    }
  }
}

// A clockwise turn seen from outside is a rotation by -90 degrees about the outward
// normal: check that every cycle moves facelet centres rigidly in space.
Vector FaceletCentre(const Cube& cube, int side, int facelet) {
  const CubeSide& s = cube.GetSide(side);
  Vector c0 = cube.GetCornerPoint(s.GetCorner(0));
  Vector u = Subtract(cube.GetCornerPoint(s.GetCorner(1)), c0);
  Vector v = Subtract(cube.GetCornerPoint(s.GetCorner(3)), c0);
  int r = facelet / 3, c = facelet % 3;
  return Add(Add(c0, Scale(u, (c + 0.5) / 3)), Scale(v, (r + 0.5) / 3));
}

Vector RotateClockwise(Vector p, Vector n) {  // -90 degrees about unit axis n
  // Rodrigues with angle -90: p*cos + (n x p)*sin + n(n.p)(1-cos)
  return Add(Scale(Cross(n, p), -1.0), Scale(n, Dot(n, p)));
}

TEST(TCubeTwist, EveryLayerTurnIsARigidQuarterRotation) {
  Cube labelled;
  for (int s = 0; s < 6; ++s)
    for (int f = 0; f < 9; ++f) labelled.GetSide(s).SetFacelet(f, 10 * s + f);
  const Vector axes[8] = {{0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {1, 0, 0},
                          {0, 1, 0}, {-1, 0, 0}, {0, 0, 1},  {0, 1, 0}};
  for (int layer = 0; layer < 8; ++layer) {
    Cube turned = labelled;
    turned.TwistLayer(layer, 1, 1);
    for (int s = 0; s < 6; ++s) {
      for (int f = 0; f < 9; ++f) {
        int label = turned.GetSide(s).GetFacelet(f);
        if (label == 10 * s + f) continue;
        Vector from = FaceletCentre(labelled, label / 10, label % 10);
        Vector moved = RotateClockwise(from, axes[layer]);
        Vector to = FaceletCentre(labelled, s, f);
        EXPECT_NEAR(Length(Subtract(moved, to)), 0.0, 1e-9)
            << "layer " << layer << " side " << s << " facelet " << f;
      }
    }
  }
}

TEST(TCubeRotate, RotationsMoveTheCentresAsDocumented) {
  Cube up;
  up.RotateCube(0);
  EXPECT_EQ(Centre(up, Top), 3);
  EXPECT_EQ(Centre(up, Back), 0);
  EXPECT_EQ(Centre(up, Bottom), 5);
  EXPECT_EQ(Centre(up, Front), 1);
  Cube left;
  left.RotateCube(2);
  EXPECT_EQ(Centre(left, Left), 3);
  EXPECT_EQ(Centre(left, Front), 4);
  Cube over;
  over.RotateCube(0);
  over.RotateCube(0);
  EXPECT_TRUE(SideIs(over, Bottom, 0));
  EXPECT_TRUE(SideIs(over, Back, 3));
}

TEST(TCubeRotate, InversePairsRestoreAndRotationEqualsItsThreeLayerTurns) {
  Cube start = ScrambledCube(11);
  Cube a = start;
  a.RotateCube(0);
  a.RotateCube(1);
  EXPECT_EQ(a, start);
  a.RotateCube(2);
  a.RotateCube(4);
  EXPECT_EQ(a, start);
  Cube r0 = start, t0 = start;
  r0.RotateCube(0);
  t0.TwistLayer(Left, 0, 1);
  t0.TwistLayer(7, 1, 1);
  t0.TwistLayer(Right, 1, 1);
  EXPECT_EQ(r0, t0);
  Cube r2 = start, t2 = start;
  r2.RotateCube(2);
  t2.TwistLayer(Top, 1, 1);
  t2.TwistLayer(6, 1, 1);
  t2.TwistLayer(Bottom, 0, 1);
  EXPECT_EQ(r2, t2);
}

TEST(TCubeInvariants, CornersKeepThreeMutuallyNonOppositeColoursAfterRandomMoves) {
  Cube cube = ScrambledCube(3, 200);
  for (int code : {0, 2, 1, 4}) cube.RotateCube(code);
  // Factory colours pair white/yellow (0,1), red/orange (2,4), blue/green (3,5).
  auto opp = [](int a, int b) {
    int pairs[6] = {1, 0, 4, 5, 2, 3};
    return pairs[a] == b;
  };
  for (const auto& slot : kCornerSlots) {
    int c[3];
    for (int k = 0; k < 3; ++k) c[k] = cube.GetSide(slot[k].side).GetFacelet(slot[k].facelet);
    EXPECT_FALSE(c[0] == c[1] || c[1] == c[2] || c[0] == c[2]);
    EXPECT_FALSE(opp(c[0], c[1]) || opp(c[1], c[2]) || opp(c[0], c[2]));
  }
}

}  // namespace
