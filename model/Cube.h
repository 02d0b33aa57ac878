// The cube model: eight corner points, six sides of nine facelets, twists and whole-cube turns.
//
// Side positions: 0 Top, 1 Bottom, 2 Left, 3 Front, 4 Right, 5 Back (places, not colours).
// Coordinates: x to the Front, y to the Right, z to the Top; the cube spans -1..+1.
// Each side is numbered in reading order when laid out as a net around the Front:
//
//              +----------+
//              | 0  1  2  |
//              | 3  Top 5 |   (Back edge uppermost)
//              | 6  7  8  |
//   +----------+----------+----------+----------+
//   | Left     | Front    | Right    | Back     |
//   | 0 1 2    | 0 1 2    | 0 1 2    | 0 1 2    |
//   | 3 4 5    | 3 4 5    | 3 4 5    | 3 4 5    |
//   | 6 7 8    | 6 7 8    | 6 7 8    | 6 7 8    |
//   +----------+----------+----------+----------+
//              | 0  1  2  |
//              | 3 Bot. 5 |   (Front edge uppermost)
//              | 6  7  8  |
//              +----------+
//
// Colour codes: 0 white, 1 yellow, 2 red, 3 blue, 4 orange, 5 green.
#pragma once

#include <array>

#include "model/CubeSide.h"
#include "model/Vector.h"

namespace Side {
enum : int { Top = 0, Bottom = 1, Left = 2, Front = 3, Right = 4, Back = 5 };
}

// Colour codes of the facelets; the factory cube has colour i on side position i.
namespace Colour {
enum : int { White = 0, Yellow = 1, Red = 2, Blue = 3, Orange = 4, Green = 5 };
}

// Codes of Cube::RotateCube: the whole cube turned as x, x', y and y' turn it.
namespace Rotation {
enum : int { X = 0, XPrime = 1, Y = 2, YPrime = 4 };
}

class Cube {
 public:
  // A solved cube in the factory colours: every facelet of position i has colour i.
  Cube();

  CubeSide& GetSide(int position) { return sides_[position]; }
  const CubeSide& GetSide(int position) const { return sides_[position]; }
  Vector GetCornerPoint(int index) const { return points_[index]; }

  // First position 0..5 whose centre has the colour, or -1.
  int FindSideByColor(int color) const;
  // First corner slot 0..7 holding the three colours in any order, or -1.
  int FindCorner(int a, int b, int c) const;
  // First edge slot 0..11 holding the two colours in either order, or -1.
  int FindEdge(int a, int b) const;

  // Layers 0..5 are the sides, 6 the middle between Top and Bottom (Top's sense),
  // 7 the middle between Left and Right (Right's sense); other layers do nothing.
  // Direction 1 (any non-zero) is clockwise seen from outside; count is taken modulo 4.
  void TwistLayer(int layer, int direction, int count);
  // Whole-cube quarter rotation: code 0 like Right '+', 1 its inverse, 2 like Top '+',
  // 4 its inverse; other codes do nothing.
  void RotateCube(int code);

  // Every facelet of position i becomes colour i.
  void ResetColors();
  // Every side shows a single colour.
  bool IsSolved() const;

  bool operator==(const Cube& other) const { return sides_ == other.sides_; }

 private:
  void QuarterTurn(int layer, bool clockwise);

  std::array<Vector, 8> points_;
  std::array<CubeSide, 6> sides_;
};

// A facelet place: side position and facelet index.
struct FaceletPlace {
  int side;
  int facelet;
};

// Six different colour codes 0..5, one per side position: a colour arrangement the twist
// commands, the view and the solver can work with.
bool IsColorArrangement(const std::array<int, 6>& colors);

// Facelet places of the corner and edge slots, in the order the searches compare them.
extern const std::array<std::array<FaceletPlace, 3>, 8> kCornerSlots;
extern const std::array<std::array<FaceletPlace, 2>, 12> kEdgeSlots;
