#include <gtest/gtest.h>

#include <string_view>

#include "model/Scramble.h"
#include "notation/StepText.h"
#include "solver/SolverInternal.h"

namespace {

using namespace Side;
namespace seq = solver::seq;

int At(const Cube& cube, int side, int facelet) { return cube.GetSide(side).GetFacelet(facelet); }

// True when the Bottom side and rows 1 and 2 of the four side faces are as in `before`.
bool LowerTwoLayersKept(const Cube& cube, const Cube& before) {
  for (int f = 0; f < 9; ++f) {
    if (At(cube, Bottom, f) != At(before, Bottom, f)) return false;
  }
  for (int side : {Left, Front, Right, Back}) {
    for (int f = 3; f < 9; ++f) {
      if (At(cube, side, f) != At(before, side, f)) return false;
    }
  }
  return true;
}

TEST(LoopLimit, AllowsOneHundredAndOneEvaluations) {
  solver::LoopLimit limit;
  for (int i = 0; i < 101; ++i) ASSERT_TRUE(limit.Next()) << i;
  EXPECT_FALSE(limit.Next());
}

struct InversePair {
  const char* name;
  std::string_view forward;
  std::string_view back;
};

const InversePair kInverses[] = {
    {"C", seq::CPlus, seq::CMinus},
    {"E", seq::EPlus, seq::EMinus},
    {"P", seq::PPlus, seq::PMinus},
    {"X", seq::XPlus, seq::XMinus},
};

TEST(Sequences, PlusAndMinusUndoEachOther) {
  for (const InversePair& pair : kInverses) {
    const Cube before = ScrambledCube(9, 25);
    Cube cube = before;
    ApplySteps(cube, pair.forward);
    EXPECT_FALSE(cube == before) << pair.name;
    ApplySteps(cube, pair.back);
    EXPECT_TRUE(cube == before) << pair.name;
  }
}

TEST(Sequences, EveryNamedSequenceIsAValidStepText) {
  for (std::string_view s : {seq::M, seq::S, seq::O, seq::EPlus, seq::EMinus, seq::CPlus,
                             seq::CMinus, seq::PPlus, seq::PMinus, seq::XPlus, seq::XMinus}) {
    EXPECT_TRUE(IsValidStepText(s)) << s;
  }
}

TEST(Sequences, MInsertsTheEdgeOfSlotFourIntoSlotTen) {
  const Cube before;
  Cube cube = before;
  ApplySteps(cube, seq::M);
  EXPECT_EQ(At(cube, Right, 3), At(before, Top, 3));
  EXPECT_EQ(At(cube, Front, 5), At(before, Left, 1));
  EXPECT_EQ(At(cube, Back, 1), At(before, Right, 3));
  EXPECT_EQ(At(cube, Top, 1), At(before, Front, 5));
  EXPECT_EQ(cube.GetSide(Bottom), before.GetSide(Bottom));
}

TEST(Sequences, SInsertsTheEdgeOfSlotSevenIntoSlotTen) {
  const Cube before;
  Cube cube = before;
  ApplySteps(cube, seq::S);
  EXPECT_EQ(At(cube, Front, 5), At(before, Top, 1));
  EXPECT_EQ(At(cube, Right, 3), At(before, Back, 1));
  EXPECT_EQ(cube.FindEdge(At(before, Right, 3), At(before, Front, 5)), 4);
  EXPECT_EQ(cube.GetSide(Bottom), before.GetSide(Bottom));
}

TEST(Sequences, LastLayerSequencesKeepTheLowerLayers) {
  for (std::string_view s :
       {seq::O, seq::EPlus, seq::EMinus, seq::CPlus, seq::CMinus, seq::PPlus, seq::PMinus}) {
    const Cube before = ScrambledCube(21, 25);
    Cube cube = before;
    ApplySteps(cube, s);
    EXPECT_TRUE(LowerTwoLayersKept(cube, before)) << s;
  }
}

TEST(Sequences, EPlusCyclesBackRightAndLeftEdges) {
  const Cube before;
  Cube cube = before;
  ApplySteps(cube, seq::EPlus);
  EXPECT_EQ(cube.FindEdge(At(before, Top, 1), At(before, Back, 1)), 6);
  EXPECT_EQ(cube.FindEdge(At(before, Top, 5), At(before, Right, 1)), 4);
  EXPECT_EQ(cube.FindEdge(At(before, Top, 3), At(before, Left, 1)), 7);
  EXPECT_EQ(At(cube, Front, 1), At(before, Front, 1));
  for (int f : {0, 2, 6, 8}) EXPECT_EQ(At(cube, Top, f), At(before, Top, f));
}

TEST(Sequences, CPlusCyclesCornersFiveFourSix) {
  const Cube before;
  Cube cube = before;
  ApplySteps(cube, seq::CPlus);
  EXPECT_EQ(cube.FindCorner(0, 3, 2), 4);  // from slot 5
  EXPECT_EQ(cube.FindCorner(0, 2, 5), 6);  // from slot 4
  EXPECT_EQ(cube.FindCorner(0, 3, 4), 5);  // from slot 6
  EXPECT_EQ(cube.FindCorner(0, 4, 5), 7);  // slot 7 stays
  EXPECT_EQ(At(cube, Right, 0), At(before, Top, 0));
}

TEST(Sequences, PPlusTwistsCornersFiveSixAndSeven) {
  const Cube before;
  Cube cube = before;
  ApplySteps(cube, seq::PPlus);
  EXPECT_EQ(At(cube, Front, 0), At(before, Top, 6));
  EXPECT_EQ(At(cube, Right, 0), At(before, Top, 8));
  EXPECT_EQ(At(cube, Back, 0), At(before, Top, 2));
  EXPECT_EQ(At(cube, Top, 0), At(before, Top, 0));
  EXPECT_TRUE(LowerTwoLayersKept(cube, before));
}

TEST(Sequences, XTwistsTheCornerOfSlotSix) {
  const Cube before;
  Cube plus = before;
  ApplySteps(plus, seq::XPlus);
  EXPECT_EQ(At(plus, Top, 8), At(before, Front, 2));
  Cube minus = before;
  ApplySteps(minus, seq::XMinus);
  EXPECT_EQ(At(minus, Top, 8), At(before, Right, 0));
}

}  // namespace
