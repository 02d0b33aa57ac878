// A flat coloured panel with a caption that reports clicks and double clicks, used as a
// colour button.
#pragma once

#include <QColor>
#include <QLabel>

class ColorPanel : public QLabel {
  Q_OBJECT

 public:
  // `tabOrder` is the panel's place among its siblings; the entry dialog reads its colour
  // code from it.
  ColorPanel(int tabOrder, QWidget* parent = nullptr);

  int TabOrder() const { return tabOrder_; }
  void SetColor(QColor color);
  QColor Color() const { return color_; }

 signals:
  // A press and release of the left button inside the panel. The release that ends a
  // double click is not a click: a double click reports Clicked once, then DoubleClicked.
  void Clicked();
  void DoubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Reached with Tab and pressed with Space, like a button.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int tabOrder_;
  QColor color_;
  bool pressed_ = false;
};
