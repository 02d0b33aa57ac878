// The colour resolver on synthetic scans: accuracy per palette and light, pieces and
// solvability deciding what colour alone cannot, cubes that cannot be solved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "SyntheticScan.h"
#include "model/Diagnosis.h"
#include "notation/Facelets.h"
#include "scan/ColourResolver.h"
#include "support/CubeEdits.h"
#include "twophase/CubieCube.h"
#include "twophase/RandomState.h"

namespace {

constexpr int kCubesPerCondition = 40;

struct Tally {
  int cubes = 0, rightCubes = 0, facelets = 0, rightFacelets = 0;
  int wrongFacelets = 0, wrongMarked = 0, marked = 0, namedRight = 0, solvable = 0;
};

Tally Measure(const ScanCondition& condition, const ResolveOptions& options,
              std::uint32_t firstSeed) {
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
  std::printf("%-40s %8s %9s %13s %7s %7s %8s\n", "condition", "cubes", "facelets", "wrong marked",
              "marked", "named", "no side");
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
    if (conditions[k].extreme) {
      // Clipped channels and sides a stop apart, or glare on centres: most cubes; the
      // misread facelets that go unmarked are printed above.
      EXPECT_GE(Percent(t.rightCubes, t.cubes), 85.0) << conditions[k].name;
    } else {
      EXPECT_EQ(t.wrongMarked, t.wrongFacelets) << conditions[k].name;
      EXPECT_EQ(t.solvable, t.cubes) << conditions[k].name;
      EXPECT_GE(Percent(t.rightCubes, t.cubes), 95.0) << conditions[k].name;
      EXPECT_EQ(t.namedRight, t.cubes) << conditions[k].name;
      // Good light leaves little in doubt.
      EXPECT_LE(t.marked, t.cubes) << conditions[k].name;
    }
    all.rightCubes += t.rightCubes;
    all.cubes += t.cubes;
    allWithoutSideLight.rightCubes += plain.rightCubes;
  }
  std::printf("all: %.1f%% of cubes right, %.1f%% without measuring each side's light\n",
              Percent(all.rightCubes, all.cubes),
              Percent(allWithoutSideLight.rightCubes, all.cubes));
  EXPECT_GE(all.rightCubes, allWithoutSideLight.rightCubes);
}

constexpr std::array<Rgb8, 6> kPalette = {
    {{225, 225, 220}, {235, 210, 20}, {175, 20, 35}, {15, 65, 170}, {245, 100, 15}, {20, 150, 70}}};

ColourSamples CleanSamples(const Cube& cube) {
  ColourSamples samples;
  const std::array<int, 54> colours = FaceletColours(cube);
  for (int i = 0; i < 54; ++i) samples[i] = kPalette[colours[i]];
  return samples;
}

int IndexOf(FaceletPlace place) {
  for (int i = 0; i < 54; ++i) {
    const FaceletPlace p = FaceletStringPlace(i);
    if (p.side == place.side && p.facelet == place.facelet) return i;
  }
  return -1;
}

// The facelet-string position of the `colour` facelet of the edge with colours a and b.
int EdgeFacelet(const Cube& cube, int a, int b, int colour) {
  const int slot = cube.FindEdge(a, b);
  for (const FaceletPlace& place : kEdgeSlots[slot]) {
    if (At(cube, place) == colour) return IndexOf(place);
  }
  return -1;
}

// `share` of the way from one colour to another, in linear light.
Rgb8 Towards(Rgb8 from, Rgb8 to, double share) {
  const LinearRgb a = ToLinear(from), b = ToLinear(to);
  return ToSrgb(
      {a[0] + share * (b[0] - a[0]), a[1] + share * (b[1] - a[1]), a[2] + share * (b[2] - a[2])});
}

