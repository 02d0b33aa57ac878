#include "support/RecordingCanvas.h"

ColorValue RecordingCanvas::GetPixel(int x, int y) const {
  calls_.push_back({Op::ReadPixel, background_, {Point{x, y}}, pen_, fill_});
  return background_;
}

void RecordingCanvas::SetPenColor(ColorValue color) {
  pen_ = color;
  calls_.push_back({Op::Pen, color, {}, pen_, fill_});
}

void RecordingCanvas::SetFillColor(ColorValue color) {
  fill_ = color;
  calls_.push_back({Op::Fill, color, {}, pen_, fill_});
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
  calls_.push_back({Op::Rect, 0, {Point{left, top}, Point{right, bottom}}, pen_, fill_});
}

void RecordingCanvas::Polygon(const std::array<Point, 4>& points) {
  calls_.push_back({Op::Polygon, 0, points, pen_, fill_});
}

void RecordingCanvas::RepaintNow() {
  ++repaints_;
  if (onRepaint) onRepaint();
}

void RecordingCanvas::Clear() {
  calls_.clear();
  repaints_ = 0;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::Polygons() const {
  std::vector<Call> result;
  for (const Call& call : calls_) {
    if (call.op == Op::Polygon) result.push_back(call);
  }
  return result;
}
