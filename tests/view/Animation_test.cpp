// The frame-by-frame animation API and the queue of turns a window's timer drives.
#include "view/Animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/RecordingCanvas.h"
#include "support/TestSupport.h"

namespace {

using Call = RecordingCanvas::Call;

Cube MixedCube() {
  Cube cube;
  for (int layer : {0, 3, 4, 6, 7, 2, 5, 1, 3, 7}) cube.TwistLayer(layer, layer % 2, 1);
  return cube;
}

struct Recording {
  std::vector<std::vector<Call>> frames;
  std::vector<Call> atRest;
  Cube cube;
};

bool SameCalls(const std::vector<Call>& a, const std::vector<Call>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    // The colours in force matter where something is painted with them.
    const bool paints =
        a[k].op == RecordingCanvas::Op::Polygon || a[k].op == RecordingCanvas::Op::Rect;
    if (a[k].op != b[k].op || a[k].points != b[k].points || a[k].color != b[k].color ||
        (paints && (a[k].fill != b[k].fill || a[k].pen != b[k].pen))) {
      return false;
    }
  }
  return true;
}

// Runs `animate` on a fresh observer at `speed`, cutting the drawing into frames at each
// repaint.
template <typename Animate>
Recording Record(int speed, Animate animate) {
  NoPauseScope noPause;
  Recording result;
  result.cube = MixedCube();
  RecordingCanvas canvas;
  CubeView observer(result.cube, canvas);
  observer.SetSpeed(speed);
  canvas.Clear();
  canvas.onRepaint = [&] {
    result.frames.push_back(canvas.Calls());
    canvas.Clear();
  };
  animate(observer, canvas);
  result.atRest = canvas.Calls();
  return result;
}

struct StepRow {
  const char* name;
  bool rotation;
  int what;
  bool clockwise;
  int speed;
};

class FrameStepping : public testing::TestWithParam<StepRow> {};

// The blocking animation and the frame-by-frame one draw the same frames in the same order
// and leave the same cube and the same picture at rest.
TEST_P(FrameStepping, StepsDrawExactlyTheFramesOfTheBlockingAnimation) {
  const StepRow row = GetParam();
  const Recording blocking = Record(row.speed, [&](CubeView& observer, RecordingCanvas&) {
    if (row.rotation) {
      observer.AnimateRotation(row.what);
    } else {
      observer.AnimateTwist(row.what, row.clockwise);
    }
  });
  const Recording stepped = Record(row.speed, [&](CubeView& observer, RecordingCanvas& canvas) {
    if (row.rotation) {
      observer.BeginRotation(row.what);
    } else {
      ASSERT_TRUE(observer.BeginTwist(row.what, row.clockwise));
    }
    while (observer.FramesLeft()) {
      observer.DrawNextFrame();
      canvas.RepaintNow();
    }
    observer.FinishAnimation();
    EXPECT_FALSE(observer.Animating());
  });

  ASSERT_EQ(stepped.frames.size(), blocking.frames.size());
  for (std::size_t k = 0; k < blocking.frames.size(); ++k) {
    EXPECT_TRUE(SameCalls(stepped.frames[k], blocking.frames[k])) << "frame " << k;
  }
  EXPECT_TRUE(SameCalls(stepped.atRest, blocking.atRest));
  EXPECT_EQ(stepped.cube, blocking.cube);
}

