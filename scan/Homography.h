// A plane-to-plane projective map, fitted to point pairs: a cube side's 3x3 lattice seen
// from a slight angle.
#pragma once

#include <array>
#include <span>

struct Point {
  double x = 0, y = 0;
};

class Homography {
 public:
  Homography() = default;  // identity

  // The least-squares map taking each `from` point to its `to` point; false when fewer
  // than four pairs or they leave the map undetermined (three in a line).
  bool Fit(std::span<const Point> from, std::span<const Point> to);

  Point Map(Point p) const;
  // The map back; the identity when this one cannot be undone.
  Homography Inverse() const;

 private:
  std::array<double, 9> h_ = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};
