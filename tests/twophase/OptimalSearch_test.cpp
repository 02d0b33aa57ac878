// The optimal search on the small table (which the tests build once into their own cache
// folder); the large one gives the same lengths faster but takes minutes to build.
#include "twophase/OptimalSearch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "model/Move.h"
#include "notation/Notation.h"
#include "notation/StepText.h"
#include "twophase/Pruning.h"
#include "twophase/RandomState.h"
#include "twophase/TableCache.h"

namespace twophase {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::shared_ptr<const OptimalTable> SmallTable() {
  return GetOptimalTable(OptimalTableSize::Small);
}

CubieCube Scrambled(const std::vector<int>& moves) {
  CubieCube c;
  for (int m : moves) c = Multiply(c, MoveCube(m));
  return c;
}

CubieCube FromNotation(const std::string& text) {
  Cube cube;
  ApplyMoves(cube, ParseMoves(text));
  CubieCube c;
  EXPECT_EQ(FromTCube(cube, c), CubeFault::None) << text;
  return c;
}

using Key = std::array<std::uint8_t, 40>;
Key KeyOf(const CubieCube& c) {
  Key k;
  std::copy(c.cp.begin(), c.cp.end(), k.begin());
  std::copy(c.co.begin(), c.co.end(), k.begin() + 8);
  std::copy(c.ep.begin(), c.ep.end(), k.begin() + 16);
  std::copy(c.eo.begin(), c.eo.end(), k.begin() + 28);
  return k;
}

// Every cube within `depth` moves of `from`, with its fewest moves.
void Around(const CubieCube& from, int depth, std::map<Key, int>& seen, int k = 0) {
  auto [it, added] = seen.emplace(KeyOf(from), k);
  if (!added && it->second <= k) return;
  it->second = k;
  if (k == depth) return;
  for (int m = 0; m < kMoveCount; ++m) Around(Multiply(from, MoveCube(m)), depth, seen, k + 1);
}

// The fewest moves by brute force, meeting in the middle: exact up to eight, else 9.
int ExhaustiveDistance(const CubieCube& c) {
  static const std::map<Key, int> nearSolved = [] {
    std::map<Key, int> seen;
    Around(CubieCube{}, 4, seen);
    return seen;
  }();
  std::map<Key, int> nearCube;
  Around(c, 4, nearCube);
  int best = 9;
  for (const auto& [key, k] : nearCube) {
    const auto found = nearSolved.find(key);
    if (found != nearSolved.end()) best = std::min(best, k + found->second);
  }
  return best;
}

void ExpectSolves(const CubieCube& c, const OptimalSolution& s, const std::string& what) {
  EXPECT_EQ(s.steps, ToStepText(s.turns)) << what;
  Cube cube = ToTCube(c);
  ApplySteps(cube, s.steps);
  EXPECT_TRUE(cube.IsSolved()) << what << ": " << s.steps;
}

OptimalOptions Small() {
  OptimalOptions options;
  options.tableSize = OptimalTableSize::Small;
  return options;
}

TEST(OptimalTable, SymmetricCubesShareOneEntry) {
  for (OptimalTableSize size : {OptimalTableSize::Small, OptimalTableSize::Large}) {
    OptimalTable table(size);
    table.MakeClasses();
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      const CubieCube c = RandomCubie(seed);
      const std::uint64_t at = table.IndexOf(table.CoordsOf(c));
      for (int s : kAllSyms) {
        ASSERT_EQ(table.IndexOf(table.CoordsOf(Conjugate(c, s))), at)
            << "seed " << seed << " symmetry " << s;
      }
    }
  }
}

// The distances are those of phase 1: never below what the two-phase solver's smaller
// tables prove, each cube has a neighbour one closer, and only the goal is at zero.
TEST(OptimalTable, HoldsPhaseOneDistances) {
  const auto table = SmallTable();
  ASSERT_TRUE(table);
  const PruningTables& prune = GetPruningTables();
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const CubieCube c = RandomCubie(seed);
    const PhaseOneCoords coords = table->CoordsOf(c);
    const int d = table->DistanceOf(coords);
    EXPECT_GE(d, prune.Phase1(TwistCoord(c), FlipCoord(c), SliceCoord(c))) << seed;
    EXPECT_LE(d, 12) << seed;
    int closer = 0;
    for (int m = 0; m < kMoveCount; ++m) {
      const int n = table->DistanceOf(table->Move(coords, m));
      EXPECT_LE(std::abs(n - d), 1) << seed;
      closer += n == d - 1;
    }
    EXPECT_GT(closer, 0) << seed;
  }
  EXPECT_EQ(table->DistanceOf(table->CoordsOf(FromNotation("R2 U D' F2 B2"))), 0);
  EXPECT_EQ(table->DistanceOf(table->CoordsOf(FromNotation("R"))), 1);
}

// Lengths checked by brute force: random scrambles of up to eight moves and published
// positions of known length (the checkerboard, six spots).
TEST(SolveOptimally, FindsTheFewestTurnsOfShortScrambles) {
  std::vector<std::pair<std::string, CubieCube>> cubes = {
      {"checkerboard", FromNotation("U2 D2 F2 B2 L2 R2")},
      {"six spots", FromNotation("U D' R L' F B' U D'")},
      {"F2 alone", FromNotation("F2")},
  };
  std::mt19937 random(11);
  for (int length = 1; length <= 8; ++length) {
    for (int i = 0; i < 3; ++i) {
      std::vector<int> moves;
      for (int k = 0; k < length; ++k) moves.push_back(static_cast<int>(random() % kMoveCount));
      cubes.emplace_back("scramble of " + std::to_string(length), Scrambled(moves));
    }
  }
  for (const auto& [name, c] : cubes) {
    const OptimalSolution s = SolveOptimally(ToTCube(c), Small());
    ASSERT_EQ(s.status, OptimalStatus::Optimal) << name;
    EXPECT_EQ(static_cast<int>(s.turns.size()), ExhaustiveDistance(c)) << name;
    EXPECT_EQ(s.lowerBound, static_cast<int>(s.turns.size())) << name;
    ExpectSolves(c, s, name);
  }
}

