#include "twophase/Search.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "model/Scramble.h"
#include "notation/StepText.h"
#include "twophase/RandomState.h"

namespace twophase {
namespace {

using namespace std::chrono_literals;

// The solution's text and turns say the same, and the text solves the cube.
void ExpectSolves(const Cube& cube, const Solution& s, std::size_t longest,
                  const std::string& what) {
  ASSERT_EQ(s.status, SolveStatus::Solved) << what;
  EXPECT_LE(s.turns.size(), longest) << what;
  EXPECT_EQ(s.steps, ToStepText(s.turns)) << what;
  Cube replayed = cube;
  ApplySteps(replayed, s.steps);
  EXPECT_TRUE(replayed.IsSolved()) << what << ": " << s.steps;
}

TEST(Solve, SolvesThousandsOfRandomStatesInAtMost21Turns) {
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    const Cube cube = ToTCube(RandomCubie(seed));
    ExpectSolves(cube, Solve(cube), 21, "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

TEST(Solve, SolvedCubesNeedNoTurns) {
  Cube repainted;
  const std::array<int, 6> paint = {4, 2, 5, 0, 3, 1};
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) repainted.GetSide(s).SetFacelet(f, paint[s]);
  }
  Cube turned;
  turned.RotateCube(0);
  for (const Cube& cube : {Cube{}, repainted, turned}) {
    const Solution s = Solve(cube);
    EXPECT_EQ(s.status, SolveStatus::Solved);
    EXPECT_TRUE(s.turns.empty());
    EXPECT_EQ(s.steps, "");
  }
}

// Whole-cube turns move the centres: every one of the 24 ways the cube can stand.
TEST(Solve, SolvesTheCubeAsItStandsWhateverTheCentres) {
  const std::vector<std::vector<int>> toTop = {{}, {0}, {0, 0}, {1}, {2, 0}, {4, 0}};
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    for (const auto& codes : toTop) {
      for (int spins = 0; spins < 4; ++spins) {
        Cube cube = ToTCube(RandomCubie(seed));
        for (int code : codes) cube.RotateCube(code);
        for (int i = 0; i < spins; ++i) cube.RotateCube(2);
        ExpectSolves(cube, Solve(cube), 21, "seed " + std::to_string(seed));
      }
    }
  }
}

TEST(Solve, SolvesCubesInOtherColours) {
  std::mt19937 random(11);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    std::array<int, 6> paint = {0, 1, 2, 3, 4, 5};
    std::shuffle(paint.begin(), paint.end(), random);
    const Cube factory = ScrambledCube(seed, 30);
    Cube cube = factory;
    for (int s = 0; s < 6; ++s) {
      for (int f = 0; f < 9; ++f)
        cube.GetSide(s).SetFacelet(f, paint[factory.GetSide(s).GetFacelet(f)]);
    }
    ExpectSolves(cube, Solve(cube), 21, "seed " + std::to_string(seed));
  }
}

// Short scrambles bound the answer: the search within a length is complete.
TEST(Solve, FindsShortSolutionsAndNoneBelowTheShortest) {
  struct Case {
    const char* scramble;
    int shortest;
  };
  const Case kCases[] = {
      {"T4+", 1}, {"T3+T0-", 2}, {"T0+T1+", 2}, {"T4+T02T3-T5+", 4}, {"T2+T4-T3+T5-T0+T1-", 6},
  };
  for (const Case& c : kCases) {
    Cube cube;
    ApplySteps(cube, c.scramble);
    ExpectSolves(cube, Solve(cube, {.maxLength = c.shortest}), c.shortest, c.scramble);
    ExpectSolves(cube, Solve(cube, {.maxLength = 21, .budget = 50ms}), c.shortest, c.scramble);
    EXPECT_EQ(Solve(cube, {.maxLength = c.shortest - 1}).status, SolveStatus::NoneWithinLength)
        << c.scramble;
    // Searches side by side share the search: together they find it, or know there is none.
    ExpectSolves(cube, Solve(cube, {.maxLength = c.shortest, .threads = 3}), c.shortest,
                 c.scramble);
    EXPECT_EQ(Solve(cube, {.maxLength = c.shortest - 1, .threads = 2}).status,
              SolveStatus::NoneWithinLength)
        << c.scramble;
  }
}