INSTANTIATE_TEST_SUITE_P(TwistsAndRotations, FrameStepping,
                         testing::Values(StepRow{"FrontClockwiseSpeed1", false, Side::Front, true,
                                                 1},
                                         StepRow{"LeftCounterSpeed4", false, Side::Left, false, 4},
                                         StepRow{"BackClockwiseSpeed7", false, Side::Back, true, 7},
                                         StepRow{"Rotation0Speed3", true, 0, true, 3},
                                         StepRow{"Rotation2Speed8", true, 2, true, 8},
                                         StepRow{"Rotation4Speed10", true, 4, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameStepping, FinishingHalfwayAppliesTheTurnAndDrawsTheCubeAtRest) {
  Cube cube = MixedCube();
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  ASSERT_TRUE(observer.BeginTwist(Side::Right, false));
  for (int k = 0; k < 30; ++k) observer.DrawNextFrame();
  EXPECT_EQ(observer.GetTurnAngle(), 30);
  canvas.Clear();
  observer.FinishAnimation();

  Cube expected = MixedCube();
  expected.TwistLayer(Side::Right, 0, 1);
  EXPECT_EQ(cube, expected);
  EXPECT_EQ(observer.GetTurnAngle(), 0);
  RecordingCanvas plain;
  CubeView reference(expected, plain);
  EXPECT_TRUE(SameCalls(canvas.Calls(), plain.Calls()));

  // Nothing runs any more: a second finish neither turns nor draws.
  canvas.Clear();
  observer.FinishAnimation();
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_EQ(cube, expected);
}

TEST(FrameStepping, BeginningAnotherTurnFinishesTheRunningOneFirst) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  ASSERT_TRUE(observer.BeginTwist(Side::Top, true));
  observer.DrawNextFrame();
  observer.BeginRotation(2);
  EXPECT_EQ(observer.GetTurnAngle(), 0);
  while (observer.FramesLeft()) observer.DrawNextFrame();
  observer.FinishAnimation();

  Cube expected;
  expected.TwistLayer(Side::Top, 1, 1);
  expected.RotateCube(2);
  EXPECT_EQ(cube, expected);

  // A twist of a position outside the cube starts nothing and leaves nothing to finish.
  EXPECT_FALSE(observer.BeginTwist(6, true));
  EXPECT_FALSE(observer.Animating());
}

TEST(Turns, EveryTurnFollowedByItsInverseRestoresTheCube) {
  std::vector<Turn> turns;
  for (int p = 0; p < 6; ++p) {
    turns.push_back(Turn::Twist(p, true));
    turns.push_back(Turn::Twist(p, false));
  }
  for (int code : {0, 1, 2, 4}) turns.push_back(Turn::Rotation(code));
  for (Turn turn : turns) {
    Cube cube = MixedCube();
    ApplyTurn(cube, turn);
    EXPECT_NE(cube, MixedCube()) << "turn " << turn.rotation << turn.code << turn.clockwise;
    ApplyTurn(cube, Inverse(turn));
    EXPECT_EQ(cube, MixedCube()) << "turn " << turn.rotation << turn.code << turn.clockwise;
  }
}

class AnimationQueue : public testing::Test {
 protected:
  Cube cube = MixedCube();
  RecordingCanvas canvas;
  CubeView observer{cube, canvas};
  Animation animation{observer, cube};
  int applied = 0;
  const std::vector<Turn> turns = {Turn::Twist(Side::Front, true), Turn::Rotation(1),
                                   Turn::Twist(Side::Top, false)};

  void SetUp() override {
    observer.SetSpeed(10);
    animation.onTurnApplied = [this] { ++applied; };
  }
  Cube Expected() const {
    Cube expected = MixedCube();
    for (Turn turn : turns) ApplyTurn(expected, turn);
    return expected;
  }
};

TEST_F(AnimationQueue, TicksShowEveryFrameOfEachTurnInOrder) {
  animation.Add(turns);
  EXPECT_EQ(animation.Settled(), Expected()) << "known before any frame";
  int ticks = 0;
  std::vector<Cube> afterEachTurn;
  animation.onTurnApplied = [&] { afterEachTurn.push_back(cube); };
  while (animation.Tick()) ++ticks;
  ++ticks;
  // Nine frames a quarter turn at speed 10, one per tick.
  EXPECT_EQ(ticks, 27);
  EXPECT_FALSE(animation.Running());
  EXPECT_FALSE(animation.Tick());
  EXPECT_EQ(cube, Expected());
  ASSERT_EQ(afterEachTurn.size(), 3u);
  Cube first = MixedCube();
  first.TwistLayer(Side::Front, 1, 1);
  EXPECT_EQ(afterEachTurn[0], first);
}

TEST_F(AnimationQueue, CompletingHalfwayAppliesTheRestAtOnceAndDrawsTheEnd) {
  animation.Add(turns);
  for (int k = 0; k < 12; ++k) animation.Tick();  // into the rotation
  EXPECT_TRUE(observer.Animating());
  EXPECT_EQ(animation.Settled(), Expected());
  canvas.Clear();
  animation.Complete();

  EXPECT_FALSE(animation.Running());
  EXPECT_EQ(cube, Expected());
  EXPECT_EQ(applied, 2) << "once for the first twist, once for everything completed";
  RecordingCanvas plain;
  Cube expected = Expected();
  CubeView reference(expected, plain);
  const auto& calls = canvas.Calls();
  ASSERT_GE(calls.size(), plain.Calls().size());
  const std::vector<Call> last(calls.end() - static_cast<long>(plain.Calls().size()), calls.end());
  EXPECT_TRUE(SameCalls(last, plain.Calls()));

  // Turns added afterwards start from the completed cube.
  animation.Add({Turn::Twist(Side::Bottom, true)});
  animation.Complete();
  expected.TwistLayer(Side::Bottom, 1, 1);
  EXPECT_EQ(cube, expected);
}

TEST_F(AnimationQueue, ATwistOutsideTheCubeIsPassedOver) {
  animation.Add({Turn::Twist(-1, true), Turn::Twist(Side::Back, false), Turn::Twist(6, true)});
  int ticks = 1;
  while (animation.Tick()) ++ticks;
  EXPECT_EQ(ticks, 9);
  Cube expected = MixedCube();
  expected.TwistLayer(Side::Back, 0, 1);
  EXPECT_EQ(cube, expected);
}

// Turns added with a speed of their own run at it; the observer's speed is back afterwards,
// whether they ran out frame by frame or were completed at once.
TEST_F(AnimationQueue, TurnsAtTheirOwnSpeedLeaveTheObserversSpeedAsItWas) {
  observer.SetSpeed(1);
  animation.Add(turns, 10);
  int ticks = 1;
  while (animation.Tick()) ++ticks;
  EXPECT_EQ(ticks, 27) << "nine frames a quarter turn at speed 10";
  EXPECT_EQ(observer.GetSpeed(), 1);
  EXPECT_EQ(cube, Expected());

  animation.Add(turns, 10);
  animation.Add({Turn::Twist(Side::Front, true)});  // at the observer's own speed
  for (int k = 0; k < 4; ++k) animation.Tick();
  EXPECT_EQ(observer.GetSpeed(), 10);
  animation.Complete();
  EXPECT_EQ(observer.GetSpeed(), 1);
}

}  // namespace
