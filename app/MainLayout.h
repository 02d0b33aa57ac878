// Where the main window's controls stand in a client area of any size: the picture takes
// the largest square that fits, the drag hint and the step panel follow below it at their
// designed sizes, and the whole group stands centred. At the designed client area of
// 296 x 433 every control stands at its designed place.
#pragma once

struct LayoutRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const LayoutRect&) const = default;
};

struct MainLayout {
  LayoutRect image;     // the cube's square at its left, an untouched strip at its right
  int pictureSide = 0;  // side of the cube's square, in the client's pixels
  LayoutRect mouseDrag;
  LayoutRect panel;
};

inline constexpr int kDesignedClientWidth = 296;
inline constexpr int kDesignedClientHeight = 433;

MainLayout ComputeMainLayout(int clientWidth, int clientHeight);
