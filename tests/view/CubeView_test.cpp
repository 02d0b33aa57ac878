#include "view/CubeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "model/Scramble.h"
#include "support/RecordingCanvas.h"
#include "support/TestSupport.h"

namespace {

using Op = RecordingCanvas::Op;
using Quad = std::array<Point, 4>;

constexpr ColorValue kBlack = 0;
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kBlue = 0 + 256 * 51 + 65536 * 255;
constexpr ColorValue kOrange = 255 + 256 * 153;
constexpr ColorValue kGrey = 192 + 256 * 192 + 65536 * 192;

Point Centroid(const Quad& q) {
  return Point{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
}

TEST(CubeViewProjection, DefaultOrientationProjectsCornersToKnownPixels) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  const std::array<Point, 8> expected = {{
      {93, 150},
      {31, 201},
      {156, 227},
      {218, 176},
      {93, 22},
      {31, 73},
      {156, 99},
      {218, 48},
  }};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(observer.Project(cube.GetCornerPoint(k), observer.GetRight(), observer.GetUp()),
              expected[k])
        << "corner " << k;
  }
  EXPECT_EQ(observer.Project(MakeVector(1, 0, 0), observer.GetRight(), observer.GetUp()),
            (Point{93, 150}));
  // Truncation toward zero, not rounding and not flooring.
  EXPECT_EQ(observer.Project(MakeVector(1, 0, 0), MakeVector(1.79 / 70, 0, 0),
                             MakeVector(-1.79 / 70, 0, 0)),
            (Point{126, 126}));
  EXPECT_EQ(observer.Project(MakeVector(1, 0, 0), MakeVector(-126.5 / 70, 0, 0),
                             MakeVector(126.5 / 70, 0, 0)),
            (Point{-1, -1}));
}

// Any side: the same projection scaled about the picture's centre, the square cleared
// whole; at 250 exactly the designed points.
TEST(CubeViewProjection, OtherSidesScaleTheDesignedProjection) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView designed(cube, canvas);
  for (int side : {500, 1000, 125, 333}) {
    CubeView observer(cube, canvas, side);
    EXPECT_EQ(observer.GetSide(), side);
    for (int k = 0; k < 8; ++k) {
      const Vector corner = cube.GetCornerPoint(k);
      const Point p = observer.Project(corner, observer.GetRight(), observer.GetUp());
      const double exactX = side / 2.0 + 70.0 * side / 250 * Dot(corner, observer.GetRight());
      const double exactY = side / 2.0 - 70.0 * side / 250 * Dot(corner, observer.GetUp());
      EXPECT_EQ(p.x, static_cast<int>(exactX)) << "side " << side << " corner " << k;
      EXPECT_EQ(p.y, static_cast<int>(exactY)) << "side " << side << " corner " << k;
    }
    canvas.Clear();
    observer.SetSide(side);
    ASSERT_GE(canvas.Calls().size(), 4u);
    EXPECT_EQ(canvas.Calls()[3].points[1], (Point{side, side})) << "side " << side;
    EXPECT_EQ(canvas.Polygons().size(), 30u) << "SetSide redraws";
  }
  designed.SetSide(250);
  EXPECT_EQ(designed.Project(cube.GetCornerPoint(4), designed.GetRight(), designed.GetUp()),
            (Point{93, 22}));
}

