// Pointer movement during a drag on the picture, measured in pixels of the designed
// 250-pixel picture, so a drag turns the cube as far at every picture size. What a move
// leaves over is kept for the next one, so slow drags on a large picture lose nothing.
#pragma once

#include <utility>

class DragMeasure {
 public:
  // The drag starts at this pointer position.
  void Start(int x, int y);
  // The pointer is now at (x, y) on a picture whose cube square is `side` pixels: the
  // leftward and downward movement since the last position, in designed pixels.
  std::pair<int, int> MoveTo(int x, int y, int side);

 private:
  int x_ = 0;
  int y_ = 0;
  // Movement times 250 not yet given out, in the picture's pixels times 250.
  long long restX_ = 0;
  long long restY_ = 0;
};
