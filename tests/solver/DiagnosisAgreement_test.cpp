// The diagnosis and the solver must give the same verdict on every cube: a cube the
// diagnosis passes is solved by LayerSolver, one it fails gets -1.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/Diagnosis.h"
#include "model/Scramble.h"
#include "notation/StepText.h"
#include "solver/LayerSolver.h"
#include "support/CubeEdits.h"

namespace {

using namespace Side;

std::string Facelets(const Cube& cube) {
  std::string text;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) {
      const int c = At(cube, {s, f});
      text += c >= 0 && c <= 5 ? static_cast<char>('0' + c) : '?';
    }
  }
  return text;
}

// Tallies the verdicts and reports a disagreement with the cube's 54 colours.
class Agreement {
 public:
  void Check(const Cube& cube, const std::string& what) {
    const Diagnosis d = Diagnose(cube);
    ++verdicts_[std::string(DiagnosisCodeName(d.code))];
    LayerSolver solution(cube);
    bool solved = solution.GetStepCount() >= 0;
    if (solved) {
      Cube replay = cube;
      ApplySteps(replay, solution.GetSteps());
      solved = replay.IsSolved();
    }
    if (solved != d.Solvable() && ++failures_ <= 10) {
      ADD_FAILURE() << what << ": diagnosis " << DiagnosisCodeName(d.code) << ", solver "
                    << solution.GetStepCount() << (solved ? " (solves it)" : " (fails)")
                    << "\n  colours " << Facelets(cube);
    }
  }
  int Count(const std::string& code) const {
    auto it = verdicts_.find(code);
    return it == verdicts_.end() ? 0 : it->second;
  }
  std::string Summary() const {
    std::string text;
    for (const auto& [code, n] : verdicts_) text += code + " " + std::to_string(n) + "; ";
    return text;
  }

 private:
  std::map<std::string, int> verdicts_;
  int failures_ = 0;
};

// Nine facelets of each colour and six different centres, otherwise at random.
Cube RandomColouring(std::mt19937& random) {
  std::array<int, 6> centres = {0, 1, 2, 3, 4, 5};
  std::shuffle(centres.begin(), centres.end(), random);
  std::array<int, 48> rest;
  for (int i = 0; i < 48; ++i) rest[i] = i / 8;
  std::shuffle(rest.begin(), rest.end(), random);
  Cube cube;
  int next = 0;
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) Put(cube, {s, f}, f == 4 ? centres[s] : rest[next++]);
  }
  return cube;
}

TEST(DiagnosisAgreement, RandomColourings) {
  std::mt19937 random(4711);
  Agreement agreement;
  for (int i = 0; i < 20000; ++i) {
    agreement.Check(RandomColouring(random), "colouring " + std::to_string(i));
  }
}

// ---- Damaged scrambles -------------------------------------------------------------------

// The corner slot lists run one way round in slots 0, 5, 6, 7 and the other way in 1..4;
// edge slots 0..7 list their Top or Bottom place first, 8 and 10 their Back or Front place
// second, 9 and 11 first. Place-by-place exchanges inside these groups move pieces
// without turning them.
constexpr std::array<std::array<int, 4>, 2> kCornerGroups = {{{0, 5, 6, 7}, {1, 2, 3, 4}}};
constexpr std::array<std::array<int, 2>, 2> kMiddleEdgeGroups = {{{8, 10}, {9, 11}}};

int Pick(std::mt19937& random, int n) { return static_cast<int>(random() % n); }

void ShiftCorner(Cube& cube, int slot, int times) {
  const auto& p = kCornerSlots[slot];
  for (int i = 0; i < times; ++i) {
    const int first = At(cube, p[0]);
    Put(cube, p[0], At(cube, p[1]));
    Put(cube, p[1], At(cube, p[2]));
    Put(cube, p[2], first);
  }
}
void ExchangeCorners(Cube& cube, int a, int b) {
  for (int k = 0; k < 3; ++k) Swap(cube, kCornerSlots[a][k], kCornerSlots[b][k]);
}
void ExchangeEdges(Cube& cube, int a, int b) {
  for (int k = 0; k < 2; ++k) Swap(cube, kEdgeSlots[a][k], kEdgeSlots[b][k]);
}
// Two different members of a group.
template <std::size_t N>
std::pair<int, int> TwoOf(std::mt19937& random, const std::array<int, N>& group) {
  const int a = Pick(random, N);
  const int b = (a + 1 + Pick(random, N - 1)) % N;
  return {group[a], group[b]};
}

