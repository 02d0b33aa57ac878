#include "solver/Orientation.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/Scramble.h"
#include "notation/StepText.h"

namespace {

using namespace Side;

int Centre(const Cube& cube, int side) { return cube.GetSide(side).GetFacelet(4); }

TEST(TurnColorToTop, CodesByPosition) {
  EXPECT_EQ(TurnColorToTopCodes(Top), std::vector<int>{});
  EXPECT_EQ(TurnColorToTopCodes(Bottom), (std::vector<int>{0, 0}));
  EXPECT_EQ(TurnColorToTopCodes(Left), (std::vector<int>{4, 0}));
  EXPECT_EQ(TurnColorToTopCodes(Front), std::vector<int>{0});
  EXPECT_EQ(TurnColorToTopCodes(Right), (std::vector<int>{2, 0}));
  EXPECT_EQ(TurnColorToTopCodes(Back), std::vector<int>{1});
  EXPECT_EQ(TurnColorToTopCodes(-1), std::vector<int>{});
}

TEST(TurnColorToTop, BringsEveryColourToTopFromEveryOrientation) {
  std::mt19937 random(3);
  for (int trial = 0; trial < 50; ++trial) {
    Cube start = ScrambledCube(trial + 1, 5);
    for (int i = 0; i < 4; ++i) start.RotateCube(std::vector<int>{0, 1, 2, 4}[random() % 4]);
    for (int color = 0; color < 6; ++color) {
      Cube cube = start;
      TurnColorToTop(cube, color);
      EXPECT_EQ(Centre(cube, Top), color);
    }
  }
}

TEST(TurnColorToTop, MissingColourChangesNothing) {
  Cube cube;
  cube.GetSide(Front).SetFacelet(4, 0);  // blue no longer a centre
  const Cube before = cube;
  TurnColorToTop(cube, 3);
  EXPECT_TRUE(cube == before);
}

TEST(HasSixDistinctCentres, TellsRepeatedAndUnknownCentres) {
  Cube cube;
  EXPECT_TRUE(HasSixDistinctCentres(cube));
  cube.RotateCube(0);
  EXPECT_TRUE(HasSixDistinctCentres(cube));
  Cube repeated;
  repeated.GetSide(Back).SetFacelet(4, 2);
  EXPECT_FALSE(HasSixDistinctCentres(repeated));
  Cube unknown;
  unknown.GetSide(Back).SetFacelet(4, 6);
  EXPECT_FALSE(HasSixDistinctCentres(unknown));
}

TEST(FindBestOrientation, FactoryCubeTurnsWhiteOnTopOnce) {
  const Cube cube;
  OrientationResult result = FindBestOrientation(cube);
  EXPECT_TRUE(result.searched);
  EXPECT_EQ(result.rotations, std::vector<int>{2});
  EXPECT_EQ(result.bestTopColor, 0);
  EXPECT_EQ(result.bestFrontColor, 4);
  ASSERT_NE(result.solution, nullptr);
  EXPECT_EQ(result.solution->GetStepCount(), 0);
}

TEST(FindBestOrientation, RefusesRepeatedCentresBeforeSearching) {
  Cube cube;
  cube.GetSide(Front).SetFacelet(4, 0);
  OrientationResult result = FindBestOrientation(cube);
  EXPECT_FALSE(result.searched);
  EXPECT_EQ(result.solution, nullptr);
  EXPECT_TRUE(result.rotations.empty());
}

TEST(FindBestOrientation, GivenCubeIsUnchanged) {
  const Cube original = ScrambledCube(42, 25);
  Cube cube = original;
  FindBestOrientation(cube);
  EXPECT_TRUE(cube == original);
}

// Every orientation of the cube, as a list of rotation codes from the given one.
std::vector<std::vector<int>> AllOrientations() {
  std::vector<std::vector<int>> all;
  for (int position = 0; position < 6; ++position) {
    for (int turns = 0; turns < 4; ++turns) {
      std::vector<int> codes = TurnColorToTopCodes(position);
      codes.insert(codes.end(), turns, 2);
      all.push_back(codes);
    }
  }
  return all;
}

TEST(FindBestOrientation, WinnerNeedsTheFewestTwistsOfAllOrientations) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    const Cube cube = ScrambledCube(seed, 25);
    OrientationResult result = FindBestOrientation(cube);
    ASSERT_TRUE(result.searched);
    int fewest = 999;
    for (const std::vector<int>& codes : AllOrientations()) {
      Cube turned = cube;
      for (int code : codes) turned.RotateCube(code);
      fewest = std::min(fewest, LayerSolver(turned).GetTwistCount());
    }
    EXPECT_EQ(result.solution->GetTwistCount(), fewest) << "seed " << seed;

    Cube turned = cube;
    for (int code : result.rotations) turned.RotateCube(code);
    EXPECT_EQ(Centre(turned, Top), result.bestTopColor);
    EXPECT_EQ(Centre(turned, Front), result.bestFrontColor);
    EXPECT_EQ(result.solution->GetSteps(), LayerSolver(turned).GetSteps());
  }
}

TEST(FindBestOrientation, UnsolvableCubeTakesTheFirstOrientation) {
  // A flipped edge: every trial counts no twists, so white on Top and one code-2 turn win.
  for (int code : {-1, 0, 1, 2, 4}) {
    Cube cube;
    const int top = cube.GetSide(Top).GetFacelet(7);
    cube.GetSide(Top).SetFacelet(7, cube.GetSide(Front).GetFacelet(1));
    cube.GetSide(Front).SetFacelet(1, top);
    cube.RotateCube(code);
    OrientationResult result = FindBestOrientation(cube);
    ASSERT_TRUE(result.searched);
    std::vector<int> expected = TurnColorToTopCodes(cube.FindSideByColor(0));
    expected.push_back(2);
    EXPECT_EQ(result.rotations, expected) << "code " << code;
    EXPECT_EQ(result.bestTopColor, 0);
    EXPECT_EQ(result.solution->GetStepCount(), -1);
  }
}

TEST(FindBestOrientationSweep, RotationsThenTextSolveScrambledCubes) {
  std::mt19937 random(77);
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    Cube cube = ScrambledCube(100000 + seed, 25);
    const int turns = static_cast<int>(random() % 4);
    for (int i = 0; i < turns; ++i) cube.RotateCube(std::vector<int>{0, 1, 2, 4}[random() % 4]);
    OrientationResult result = FindBestOrientation(cube);
    ASSERT_TRUE(result.searched);
    ASSERT_GT(result.solution->GetStepCount(), 0) << "seed " << seed;
    for (int code : result.rotations) cube.RotateCube(code);
    ApplySteps(cube, result.solution->GetSteps());
    ASSERT_TRUE(cube.IsSolved()) << "seed " << seed;
  }
}

}  // namespace
