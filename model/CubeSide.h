// One side of the cube: corner-point indices, neighbour positions, normal and nine facelets.
#pragma once

#include <array>

#include "model/Vector.h"

class CubeSide {
 public:
  // Indices are trusted: callers pass 0..8 for facelets and 0..3 for corners and neighbours.
  int GetFacelet(int index) const { return facelets_[index]; }
  void SetFacelet(int index, int color) { facelets_[index] = color; }
  int GetCorner(int index) const { return corners_[index]; }
  void SetCorners(int c0, int c1, int c2, int c3) { corners_ = {c0, c1, c2, c3}; }
  int GetNeighbor(int index) const { return neighbors_[index]; }
  void SetNeighbors(int n0, int n1, int n2, int n3) { neighbors_ = {n0, n1, n2, n3}; }
  Vector GetNormal() const { return normal_; }
  void SetNormal(Vector normal) { normal_ = normal; }

  bool operator==(const CubeSide&) const = default;

 private:
  std::array<int, 4> corners_{};
  std::array<int, 4> neighbors_{};
  Vector normal_{};
  std::array<int, 9> facelets_{};
};
