// The drawing surface the view paints on, and the picture control that owns it.
#pragma once

#include <array>
#include <cstdint>

// 24-bit colour value, red in the low byte: red + 256 * green + 65536 * blue.
using ColorValue = std::uint32_t;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual ColorValue GetPixel(int x, int y) const = 0;
  // Solid pen, one pixel wide.
  virtual void SetPenColor(ColorValue color) = 0;
  virtual void SetFillColor(ColorValue color) = 0;
  // Fills left..right-1, top..bottom-1 and outlines it in the pen colour.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // Fills the quadrilateral in the fill colour and outlines it in the pen colour.
  virtual void Polygon(const std::array<Point, 4>& points) = 0;
};

// Whatever is drawn on its canvas reaches the screen by itself at the next turn of the
// event loop; RepaintNow is for the animation, which keeps the loop waiting.
class PictureControl {
 public:
  virtual ~PictureControl() = default;
  virtual Canvas& GetCanvas() = 0;
  // Shows the canvas on screen at once, without handling other input.
  virtual void RepaintNow() = 0;
};