// Changes a real cube could undergo with a screwdriver: a corner turned, an edge flipped,
// two pieces exchanged. Each keeps track of what it does to the three sums.
struct Damage {
  int twist = 0;
  int flips = 0;
  int exchanges = 0;
};

void PhysicalDamage(Cube& cube, std::mt19937& random, Damage& damage) {
  switch (Pick(random, 4)) {
    case 0: {
      // The same shift turns corners of the two groups opposite ways.
      const int group = Pick(random, 2);
      const int times = 1 + Pick(random, 2);
      ShiftCorner(cube, kCornerGroups[group][Pick(random, 4)], times);
      damage.twist += group == 0 ? times : 3 - times;
      break;
    }
    case 1: {
      const int slot = Pick(random, 12);
      Swap(cube, kEdgeSlots[slot][0], kEdgeSlots[slot][1]);
      ++damage.flips;
      break;
    }
    case 2: {
      const auto [a, b] = TwoOf(random, kCornerGroups[Pick(random, 2)]);
      ExchangeCorners(cube, a, b);
      ++damage.exchanges;
      break;
    }
    default: {
      const auto [a, b] = Pick(random, 3) == 0
                              ? TwoOf(random, kMiddleEdgeGroups[Pick(random, 2)])
                              : TwoOf(random, std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7});
      ExchangeEdges(cube, a, b);
      ++damage.exchanges;
      break;
    }
  }
}

DiagnosisCode Expected(const Damage& d) {
  if (d.twist % 3 != 0) return DiagnosisCode::TwistedCorner;
  if (d.flips % 2 != 0) return DiagnosisCode::FlippedEdge;
  if (d.exchanges % 2 != 0) return DiagnosisCode::Parity;
  return DiagnosisCode::Solvable;
}

// Changes that keep a real cube real: new colour names, the cube turned as a whole, a
// middle layer turned.
void Regard(Cube& cube, std::mt19937& random) {
  switch (Pick(random, 3)) {
    case 0: {
      std::array<int, 6> rename = {0, 1, 2, 3, 4, 5};
      std::shuffle(rename.begin(), rename.end(), random);
      for (int s = 0; s < 6; ++s) {
        for (int f = 0; f < 9; ++f) Put(cube, {s, f}, rename[At(cube, {s, f})]);
      }
      break;
    }
    case 1: cube.RotateCube(std::array<int, 4>{0, 1, 2, 4}[Pick(random, 4)]); break;
    default: cube.TwistLayer(6 + Pick(random, 2), Pick(random, 2), 1 + Pick(random, 3)); break;
  }
}

TEST(DiagnosisAgreement, ScramblesWithScrewdriverDamageGetTheVerdictOfTheirSums) {
  std::mt19937 random(1234);
  Agreement agreement;
  for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
    Cube cube = ScrambledCube(seed, 20 + Pick(random, 20));
    Regard(cube, random);
    Damage damage;
    const int damages = Pick(random, 4);
    for (int i = 0; i < damages; ++i) PhysicalDamage(cube, random, damage);
    if (Pick(random, 2) == 0) Regard(cube, random);
    const std::string what = "seed " + std::to_string(seed);
    ASSERT_EQ(DiagnosisCodeName(Diagnose(cube).code), DiagnosisCodeName(Expected(damage)))
        << what << "\n  colours " << Facelets(cube);
    agreement.Check(cube, what);
  }
  EXPECT_GT(agreement.Count("solvable"), 4000) << agreement.Summary();
}