// Two edges that differ only in red and orange (or white and yellow), each of those facelets
// photographed nearer the other colour: nine of each colour stays true, and the two pieces
// read swapped are real pieces; only the parity of the cube says which reading is right.
TEST(ColourResolver, OnlySolvabilityDecidesTwoLookAlikeFaceletsSwapped) {
  const struct {
    const char* name;
    int first, second, other;  // the look-alike colours and the colour both edges share
  } cases[] = {{"red and orange", 2, 4, 5}, {"white and yellow", 0, 1, 2}};
  for (const auto& c : cases) {
    for (std::uint32_t seed : {3u, 4u, 5u}) {
      const Cube cube = twophase::ToTCube(twophase::RandomCubie(seed));
      ColourSamples samples = CleanSamples(cube);
      const int a = EdgeFacelet(cube, c.first, c.other, c.first);
      const int b = EdgeFacelet(cube, c.second, c.other, c.second);
      samples[a] = Towards(kPalette[c.first], kPalette[c.second], 0.65);
      samples[b] = Towards(kPalette[c.second], kPalette[c.first], 0.65);
      // Each alone is nearer the wrong colour.
      EXPECT_LT(Ciede2000(ToLab(samples[a]), ToLab(kPalette[c.second])),
                Ciede2000(ToLab(samples[a]), ToLab(kPalette[c.first])));
      const ResolvedScan result = ResolveColours(samples);
      EXPECT_EQ(result.facelets, FormatFaceletString(cube)) << c.name << ", seed " << seed;
      EXPECT_TRUE(result.diagnosis.Solvable()) << c.name;
    }
  }
}

// Stickers that clearly show a cube that cannot be solved are read as they are, with the
// reason; the facelets in doubt are those the nearest valid reading changes: read as their
// second colours, the cube can be solved.
TEST(ColourResolver, AnUnsolvableCubeIsReadAsSeenWithTheReason) {
  const struct {
    const char* name;
    void (*edit)(Cube&);
    DiagnosisCode code;
  } cases[] = {
      {"twisted corner",
       [](Cube& c) {
         Put(c, {Side::Top, 8}, Side::Front);
         Put(c, {Side::Front, 2}, Side::Right);
         Put(c, {Side::Right, 0}, Side::Top);
       },
       DiagnosisCode::TwistedCorner},
      {"flipped edge",
       [](Cube& c) {
         Swap(c, {Side::Top, 7}, {Side::Front, 1});
       },
       DiagnosisCode::FlippedEdge},
      {"two edges swapped",
       [](Cube& c) {
         Swap(c, {Side::Top, 7}, {Side::Top, 5});
         Swap(c, {Side::Front, 1}, {Side::Right, 1});
       },
       DiagnosisCode::Parity},
  };
  for (const auto& c : cases) {
    Cube cube;
    c.edit(cube);
    const ResolvedScan result = ResolveColours(CleanSamples(cube));
    EXPECT_EQ(result.facelets, FormatFaceletString(cube)) << c.name;
    EXPECT_EQ(result.diagnosis.code, c.code) << c.name;
    ASSERT_GT(result.UncertainCount(), 0) << c.name;
    Cube mended = result.cube;
    for (int i = 0; i < 54; ++i) {
      if (result.uncertain[i]) Put(mended, FaceletStringPlace(i), result.second[i]);
    }
    EXPECT_TRUE(Diagnose(mended).Solvable()) << c.name;
  }
}

// Any input gives an answer at once: one grey, noise, two centres alike.
TEST(ColourResolver, MeaninglessSamplesStillGiveAReadingAndAReason) {
  ColourSamples grey;
  grey.fill({128, 128, 128});
  const ResolvedScan flat = ResolveColours(grey);
  EXPECT_EQ(flat.facelets.size(), 54u);
  EXPECT_FALSE(flat.diagnosis.Solvable());

  std::mt19937 random(9);
  ColourSamples noise;
  for (Rgb8& c : noise)
    c = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
  EXPECT_EQ(ResolveColours(noise).facelets.size(), 54u);

  ColourSamples twice = CleanSamples(Cube());
  for (int k = 0; k < 9; ++k) twice[9 * 3 + k] = kPalette[0];  // D photographed as U again
  const ResolvedScan same = ResolveColours(twice);
  EXPECT_EQ(same.diagnosis.code, DiagnosisCode::Counts);
}

}  // namespace
