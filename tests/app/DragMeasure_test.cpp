// Pointer movement measured in pixels of the designed 250-pixel picture.
#include "app/DragMeasure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
  const char* name;
  int side;
  std::vector<std::pair<int, int>> positions;  // after the start at (100, 100)
  std::vector<std::pair<int, int>> expected;   // leftward, downward
};

TEST(DragMeasure, MovementIsScaledToTheDesignedPictureWithNothingLost) {
  const Row rows[] = {
      // At the designed side every pixel is one: the drag is as it always was.
      {"designed", 250, {{90, 103}, {130, 90}, {131, 90}}, {{10, 3}, {-40, -13}, {-1, 0}}},
      // Twice the side: two pixels make one; the odd pixel is kept, not dropped.
      {"twice",
       500,
       {{99, 101}, {98, 102}, {97, 103}, {96, 104}},
       {{0, 0}, {1, 1}, {0, 0}, {1, 1}}},
      {"twice, back and forth",
       500,
       {{101, 99}, {100, 100}, {101, 99}, {102, 98}},
       {{0, 0}, {0, 0}, {0, 0}, {-1, -1}}},
      // A smaller picture moves the cube further per pixel.
      {"half", 125, {{97, 100}, {97, 99}}, {{6, 0}, {0, -2}}},
      // 250 / 333 of a unit a pixel: three pixels make two units and a rest.
      {"odd side",
       333,
       {{99, 100}, {98, 100}, {97, 100}, {96, 100}},
       {{0, 0}, {1, 0}, {1, 0}, {1, 0}}},
  };
  for (const Row& row : rows) {
    DragMeasure drag;
    drag.Start(100, 100);
    for (std::size_t k = 0; k < row.positions.size(); ++k) {
      EXPECT_EQ(drag.MoveTo(row.positions[k].first, row.positions[k].second, row.side),
                row.expected[k])
          << row.name << ", move " << k;
    }
  }
}

TEST(DragMeasure, ANewDragForgetsTheRestOfTheLastOne) {
  DragMeasure drag;
  drag.Start(0, 0);
  EXPECT_EQ(drag.MoveTo(-1, 1, 500), (std::pair{0, 0}));
  drag.Start(10, 10);
  EXPECT_EQ(drag.MoveTo(9, 11, 500), (std::pair{0, 0}));
  EXPECT_EQ(drag.MoveTo(8, 12, 500), (std::pair{1, 1}));
}

}  // namespace