TEST(CubeViewDrawing, ConstructorClearsTheSquareThenDrawsTopFrontRight) {
  Cube cube;
  RecordingCanvas canvas(0x123456);
  CubeView observer(cube, canvas);

  const auto& calls = canvas.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0].op, Op::ReadPixel);
  EXPECT_EQ(calls[0].points[0], (Point{0, 0}));
  EXPECT_EQ(calls[3].op, Op::Rect);
  EXPECT_EQ(calls[3].pen, 0x123456u);
  EXPECT_EQ(calls[3].fill, 0x123456u);
  EXPECT_EQ(calls[3].points[0], (Point{0, 0}));
  EXPECT_EQ(calls[3].points[1], (Point{250, 250}));
  EXPECT_EQ(canvas.Repaints(), 0);

  // Each visible side: its black square, then its nine facelets outlined in black.
  const auto polygons = canvas.Polygons();
  ASSERT_EQ(polygons.size(), 30u);
  const std::array<Quad, 3> sides = {{
      {{{93, 22}, {218, 48}, {156, 99}, {31, 73}}},      // Top
      {{{31, 73}, {156, 99}, {156, 227}, {31, 201}}},    // Front
      {{{156, 99}, {218, 48}, {218, 176}, {156, 227}}},  // Right
  }};
  const std::array<ColorValue, 3> colours = {kWhite, kBlue, kOrange};
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(polygons[10 * s].points, sides[s]) << "side " << s;
    EXPECT_EQ(polygons[10 * s].fill, kBlack);
    for (int f = 0; f < 9; ++f) {
      EXPECT_EQ(polygons[10 * s + 1 + f].fill, colours[s]) << "side " << s << " facelet " << f;
      EXPECT_EQ(polygons[10 * s + 1 + f].pen, kBlack);
    }
  }
  EXPECT_EQ(polygons[11].points, (Quad{{{35, 78}, {68, 85}, {68, 119}, {35, 112}}}));
  EXPECT_EQ(polygons[15].points, (Quad{{{76, 129}, {110, 136}, {110, 170}, {76, 163}}}));
}

// Picking a facelet reads the same geometry the drawing uses: the middle of every drawn
// facelet leads back to that facelet, in the default view and in turned ones.
TEST(CubeViewPicking, MiddleOfEachDrawnFaceletIsThatFacelet) {
  const std::vector<std::pair<int, int>> drags = {{0, 0}, {60, -20}, {-90, 40}, {150, 70}};
  for (const auto& [a, b] : drags) {
    Cube cube;
    RecordingCanvas canvas;
    CubeView observer(cube, canvas);
    observer.RotateView(a, b);
    canvas.Clear();
    observer.Draw();
    const auto polygons = canvas.Polygons();
    ASSERT_EQ(polygons.size() % 10, 0u);
    std::vector<int> visible;
    for (int s = 0; s < 6; ++s) {
      if (Dot(observer.GetEye(), cube.GetSide(s).GetNormal()) > 0.01) visible.push_back(s);
    }
    ASSERT_EQ(polygons.size(), 10 * visible.size());
    for (std::size_t k = 0; k < visible.size(); ++k) {
      for (int f = 0; f < 9; ++f) {
        const Point middle = Centroid(polygons[10 * k + 1 + f].points);
        const auto place = observer.FaceletAt(middle.x, middle.y);
        ASSERT_TRUE(place.has_value()) << "drag " << a << "," << b << " facelet " << f;
        EXPECT_EQ(place->side, visible[k]) << "drag " << a << "," << b << " facelet " << f;
        EXPECT_EQ(place->facelet, f) << "drag " << a << "," << b << " side " << visible[k];
      }
    }
    EXPECT_FALSE(observer.FaceletAt(0, 0).has_value());
    EXPECT_FALSE(observer.FaceletAt(249, 249).has_value());
  }
}

TEST(CubeViewDrawing, SideAtGrazingAngleIsNotDrawn) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  const Vector r = MakeVector(0, 1, 0);
  const Vector u = MakeVector(-1, 0, 0);

  // Dot with the Front's normal is exactly 0.01: only the Top is drawn.
  canvas.Clear();
  observer.DrawBlock(MakeVector(0.01, 0, 0.9999), r, u, Block{});
  EXPECT_EQ(canvas.Polygons().size(), 1u);

  canvas.Clear();
  observer.DrawBlock(MakeVector(0.0101, 0, 0.9999), r, u, Block{});
  EXPECT_EQ(canvas.Polygons().size(), 2u);
}

