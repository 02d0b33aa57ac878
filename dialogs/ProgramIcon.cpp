#include "dialogs/ProgramIcon.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// One side of the cube as a 3 × 3 grid of facelets spanned from `origin` by `u` and `v`.
void PaintSide(QPainter& painter, QPointF origin, QPointF u, QPointF v, QColor color) {
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({origin, origin + u, origin + u + v, origin + v}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const auto at = [&](double a, double b) {
        return origin + u * ((col + a) / 3.0) + v * ((row + b) / 3.0);
      };
      painter.drawPolygon(QPolygonF({at(0.1, 0.1), at(0.9, 0.1), at(0.9, 0.9), at(0.1, 0.9)}));
    }
  }
}

}  // namespace

QPixmap ProgramIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const QPointF top(s * 0.5, s * 0.04);
  const QPointF left(s * 0.08, s * 0.27);
  const QPointF centre(s * 0.5, s * 0.5);
  const QPointF right(s * 0.92, s * 0.27);
  const QPointF down(0, s * 0.46);
  PaintSide(painter, left, top - left, centre - left, QColor(255, 255, 255));
  PaintSide(painter, left, centre - left, down, QColor(255, 0, 0));
  PaintSide(painter, centre, right - centre, down, QColor(0, 51, 255));
  return pixmap;
}
