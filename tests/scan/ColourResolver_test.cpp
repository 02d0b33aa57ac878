// The colour resolver on synthetic scans: accuracy per palette and light, pieces and
// solvability deciding what colour alone cannot, cubes that cannot be solved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "SyntheticScan.h"
#include "model/Diagnosis.h"
#include "notation/Facelets.h"
#include "scan/ColourResolver.h"
#include "twophase/CubieCube.h"
#include "twophase/RandomState.h"

namespace {

constexpr int kCubesPerCondition = 40;

struct Tally {
  int cubes = 0, rightCubes = 0, facelets = 0, rightFacelets = 0;
  int wrongFacelets = 0, wrongMarked = 0, marked = 0, namedRight = 0, solvable = 0;
};

Tally Measure(const ScanCondition& condition, const ResolveOptions& options, std::uint32_t firstSeed) {
  Tally t;
  for (int n = 0; n < kCubesPerCondition; ++n) {
    const SyntheticScan scan = MakeSyntheticScan(condition, firstSeed + n);
    const ResolvedScan result = ResolveColours(scan.samples, options);
    ++t.cubes;
    t.rightCubes += result.facelets == scan.facelets;
    t.solvable += result.diagnosis.Solvable();
    t.marked += result.UncertainCount();
    for (int i = 0; i < 54; ++i) {
      ++t.facelets;
      if (result.facelets[i] == scan.facelets[i]) {
        ++t.rightFacelets;
      } else {
        ++t.wrongFacelets;
        t.wrongMarked += result.uncertain[i];
      }
    }
    // Centres named by the colour they show (pink counts as red, purple as blue).
    bool named = true;
    for (int face = 0; face < 6; ++face) {
      named = named && result.centreColour[face] == scan.colours[9 * face + 4];
    }
    t.namedRight += named;
  }
  return t;
}

double Percent(int part, int whole) { return whole == 0 ? 100.0 : 100.0 * part / whole; }

// Each condition is a seeded set of random cubes; the floors are well below what the
// resolver reaches so that only a real loss fails them.
TEST(ColourResolver, AccuracyPerConditionOnSyntheticScans) {
  const std::vector<ScanCondition> conditions = ScanConditions();
  std::printf("%-40s %8s %9s %13s %7s %7s %8s\n", "condition", "cubes", "facelets",
              "wrong marked", "marked", "named", "no side");
  Tally all, allWithoutSideLight;
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    const std::uint32_t seed = 1000 * static_cast<std::uint32_t>(k + 1);
    const Tally t = Measure(conditions[k], {}, seed);
    const Tally plain = Measure(conditions[k], {.sideLight = false}, seed);
    std::printf("%-40s %7.1f%% %8.2f%% %6d of %-4d %7.1f %6.1f%% %7.1f%%\n",
                conditions[k].name.c_str(), Percent(t.rightCubes, t.cubes),
                Percent(t.rightFacelets, t.facelets), t.wrongMarked, t.wrongFacelets,
                double(t.marked) / t.cubes, Percent(t.namedRight, t.cubes),
                Percent(plain.rightCubes, plain.cubes));
    EXPECT_EQ(t.wrongMarked, t.wrongFacelets) << conditions[k].name;
    EXPECT_EQ(t.solvable, t.cubes) << conditions[k].name;
    EXPECT_GE(Percent(t.rightCubes, t.cubes), 80.0) << conditions[k].name;
    EXPECT_EQ(t.namedRight, t.cubes) << conditions[k].name;
    all.rightCubes += t.rightCubes;
    all.cubes += t.cubes;
    allWithoutSideLight.rightCubes += plain.rightCubes;
  }
  std::printf("all: %.1f%% of cubes right, %.1f%% without measuring each side's light\n",
              Percent(all.rightCubes, all.cubes), Percent(allWithoutSideLight.rightCubes, all.cubes));
  EXPECT_GE(all.rightCubes, allWithoutSideLight.rightCubes);
}

}  // namespace
