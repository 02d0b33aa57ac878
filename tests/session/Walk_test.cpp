// The walk through a solution: forward and back, counter and progress, rotations passed.
#include "session/Walk.h"

#include <gtest/gtest.h>

#include "model/Scramble.h"
#include "notation/Notation.h"
#include "notation/StepText.h"
#include "solver/LayerSolver.h"

namespace {

Cube Applied(Cube cube, const std::vector<Turn>& turns) {
  for (Turn turn : turns) ApplyTurn(cube, turn);
  return cube;
}

// A hand-made walk: a leading rotation, a twist, two rotations (one twice), a half turn,
// a counter-clockwise twist, a trailing rotation.
Walk HandMade() { return Walk(ParseMoves("y F x y' y' B2 D' x'")); }
Move Step(const char* text) { return ParseMoves(text).front(); }

TEST(Walk, LeadingRotationsArePassedAndTheWalkWaitsAtTheFirstTwist) {
  Walk walk = HandMade();
  EXPECT_EQ(walk.TwistCount(), 3);
  EXPECT_TRUE(walk.Active());
  EXPECT_EQ(walk.PassRotations(), (std::vector<Turn>{Turn::Rotation(2)}));
  EXPECT_EQ(walk.CurrentStep(), Step("F"));
  EXPECT_EQ(walk.Counter("Step "), "Step 1 / 3");
  EXPECT_EQ(walk.Progress(), 1);
  EXPECT_FALSE(walk.CanGoBack());
  EXPECT_TRUE(walk.Back().empty()) << "nothing to go back over at the first twist";
  EXPECT_TRUE(walk.PassRotations().empty()) << "a twist is not passed";
}

TEST(Walk, ForwardGivesTheTwistAndTheRotationsAfterIt) {
  Walk walk = HandMade();
  walk.PassRotations();
  EXPECT_EQ(walk.Forward(), (std::vector<Turn>{Turn::Twist(3, true), Turn::Rotation(0),
                                               Turn::Rotation(4), Turn::Rotation(4)}));
  EXPECT_EQ(walk.CurrentStep(), Step("B2"));
  EXPECT_EQ(walk.Counter("Stap "), "Stap 2 / 3");
  // A half turn is the same quarter twice.
  EXPECT_EQ(walk.Forward(), (std::vector<Turn>{Turn::Twist(5, false), Turn::Twist(5, false)}));
  EXPECT_EQ(walk.Forward(), (std::vector<Turn>{Turn::Twist(1, false), Turn::Rotation(1)}));
  EXPECT_TRUE(walk.AtEnd());
  EXPECT_FALSE(walk.Active());
  EXPECT_FALSE(walk.CurrentStep());
  EXPECT_TRUE(walk.Forward().empty()) << "nothing after the end";
  EXPECT_EQ(walk.TwistsDone(), 3);
}

// On real solutions: each Back undoes the Forward before it, facelet for facelet, and
// walking to the end solves the cube.
TEST(Walk, BackUndoesForwardAndTheEndIsTheSolvedCube) {
  for (std::uint32_t seed : {3u, 7u, 12u, 40u}) {
    Cube cube = ScrambledCube(seed);
    const LayerSolver solution(cube);
    ASSERT_GT(solution.GetStepCount(), 0) << "seed " << seed;
    Walk walk(MovesFromSteps(solution.GetSteps()));
    cube = Applied(cube, walk.PassRotations());
    int done = 0;
    while (walk.Active()) {
      const Cube before = cube;
      cube = Applied(cube, walk.Forward());
      ++done;
      if (walk.Active()) {
        EXPECT_EQ(walk.Progress(), done + 1);
      }
      EXPECT_TRUE(walk.CanGoBack());
      const Cube after = cube;
      cube = Applied(cube, walk.Back());
      EXPECT_EQ(cube, before) << "seed " << seed << " twist " << done;
      EXPECT_EQ(walk.TwistsDone(), done - 1);
      cube = Applied(cube, walk.Forward());
      EXPECT_EQ(cube, after);
    }
    EXPECT_TRUE(cube.IsSolved()) << "seed " << seed;
    EXPECT_EQ(done, walk.TwistCount());
  }
}

TEST(Walk, EmptyAndRotationOnlyWalksAreNeverActive) {
  for (const char* moves : {"", "y", "x y2"}) {
    Walk walk(ParseMoves(moves));
    walk.PassRotations();
    EXPECT_FALSE(walk.Active()) << "'" << moves << "'";
    EXPECT_TRUE(walk.Forward().empty()) << "'" << moves << "'";
    EXPECT_TRUE(walk.Back().empty()) << "'" << moves << "'";
  }
}

}  // namespace
