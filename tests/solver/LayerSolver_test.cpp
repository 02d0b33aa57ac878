#include "solver/LayerSolver.h"
#include "solver/SolverInternal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "model/Scramble.h"
#include "notation/StepText.h"

namespace {

using namespace Side;

// ---- Single turns of the solved cube -------------------------------------------------

struct SingleTurnCase {
  const char* name;
  int side;
  int direction;
  const char* steps;
};

const std::string kBottomLead = "R4+R4+R4+R4+R4+R4+R0+R0+R4+R4+R4+";

const SingleTurnCase kSingleTurns[] = {
    {"TopClockwise", Top, 1, "T0-"},
    {"TopCounterClockwise", Top, 0, "T0+"},
    {"FrontClockwise", Front, 1, "T3-"},
    {"FrontCounterClockwise", Front, 0, "T3+"},
    {"LeftClockwise", Left, 1, "R4+T3-"},
    {"LeftCounterClockwise", Left, 0, "R4+T3+"},
    {"BackClockwise", Back, 1, "R4+R4+T3-"},
    {"BackCounterClockwise", Back, 0, "R4+R4+T3+"},
    {"RightClockwise", Right, 1, "R4+R4+R4+T3-"},
    {"RightCounterClockwise", Right, 0, "R4+R4+R4+T3+"},
    {"BottomClockwise", Bottom, 1, "R4+R4+R4+R4+R4+R4+R0+R0+R4+R4+R4+T0-"},
    {"BottomCounterClockwise", Bottom, 0, "R4+R4+R4+R4+R4+R4+R0+R0+R4+R4+R4+T0+"},
};

void PrintTo(const SingleTurnCase& c, std::ostream* os) { *os << c.name; }

class SingleTurnSolution : public testing::TestWithParam<SingleTurnCase> {};

TEST_P(SingleTurnSolution, GivesTheExpectedText) {
  const SingleTurnCase& c = GetParam();
  Cube cube;
  cube.TwistLayer(c.side, c.direction, 1);
  LayerSolver solution(cube);
  const std::string expected = c.steps;
  EXPECT_EQ(solution.GetSteps(), expected);
  EXPECT_EQ(solution.GetStepCount(), static_cast<int>(expected.size() / 3));
  EXPECT_EQ(solution.GetTwistCount(), 1);
  ApplySteps(cube, solution.GetSteps());
  EXPECT_TRUE(cube.IsSolved());
}

INSTANTIATE_TEST_SUITE_P(AllSidesBothWays, SingleTurnSolution, testing::ValuesIn(kSingleTurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayerSolver, BottomTurnTakesTwelveStepsWithOneTwist) {
  Cube cube;
  cube.TwistLayer(Bottom, 1, 1);
  LayerSolver solution(cube);
  EXPECT_EQ(solution.GetStepCount(), 12);
  EXPECT_EQ(solution.GetTwistCount(), 1);
  EXPECT_EQ(solution.GetSteps(), kBottomLead + "T0-");
}

// ---- Solved cube, format, the given cube -------------------------------------------

TEST(LayerSolver, SolvedCubeNeedsNoSteps) {
  LayerSolver solution{Cube()};
  EXPECT_EQ(solution.GetStepCount(), 0);
  EXPECT_EQ(solution.GetSteps(), "");
  EXPECT_EQ(solution.GetTwistCount(), 0);
}

TEST(LayerSolver, SolvedCubeInAnyOrientationNeedsNoSteps) {
  for (int code : {0, 1, 2, 4}) {
    Cube cube;
    cube.RotateCube(code);
    LayerSolver solution(cube);
    EXPECT_EQ(solution.GetStepCount(), 0) << "code " << code;
  }
}

TEST(LayerSolver, FinishedTextIsWellFormedAndCounted) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    LayerSolver solution(ScrambledCube(seed, 25));
    const std::string text = solution.GetSteps();
    ASSERT_GT(solution.GetStepCount(), 0);
    EXPECT_EQ(text.size(), 3u * solution.GetStepCount());
    EXPECT_TRUE(IsValidStepText(text)) << text;
    EXPECT_NE(text[text.size() - 3], 'R') << "text ends with a rotation";
    int twists = 0;
    for (std::size_t i = 0; i < text.size(); i += 3) {
      EXPECT_NE(text[i + 2], '0');
      if (text[i] == 'R') {
        // The solver writes rotation codes 0, 2 and 4 only.
        EXPECT_TRUE(text[i + 1] == '0' || text[i + 1] == '2' || text[i + 1] == '4') << text;
      } else {
        ++twists;
      }
    }
    EXPECT_EQ(solution.GetTwistCount(), twists);
  }
}