TEST(CubeViewDrawing, CodesOutsideTheSixColoursArePaintedAsGiven) {
  Cube cube;
  cube.GetSide(Side::Front).SetFacelet(0, 6);
  cube.GetSide(Side::Front).SetFacelet(1, 7);
  cube.GetSide(Side::Front).SetFacelet(2, 9);  // foreign code: shown as not entered
  cube.GetSide(Side::Front).SetFacelet(3, -1);
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  const auto polygons = canvas.Polygons();
  EXPECT_EQ(polygons[11].fill, kGrey);
  EXPECT_EQ(polygons[12].fill, kBlack);
  EXPECT_EQ(polygons[13].fill, kGrey);
  EXPECT_EQ(polygons[14].fill, kGrey);

  const std::array<ColorValue, 8> table = {0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF3300,
                                           0x0099FF, 0x009900, 0xC0C0C0, 0x000000};
  for (int code = 0; code < 8; ++code) EXPECT_EQ(observer.GetColor(code), table[code]);
}

TEST(CubeViewView, DragTurnsTheViewAndResetRestoresItExactly) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  const Vector eye = observer.GetEye();
  const Vector right = observer.GetRight();
  const Vector up = observer.GetUp();

  canvas.Clear();
  observer.RotateView(-10, 0);
  EXPECT_EQ(observer.Project(MakeVector(1, 0, 0), observer.GetRight(), observer.GetUp()).x, 103);
  EXPECT_NEAR(std::acos(Dot(eye, observer.GetEye())) * 180 / std::numbers::pi, 9.09, 0.01);
  EXPECT_NEAR(Length(Subtract(observer.GetUp(), up)), 0.0, 1e-12);
  EXPECT_EQ(canvas.Polygons().size(), 30u) << "RotateView redraws";

  observer.RotateView(37, -120);
  observer.RotateView(200, 45);
  EXPECT_NEAR(Length(observer.GetEye()), 1.0, 1e-12);
  EXPECT_NEAR(Dot(observer.GetEye(), observer.GetRight()), 0.0, 1e-12);
  EXPECT_NEAR(Dot(observer.GetEye(), observer.GetUp()), 0.0, 1e-12);

  canvas.Clear();
  observer.ResetOrientation();
  EXPECT_EQ(observer.GetEye(), eye);
  EXPECT_EQ(observer.GetRight(), right);
  EXPECT_EQ(observer.GetUp(), up);
  EXPECT_EQ(canvas.Polygons().size(), 30u) << "ResetOrientation redraws";
}

TEST(CubeViewView, OneLargeMoveTurnsLessThanManySmallOnes) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView once(cube, canvas);
  CubeView stepwise(cube, canvas);
  const Vector eye = once.GetEye();
  once.RotateView(100, 0);
  for (int i = 0; i < 100; ++i) stepwise.RotateView(1, 0);
  EXPECT_NEAR(std::acos(Dot(eye, once.GetEye())) * 180 / std::numbers::pi, 58.0, 0.05);
  EXPECT_NEAR(std::acos(Dot(eye, stepwise.GetEye())) * 180 / std::numbers::pi, 91.7, 0.05);
}

TEST(CubeViewView, SetSpeedClampsToOneToTen) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  EXPECT_EQ(observer.GetSpeed(), 1);
  const std::array<std::pair<int, int>, 7> cases = {
      {{0, 1}, {11, 10}, {-5, 1}, {1, 1}, {10, 10}, {7, 7}, {1000, 10}}};
  for (auto [given, kept] : cases) {
    observer.SetSpeed(given);
    EXPECT_EQ(observer.GetSpeed(), kept) << "SetSpeed(" << given << ")";
  }
}

// Records the turn angle and the pauses of every frame of an animation.
struct FrameLog {
  std::vector<int> angles;
  static inline std::vector<int> pauses;
  static void RecordPause(int ms) { pauses.push_back(ms); }

  FrameLog(RecordingCanvas& canvas, const CubeView& observer) {
    pauses.clear();
    SetPauseHandler(&FrameLog::RecordPause);
    canvas.onRepaint = [this, &observer] { angles.push_back(observer.GetTurnAngle()); };
  }
  ~FrameLog() { SetPauseHandler(nullptr); }
};

struct SpeedRow {
  int speed;
  int frames;
  int lastTwistAngle;
};

class AnimationSpeed : public testing::TestWithParam<SpeedRow> {};

