// The drawing surface on a QImage: antialiasing off, one-pixel solid pen.
#pragma once

#include <QImage>
#include <functional>

#include "platform/Canvas.h"

class QColor;

// Colour values keep red in the low byte; Qt wants the three parts.
QColor ToQColor(ColorValue color);

class ImageCanvas : public Canvas {
 public:
  // A new picture of that size, white.
  ImageCanvas(int width, int height);

  ColorValue GetPixel(int x, int y) const override;
  void SetPenColor(ColorValue color) override;
  void SetFillColor(ColorValue color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Polygon(const std::array<Point, 4>& points) override;

  // A new white picture of that size in place of the old; the canvas object stays.
  void Resize(int width, int height);

  // Called after every drawing operation, so the widget showing the picture can follow it.
  void SetChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 private:
  void DrawLine(Point from, Point to, QRgb color);
  void Changed() const {
    if (changed_) changed_();
  }

  QImage image_;
  ColorValue pen_ = 0;
  ColorValue fill_ = 0xFFFFFF;
  std::function<void()> changed_;
};