TEST(LayerSolver, GivenCubeIsNeverChanged) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const Cube original = ScrambledCube(seed, 25);
    Cube cube = original;
    LayerSolver solution(cube);
    EXPECT_TRUE(cube == original);
  }
}

TEST(StepRecorder, AddTwistAndAddRotationAppendThreeCharacterSteps) {
  solver::StepRecorder solution{Cube()};
  solution.AddTwist(Front, 1, 2);
  solution.AddTwist(Left, 1, 1);
  solution.AddTwist(Back, 0, 1);
  solution.AddRotation(4);
  EXPECT_EQ(solution.Steps(), "T32T2+T5-R4+");
  EXPECT_EQ(solution.StepCount(), 4);
  Cube expected;
  expected.TwistLayer(Front, 1, 2);
  expected.TwistLayer(Left, 1, 1);
  expected.TwistLayer(Back, 0, 1);
  expected.RotateCube(4);
  EXPECT_TRUE(solution.GetCube() == expected);
}

// ---- Cubes that cannot be solved ---------------------------------------------------

int At(const Cube& cube, FaceletPlace p) { return cube.GetSide(p.side).GetFacelet(p.facelet); }
void Put(Cube& cube, FaceletPlace p, int color) {
  cube.GetSide(p.side).SetFacelet(p.facelet, color);
}
void SwapFacelets(Cube& cube, FaceletPlace a, FaceletPlace b) {
  const int colorA = At(cube, a);
  Put(cube, a, At(cube, b));
  Put(cube, b, colorA);
}

// The pieces changed here: edge slot 5 (Top 7, Front 1), edge slot 6 (Top 5, Right 1),
// corner slot 6 (Top 8, Front 2, Right 0), corner slot 7 (Top 2, Right 2, Back 0). Slots 6
// and 7 list their places in the same turning sense, so exchanging them place by place
// keeps both corners' colours in their proper order.
void FlipEdge(Cube& cube) { SwapFacelets(cube, kEdgeSlots[5][0], kEdgeSlots[5][1]); }
void TwistCorner(Cube& cube) {
  const auto& slot = kCornerSlots[6];
  const int first = At(cube, slot[0]);
  Put(cube, slot[0], At(cube, slot[1]));
  Put(cube, slot[1], At(cube, slot[2]));
  Put(cube, slot[2], first);
}
void ExchangeEdges(Cube& cube) {
  for (int k = 0; k < 2; ++k) SwapFacelets(cube, kEdgeSlots[5][k], kEdgeSlots[6][k]);
}
void ExchangeCorners(Cube& cube) {
  for (int k = 0; k < 3; ++k) SwapFacelets(cube, kCornerSlots[6][k], kCornerSlots[7][k]);
}
void RepeatCentre(Cube& cube) { Put(cube, {Front, 4}, At(cube, {Top, 4})); }
// Two places of one corner exchanged: its three colours run in mirror order. On the solved
// cube the stages accept the corner whose two side facelets are exchanged (they only ask
// for U on Top) and end with nothing left to do, although the side faces are wrong.
void MirrorSideFacelets(Cube& cube) { SwapFacelets(cube, kCornerSlots[6][1], kCornerSlots[6][2]); }
void MirrorTopFacelet(Cube& cube) { SwapFacelets(cube, kCornerSlots[6][0], kCornerSlots[6][1]); }
// On the cube of seed 1 the stages accept the mirrored corner in slot 0 (Left 6 and Back 8
// exchanged) and write a 163-step text that does not solve the cube.
void MirrorScrambledCorner(Cube& cube) {
  cube = ScrambledCube(1, 25);
  SwapFacelets(cube, kCornerSlots[0][1], kCornerSlots[0][2]);
}

