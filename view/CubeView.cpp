#include "view/CubeView.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/Pause.h"

namespace {

constexpr ColorValue Rgb(int red, int green, int blue) {
  return static_cast<ColorValue>(red + 256 * green + 65536 * blue);
}

// Paint colours of the facelet colour codes; 6 marks a facelet not yet entered, 7 is black.
constexpr std::array<ColorValue, 8> kColors = {
    Rgb(255, 255, 255), Rgb(255, 255, 0), Rgb(255, 0, 0),     Rgb(0, 51, 255),
    Rgb(255, 153, 0),   Rgb(0, 153, 0),   Rgb(192, 192, 192), Rgb(0, 0, 0),
};
constexpr ColorValue kBlack = Rgb(0, 0, 0);
// A facelet holding a code outside the table (only a foreign cube can carry one) is shown
// as not entered rather than read past the table.
constexpr ColorValue kUnknownColor = kColors[6];

constexpr FaceletRange kWholeSide{0, 3, 0, 3};
constexpr int kFramePause = 10;
// At the designed side: the centre of the picture and the pixels per unit of the cube.
constexpr double kDesignedCentre = 125;
constexpr double kDesignedScale = 70;

// The eleven-digit offsets that cut a block into the turning layer and the rest.
constexpr double kStillOffset = -0.66666666666;
constexpr double kTurningOffset = 1.33333333333;

// Turns v by the frame's rotation about the axis of side `axis`.
Vector TurnAbout(int axis, Vector v, double c, double s) {
  switch (axis) {
    case 0: return MakeVector(c * v.x - s * v.y, s * v.x + c * v.y, v.z);
    case 1: return MakeVector(c * v.x + s * v.y, -s * v.x + c * v.y, v.z);
    case 2: return MakeVector(c * v.x + s * v.z, v.y, -s * v.x + c * v.z);
    case 3: return MakeVector(v.x, c * v.y - s * v.z, s * v.y + c * v.z);
    case 4: return MakeVector(c * v.x - s * v.z, v.y, s * v.x + c * v.z);
    default: return MakeVector(v.x, c * v.y + s * v.z, -s * v.y + c * v.z);
  }
}

}  // namespace

CubeView::CubeView(Cube& cube, PictureControl& image, int side)
    : cube_(cube), image_(image), canvas_(image.GetCanvas()), side_(side < 1 ? 1 : side) {
  cubeBlock_.ranges.fill(kWholeSide);
  for (int k = 0; k < 8; ++k) cubeBlock_.points[k] = cube_.GetCornerPoint(k);
  turnAngle_ = 0;
  colors_ = kColors;
  eye_ = Normalize(MakeVector(2, 1, 1));
  right_ = Normalize(MakeVector(-1, 2, 0));
  up_ = Cross(eye_, right_);
  speed_ = 1;
  Draw();
}

void CubeView::ResetOrientation() {
  eye_ = Normalize(MakeVector(2, 1, 1));
  right_ = Normalize(MakeVector(-1, 2, 0));
  up_ = Cross(eye_, right_);
  Draw();
}

void CubeView::SetOrientation(Vector eye, Vector right, Vector up) {
  eye_ = eye;
  right_ = right;
  up_ = up;
  Draw();
}

void CubeView::SetSide(int side) {
  side_ = side < 1 ? 1 : side;
  Draw();
}

void CubeView::SetSpeed(int n) { speed_ = n < 1 ? 1 : (n > 10 ? 10 : n); }

Point CubeView::Project(Vector p, Vector r, Vector u) const {
  // Conversion to int truncates toward zero, as the picture's pixels are counted. At the
  // designed side both factors are exactly 1, so the points are the designed ones.
  const double centre = kDesignedCentre * side_ / kDesignedPictureSide;
  const double scale = kDesignedScale * side_ / kDesignedPictureSide;
  return Point{static_cast<int>(centre + scale * Dot(p, r)),
               static_cast<int>(centre - scale * Dot(p, u))};
}

void CubeView::RotateView(int a, int b) {
  eye_ = Add(Scale(right_, 0.016 * a), eye_);
  right_ = Normalize(Cross(up_, eye_));
  eye_ = Normalize(eye_);
  eye_ = Add(Scale(up_, 0.016 * b), eye_);
  up_ = Normalize(Cross(eye_, right_));
  eye_ = Normalize(eye_);
  Draw();
}

void CubeView::SetHighlight(std::span<const FaceletPlace> places, ColorValue color) {
  highlight_.assign(places.begin(), places.end());
  highlightColor_ = color;
  for (auto& side : highlighted_) side.fill(false);
  for (const FaceletPlace& place : highlight_) {
    if (place.side >= 0 && place.side < 6 && place.facelet >= 0 && place.facelet < 9) {
      highlighted_[place.side][place.facelet] = true;
    }
  }
}

