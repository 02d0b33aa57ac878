#include "platform/qt/ImageCanvas.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

QColor ToQColor(ColorValue color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

ImageCanvas::ImageCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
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
}

void ImageCanvas::Polygon(const std::array<Point, 4>& points) {
  // A polygon shrunk to one point has no area and no outline: it paints nothing.
  if (points[1] == points[0] && points[2] == points[0] && points[3] == points[0]) return;
  QPolygon polygon;
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(ToQColor(pen_));
  pen.setWidth(0);  // cosmetic: exactly one pixel wide
  pen.setStyle(Qt::SolidLine);
  painter.setPen(pen);
  painter.setBrush(ToQColor(fill_));
  painter.drawPolygon(polygon);
}
