#include "twophase/Symmetry.h"

#include <gtest/gtest.h>

#include <set>

#include "twophase/Coordinates.h"
#include "twophase/RandomState.h"

namespace twophase {
namespace {

// Conjugating by a symmetry is looking at the cube after turning it as a whole.
TEST(Symmetry, ConjugateIsTheCubeReadAfterAWholeCubeTurn) {
  for (int s = 0; s < kSymCount; ++s) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      const CubieCube c = RandomCubie(seed);
      Cube turned = ToTCube(c);
      for (int i = 0; i < 2 * (s / 4); ++i) turned.RotateCube(0);
      for (int i = 0; i < s % 4; ++i) turned.RotateCube(2);
      CubieCube read;
      ASSERT_EQ(FromTCube(turned, read), CubeFault::None);
      EXPECT_EQ(Conjugate(c, s), read) << "symmetry " << s << " seed " << seed;
      EXPECT_EQ(Conjugate(Conjugate(c, s), SymInverse(s)), c) << "symmetry " << s;
    }
  }
}

// The tables rely on this: each symmetry permutes the face moves, keeps the moves of
// phase 2 among themselves, and the even ones change no twist or flip.
TEST(Symmetry, CarriesMovesToMovesAndKeepsTheSubgroup) {
  for (int s = 0; s < kSymCount; ++s) {
    std::set<int> images;
    for (int m = 0; m < kMoveCount; ++m) {
      const CubieCube image = Conjugate(MoveCube(m), s);
      int found = -1;
      for (int k = 0; k < kMoveCount; ++k) {
        if (MoveCube(k) == image) found = k;
      }
      ASSERT_GE(found, 0) << "symmetry " << s << " move " << m;
      images.insert(found);
      const bool inPhase2 =
          std::find(kPhase2Moves.begin(), kPhase2Moves.end(), m) != kPhase2Moves.end();
      const bool imageInPhase2 =
          std::find(kPhase2Moves.begin(), kPhase2Moves.end(), found) != kPhase2Moves.end();
      EXPECT_EQ(inPhase2, imageInPhase2) << "symmetry " << s << " move " << m;
    }
    EXPECT_EQ(images.size(), static_cast<std::size_t>(kMoveCount)) << "symmetry " << s;
    if (s % 2 == 0) {
      EXPECT_EQ(TwistCoord(SymCube(s)), 0);
      EXPECT_EQ(FlipCoord(SymCube(s)), 0);
    }
  }
}

TEST(SymClasses, EachValueLeadsToItsRepresentative) {
  const ConjugateFn corners = ConjugateBy(CornerPermCoord, FromCornerPerm);
  const ConjugateFn flips = ConjugateBy(FlipCoord, FromFlip);
  struct Case {
    const char* name;
    int count;
    std::span<const int> syms;
    const ConjugateFn& conjugate;
  } const kCases[] = {{"corner permutation", kCornerPermCount, kAllSyms, corners},
                      {"flip", kFlipCount, kFlipKeepingSyms, flips}};
  for (const Case& c : kCases) {
    const SymClasses classes = MakeSymClasses(c.count, c.syms, c.conjugate);
    std::vector<int> members(classes.representatives.size());
    for (int v = 0; v < c.count; ++v) {
      ASSERT_EQ(c.conjugate(v, classes.Sym(v)), classes.representatives[classes.Class(v)])
          << c.name << " " << v;
      ++members[classes.Class(v)];
    }
    for (std::size_t k = 0; k < members.size(); ++k) {
      const int rep = classes.representatives[k];
      int fixing = 0;
      for (int s : c.syms) {
        const bool fixes = c.conjugate(rep, s) == rep;
        fixing += fixes;
        EXPECT_EQ(((classes.stabilisers[k] >> s) & 1) != 0, fixes) << c.name << " class " << k;
      }
      // Orbit times stabiliser is the group.
      EXPECT_EQ(members[k] * fixing, static_cast<int>(c.syms.size())) << c.name << " class " << k;
    }
  }
}

}  // namespace
}  // namespace twophase