void CubeView::Draw() {
  ClearView();
  if (turnAngle_ == 0) {
    DrawBlock(eye_, right_, up_, cubeBlock_);
  } else {
    DrawFrame();
  }
}

void CubeView::ClearView() {
  // Pixel (0, 0) is never drawn on, so it keeps the picture's background colour.
  ColorValue background = canvas_.GetPixel(0, 0);
  canvas_.SetPenColor(background);
  canvas_.SetFillColor(background);
  canvas_.FillRect(0, 0, side_, side_);
}

void CubeView::DrawBlock(Vector e, Vector r, Vector u, const Block& block) {
  std::array<Point, 8> p;
  for (int k = 0; k < 8; ++k) p[k] = Project(block.points[k], r, u);

  // A block is convex, so the sides facing the viewer never overlap: no depth order needed.
  for (int s = 0; s < 6; ++s) {
    const CubeSide& side = cube_.GetSide(s);
    if (!(Dot(e, side.GetNormal()) > 0.01)) continue;

    const Point q0 = p[side.GetCorner(0)];
    const Point q1 = p[side.GetCorner(1)];
    const Point q3 = p[side.GetCorner(3)];
    canvas_.SetPenColor(kBlack);
    canvas_.SetFillColor(kBlack);
    canvas_.Polygon({q0, q1, p[side.GetCorner(2)], q3});

    const FaceletRange& range = block.ranges[s];
    const int nc = range.colTo - range.colFrom;
    const int nr = range.rowTo - range.rowFrom;
    if (nc <= 0) continue;
    const double ux = static_cast<double>(q1.x - q0.x) / nc;
    const double uy = static_cast<double>(q1.y - q0.y) / nc;
    const double vx = static_cast<double>(q3.x - q0.x) / nr;
    const double vy = static_cast<double>(q3.y - q0.y) / nr;
    // The evaluation order ((i + a) * u + Q0) + (j + b) * v fixes the rounding of each point.
    auto corner = [&](int i, int j, double a, double b) {
      return Point{static_cast<int>(((i + a) * ux + q0.x) + (j + b) * vx),
                   static_cast<int>(((i + a) * uy + q0.y) + (j + b) * vy)};
    };
    for (int j = 0; j < nr; ++j) {
      for (int i = 0; i < nc; ++i) {
        const int f = 3 * (range.rowFrom + j) + range.colFrom + i;
        const int code = side.GetFacelet(f);
        const bool known = code >= 0 && code < static_cast<int>(colors_.size());
        canvas_.SetFillColor(highlighted_[s][f] ? highlightColor_
                                                : (known ? colors_[code] : kUnknownColor));
        canvas_.Polygon({corner(i, j, 0.1, 0.1), corner(i, j, 0.9, 0.1), corner(i, j, 0.9, 0.9),
                         corner(i, j, 0.1, 0.9)});
      }
    }
  }
}

std::optional<FaceletPlace> CubeView::FaceletAt(int x, int y) const {
  for (int s = 0; s < 6; ++s) {
    const CubeSide& side = cube_.GetSide(s);
    if (!(Dot(eye_, side.GetNormal()) > 0.01)) continue;
    // The side's drawn parallelogram q0 + a (q1 - q0) + b (q3 - q0), solved for a and b.
    const Point q0 = Project(cubeBlock_.points[side.GetCorner(0)], right_, up_);
    const Point q1 = Project(cubeBlock_.points[side.GetCorner(1)], right_, up_);
    const Point q3 = Project(cubeBlock_.points[side.GetCorner(3)], right_, up_);
    const double ux = q1.x - q0.x, uy = q1.y - q0.y;
    const double vx = q3.x - q0.x, vy = q3.y - q0.y;
    const double det = ux * vy - uy * vx;
    if (det == 0) continue;
    const double px = x + 0.5 - q0.x, py = y + 0.5 - q0.y;
    const double a = (px * vy - py * vx) / det;
    const double b = (ux * py - uy * px) / det;
    if (a < 0 || a >= 1 || b < 0 || b >= 1) continue;
    return FaceletPlace{s, 3 * static_cast<int>(3 * b) + static_cast<int>(3 * a)};
  }
  return std::nullopt;
}