TEST_P(AnimationSpeed, TwistFramesRunUpToNinetyDegrees) {
  const SpeedRow row = GetParam();
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  observer.SetSpeed(row.speed);
  FrameLog log(canvas, observer);

  observer.AnimateTwist(Side::Front, true);

  ASSERT_EQ(static_cast<int>(log.angles.size()), row.frames);
  for (int k = 0; k < row.frames; ++k) EXPECT_EQ(log.angles[k], (k + 1) * row.speed);
  EXPECT_EQ(log.angles.back(), row.lastTwistAngle);
  EXPECT_EQ(log.pauses, std::vector<int>(row.frames, 10));
  EXPECT_EQ(observer.GetTurnAngle(), 0);
  Cube twisted;
  twisted.TwistLayer(Side::Front, 1, 1);
  EXPECT_EQ(cube, twisted);
}

TEST_P(AnimationSpeed, RotationFramesStartAtZeroAndStopBelowNinety) {
  const SpeedRow row = GetParam();
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  observer.SetSpeed(row.speed);
  FrameLog log(canvas, observer);

  observer.AnimateRotation(2);

  ASSERT_EQ(static_cast<int>(log.angles.size()), row.frames);
  for (int k = 0; k < row.frames; ++k) EXPECT_EQ(log.angles[k], k * row.speed);
  EXPECT_LT(log.angles.back(), 90);
  EXPECT_EQ(log.pauses, std::vector<int>(row.frames, 10));
  EXPECT_EQ(observer.GetTurnAngle(), 0);
  Cube rotated;
  rotated.RotateCube(2);
  EXPECT_EQ(cube, rotated);
}

INSTANTIATE_TEST_SUITE_P(SpeedTable, AnimationSpeed,
                         testing::Values(SpeedRow{1, 90, 90}, SpeedRow{2, 45, 90},
                                         SpeedRow{3, 30, 90}, SpeedRow{4, 23, 92},
                                         SpeedRow{5, 18, 90}, SpeedRow{6, 15, 90},
                                         SpeedRow{7, 13, 91}, SpeedRow{8, 12, 96},
                                         SpeedRow{9, 10, 90}, SpeedRow{10, 9, 90}),
                         [](const auto& info) {
                           return "Speed" + std::to_string(info.param.speed);
                         });

TEST(CubeViewAnimation, AngleSignsPerSideAndRotationCode) {
  NoPauseScope noPause;
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  observer.SetSpeed(10);
  std::vector<int> angles;
  canvas.onRepaint = [&] { angles.push_back(observer.GetTurnAngle()); };

  // Left and Right turn the view the other way round from the other sides.
  const std::array<int, 6> clockwiseSign = {1, 1, -1, 1, -1, 1};
  for (int p = 0; p < 6; ++p) {
    for (bool clockwise : {true, false}) {
      angles.clear();
      observer.AnimateTwist(p, clockwise);
      EXPECT_EQ(angles.back(), 90 * clockwiseSign[p] * (clockwise ? 1 : -1))
          << "side " << p << (clockwise ? " clockwise" : " counter-clockwise");
    }
  }
  const std::array<std::pair<int, int>, 4> rotations = {{{0, -80}, {1, -80}, {2, 80}, {4, -80}}};
  for (auto [code, last] : rotations) {
    angles.clear();
    observer.AnimateRotation(code);
    EXPECT_EQ(angles.back(), last) << "rotation " << code;
  }
}

TEST(CubeViewAnimation, TwistOfAPositionOutsideTheCubeDoesNothing) {
  Cube cube;
  cube.TwistLayer(Side::Top, 1, 1);
  const Cube before = cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  for (int p : {-1, 6, 7, 100}) {
    canvas.Clear();
    observer.AnimateTwist(p, true);
    EXPECT_TRUE(canvas.Calls().empty()) << "position " << p;
    EXPECT_EQ(canvas.Repaints(), 0);
    EXPECT_EQ(cube, before);
  }
}

