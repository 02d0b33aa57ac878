// A drawing surface and picture control that records every call instead of painting.
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/Canvas.h"

class RecordingCanvas : public Canvas, public PictureControl {
 public:
  enum class Op { ReadPixel, Pen, Fill, Rect, Polygon };

  struct Call {
    Op op;
    // Pen and Fill: the colour set. ReadPixel: the colour answered.
    ColorValue color = 0;
    // Polygon: its four points. Rect: (left, top) and (right, bottom). ReadPixel: the pixel.
    std::array<Point, 4> points{};
    // The colours in force when the call was made.
    ColorValue pen = 0;
    ColorValue fill = 0;
  };

  explicit RecordingCanvas(ColorValue background = 0xFFFFFF) : background_(background) {}

  ColorValue GetPixel(int x, int y) const override;
  void SetPenColor(ColorValue color) override;
  void SetFillColor(ColorValue color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Polygon(const std::array<Point, 4>& points) override;

  Canvas& GetCanvas() override { return *this; }
  void RepaintNow() override;

  void SetBackground(ColorValue color) { background_ = color; }
  // Forgets the calls and repaints recorded so far.
  void Clear();

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<Call> Polygons() const;
  int Repaints() const { return repaints_; }

  // Called at each RepaintNow, e.g. to sample the observer between frames.
  std::function<void()> onRepaint;

 private:
  ColorValue background_;
  ColorValue pen_ = 0;
  ColorValue fill_ = 0xFFFFFF;
  // GetPixel is const on the interface but still a call worth recording.
  mutable std::vector<Call> calls_;
  int repaints_ = 0;
};

// Lets test failures print points as (x, y).
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
