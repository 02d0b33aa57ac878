// What the program keeps out of the way of its first picture.
#include "platform/qt/AfterFirstPaint.h"
#include "platform/qt/LazyIconStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

namespace {

// The base style, counting how often it is asked for a standard icon.
class CountingStyle : public QProxyStyle {
 public:
  CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    ++calls;
    return QProxyStyle::standardIcon(icon, option, widget);
  }
  mutable int calls = 0;
};

class StartUpTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "qt_unit_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }
};

// Nothing is looked up until the icon is measured or drawn, then once for all copies, and
// the picture is the base style's own.
TEST_F(StartUpTest, LooksTheIconUpOnFirstUseOnlyAndDrawsTheBaseStylesPicture) {
  auto* base = new CountingStyle;
  LazyIconStyle lazy(base);  // takes the base style
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  const QImage expected = fusion->standardIcon(QStyle::SP_ArrowLeft).pixmap(16).toImage();
  ASSERT_FALSE(expected.isNull());

  QIcon icon = lazy.standardIcon(QStyle::SP_ArrowLeft);
  const QIcon copy = icon;
  EXPECT_EQ(base->calls, 0);
  EXPECT_EQ(icon.pixmap(16).toImage(), expected);
  EXPECT_EQ(base->calls, 1);
  EXPECT_EQ(copy.pixmap(16).toImage(), expected);
  EXPECT_EQ(copy.actualSize(QSize(16, 16)), QSize(16, 16));
  EXPECT_EQ(base->calls, 1);
  EXPECT_FALSE(icon.isNull());
}

class CountingPaints : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// The work runs once, after the window has painted, and not for another window's paint.
TEST_F(StartUpTest, WorkAfterTheFirstPaintRunsOnceAfterThatPaint) {
  CountingPaints other;
  CountingPaints window;
  std::vector<int> paintsSeen;
  RunAfterFirstPaint(window, [&] { paintsSeen.push_back(window.paints); });
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  QCoreApplication::processEvents();
  EXPECT_TRUE(paintsSeen.empty());

  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !paintsSeen.empty(); }));
  window.update();
  QTest::qWait(20);
  ASSERT_EQ(paintsSeen.size(), 1u);
  EXPECT_GE(paintsSeen[0], 1);
}

}  // namespace
