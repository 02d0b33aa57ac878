#include "notation/StepText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/Scramble.h"
#include "notation/Notation.h"

namespace {

struct ValidityCase {
  const char* text;
  bool valid;
};

const ValidityCase kValidity[] = {
    {"", true},     {"T0+", true},   {"T5-", true},  {"T32", true},       {"R0+", true},
    {"R1+", true},  {"R2+", true},   {"R4+", true},  {"T0+R4+T52", true}, {"T6+", false},
    {"T0*", false}, {"R3+", false},  {"R0-", false}, {"R02", false},      {"X0+", false},
    {"T0", false},  {"T0+T", false}, {"t0+", false}, {"T0+ T1+", false},
};

TEST(StepText, RecognisesWellFormedSteps) {
  for (const ValidityCase& c : kValidity) {
    EXPECT_EQ(IsValidStepText(c.text), c.valid) << '"' << c.text << '"';
  }
}

TEST(StepText, EachTwistStepIsOneTwistLayer) {
  struct Step {
    char sign;
    int direction;
    int count;
  };
  const Step kSteps[] = {{'+', 1, 1}, {'-', 0, 1}, {'2', 1, 2}};
  for (int side = 0; side < 6; ++side) {
    for (const Step& step : kSteps) {
      Cube replayed = ScrambledCube(5, 10);
      Cube expected = replayed;
      ApplySteps(replayed, std::string{'T', static_cast<char>('0' + side), step.sign});
      expected.TwistLayer(side, step.direction, step.count);
      EXPECT_TRUE(replayed == expected) << "side " << side << " " << step.sign;
    }
  }
}

TEST(StepText, EachRotationStepIsOneRotateCube) {
  for (int code : {0, 1, 2, 4}) {
    Cube replayed = ScrambledCube(6, 10);
    Cube expected = replayed;
    ApplySteps(replayed, std::string{'R', static_cast<char>('0' + code), '+'});
    expected.RotateCube(code);
    EXPECT_TRUE(replayed == expected) << "code " << code;
  }
}

TEST(StepText, StepsApplyInOrder) {
  Cube replayed;
  ApplySteps(replayed, "R0+T3+T1-");
  Cube expected;
  expected.RotateCube(0);
  expected.TwistLayer(3, 1, 1);
  expected.TwistLayer(1, 0, 1);
  EXPECT_TRUE(replayed == expected);
}

TEST(StepText, TextThatIsNotValidChangesNothing) {
  Cube cube = ScrambledCube(7, 10);
  const Cube before = cube;
  ApplySteps(cube, "T0+T9+");
  ApplySteps(cube, "T0+T");
  EXPECT_TRUE(cube == before);
}

}  // namespace

namespace {

TEST(StepText, EveryStepIsWrittenBackAsReadAndOtherMovesHaveNone) {
  for (const ValidityCase& c : kValidity) {
    if (!c.valid) continue;
    EXPECT_EQ(StepsOf(MovesFromSteps(c.text)), c.text);
  }
  for (const char* noStep : {"M", "Rw", "z", "x2"}) {
    const std::vector<Move> moves = ParseMoves(noStep);
    EXPECT_FALSE(WriteStep(moves[0])) << noStep;
    EXPECT_THROW(StepsOf(moves), std::invalid_argument) << noStep;
  }
}

}  // namespace