TEST(SolveOptimally, SolvedAndUnsolvableCubes) {
  const OptimalSolution solved = SolveOptimally(Cube{}, Small());
  EXPECT_EQ(solved.status, OptimalStatus::Optimal);
  EXPECT_TRUE(solved.turns.empty());
  CubieCube twisted;
  twisted.co[0] = 1;
  const OptimalSolution broken = SolveOptimally(ToTCube(twisted), Small());
  EXPECT_EQ(broken.status, OptimalStatus::CannotBeSolved);
  EXPECT_EQ(broken.fault, CubeFault::TwistedCorner);
}

// Stopped by the clock or by cancel, the answer is a solution that is not claimed to be
// optimal, with the length below which nothing exists.
TEST(SolveOptimally, StopsOnTimeOrCancelWithTheBestKnownSolution) {
  const CubieCube c = RandomCubie(7);
  OptimalOptions timed = Small();
  timed.timeLimit = 300ms;
  std::atomic<bool> cancel{false};
  OptimalOptions cancelled = Small();
  cancelled.cancel = &cancel;
  int deepest = 0;
  cancelled.progress = [&](const OptimalProgress& p) {
    deepest = std::max(deepest, p.depth);
    if (p.depth >= 14) cancel = true;
  };
  for (const OptimalOptions& options : {timed, cancelled}) {
    const auto start = std::chrono::steady_clock::now();
    const OptimalSolution s = SolveOptimally(ToTCube(c), options);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ASSERT_EQ(s.status, OptimalStatus::NotProven);
    EXPECT_GE(s.lowerBound, 8);
    EXPECT_LE(s.lowerBound, 17);
    EXPECT_LE(s.turns.size(), 21u);
    ExpectSolves(c, s, "seed 7");
  }
  EXPECT_EQ(deepest, 14);
}

// The superflip needs 20 turns; proving that nothing shorter exists takes far longer than
// a test may, so within its time the search must claim no less than the truth.
TEST(SolveOptimally, SuperflipWithinATimeBoundClaimsNothingFalse) {
  const CubieCube superflip = FromNotation("U R2 F B R B2 R U2 L B2 R U' D' R2 F R' L B2 U2 F2");
  OptimalOptions options = Small();
  options.timeLimit = 1000ms;
  const OptimalSolution s = SolveOptimally(ToTCube(superflip), options);
  ExpectSolves(superflip, s, "superflip");
  EXPECT_LE(s.lowerBound, 20);
  EXPECT_GE(s.turns.size(), 20u);
  if (s.status == OptimalStatus::Optimal) {
    EXPECT_EQ(s.turns.size(), 20u);
  }
}

// A cancel while the table is built stops the build; nothing is saved, nothing claimed.
TEST(SolveOptimally, CancelDuringTheBuildStopsAndSavesNothing) {
  const fs::path folder = fs::path(ROTIX_TEST_DIR) / ("cache_build_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const char* saved = std::getenv("XDG_CACHE_HOME");
  const std::string restore = saved != nullptr ? saved : "";
  ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
  std::atomic<bool> cancel{false};
  OptimalOptions options;
  options.tableSize = OptimalTableSize::Large;
  options.cancel = &cancel;
  bool building = false;
  options.progress = [&](const OptimalProgress& p) {
    building = building || p.building;
    cancel = true;
  };
  const auto start = std::chrono::steady_clock::now();
  const OptimalSolution s = SolveOptimally(ToTCube(RandomCubie(3)), options);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
  EXPECT_TRUE(building);
  EXPECT_EQ(s.status, OptimalStatus::Cancelled);
  EXPECT_TRUE(s.turns.empty());
  EXPECT_FALSE(fs::exists(folder / "rotix" / "optimal-large.bin"));
  ::setenv("XDG_CACHE_HOME", restore.c_str(), 1);
  fs::remove_all(folder);
}

// Damaged copies of a good table file are refused by Load; the good one is taken.
TEST(OptimalTable, LoadRefusesDamagedFiles) {
  const auto table = SmallTable();
  ASSERT_TRUE(table);
  const fs::path folder = fs::path(ROTIX_TEST_DIR) / ("cache_load_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  ASSERT_TRUE(table->Save(folder.string()));
  const fs::path file = folder / table->CacheFileName();
  std::string good;
  {
    std::ifstream in(file, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string corrupted = good;
  corrupted[corrupted.size() / 2] ^= 0x40;
  std::string otherVersion = good;
  otherVersion[12] ^= 1;  // the tables' version follows magic and format
  const std::pair<const char*, std::string> kCases[] = {
      {"truncated", good.substr(0, good.size() / 3)},
      {"corrupted", corrupted},
      {"other version", otherVersion},
  };
  for (const auto& [name, bytes] : kCases) {
    std::ofstream(file, std::ios::binary) << bytes;
    OptimalTable loaded(OptimalTableSize::Small);
    EXPECT_FALSE(loaded.Load(folder.string())) << name;
  }
  std::ofstream(file, std::ios::binary) << good;
  OptimalTable loaded(OptimalTableSize::Small);
  ASSERT_TRUE(loaded.Load(folder.string()));
  const CubieCube c = RandomCubie(5);
  EXPECT_EQ(loaded.DistanceOf(loaded.CoordsOf(c)), table->DistanceOf(table->CoordsOf(c)));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace twophase