struct BrokenCase {
  const char* name;
  std::uint32_t seed;  // 0: the solved cube
  void (*breakCube)(Cube&);
};

const BrokenCase kBroken[] = {
    {"FlippedEdge", 0, FlipEdge},
    {"FlippedEdgeScrambled", 11, FlipEdge},
    {"TwistedCorner", 0, TwistCorner},
    {"TwistedCornerScrambled", 12, TwistCorner},
    {"TwoEdgesExchanged", 0, ExchangeEdges},
    {"TwoEdgesExchangedScrambled", 13, ExchangeEdges},
    {"TwoCornersExchanged", 0, ExchangeCorners},
    {"TwoCornersExchangedScrambled", 14, ExchangeCorners},
    {"TwoCentresOfOneColour", 0, RepeatCentre},
    {"TwoCentresOfOneColourScrambled", 15, RepeatCentre},
    {"MirrorOrderCornerSideFacelets", 0, MirrorSideFacelets},
    {"MirrorOrderCornerTopFacelet", 0, MirrorTopFacelet},
    {"MirrorOrderCornerScrambled", 0, MirrorScrambledCorner},
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class UnsolvableCube : public testing::TestWithParam<BrokenCase> {};

TEST_P(UnsolvableCube, GetsTheVerdict) {
  const BrokenCase& c = GetParam();
  Cube cube = c.seed == 0 ? Cube() : ScrambledCube(c.seed, 25);
  c.breakCube(cube);
  const Cube given = cube;
  LayerSolver solution(cube);
  EXPECT_EQ(solution.GetStepCount(), -1);
  EXPECT_EQ(solution.GetSteps(), "");
  EXPECT_EQ(solution.GetTwistCount(), 0);
  EXPECT_TRUE(cube == given);
}

INSTANTIATE_TEST_SUITE_P(BrokenCubes, UnsolvableCube, testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayerSolver, MirrorOrderCornerInEverySlotGetsTheVerdict) {
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    for (int slot = 0; slot < 8; ++slot) {
      for (int p = 0; p < 3; ++p) {
        Cube cube = seed == 0 ? Cube() : ScrambledCube(seed, 25);
        SwapFacelets(cube, kCornerSlots[slot][p], kCornerSlots[slot][(p + 1) % 3]);
        EXPECT_EQ(LayerSolver(cube).GetStepCount(), -1)
            << "seed " << seed << " slot " << slot << " places " << p;
      }
    }
  }
}

// ---- The big sweep -----------------------------------------------------------------

// Turns the cube into one of its orientations by a few random whole-cube rotations.
void RotateRandomly(Cube& cube, std::mt19937& random) {
  static constexpr int kCodes[] = {0, 1, 2, 4};
  const int turns = static_cast<int>(random() % 5);
  for (int i = 0; i < turns; ++i) cube.RotateCube(kCodes[random() % 4]);
}

TEST(LayerSolverSweep, ThousandsOfScramblesReplayToSolved) {
  std::mt19937 random(20240601);
  int failures = 0;
  for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
    Cube cube = ScrambledCube(seed, 25);
    if (seed % 2 == 0) RotateRandomly(cube, random);
    LayerSolver solution(cube);
    if (solution.GetStepCount() <= 0) {
      ADD_FAILURE() << "seed " << seed << " gave " << solution.GetStepCount();
      if (++failures > 10) return;
      continue;
    }
    ApplySteps(cube, solution.GetSteps());
    if (!cube.IsSolved()) {
      ADD_FAILURE() << "seed " << seed << ": " << solution.GetSteps();
      if (++failures > 10) return;
    }
  }
}

TEST(LayerSolverSweep, ShortScramblesOfEveryLengthReplayToSolved) {
  for (int twists = 1; twists <= 6; ++twists) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      Cube cube = ScrambledCube(seed * 7919u + twists, twists);
      LayerSolver solution(cube);
      ASSERT_GE(solution.GetStepCount(), 0) << "twists " << twists << " seed " << seed;
      ApplySteps(cube, solution.GetSteps());
      ASSERT_TRUE(cube.IsSolved()) << "twists " << twists << " seed " << seed;
    }
  }
}

}  // namespace