void CubeView::SetUpTwistBlocks(int p) {
  const CubeSide& turning = cube_.GetSide(p);
  const Vector n = turning.GetNormal();
  const auto isCornerOfP = [&](int k) {
    for (int c = 0; c < 4; ++c) {
      if (turning.GetCorner(c) == k) return true;
    }
    return false;
  };

  turningBlock_.points = cubeBlock_.points;
  stillBlock_.points = cubeBlock_.points;
  for (int k = 0; k < 8; ++k) {
    if (isCornerOfP(k)) {
      stillBlock_.points[k] = Add(stillBlock_.points[k], Scale(n, kStillOffset));
    } else {
      turningBlock_.points[k] = Add(turningBlock_.points[k], Scale(n, kTurningOffset));
    }
  }

  turningBlock_.ranges = cubeBlock_.ranges;
  stillBlock_.ranges = cubeBlock_.ranges;
  stillBlock_.ranges[p].colTo = 0;
  stillBlock_.ranges[p].rowTo = 0;
  for (int s = 0; s < 6; ++s) {
    if (s == p) continue;
    int m = 0;
    while (m < 4 && cube_.GetSide(s).GetNeighbor(m) != p) ++m;
    FaceletRange& turn = turningBlock_.ranges[s];
    FaceletRange& still = stillBlock_.ranges[s];
    // The strip of each neighbour next to p turns with the layer.
    switch (m) {
      case 0:
        turn.rowTo = 1;
        still.rowFrom = 1;
        break;
      case 1:
        turn.colFrom = 2;
        still.colTo = 2;
        break;
      case 2:
        turn.rowFrom = 2;
        still.rowTo = 2;
        break;
      case 3:
        turn.colTo = 1;
        still.colFrom = 1;
        break;
      default:  // the side opposite p
        turn.colTo = 0;
        turn.rowTo = 0;
        break;
    }
  }
}

void CubeView::AnimateTwist(int p, bool clockwise) {
  if (!BeginTwist(p, clockwise)) return;
  while (FramesLeft()) {
    Pause(kFramePause);
    DrawNextFrame();
    image_.RepaintNow();
  }
  FinishAnimation();
}

void CubeView::AnimateRotation(int code) {
  BeginRotation(code);
  // A rotation draws its frame before the pause, a twist after it.
  while (FramesLeft()) {
    DrawNextFrame();
    Pause(kFramePause);
    image_.RepaintNow();
  }
  FinishAnimation();
}

bool CubeView::BeginTwist(int p, bool clockwise) {
  if (p < 0 || p > 5) return false;
  FinishAnimation();
  // The blocks are the same in every frame; only the angle grows.
  SetUpTwistBlocks(p);
  animation_ = Motion::Twist;
  motionCode_ = p;
  motionClockwise_ = clockwise;
  // The view turns the other way, so Left and Right take the opposite sign to show
  // every clockwise twist clockwise from outside its side.
  motionStep_ = (p == 2 || p == 4) == clockwise ? -speed_ : speed_;
  done_ = 0;
  return true;
}

void CubeView::BeginRotation(int code) {
  FinishAnimation();
  turningBlock_.points = cubeBlock_.points;
  turningBlock_.ranges.fill(kWholeSide);
  // An empty still block: every corner at one point, so none of its sides shows.
  stillBlock_.points.fill(cubeBlock_.points[0]);
  stillBlock_.ranges.fill(FaceletRange{0, 0, 0, 0});
  turnAxis_ = (code == 2 || code == 4) ? 0 : (code == 0 ? 4 : 2);
  animation_ = Motion::Rotation;
  motionCode_ = code;
  motionStep_ = speed_;
  done_ = 0;
}

void CubeView::DrawNextFrame() {
  if (!FramesLeft()) return;
  if (animation_ == Motion::Twist) {
    turnAngle_ += motionStep_;
    turnAxis_ = motionCode_;
  } else {
    // A rotation's frames start at rest and stop short of the quarter.
    turnAngle_ = motionCode_ == 2 ? done_ : -done_;
  }
  done_ += std::abs(motionStep_);
  Draw();
}

void CubeView::FinishAnimation() {
  if (!Animating()) return;
  const Motion finished = animation_;
  animation_ = Motion::None;
  turnAngle_ = 0;
  if (finished == Motion::Twist) {
    cube_.TwistLayer(motionCode_, motionClockwise_ ? 1 : 0, 1);
  } else {
    cube_.RotateCube(motionCode_);
  }
  Draw();
}

void CubeView::DrawFrame() {
  const double theta = turnAngle_ * std::numbers::pi / 180;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const Vector eye = TurnAbout(turnAxis_, eye_, c, s);
  const Vector right = TurnAbout(turnAxis_, right_, c, s);
  const Vector up = Cross(eye, right);

  // The block nearer the viewer is drawn last and covers the other.
  if (Dot(eye_, cube_.GetSide(turnAxis_).GetNormal()) >= 0) {
    DrawBlock(eye_, right_, up_, stillBlock_);
    DrawBlock(eye, right, up, turningBlock_);
  } else {
    DrawBlock(eye, right, up, turningBlock_);
    DrawBlock(eye_, right_, up_, stillBlock_);
  }
}
