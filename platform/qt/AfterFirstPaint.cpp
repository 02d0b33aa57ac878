#include "platform/qt/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace {

// Watches the window's paint events and deletes itself after the first.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::function<void()> work)
      : QObject(&window), work_(std::move(work)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !fired_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == parent()) {
      fired_ = true;
      // Queued, so the paint under way is finished and flushed first.
      QTimer::singleShot(0, parent(), std::move(work_));
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> work_;
  bool fired_ = false;
};

}  // namespace

void RunAfterFirstPaint(QWidget& window, std::function<void()> work) {
  auto* watch = new FirstPaintWatch(window, std::move(work));
  // Paint events go to the widgets themselves; the application sees them all first.
  qApp->installEventFilter(watch);
}