TEST(CubeViewAnimation, DrawingAfterAnAnimationEqualsAPlainDrawOfTheChangedCube) {
  NoPauseScope noPause;
  Cube cube;
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  observer.SetSpeed(7);
  std::size_t afterLastFrame = 0;
  canvas.onRepaint = [&] { afterLastFrame = canvas.Calls().size(); };
  observer.AnimateTwist(Side::Back, false);
  observer.AnimateRotation(0);
  const std::vector<RecordingCanvas::Call> lastDraw(canvas.Calls().begin() + afterLastFrame,
                                                    canvas.Calls().end());

  Cube changed;
  changed.TwistLayer(Side::Back, 0, 1);
  changed.RotateCube(0);
  RecordingCanvas plain;
  CubeView reference(changed, plain);
  ASSERT_EQ(lastDraw.size(), plain.Calls().size());
  for (std::size_t k = 0; k < lastDraw.size(); ++k) {
    EXPECT_EQ(lastDraw[k].op, plain.Calls()[k].op);
    EXPECT_EQ(lastDraw[k].points, plain.Calls()[k].points);
    EXPECT_EQ(lastDraw[k].color, plain.Calls()[k].color);
  }
}

TEST(CubeViewAnimation, TheBlockNearerTheViewerIsDrawnLast) {
  NoPauseScope noPause;
  struct Row {
    int side;
    std::size_t firstBlockPolygons;
  };
  // Front: the still block (Top rows 0..1, the black cut face, Right columns 1..2) first.
  // Back faces away: its layer (Top row 0, cut face, Right column 2) first.
  for (Row row : {Row{Side::Front, 15}, Row{Side::Back, 9}}) {
    Cube cube;
    RecordingCanvas canvas;
    CubeView observer(cube, canvas);
    observer.SetSpeed(10);
    std::vector<RecordingCanvas::Call> frame;
    canvas.Clear();
    canvas.onRepaint = [&] {
      if (frame.empty()) frame = canvas.Polygons();
    };
    observer.AnimateTwist(row.side, true);
    ASSERT_EQ(frame.size(), 33u) << "side " << row.side;
    // The first block ends at the black square that starts the second block's Top.
    EXPECT_EQ(frame[row.firstBlockPolygons].fill, kBlack) << "side " << row.side;
    std::size_t blacks = 0;
    for (std::size_t k = 0; k < row.firstBlockPolygons; ++k) blacks += frame[k].fill == kBlack;
    EXPECT_EQ(blacks, 3u) << "side " << row.side;
  }
}

// A facelet turns with the layer of p when its centre lies beyond the cut at 1/3 along
// p's normal; that follows from the cube's geometry alone.
bool InLayer(const Cube& cube, int s, int facelet, int p) {
  const CubeSide& side = cube.GetSide(s);
  const Vector c0 = cube.GetCornerPoint(side.GetCorner(0));
  const Vector across = Subtract(cube.GetCornerPoint(side.GetCorner(1)), c0);
  const Vector down = Subtract(cube.GetCornerPoint(side.GetCorner(3)), c0);
  const Vector centre =
      Add(Add(c0, Scale(across, (facelet % 3 + 0.5) / 3)), Scale(down, (facelet / 3 + 0.5) / 3));
  return Dot(centre, cube.GetSide(p).GetNormal()) > 1.0 / 3;
}

bool Near(const Quad& a, const Quad& b) {
  for (int k = 0; k < 4; ++k)
    if (std::abs(a[k].x - b[k].x) > 1 || std::abs(a[k].y - b[k].y) > 1) return false;
  return true;
}

