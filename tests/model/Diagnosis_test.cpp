#include "model/Diagnosis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/Scramble.h"
#include "support/CubeEdits.h"

namespace {

using namespace Side;

// ---- Fixtures: one change to a cube ----------------------------------------------------
// In the factory colours each side's colour code is its position, so Side names serve as
// colours of the solved cube.

// Moves a corner's colours one place on along its slot's list (the first place takes the
// second's colour), `times` times. The slot lists run both ways round: in slots 0, 5, 6, 7
// one shift twists the corner one way, in slots 1..4 the other way.
void ShiftCorner(Cube& cube, int slot, int times) {
  const auto& p = kCornerSlots[slot];
  for (int i = 0; i < times; ++i) {
    const int first = At(cube, p[0]);
    Put(cube, p[0], At(cube, p[1]));
    Put(cube, p[1], At(cube, p[2]));
    Put(cube, p[2], first);
  }
}
void FlipEdge(Cube& cube, int slot) { Swap(cube, kEdgeSlots[slot][0], kEdgeSlots[slot][1]); }
// Place by place: a plain exchange between slots whose lists run the same way round
// (corners 0, 5, 6, 7 or 1..4; edges 0..7, which list Top or Bottom first).
void ExchangeCorners(Cube& cube, int a, int b) {
  for (int k = 0; k < 3; ++k) Swap(cube, kCornerSlots[a][k], kCornerSlots[b][k]);
}
void ExchangeEdges(Cube& cube, int a, int b) {
  for (int k = 0; k < 2; ++k) Swap(cube, kEdgeSlots[a][k], kEdgeSlots[b][k]);
}
void MirrorCorner(Cube& cube, int slot) {
  Swap(cube, kCornerSlots[slot][1], kCornerSlots[slot][2]);
}
// Corner slot 7 gets a second Top-Front-Right corner; Front 5 takes the Back colour that
// goes missing, which makes edge slot 10 a second Right-Back edge.
void CornerTwice(Cube& cube) {
  Put(cube, {Right, 2}, Front);
  Put(cube, {Back, 0}, Right);
  Put(cube, {Front, 5}, Back);
}

std::vector<FaceletPlace> Places(std::initializer_list<std::span<const FaceletPlace>> parts) {
  std::vector<FaceletPlace> all;
  for (auto part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
std::string Describe(std::span<const FaceletPlace> places) {
  std::string text;
  for (const FaceletPlace& p : places) {
    text += '{';
    text += std::to_string(p.side);
    text += ',';
    text += std::to_string(p.facelet);
    text += '}';
  }
  return text;
}

void ExpectVerdict(const Diagnosis& d, DiagnosisCode code,
                   const std::vector<FaceletPlace>& places = {}) {
  EXPECT_EQ(DiagnosisCodeName(d.code), DiagnosisCodeName(code));
  EXPECT_EQ(Describe(d.Places()), Describe(places));
}

// ---- Each verdict from one change ------------------------------------------------------

struct ChangeCase {
  const char* name;
  std::uint32_t seed;  // 0: the solved cube
  std::function<void(Cube&)> change;
  DiagnosisCode code;
  std::vector<FaceletPlace> places;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ChangeCase>& ChangeCases() {
  static const std::vector<ChangeCase> cases = {
      {"Solved", 0, [](Cube&) {}, DiagnosisCode::Solvable, {}},
      {"Scrambled", 3, [](Cube&) {}, DiagnosisCode::Solvable, {}},
      {"OneFaceletRecoloured",
       0,
       [](Cube& c) {
         Put(c, {Top, 0}, Front);
       },
       DiagnosisCode::Counts,
       {}},
      {"CentresOfOneColour",
       0,
       [](Cube& c) {
         Swap(c, {Front, 4}, {Top, 7});
       },
       DiagnosisCode::Centres,
       {{Top, 4}, {Front, 4}}},
      // Front 2 takes the Bottom colour: corner slot 6 holds Top and Bottom; the Front
      // colour at Bottom 7 also spoils edge slot 3, but corners are checked first.
      {"CornerWithOppositeColours", 0,
       [](Cube& c) {
         Swap(c, {Front, 2}, {Bottom, 7});
       },
       DiagnosisCode::CornerColours, Places({kCornerSlots[6]})},
      // Corner slot 1 ends with Front twice; slot 6 (Top, Bottom, Right) comes later.
      {"CornerWithAColourTwice", 0,
       [](Cube& c) {
         Swap(c, {Front, 2}, {Bottom, 0});
       },
       DiagnosisCode::CornerColours, Places({kCornerSlots[1]})},
      // Edge slot 5 holds Top and Bottom; slot 0 holds a real (Front, Left) edge.
      {"EdgeWithOppositeColours", 0,
       [](Cube& c) {
         Swap(c, {Front, 1}, {Bottom, 3});
       },
       DiagnosisCode::EdgeColours, Places({kEdgeSlots[5]})},
      // Top 3 and Front 1 exchanged: edge slot 4 holds a real (Front, Left) edge, slot 5
      // the Top colour twice.
      {"EdgeWithAColourTwice", 0,
       [](Cube& c) {
         Swap(c, {Front, 1}, {Top, 3});
       },
       DiagnosisCode::EdgeColours, Places({kEdgeSlots[5]})},
      {"MirrorCornerSolved", 0, [](Cube& c) { MirrorCorner(c, 6); }, DiagnosisCode::MirrorCorner,
       Places({kCornerSlots[6]})},
      {"MirrorCornerScrambled", 9, [](Cube& c) { MirrorCorner(c, 2); }, DiagnosisCode::MirrorCorner,
       Places({kCornerSlots[2]})},
      // Exchanged place by place, the corner of a slot listed the other way round arrives
      // in mirror order; slot 4 is checked before slot 5.
      {"CornersExchangedAcrossSenses", 0, [](Cube& c) { ExchangeCorners(c, 4, 5); },
       DiagnosisCode::MirrorCorner, Places({kCornerSlots[4]})},
      {"CornerTwice", 0, CornerTwice, DiagnosisCode::CornerTwice,
       Places({kCornerSlots[6], kCornerSlots[7]})},
      // Right 1 and Front 7 exchanged: edge slots 1 and 2 both hold the Bottom-Right edge,
      // 5 and 6 the Top-Front edge; the first repeat in slot order is named.
      {"EdgeTwice", 0,
       [](Cube& c) {
         Swap(c, {Right, 1}, {Front, 7});
       },
       DiagnosisCode::EdgeTwice, Places({kEdgeSlots[1], kEdgeSlots[2]})},
      {"CornerTurnedOneWay",
       0,
       [](Cube& c) { ShiftCorner(c, 6, 1); },
       DiagnosisCode::TwistedCorner,
       {}},
      {"CornerTurnedOtherWayScrambled",
       11,
       [](Cube& c) { ShiftCorner(c, 3, 2); },
       DiagnosisCode::TwistedCorner,
       {}},
      {"EdgeFlipped", 0, [](Cube& c) { FlipEdge(c, 5); }, DiagnosisCode::FlippedEdge, {}},
      {"MiddleEdgeFlippedScrambled",
       12,
       [](Cube& c) { FlipEdge(c, 10); },
       DiagnosisCode::FlippedEdge,
       {}},
      {"TwoEdgesExchanged", 0, [](Cube& c) { ExchangeEdges(c, 5, 6); }, DiagnosisCode::Parity, {}},
      {"TwoCornersExchangedScrambled",
       13,
       [](Cube& c) { ExchangeCorners(c, 1, 3); },
       DiagnosisCode::Parity,
       {}},
  };
  return cases;
}

class OneChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(OneChange, NamesTheFailedCheckAndItsFacelets) {
  const ChangeCase& c = GetParam();
  Cube cube = c.seed == 0 ? Cube() : ScrambledCube(c.seed);
  c.change(cube);
  const Cube given = cube;
  ExpectVerdict(Diagnose(cube), c.code, c.places);
  EXPECT_TRUE(cube == given);
}

INSTANTIATE_TEST_SUITE_P(SolvedAndScrambled, OneChange, testing::ValuesIn(ChangeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Diagnosis, EveryMirroredCornerIsFoundAtItsSlot) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    for (int slot = 0; slot < 8; ++slot) {
      for (int p = 0; p < 3; ++p) {
        Cube cube = ScrambledCube(seed);
        Swap(cube, kCornerSlots[slot][p], kCornerSlots[slot][(p + 1) % 3]);
        SCOPED_TRACE("seed " + std::to_string(seed) + " slot " + std::to_string(slot));
        ExpectVerdict(Diagnose(cube), DiagnosisCode::MirrorCorner, Places({kCornerSlots[slot]}));
      }
    }
  }
}

// ---- Counts: the colour and how often, codes outside 0..5 ------------------------------

TEST(Diagnosis, CountsNameTheFirstColourOffNineOrTheFirstFaceletWithoutAColour) {
  struct Case {
    const char* name;
    std::function<void(Cube&)> change;
    int colour;
    int count;
    std::vector<FaceletPlace> places;
  };
  const Case cases[] = {
      {"TooFewOfTheFirstColour",
       [](Cube& c) {
         Put(c, {Top, 0}, Front);
       },
       Top,
       8,
       {}},
      {"TooManyOfTheFirstColour",
       [](Cube& c) {
         Put(c, {Back, 8}, Top);
       },
       Top,
       10,
       {}},
      {"FirstOfTwoMiscountedColours",
       [](Cube& c) {
         Put(c, {Back, 0}, Right);
       },
       Right,
       10,
       {}},
      {"EverythingOneColour",
       [](Cube& c) {
         for (int s = 0; s < 6; ++s) {
           for (int f = 0; f < 9; ++f) Put(c, {s, f}, Back);
         }
       },
       Top,
       0,
       {}},
      {"CodeSix",
       [](Cube& c) {
         Put(c, {Left, 3}, 6);
       },
       -1,
       0,
       {{Left, 3}}},
      {"CodeMinusOne",
       [](Cube& c) {
         Put(c, {Top, 0}, -1);
       },
       -1,
       0,
       {{Top, 0}}},
      {"CodeIntMax",
       [](Cube& c) {
         Put(c, {Back, 8}, INT_MAX);
       },
       -1,
       0,
       {{Back, 8}}},
      {"CodeIntMinInACentre",
       [](Cube& c) {
         Put(c, {Front, 4}, INT_MIN);
       },
       -1,
       0,
       {{Front, 4}}},
      // A code outside 0..5 is named before any count, wherever it is.
      {"CodeAfterAMiscount",
       [](Cube& c) {
         Put(c, {Top, 0}, Front);
         Put(c, {Back, 8}, 9);
       },
       -1,
       0,
       {{Back, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cube cube;
    c.change(cube);
    const Diagnosis d = Diagnose(cube);
    ExpectVerdict(d, DiagnosisCode::Counts, c.places);
    EXPECT_EQ(d.colour, c.colour);
    EXPECT_EQ(d.count, c.count);
  }
}

// ---- The order of the checks where problems meet, and changes that cancel --------------

struct CombinedCase {
  const char* name;
  std::vector<std::function<void(Cube&)>> changes;
  DiagnosisCode code;
};

void ExpectCombined(const CombinedCase& c, std::uint32_t seed) {
  SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
  Cube cube = seed == 0 ? Cube() : ScrambledCube(seed);
  for (const auto& change : c.changes) change(cube);
  EXPECT_EQ(DiagnosisCodeName(Diagnose(cube).code), DiagnosisCodeName(c.code));
}

TEST(Diagnosis, TheEarlierCheckWinsWhereTwoProblemsMeet) {
  const auto recolour = [](Cube& c) { Put(c, kEdgeSlots[4][1], At(c, kEdgeSlots[4][0])); };
  const auto repeatCentre = [](Cube& c) { Swap(c, {Front, 4}, {Top, 7}); };
  const auto mirror = [](Cube& c) { MirrorCorner(c, 6); };
  const auto badEdge = [](Cube& c) { Swap(c, {Front, 1}, {Top, 3}); };
  const auto twist = [](Cube& c) { ShiftCorner(c, 6, 1); };
  const auto flip = [](Cube& c) { FlipEdge(c, 7); };
  const auto exchange = [](Cube& c) { ExchangeEdges(c, 0, 3); };
  const CombinedCase cases[] = {
      {"CountsBeforeCentres", {repeatCentre, recolour}, DiagnosisCode::Counts},
      {"CountsBeforeFlip", {flip, recolour}, DiagnosisCode::Counts},
      {"CentresBeforeMirror", {mirror, repeatCentre}, DiagnosisCode::Centres},
      {"EdgeColoursBeforeMirror", {mirror, badEdge}, DiagnosisCode::EdgeColours},
      {"MirrorBeforeCornerTwice",
       {CornerTwice, [](Cube& c) { MirrorCorner(c, 0); }},
       DiagnosisCode::MirrorCorner},
      {"MirrorBeforeTwist",
       {mirror, [](Cube& c) { ShiftCorner(c, 2, 1); }},
       DiagnosisCode::MirrorCorner},
      {"EdgeTwiceBeforeTwist",
       {[](Cube& c) {
          Swap(c, {Right, 1}, {Front, 7});
        },
        twist},
       DiagnosisCode::EdgeTwice},
      {"TwistBeforeFlip", {twist, flip, exchange}, DiagnosisCode::TwistedCorner},
      {"FlipBeforeParity", {flip, exchange}, DiagnosisCode::FlippedEdge},
  };
  for (const CombinedCase& c : cases) ExpectCombined(c, 0);
}

TEST(Diagnosis, ChangesThatCancelLeaveTheCubeSolvable) {
  const CombinedCase cases[] = {
      {"CornersTurnedBothWays",
       {[](Cube& c) { ShiftCorner(c, 6, 1); }, [](Cube& c) { ShiftCorner(c, 7, 2); }},
       DiagnosisCode::Solvable},
      // One shift in slots listed opposite ways round turns the corners opposite ways.
      {"SameShiftInSlotsOfOppositeSense",
       {[](Cube& c) { ShiftCorner(c, 6, 1); }, [](Cube& c) { ShiftCorner(c, 1, 1); }},
       DiagnosisCode::Solvable},
      {"OppositeShiftsInSlotsOfOppositeSense",
       {[](Cube& c) { ShiftCorner(c, 6, 1); }, [](Cube& c) { ShiftCorner(c, 1, 2); }},
       DiagnosisCode::TwistedCorner},
      {"ThreeCornersTurnedOneWay",
       {[](Cube& c) { ShiftCorner(c, 0, 1); }, [](Cube& c) { ShiftCorner(c, 5, 1); },
        [](Cube& c) { ShiftCorner(c, 7, 1); }},
       DiagnosisCode::Solvable},
      {"TwoEdgesFlipped",
       {[](Cube& c) { FlipEdge(c, 5); }, [](Cube& c) { FlipEdge(c, 10); }},
       DiagnosisCode::Solvable},
      {"EdgesAndCornersExchanged",
       {[](Cube& c) { ExchangeEdges(c, 1, 6); }, [](Cube& c) { ExchangeCorners(c, 0, 7); }},
       DiagnosisCode::Solvable},
      {"ThreeEdgesCycled",
       {[](Cube& c) { ExchangeEdges(c, 0, 4); }, [](Cube& c) { ExchangeEdges(c, 4, 7); }},
       DiagnosisCode::Solvable},
      {"ThreeCornersCycled",
       {[](Cube& c) { ExchangeCorners(c, 1, 2); }, [](Cube& c) { ExchangeCorners(c, 2, 4); }},
       DiagnosisCode::Solvable},
  };
  for (const CombinedCase& c : cases) {
    for (std::uint32_t seed : {0u, 21u, 22u}) ExpectCombined(c, seed);
  }
}

// ---- Other centre arrangements ---------------------------------------------------------

// Breakages judged the same whichever way the cube is held or coloured.
const std::vector<std::pair<std::function<void(Cube&)>, DiagnosisCode>>& Breakages() {
  static const std::vector<std::pair<std::function<void(Cube&)>, DiagnosisCode>> all = {
      {[](Cube&) {}, DiagnosisCode::Solvable},
      {[](Cube& c) { FlipEdge(c, 8); }, DiagnosisCode::FlippedEdge},
      {[](Cube& c) { ShiftCorner(c, 4, 2); }, DiagnosisCode::TwistedCorner},
      {[](Cube& c) { ExchangeCorners(c, 5, 0); }, DiagnosisCode::Parity},
      {[](Cube& c) { MirrorCorner(c, 3); }, DiagnosisCode::MirrorCorner},
      {[](Cube& c) {
         ShiftCorner(c, 2, 1);
         ShiftCorner(c, 5, 1);
       },
       DiagnosisCode::Solvable},
  };
  return all;
}

TEST(Diagnosis, CubeTurnedAsAWholeIsJudgedByItsCentres) {
  const std::vector<std::vector<int>> turns = {{0}, {1}, {2}, {4}, {0, 2}, {2, 2, 1}, {0, 0, 4}};
  for (const auto& codes : turns) {
    for (std::size_t b = 0; b < Breakages().size(); ++b) {
      Cube cube = ScrambledCube(31);
      for (int code : codes) cube.RotateCube(code);
      Breakages()[b].first(cube);
      EXPECT_EQ(DiagnosisCodeName(Diagnose(cube).code), DiagnosisCodeName(Breakages()[b].second))
          << "breakage " << b << " after " << codes.size() << " turns starting " << codes[0];
    }
  }
  // Middle-layer turns carry centres along as well.
  Cube cube = ScrambledCube(32);
  cube.TwistLayer(6, 1, 1);
  cube.TwistLayer(7, 0, 1);
  cube.TwistLayer(6, 1, 2);
  EXPECT_TRUE(Diagnose(cube).Solvable());
}

TEST(Diagnosis, AnyColourSchemeIsJudgedOnItsOwnTerms) {
  // Every renaming of the six colours of a scrambled cube: the factory scheme, its mirror
  // images, schemes with other opposite colours (white opposite red among them).
  std::array<int, 6> rename = {0, 1, 2, 3, 4, 5};
  int schemes = 0;
  do {
    for (std::size_t b = 0; b < Breakages().size(); ++b) {
      Cube cube = ScrambledCube(40 + b);
      for (int s = 0; s < 6; ++s) {
        for (int f = 0; f < 9; ++f) Put(cube, {s, f}, rename[At(cube, {s, f})]);
      }
      Breakages()[b].first(cube);
      ASSERT_EQ(DiagnosisCodeName(Diagnose(cube).code), DiagnosisCodeName(Breakages()[b].second))
          << "breakage " << b << " scheme " << schemes;
    }
    ++schemes;
  } while (std::next_permutation(rename.begin(), rename.end()));
  EXPECT_EQ(schemes, 720);
}

TEST(Diagnosis, CodeNamesAreStable) {
  const std::pair<DiagnosisCode, std::string_view> names[] = {
      {DiagnosisCode::Solvable, "solvable"},
      {DiagnosisCode::Counts, "counts"},
      {DiagnosisCode::Centres, "centres"},
      {DiagnosisCode::CornerColours, "corner-colours"},
      {DiagnosisCode::EdgeColours, "edge-colours"},
      {DiagnosisCode::MirrorCorner, "mirror-corner"},
      {DiagnosisCode::CornerTwice, "corner-twice"},
      {DiagnosisCode::EdgeTwice, "edge-twice"},
      {DiagnosisCode::TwistedCorner, "twisted-corner"},
      {DiagnosisCode::FlippedEdge, "flipped-edge"},
      {DiagnosisCode::Parity, "parity"},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(DiagnosisCodeName(code), name);
}

}  // namespace
