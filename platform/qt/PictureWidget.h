// A widget that shows a QImage picture, lets the view draw on it through Canvas, and
// reports mouse presses, moves and releases in the widget's own (logical) pixels. The
// picture may hold device pixels: on a screen with a scale factor it is that many times
// the widget's size and is shown pixel for pixel.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/Canvas.h"
#include "platform/qt/ImageCanvas.h"

class PictureWidget : public QWidget, public PictureControl {
  Q_OBJECT

 public:
  // The picture has the widget's size and starts white.
  PictureWidget(int width, int height, QWidget* parent = nullptr);

  // Gives the widget that size and a new white picture of that size in device pixels;
  // returns the picture's scale: device pixels per widget pixel.
  qreal SetPictureSize(int width, int height);

  Canvas& GetCanvas() override;
  void RepaintNow() override;  // synchronous repaint()
  const QImage& Image() const;

 signals:
  void MouseDown(int x, int y);  // any button
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<ImageCanvas> canvas_;
  qreal ratio_ = 1;
};