// In a frame the facelets of the turning layer leave their places and the others stay.
TEST(CubeViewAnimation, EachFrameTurnsExactlyTheFaceletsOfTheLayerAndKeepsTheRest) {
  NoPauseScope noPause;
  const std::array<int, 3> visible = {Side::Top, Side::Front, Side::Right};
  for (int p = 0; p < 6; ++p) {
    // Mixed colours, so that a facelet drawn in the right place with another's colour shows.
    Cube cube;
    for (int layer : {0, 3, 4, 6, 7, 2, 5, 1, 3, 7}) cube.TwistLayer(layer, layer % 2, 1);
    RecordingCanvas canvas;
    CubeView observer(cube, canvas);
    const auto rest = canvas.Polygons();
    observer.SetSpeed(10);
    std::vector<RecordingCanvas::Call> frame;
    int frames = 0;
    canvas.Clear();
    canvas.onRepaint = [&] {
      if (++frames == 2) frame = canvas.Polygons();
      canvas.Clear();
    };
    observer.AnimateTwist(p, true);

    for (int v = 0; v < 3; ++v) {
      for (int f = 0; f < 9; ++f) {
        const auto& atRest = rest[10 * v + 1 + f];
        bool stayed = false;
        for (const auto& call : frame)
          stayed = stayed || (Near(call.points, atRest.points) && call.fill == atRest.fill);
        EXPECT_EQ(stayed, !InLayer(cube, visible[v], f, p))
            << "twist of side " << p << ": side " << visible[v] << " facelet " << f;
      }
    }
  }
}

struct DirectionRow {
  const char* name;
  bool rotation;
  int what;        // side position of a twist, or rotation code
  bool clockwise;  // twist direction
  int markedSide;  // the side whose facelet 0 is followed on screen
  bool expectClockwise;
};

class AnimationDirection : public testing::TestWithParam<DirectionRow> {};