TEST(Solve, OutOfRangeLengthsAreTakenAsTheNearestLimit) {
  Cube cube;
  ApplySteps(cube, "T3+T0-");
  EXPECT_EQ(Solve(cube, {.maxLength = -5}).status, SolveStatus::NoneWithinLength);
  ExpectSolves(cube, Solve(cube, {.maxLength = 1000}), 2, "long limit");
}

TEST(Solve, ATimeBudgetNeverMakesTheSolutionLonger) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const Cube cube = ToTCube(RandomCubie(seed));
    const Solution first = Solve(cube);
    const Solution better = Solve(cube, {.maxLength = 21, .budget = 20ms});
    ExpectSolves(cube, better, first.turns.size(), "seed " + std::to_string(seed));
    // Ended early once 20 turns are reached, or the time ran out with one of 21.
    const Solution enough =
        Solve(cube, {.maxLength = 21, .budget = 20ms, .enough = 20, .threads = 2});
    ExpectSolves(cube, enough, 21, "seed " + std::to_string(seed));
  }
}

TEST(Solve, UnsolvableCubesGetTheVerdictAndNoTurns) {
  Cube twisted = ScrambledCube(8, 30);
  const FaceletPlace corner[3] = {{Side::Top, 8}, {Side::Front, 2}, {Side::Right, 0}};
  const int first = twisted.GetSide(corner[0].side).GetFacelet(corner[0].facelet);
  for (int k = 0; k < 2; ++k) {
    twisted.GetSide(corner[k].side)
        .SetFacelet(corner[k].facelet,
                    twisted.GetSide(corner[k + 1].side).GetFacelet(corner[k + 1].facelet));
  }
  twisted.GetSide(corner[2].side).SetFacelet(corner[2].facelet, first);
  Cube blank;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) blank.GetSide(s).SetFacelet(f, 0);
  }
  const struct {
    const Cube& cube;
    CubeFault fault;
  } kCases[] = {{twisted, CubeFault::TwistedCorner}, {blank, CubeFault::CentreColours}};
  for (const auto& c : kCases) {
    const Solution s = Solve(c.cube, {.maxLength = 21, .budget = 20ms});
    EXPECT_EQ(s.status, SolveStatus::CannotBeSolved);
    EXPECT_EQ(s.fault, c.fault);
    EXPECT_TRUE(s.turns.empty());
    EXPECT_EQ(s.steps, "");
    EXPECT_EQ(FaultText(s.fault).rfind("cannot be solved: ", 0), 0u);
  }
}

// The tables are built by whichever thread comes first; all threads then agree with a
// solve on this thread.
TEST(Solve, SeveralThreadsSolveAtOnce) {
  constexpr int kThreads = 4;
  constexpr std::uint32_t kPerThread = 25;
  std::vector<std::vector<std::string>> answers(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &answers] {
      for (std::uint32_t seed = 1; seed <= kPerThread; ++seed) {
        answers[t].push_back(Solve(ToTCube(RandomCubie(seed + 1000 * (t % 2)))).steps);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (std::uint32_t seed = 1; seed <= kPerThread; ++seed) {
      EXPECT_EQ(answers[t][seed - 1], Solve(ToTCube(RandomCubie(seed + 1000 * (t % 2)))).steps);
    }
  }
}

TEST(FaceTurns, TextAndInverse) {
  const std::vector<FaceTurn> turns = {{0, 1}, {4, 2}, {3, 3}, {5, 1}};
  EXPECT_EQ(ToStepText(turns), "T0+T42T3-T5+");
  EXPECT_EQ(ToStepText(InverseTurns(turns)), "T5-T3+T42T0-");
  EXPECT_EQ(ToStepText({}), "");
  Cube cube;
  ApplySteps(cube, ToStepText(turns));
  ApplySteps(cube, ToStepText(InverseTurns(turns)));
  EXPECT_TRUE(cube == Cube{});
}

}  // namespace
}  // namespace twophase
