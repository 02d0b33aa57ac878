#include "scan/Homography.h"

#include <cmath>
#include <utility>

namespace {

// Solves the n x n system a x = b in place by Gaussian elimination with partial pivoting.
template <int N>
bool SolveLinear(std::array<std::array<double, N + 1>, N>& a, std::array<double, N>& x) {
  for (int col = 0; col < N; ++col) {
    int pivot = col;
    for (int r = col + 1; r < N; ++r) {
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    }
    if (std::abs(a[pivot][col]) < 1e-12) return false;
    std::swap(a[pivot], a[col]);
    for (int r = col + 1; r < N; ++r) {
      const double f = a[r][col] / a[col][col];
      for (int c = col; c <= N; ++c) a[r][c] -= f * a[col][c];
    }
  }
  for (int r = N - 1; r >= 0; --r) {
    double sum = a[r][N];
    for (int c = r + 1; c < N; ++c) sum -= a[r][c] * x[c];
    x[r] = sum / a[r][r];
  }
  return true;
}

}  // namespace

bool Homography::Fit(std::span<const Point> from, std::span<const Point> to) {
  if (from.size() < 4 || from.size() != to.size()) return false;
  // The image side is moved and scaled to about unit size, which keeps the equations well
  // conditioned.
  Point centre;
  for (const Point& p : to) {
    centre.x += p.x / to.size();
    centre.y += p.y / to.size();
  }
  double scale = 0;
  for (const Point& p : to) scale += std::hypot(p.x - centre.x, p.y - centre.y) / to.size();
  if (scale <= 0) return false;

  // h22 = 1; each pair gives two rows of the 8 unknowns; normal equations.
  std::array<std::array<double, 9>, 8> normal{};
  for (std::size_t i = 0; i < from.size(); ++i) {
    const double x = from[i].x, y = from[i].y;
    const double u = (to[i].x - centre.x) / scale, v = (to[i].y - centre.y) / scale;
    const std::array<std::array<double, 9>, 2> rows = {{
        {x, y, 1, 0, 0, 0, -u * x, -u * y, u},
        {0, 0, 0, x, y, 1, -v * x, -v * y, v},
    }};
    for (const auto& row : rows) {
      for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 9; ++c) normal[r][c] += row[r] * row[c];
      }
    }
  }
  std::array<double, 8> h;
  if (!SolveLinear<8>(normal, h)) return false;
  // Undo the normalisation: to = centre + scale * (normalised map).
  h_ = {scale * h[0] + centre.x * h[6],
        scale * h[1] + centre.x * h[7],
        scale * h[2] + centre.x,
        scale * h[3] + centre.y * h[6],
        scale * h[4] + centre.y * h[7],
        scale * h[5] + centre.y,
        h[6],
        h[7],
        1};
  return true;
}

Point Homography::Map(Point p) const {
  const double w = h_[6] * p.x + h_[7] * p.y + h_[8];
  return {(h_[0] * p.x + h_[1] * p.y + h_[2]) / w, (h_[3] * p.x + h_[4] * p.y + h_[5]) / w};
}

Homography Homography::Inverse() const {
  const auto& m = h_;
  const std::array<double, 9> adjugate = {
      m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
      m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
      m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
  const double determinant = m[0] * adjugate[0] + m[1] * adjugate[3] + m[2] * adjugate[6];
  Homography inverse;
  if (std::abs(determinant) < 1e-15) return inverse;
  for (int i = 0; i < 9; ++i) inverse.h_[i] = adjugate[i] / determinant;
  return inverse;
}
