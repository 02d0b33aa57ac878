#include "twophase/RandomState.h"

#include <gtest/gtest.h>

#include <cmath>

#include "notation/StepText.h"

namespace twophase {
namespace {

// Counts within six standard deviations of the uniform expectation.
void ExpectUniform(const std::vector<int>& counts, int draws, const std::string& what) {
  const double p = 1.0 / counts.size();
  const double expected = draws * p;
  const double spread = 6 * std::sqrt(draws * p * (1 - p));
  for (std::size_t v = 0; v < counts.size(); ++v) {
    EXPECT_NEAR(counts[v], expected, spread) << what << " value " << v;
  }
}

TEST(RandomCubie, AlwaysSolvableAndEvenlySpread) {
  constexpr int kDraws = 24000;
  std::vector<std::vector<int>> cornerPieces(8, std::vector<int>(8));
  std::vector<std::vector<int>> edgePieces(12, std::vector<int>(12));
  std::vector<int> twists(3), flips(2), parities(2);
  for (std::uint32_t seed = 0; seed < kDraws; ++seed) {
    const CubieCube c = RandomCubie(seed);
    CubieCube read;
    ASSERT_EQ(FromTCube(ToTCube(c), read), CubeFault::None) << "seed " << seed;
    for (int i = 0; i < 8; ++i) ++cornerPieces[i][c.cp[i]];
    for (int i = 0; i < 12; ++i) ++edgePieces[i][c.ep[i]];
    ++twists[c.co[7]];
    ++flips[c.eo[11]];
    ++parities[CornerParity(c)];
  }
  for (int i = 0; i < 8; ++i)
    ExpectUniform(cornerPieces[i], kDraws, "corner slot " + std::to_string(i));
  for (int i = 0; i < 12; ++i)
    ExpectUniform(edgePieces[i], kDraws, "edge slot " + std::to_string(i));
  ExpectUniform(twists, kDraws, "last corner twist");
  ExpectUniform(flips, kDraws, "last edge flip");
  ExpectUniform(parities, kDraws, "parity");
}

TEST(RandomCubie, SameSeedSameCube) {
  EXPECT_EQ(RandomCubie(42), RandomCubie(42));
  EXPECT_NE(RandomCubie(42), RandomCubie(43));
}

// Pinned so that a seed names the same cube on every build and standard library.
TEST(RandomCubie, SeedOneIsPinned) {
  const CubieCube c = RandomCubie(1);
  auto digits = [](const auto& a) {
    std::string s;
    for (int v : a) s += std::to_string(v) + ' ';
    return s;
  };
  EXPECT_EQ(digits(c.cp), "7 2 1 4 6 0 3 5 ");
  EXPECT_EQ(digits(c.co), "2 1 0 0 2 1 0 0 ");
  EXPECT_EQ(digits(c.ep), "8 7 4 10 3 6 11 1 9 2 0 5 ");
  EXPECT_EQ(digits(c.eo), "0 0 0 1 0 0 0 1 1 1 1 1 ");
}

TEST(RandomState, ItsScrambleMakesItsCube) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    const RandomStateScramble s = RandomState(seed);
    EXPECT_LE(s.turns.size(), 21u);
    EXPECT_EQ(s.steps, ToStepText(s.turns));
    Cube cube;
    ApplySteps(cube, s.steps);
    EXPECT_TRUE(cube == s.cube) << "seed " << seed;
    EXPECT_TRUE(s.cube == ToTCube(RandomCubie(seed)));
  }
}

}  // namespace
}  // namespace twophase
