#include "platform/qt/PictureWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <tuple>
#include <vector>

#include "model/Cube.h"
#include "view/CubeView.h"

namespace {

class PictureWidgetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "qt_unit_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) app_ = new QApplication(argc, argv);
  }
  static inline QApplication* app_ = nullptr;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Lets the event loop run until `done` holds or a second has passed.
template <typename Condition>
bool ProcessEventsUntil(Condition done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return done();
}

TEST_F(PictureWidgetTest, HasAFixedSizeAndAWhitePictureTheCanvasDrawsOn) {
  PictureWidget widget(265, 250);
  EXPECT_EQ(widget.minimumSize(), QSize(265, 250));
  EXPECT_EQ(widget.maximumSize(), QSize(265, 250));
  EXPECT_EQ(widget.Image().size(), QSize(265, 250));
  EXPECT_EQ(widget.Image().pixel(264, 249), qRgb(255, 255, 255));
  widget.GetCanvas().SetPenColor(0);
  widget.GetCanvas().SetFillColor(0);
  widget.GetCanvas().FillRect(0, 0, 10, 10);
  EXPECT_EQ(widget.Image().pixel(9, 9), qRgb(0, 0, 0));
  widget.show();
  widget.RepaintNow();
}

TEST_F(PictureWidgetTest, ReportsPressMoveAndReleaseOfAnyButtonInPicturePixels) {
  PictureWidget widget(250, 250);
  std::vector<std::tuple<char, int, int>> events;
  QObject::connect(&widget, &PictureWidget::MouseDown,
                   [&](int x, int y) { events.emplace_back('d', x, y); });
  QObject::connect(&widget, &PictureWidget::MouseMove,
                   [&](int x, int y) { events.emplace_back('m', x, y); });
  QObject::connect(&widget, &PictureWidget::MouseUp,
                   [&](int x, int y) { events.emplace_back('u', x, y); });

  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  };
  send(QEvent::MouseButtonPress, {30, 40}, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseMove, {35, 38}, Qt::NoButton, Qt::RightButton);
  send(QEvent::MouseButtonRelease, {36, 37}, Qt::RightButton, Qt::NoButton);
  send(QEvent::MouseMove, {50, 60}, Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, {1, 2}, Qt::MiddleButton, Qt::MiddleButton);

  const std::vector<std::tuple<char, int, int>> expected = {
      {'d', 30, 40}, {'m', 35, 38}, {'u', 36, 37}, {'m', 50, 60}, {'d', 1, 2}};
  EXPECT_EQ(events, expected);
}

// The screen must follow the picture: a drawing outside an animation, which never calls
// RepaintNow, still reaches the widget as a paint at the next turn of the event loop.
TEST_F(PictureWidgetTest, EveryDrawingSchedulesAPaintWithoutRepaintNow) {
  PictureWidget widget(250, 250);
  Cube cube;
  CubeView observer(cube, widget);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  PaintCounter paints(widget);
  ProcessEventsUntil([] { return false; });  // let the first paint pass

  const std::vector<std::pair<const char*, std::function<void()>>> drawings = {
      {"Draw", [&] { observer.Draw(); }},
      {"RotateView", [&] { observer.RotateView(20, -5); }},
      {"ResetOrientation", [&] { observer.ResetOrientation(); }},
      {"ClearView", [&] { observer.ClearView(); }},
      {"Polygon",
       [&] {
         widget.GetCanvas().Polygon({{{1, 1}, {20, 1}, {20, 20}, {1, 20}}});
       }},
  };
  for (const auto& [name, draw] : drawings) {
    const int before = paints.count;
    draw();
    EXPECT_TRUE(ProcessEventsUntil([&] { return paints.count > before; }))
        << name << " was not followed by a paint";
  }
}

}  // namespace
