// The observer: the view of one cube on a picture control. It holds the viewing
// direction, projects and draws the cube, and animates twists and whole-cube rotations.
#pragma once

#include <array>

#include "model/Kubus.h"
#include "platform/Canvas.h"
#include "model/Vector.h"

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

class Waarnemer {
 public:
  // Refers to the cube and the picture control without owning them; draws once.
  Waarnemer(TCube& cube, PictureControl& image);

  void ResetOrientation();
  void SetSpeed(int n);  // clamped to 1..10
  int GetSpeed() const { return speed_; }
  ColorValue GetColor(int code) const { return colors_[code]; }  // code 0..7, trusted
  Point Project(Vector p, Vector r, Vector u) const;
  void RotateView(int a, int b);

  void Draw();
  void ClearView();
  void DrawBlock(Vector e, Vector r, Vector u, const Block& block);

  // Quarter twist of side p (positions outside 0..5 do nothing), then TwistLayer and Draw.
  void AnimateTwist(int p, bool clockwise);
  // Whole-cube quarter rotation with RotateCube's code, then RotateCube and Draw.
  void AnimateRotation(int code);

  Vector GetEye() const { return eye_; }
  Vector GetRight() const { return right_; }
  Vector GetUp() const { return up_; }
  int GetTurnAngle() const { return turnAngle_; }

 private:
  void SetUpTwistBlocks(int p);
  void DrawFrame();

  TCube& cube_;
  PictureControl& image_;
  Canvas& canvas_;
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
};
