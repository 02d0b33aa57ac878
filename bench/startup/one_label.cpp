// The yardstick for start-up: the smallest Qt window, one QLabel with a line of text on a
// background of the colour the poller waits for.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Hello, world");
  label.setWindowTitle("One Label");
  label.setAutoFillBackground(true);
  label.setStyleSheet("background: rgb(0, 51, 255)");
  label.resize(300, 300);
  label.show();
  return QApplication::exec();
}
