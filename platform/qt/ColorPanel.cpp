#include "platform/qt/ColorPanel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

ColorPanel::ColorPanel(int tabOrder, QWidget* parent) : QLabel(parent), tabOrder_(tabOrder) {
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
}

void ColorPanel::SetColor(QColor color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
}

void ColorPanel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit Clicked();
}

void ColorPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: its release must not count as a further click.
  pressed_ = false;
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

void ColorPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    emit Clicked();
  } else {
    QLabel::keyPressEvent(event);
  }
}

void ColorPanel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = rect().adjusted(3, 3, -3, -3);
  option.backgroundColor = color_;
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
