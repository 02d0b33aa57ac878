#include "platform/qt/ImageCanvas.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cstdlib>

QColor ToQColor(ColorValue color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

ImageCanvas::ImageCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

void ImageCanvas::Resize(int width, int height) {
  image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(Qt::white);
  Changed();
}

ColorValue ImageCanvas::GetPixel(int x, int y) const {
  QRgb rgb = image_.pixel(x, y);
  return static_cast<ColorValue>(qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb));
}

void ImageCanvas::SetPenColor(ColorValue color) { pen_ = color; }

void ImageCanvas::SetFillColor(ColorValue color) { fill_ = color; }

void ImageCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const int width = right - left;
  const int height = bottom - top;
  QPainter painter(&image_);
  painter.fillRect(left, top, width, height, ToQColor(fill_));
  // The outline lies on the outermost pixels of the filled area.
  const QColor pen = ToQColor(pen_);
  painter.fillRect(left, top, width, 1, pen);
  painter.fillRect(left, bottom - 1, width, 1, pen);
  painter.fillRect(left, top, 1, height, pen);
  painter.fillRect(right - 1, top, 1, height, pen);
  painter.end();
  Changed();
}

void ImageCanvas::Polygon(const std::array<Point, 4>& points) {
  // A polygon shrunk to one point has no area and no outline: it paints nothing.
  if (points[1] == points[0] && points[2] == points[0] && points[3] == points[0]) return;
  {
    // Shifted by half a pixel so that exactly the pixels whose own point lies inside the
    // polygon are filled; the outline below covers the edge.
    QPolygonF polygon;
    for (const Point& p : points) polygon << QPointF(p.x + 0.5, p.y + 0.5);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(fill_));
    painter.drawPolygon(polygon);
  }
  const QRgb pen = ToQColor(pen_).rgb();
  for (int k = 0; k < 4; ++k) DrawLine(points[k], points[(k + 1) % 4], pen);
  Changed();
}

// Qt's own aliased lines may miss their end pixels on slanted edges; this one runs
// through both given pixels, the same way on every machine.
void ImageCanvas::DrawLine(Point from, Point to, QRgb color) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  int x = from.x;
  int y = from.y;
  for (;;) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
      reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color;
    }
    if (x == to.x && y == to.y) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}