// After a piece was copied over another: edge facelets of colours now on more than nine
// facelets take the colours now short, so the counts pass and later checks get their turn.
void MendCounts(Cube& cube, std::mt19937& random) {
  for (;;) {
    std::array<int, 6> counts{};
    for (int s = 0; s < 6; ++s) {
      for (int f = 0; f < 9; ++f) {
        const int c = At(cube, {s, f});
        if (c >= 0 && c <= 5) ++counts[c];  // codes outside 0..5 stay as they are
      }
    }
    const int surplus = static_cast<int>(
        std::find_if(counts.begin(), counts.end(), [](int n) { return n > 9; }) - counts.begin());
    if (surplus == 6) return;
    const int shortOf = static_cast<int>(
        std::find_if(counts.begin(), counts.end(), [](int n) { return n < 9; }) - counts.begin());
    std::vector<FaceletPlace> candidates;
    for (const auto& slot : kEdgeSlots) {
      for (const FaceletPlace& place : slot) {
        if (At(cube, place) == surplus) candidates.push_back(place);
      }
    }
    if (candidates.empty()) return;
    Put(cube, candidates[Pick(random, static_cast<int>(candidates.size()))], shortOf);
  }
}

// Changes a real cube cannot undergo: wrong stickers.
void StickerDamage(Cube& cube, std::mt19937& random) {
  const FaceletPlace any = {Pick(random, 6), Pick(random, 9)};
  const FaceletPlace other = {Pick(random, 6), Pick(random, 9)};
  switch (Pick(random, 7)) {
    case 0: Put(cube, any, Pick(random, 8) - 1); break;  // codes -1..6
    case 1: Swap(cube, any, other); break;
    case 2: {
      // Away from the centres: pieces get other colours, the scheme stays.
      const FaceletPlace a = {any.side, any.facelet == 4 ? 0 : any.facelet};
      const FaceletPlace b = {other.side, other.facelet == 4 ? 8 : other.facelet};
      Swap(cube, a, b);
      break;
    }
    case 3: {
      const int slot = Pick(random, 8);
      const int k = Pick(random, 3);
      Swap(cube, kCornerSlots[slot][k], kCornerSlots[slot][(k + 1) % 3]);
      break;
    }
    case 4: {
      // Corners exchanged between the groups, or one copied over another.
      const int a = kCornerGroups[0][Pick(random, 4)], b = kCornerGroups[1][Pick(random, 4)];
      if (Pick(random, 2) == 0) {
        ExchangeCorners(cube, a, b);
      } else {
        const auto [from, to] = TwoOf(random, kCornerGroups[Pick(random, 2)]);
        for (int k = 0; k < 3; ++k) {
          Put(cube, kCornerSlots[to][k], At(cube, kCornerSlots[from][k]));
        }
        MendCounts(cube, random);
      }
      break;
    }
    case 5: {
      const auto [a, b] = TwoOf(random, std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7});
      for (int k = 0; k < 2; ++k) Put(cube, kEdgeSlots[b][k], At(cube, kEdgeSlots[a][k]));
      MendCounts(cube, random);
      break;
    }
    default:
      // A corner and an edge exchange a colour: often both become copies of other pieces.
      Swap(cube, kCornerSlots[Pick(random, 8)][Pick(random, 3)],
           kEdgeSlots[Pick(random, 12)][Pick(random, 2)]);
      break;
  }
}

TEST(DiagnosisAgreement, ScramblesWithStickerDamage) {
  std::mt19937 random(99);
  Agreement agreement;
  for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
    Cube cube = ScrambledCube(seed, 20 + Pick(random, 20));
    Regard(cube, random);
    Damage ignored;
    const int physical = Pick(random, 3);
    for (int i = 0; i < physical; ++i) PhysicalDamage(cube, random, ignored);
    const int stickers = Pick(random, 3);
    for (int i = 0; i < stickers; ++i) StickerDamage(cube, random);
    agreement.Check(cube, "seed " + std::to_string(seed));
  }
  // Every verdict turns up often enough to matter.
  for (std::string code :
       {"solvable", "counts", "centres", "corner-colours", "edge-colours", "mirror-corner",
        "corner-twice", "edge-twice", "twisted-corner", "flipped-edge", "parity"}) {
    EXPECT_GE(agreement.Count(code), 100) << code << ": " << agreement.Summary();
  }
}

}  // namespace
