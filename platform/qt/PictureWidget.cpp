#include "platform/qt/PictureWidget.h"

#include <QMouseEvent>
#include <QPainter>

PictureWidget::PictureWidget(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<ImageCanvas>(width, height)) {
  setFixedSize(width, height);
  // Whatever is drawn reaches the screen at the next turn of the event loop; update()
  // gathers the many polygons of one picture into one paint.
  canvas_->SetChangeHandler([this] { update(); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves are reported with or without a pressed button; the receiver decides.
  setMouseTracking(true);
}

qreal PictureWidget::SetPictureSize(int width, int height) {
  setFixedSize(width, height);
  ratio_ = devicePixelRatioF();
  canvas_->Resize(qRound(width * ratio_), qRound(height * ratio_));
  return ratio_;
}

Canvas& PictureWidget::GetCanvas() { return *canvas_; }

void PictureWidget::RepaintNow() { repaint(); }

const QImage& PictureWidget::Image() const { return canvas_->Image(); }

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage& image = canvas_->Image();
  if (ratio_ == 1) {
    painter.drawImage(0, 0, image);
  } else {
    // Device pixel onto device pixel: the picture is not scaled, only placed.
    painter.drawImage(QRectF(0, 0, image.width() / ratio_, image.height() / ratio_), image,
                      QRectF(image.rect()));
  }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseDown(p.x(), p.y());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMove(p.x(), p.y());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseUp(p.x(), p.y());
}