// Follows facelet 0 of a visible side (painted grey) from rest to the second frame and
// checks which way it turns on screen about the side's centre.
TEST_P(AnimationDirection, LayerTurnsTheWayTheModelWill) {
  NoPauseScope noPause;
  const DirectionRow row = GetParam();
  Cube cube;
  cube.GetSide(row.markedSide).SetFacelet(0, 6);
  RecordingCanvas canvas;
  CubeView observer(cube, canvas);
  observer.SetSpeed(10);

  auto markedFacelet = [&] {
    std::vector<Quad> grey;
    for (const auto& call : canvas.Polygons())
      if (call.fill == kGrey) grey.push_back(call.points);
    EXPECT_EQ(grey.size(), 1u);
    return grey.empty() ? Point{} : Centroid(grey[0]);
  };
  const Point before = markedFacelet();
  const Point centre = [&] {
    const CubeSide& side = cube.GetSide(row.markedSide);
    Quad q;
    for (int k = 0; k < 4; ++k)
      q[k] = observer.Project(cube.GetCornerPoint(side.GetCorner(k)), observer.GetRight(),
                              observer.GetUp());
    return Centroid(q);
  }();

  Point after{};
  int frames = 0;
  canvas.Clear();
  canvas.onRepaint = [&] {
    if (++frames == 2) after = markedFacelet();
    canvas.Clear();
  };
  if (row.rotation) {
    observer.AnimateRotation(row.what);
  } else {
    observer.AnimateTwist(row.what, row.clockwise);
  }

  // With y pointing down, a positive cross product is a clockwise turn on screen.
  const long cross = static_cast<long>(before.x - centre.x) * (after.y - centre.y) -
                     static_cast<long>(before.y - centre.y) * (after.x - centre.x);
  if (row.expectClockwise) {
    EXPECT_GT(cross, 0);
  } else {
    EXPECT_LT(cross, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SidesAndCodes, AnimationDirection,
    testing::Values(DirectionRow{"TopClockwise", false, Side::Top, true, Side::Top, true},
                    DirectionRow{"TopCounter", false, Side::Top, false, Side::Top, false},
                    DirectionRow{"FrontClockwise", false, Side::Front, true, Side::Front, true},
                    DirectionRow{"FrontCounter", false, Side::Front, false, Side::Front, false},
                    DirectionRow{"RightClockwise", false, Side::Right, true, Side::Right, true},
                    DirectionRow{"RightCounter", false, Side::Right, false, Side::Right, false},
                    DirectionRow{"Rotation0", true, 0, true, Side::Right, true},
                    DirectionRow{"Rotation1", true, 1, true, Side::Right, false},
                    DirectionRow{"Rotation2", true, 2, true, Side::Top, true},
                    DirectionRow{"Rotation4", true, 4, true, Side::Top, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The highlight is drawn over the picture: every call the same as for a cube that holds
// black in those places, at rest and in the frames of twists and rotations, while the cube
// keeps its colours; cleared, the picture is the cube's own again.
struct HighlightRow {
  const char* name;
  std::function<void(CubeView&)> show;  // brings the view to the picture compared
};

void PrintTo(const HighlightRow& row, std::ostream* os) { *os << row.name; }

class HighlightDrawing : public testing::TestWithParam<HighlightRow> {};

TEST_P(HighlightDrawing, DrawsLikeBlackInTheCubeAndLeavesTheCubeAlone) {
  const std::vector<FaceletPlace> places = {
      {Side::Front, 0}, {Side::Top, 8}, {Side::Right, 3}, {Side::Back, 4}, {Side::Left, 2}};
  const Cube mixed = ScrambledCube(6);
  Cube marked = mixed;
  for (const FaceletPlace& p : places) marked.GetSide(p.side).SetFacelet(p.facelet, 7);

  const auto picture = [&](Cube& cube, bool highlight) {
    RecordingCanvas canvas;
    CubeView view(cube, canvas);
    if (highlight) {
      canvas.Clear();
      view.SetHighlight(places, kBlack);
      EXPECT_TRUE(canvas.Calls().empty()) << "SetHighlight leaves drawing to the caller";
    }
    canvas.Clear();
    GetParam().show(view);
    return canvas.Calls();
  };
  Cube cube = mixed;
  Cube withBlack = marked;
  const auto expected = picture(withBlack, false);
  const auto drawn = picture(cube, true);
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_EQ(drawn[k].op, expected[k].op) << "call " << k;
    EXPECT_EQ(drawn[k].points, expected[k].points) << "call " << k;
    EXPECT_EQ(drawn[k].fill, expected[k].fill) << "call " << k;
    EXPECT_EQ(drawn[k].pen, expected[k].pen) << "call " << k;
  }
  Cube reference = mixed;
  picture(reference, false);
  EXPECT_TRUE(cube == reference) << "the cube keeps its colours";
}

const HighlightRow kHighlightRows[] = {
    {"AtRest", [](CubeView& v) { v.Draw(); }},
    {"TurnedView", [](CubeView& v) { v.RotateView(150, 70); }},
    {"TwistFrame",
     [](CubeView& v) {
       v.BeginTwist(Side::Front, true);
       for (int k = 0; k < 30; ++k) v.DrawNextFrame();
     }},
    {"RotationFrame",
     [](CubeView& v) {
       v.BeginRotation(4);
       for (int k = 0; k < 45; ++k) v.DrawNextFrame();
     }},
};

INSTANTIATE_TEST_SUITE_P(Views, HighlightDrawing, testing::ValuesIn(kHighlightRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HighlightOverlay, ClearedTheCubeIsDrawnAsItIsAndAnotherColourIsPaintedAsGiven) {
  Cube cube;
  RecordingCanvas canvas;
  CubeView view(cube, canvas);
  const auto plain = canvas.Polygons();

  constexpr ColorValue kMarker = 0x123456;
  view.SetHighlight(std::vector<FaceletPlace>{{Side::Front, 4}, {Side::Bottom, 0}}, kMarker);
  EXPECT_EQ(view.GetHighlight().size(), 2u);
  EXPECT_EQ(view.GetHighlightColor(), kMarker);
  canvas.Clear();
  view.Draw();
  const auto polygons = canvas.Polygons();
  ASSERT_EQ(polygons.size(), plain.size());
  for (std::size_t k = 0; k < polygons.size(); ++k) {
    // Polygon 15 is the Front's centre; the Bottom is not in view.
    EXPECT_EQ(polygons[k].fill, k == 15 ? kMarker : plain[k].fill) << "polygon " << k;
  }

  view.ClearHighlight();
  EXPECT_TRUE(view.GetHighlight().empty());
  canvas.Clear();
  view.Draw();
  const auto cleared = canvas.Polygons();
  ASSERT_EQ(cleared.size(), plain.size());
  for (std::size_t k = 0; k < plain.size(); ++k) EXPECT_EQ(cleared[k].fill, plain[k].fill);
}
