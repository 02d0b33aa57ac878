// The observer: the view of one cube on a picture control. It holds the viewing
// direction, projects and draws the cube in a square of any side, and animates twists and
// whole-cube rotations, either blocking or frame by frame for a caller's timer.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/Cube.h"
#include "model/Vector.h"
#include "platform/Canvas.h"

// Which facelets of a side belong to a block: columns colFrom..colTo-1, rows rowFrom..rowTo-1.
struct FaceletRange {
  int colFrom = 0;
  int colTo = 0;
  int rowFrom = 0;
  int rowTo = 0;
};

// A box drawn as one convex body, corner points numbered like the cube's.
struct Block {
  std::array<Vector, 8> points{};
  std::array<FaceletRange, 6> ranges{};
};

// The side of the square the projection was designed for.
inline constexpr int kDesignedPictureSide = 250;

class CubeView {
 public:
  // Refers to the cube and the picture control without owning them; draws once in the
  // square of `side` pixels at the picture's top left.
  CubeView(Cube& cube, PictureControl& image, int side = kDesignedPictureSide);

  // The same projection scaled to a square of `side` pixels (at least 1); redraws.
  void SetSide(int side);
  int GetSide() const { return side_; }

  void ResetOrientation();
  // Looks from `eye` with `right` and `up` as the picture's axes (unit vectors at right
  // angles, as GetEye, GetRight and GetUp give them); redraws.
  void SetOrientation(Vector eye, Vector right, Vector up);
  void SetSpeed(int n);  // clamped to 1..10
  int GetSpeed() const { return speed_; }
  ColorValue GetColor(int code) const { return colors_[code]; }  // code 0..7, trusted
  Point Project(Vector p, Vector r, Vector u) const;
  void RotateView(int a, int b);

  // The facelet drawn under picture point (x, y) in the view at rest: a side facing the
  // viewer and the index of the ninth of it the point falls in; none off the cube.
  std::optional<FaceletPlace> FaceletAt(int x, int y) const;

  // Facelets drawn in `color` instead of their own from the next Draw on, at rest and while
  // they turn, until cleared: a mark over the picture that leaves the cube's colours alone.
  // The places are those of the cube as it stands: a facelet turning in a frame carries its
  // mark, a turn that reaches the cube does not. Places off the cube are kept but mark nothing.
  void SetHighlight(std::span<const FaceletPlace> places, ColorValue color);
  void ClearHighlight() { SetHighlight({}, highlightColor_); }
  std::span<const FaceletPlace> GetHighlight() const { return highlight_; }
  ColorValue GetHighlightColor() const { return highlightColor_; }

  void Draw();
  void ClearView();
  void DrawBlock(Vector e, Vector r, Vector u, const Block& block);

  // Quarter twist of side p (positions outside 0..5 do nothing), then TwistLayer and Draw.
  // Blocks: pauses between the frames and repaints each at once.
  void AnimateTwist(int p, bool clockwise);
  // Whole-cube quarter rotation with RotateCube's code, then RotateCube and Draw.
  void AnimateRotation(int code);

  // The same animations frame by frame, for a caller that waits between frames itself:
  // Begin..., then DrawNextFrame while FramesLeft(), then FinishAnimation. A Begin while
  // another animation runs finishes that one first.
  bool BeginTwist(int p, bool clockwise);  // false, and nothing starts, for p outside 0..5
  void BeginRotation(int code);
  bool Animating() const { return animation_ != Motion::None; }
  bool FramesLeft() const { return Animating() && done_ < 90; }
  void DrawNextFrame();
  // Applies the running twist or rotation to the cube at once and draws it at rest;
  // does nothing when none runs.
  void FinishAnimation();

  Vector GetEye() const { return eye_; }
  Vector GetRight() const { return right_; }
  Vector GetUp() const { return up_; }
  int GetTurnAngle() const { return turnAngle_; }

 private:
  enum class Motion { None, Twist, Rotation };

  void SetUpTwistBlocks(int p);
  void DrawFrame();

  // The running animation: its kind, side or rotation code, direction, angle step per
  // frame, and the degrees done so far.
  Motion animation_ = Motion::None;
  int motionCode_ = 0;
  bool motionClockwise_ = true;
  int motionStep_ = 0;
  int done_ = 0;

  Cube& cube_;
  PictureControl& image_;
  Canvas& canvas_;
  int side_ = kDesignedPictureSide;
  int speed_ = 1;
  std::array<ColorValue, 8> colors_{};
  Vector eye_;
  Vector right_;
  Vector up_;
  int turnAngle_ = 0;
  int turnAxis_ = 0;
  Block turningBlock_;
  Block stillBlock_;
  Block cubeBlock_;
  std::vector<FaceletPlace> highlight_;
  std::array<std::array<bool, 9>, 6> highlighted_{};  // by side position and facelet
  ColorValue highlightColor_ = 0;
};
