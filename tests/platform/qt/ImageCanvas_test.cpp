#include "platform/qt/ImageCanvas.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "view/CubeView.h"

namespace {

constexpr ColorValue Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr ColorValue kWhite = Rgb(255, 255, 255);
constexpr ColorValue kPen = Rgb(10, 20, 30);
constexpr ColorValue kFill = Rgb(200, 100, 50);

// An image canvas as a picture control, without a window.
struct ImagePicture : PictureControl {
  ImagePicture(int width, int height) : canvas(width, height) {}
  Canvas& GetCanvas() override { return canvas; }
  void RepaintNow() override { ++repaints; }
  ImageCanvas canvas;
  int repaints = 0;
};

TEST(ImageCanvas, StartsWhiteAndReadsPixelsRedInTheLowByte) {
  ImageCanvas canvas(265, 250);
  EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(canvas.Image().size(), QSize(265, 250));
  EXPECT_EQ(canvas.GetPixel(0, 0), kWhite);
  EXPECT_EQ(canvas.GetPixel(264, 249), kWhite);
  canvas.Image().setPixel(3, 4, qRgb(1, 2, 3));
  EXPECT_EQ(canvas.GetPixel(3, 4), 1u + 256u * 2 + 65536u * 3);
}

TEST(ImageCanvas, FillRectLeavesOutRightAndBottomEdgesAndOutlinesInside) {
  ImageCanvas canvas(20, 20);
  canvas.SetPenColor(kPen);
  canvas.SetFillColor(kFill);
  canvas.FillRect(2, 3, 8, 7);  // pixels 2..7 by 3..6
  struct Case {
    int x, y;
    ColorValue expected;
  };
  for (Case c : {Case{2, 3, kPen}, Case{7, 3, kPen}, Case{7, 6, kPen}, Case{2, 6, kPen},
                 Case{5, 3, kPen}, Case{2, 5, kPen}, Case{3, 4, kFill}, Case{6, 5, kFill},
                 Case{8, 5, kWhite}, Case{5, 7, kWhite}, Case{1, 5, kWhite}, Case{5, 2, kWhite}}) {
    EXPECT_EQ(canvas.GetPixel(c.x, c.y), c.expected) << "pixel " << c.x << "," << c.y;
  }
}

TEST(ImageCanvas, PolygonIsFilledAndOutlinedThroughItsIntegerPoints) {
  ImageCanvas canvas(60, 60);
  canvas.SetPenColor(kPen);
  canvas.SetFillColor(kFill);
  // A slanted quadrilateral like a facelet's.
  canvas.Polygon({{{10, 12}, {43, 19}, {43, 53}, {10, 46}}});
  struct Case {
    int x, y;
    ColorValue expected;
  };
  for (Case c : {Case{10, 12, kPen}, Case{43, 19, kPen}, Case{43, 53, kPen}, Case{10, 46, kPen},
                 Case{10, 30, kPen}, Case{43, 35, kPen}, Case{25, 32, kFill}, Case{11, 40, kFill},
                 Case{42, 25, kFill}, Case{9, 30, kWhite}, Case{44, 35, kWhite},
                 Case{40, 16, kWhite}, Case{12, 50, kWhite}}) {
    EXPECT_EQ(canvas.GetPixel(c.x, c.y), c.expected) << "pixel " << c.x << "," << c.y;
  }
  // Nothing outside the polygon's bounding box is touched.
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (x < 10 || x > 43 || y < 12 || y > 53) {
        ASSERT_EQ(canvas.GetPixel(x, y), kWhite) << x << "," << y;
      }
    }
  }
}

TEST(ImageCanvas, PolygonShrunkToOnePointPaintsNothing) {
  ImageCanvas canvas(20, 20);
  canvas.SetPenColor(kPen);
  canvas.SetFillColor(kFill);
  canvas.Polygon({{{5, 5}, {5, 5}, {5, 5}, {5, 5}}});
  EXPECT_EQ(canvas.GetPixel(5, 5), kWhite);
}

// The main window's picture is wider than the drawn square: the extra columns and the
// background pixel (0, 0) must never be painted.
TEST(ObserverOnImage, DrawingStaysInsideTheSquareAndKeepsTheBackground) {
  NoPauseScope noPause;
  ImagePicture picture(265, 250);
  QImage& image = picture.canvas.Image();
  const QRgb background = qRgb(230, 240, 250);
  const QRgb margin = qRgb(255, 0, 255);
  image.fill(background);
  for (int y = 0; y < 250; ++y)
    for (int x = 250; x < 265; ++x) image.setPixel(x, y, margin);

  Cube cube;
  CubeView observer(cube, picture);
  observer.RotateView(25, -40);
  observer.SetSpeed(10);
  observer.AnimateTwist(Side::Left, true);
  observer.AnimateRotation(1);

  EXPECT_EQ(image.pixel(0, 0), background);
  EXPECT_EQ(image.pixel(249, 249), background);
  for (int y = 0; y < 250; ++y)
    for (int x = 250; x < 265; ++x) ASSERT_EQ(image.pixel(x, y), margin) << x << "," << y;
}

TEST(ObserverOnImage, FacesShowTheirColoursAndCodesSixAndSevenGreyAndBlack) {
  Cube cube;
  ImagePicture picture(250, 250);
  CubeView observer(cube, picture);
  const ImageCanvas& canvas = picture.canvas;
  EXPECT_EQ(canvas.GetPixel(93, 150), Rgb(0, 51, 255)) << "Front centre";
  EXPECT_EQ(canvas.GetPixel(125, 60), Rgb(255, 255, 255)) << "Top centre";
  EXPECT_EQ(canvas.GetPixel(187, 137), Rgb(255, 153, 0)) << "Right centre";
  EXPECT_EQ(canvas.GetPixel(73, 145), Rgb(0, 0, 0)) << "seam between Front facelets 3 and 4";

  cube.GetSide(Side::Front).SetFacelet(4, 6);
  cube.GetSide(Side::Right).SetFacelet(4, 7);
  observer.Draw();
  EXPECT_EQ(canvas.GetPixel(93, 150), Rgb(192, 192, 192));
  EXPECT_EQ(canvas.GetPixel(187, 137), Rgb(0, 0, 0));
}

TEST(ObserverOnImage, PictureAfterAnimationsEqualsAPlainDrawOfTheChangedCube) {
  NoPauseScope noPause;
  for (int speed : {3, 8}) {
    Cube cube;
    ImagePicture animated(265, 250);
    CubeView observer(cube, animated);
    observer.SetSpeed(speed);
    observer.AnimateTwist(Side::Front, true);
    observer.AnimateTwist(Side::Back, false);
    observer.AnimateRotation(4);
    EXPECT_EQ(animated.repaints, 3 * ((90 + speed - 1) / speed));

    Cube changed;
    changed.TwistLayer(Side::Front, 1, 1);
    changed.TwistLayer(Side::Back, 0, 1);
    changed.RotateCube(4);
    ImagePicture plain(265, 250);
    CubeView reference(changed, plain);
    EXPECT_TRUE(animated.canvas.Image() == plain.canvas.Image()) << "speed " << speed;
  }
}

TEST(ObserverOnImage, DrawingTwiceGivesTheSamePicture) {
  Cube cube;
  cube.TwistLayer(Side::Right, 1, 1);
  ImagePicture picture(250, 250);
  CubeView observer(cube, picture);
  observer.RotateView(-60, 30);
  const QImage first = picture.canvas.Image().copy();
  observer.Draw();
  EXPECT_TRUE(first == picture.canvas.Image());
}

}  // namespace
