// Where the main window's controls stand at the designed size and when it grows.
#include "app/MainLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(MainLayout, AtTheDesignedSizeEveryControlStandsAtItsDesignedPlace) {
  const MainLayout layout = ComputeMainLayout(296, 433);
  EXPECT_EQ(layout.image, (LayoutRect{16, 8, 265, 250}));
  EXPECT_EQ(layout.pictureSide, 250);
  EXPECT_EQ(layout.mouseDrag, (LayoutRect{16, 264, 273, 33}));
  EXPECT_EQ(layout.panel, (LayoutRect{16, 296, 265, 129}));
}

struct Row {
  const char* name;
  int width;
  int height;
  int side;
};

TEST(MainLayout, ThePictureTakesTheLargestSquareAndTheGroupStaysCentred) {
  const Row rows[] = {
      {"twice the designed size", 592, 866, 546},  // the width decides
      {"wide: the height decides", 1920, 1000, 817},
      {"tall: the width decides", 400, 1200, 354},
      {"one pixel wider", 297, 433, 250},
      {"one pixel taller", 296, 434, 250},
  };
  for (const Row& row : rows) {
    const MainLayout layout = ComputeMainLayout(row.width, row.height);
    EXPECT_EQ(layout.pictureSide, row.side) << row.name;
    EXPECT_EQ(layout.image.height, row.side) << row.name;
    EXPECT_EQ(layout.image.width, row.side + 15) << row.name;
    // Hint and panel keep their designed sizes and distances below the picture.
    const int bottom = layout.image.y + row.side;
    EXPECT_EQ(layout.mouseDrag, (LayoutRect{layout.panel.x, bottom + 6, 273, 33})) << row.name;
    EXPECT_EQ(layout.panel.y, bottom + 38) << row.name;
    EXPECT_EQ(layout.panel.width, 265) << row.name;
    // Centred both ways within a pixel; nothing leaves the client area.
    const int left = layout.image.x;
    const int right = row.width - (layout.image.x + layout.image.width);
    EXPECT_LE(std::abs(left - right), 1) << row.name;
    EXPECT_LE(std::abs(layout.panel.x - (row.width - layout.panel.x - 265)), 1) << row.name;
    const int top = layout.image.y - 8;
    const int under = row.height - (layout.panel.y + 129 + 8);
    EXPECT_GE(top, 0) << row.name;
    EXPECT_LE(std::abs(top - under), 1) << row.name;
  }
}

}  // namespace
