#include "app/DragMeasure.h"

#include "view/CubeView.h"

void DragMeasure::Start(int x, int y) {
  x_ = x;
  y_ = y;
  restX_ = 0;
  restY_ = 0;
}

std::pair<int, int> DragMeasure::MoveTo(int x, int y, int side) {
  if (side < 1) side = 1;
  restX_ += static_cast<long long>(x_ - x) * kDesignedPictureSide;
  restY_ += static_cast<long long>(y - y_) * kDesignedPictureSide;
  x_ = x;
  y_ = y;
  // Division truncates toward zero, so the rest keeps the sign of the movement.
  const long long a = restX_ / side;
  const long long b = restY_ / side;
  restX_ -= a * side;
  restY_ -= b * side;
  return {static_cast<int>(a), static_cast<int>(b)};
}
