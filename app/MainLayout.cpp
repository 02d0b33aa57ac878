#include "app/MainLayout.h"

#include <algorithm>

namespace {

// The designed geometry: the picture at (16, 8) with a strip of 15 columns beside the
// 250-pixel square; below it the hint, 273 x 33, 6 pixels down, and the panel, 265 x 129,
// 38 pixels down; 8 pixels to spare under the panel.
constexpr int kTop = 8;
constexpr int kStrip = 15;
constexpr int kHintGap = 6;
constexpr int kPanelGap = 38;
constexpr int kBelowPicture = 175;  // from the picture's bottom to the client's
constexpr int kSideMargins = 46;    // client width beside the square at the designed size
constexpr int kHintWidth = 273;
constexpr int kHintHeight = 33;
constexpr int kPanelWidth = 265;
constexpr int kPanelHeight = 129;

// Left edge of something `width` wide, centred; an odd spare pixel goes to the left.
int Centred(int clientWidth, int width) { return (clientWidth - width + 1) / 2; }

}  // namespace

MainLayout ComputeMainLayout(int clientWidth, int clientHeight) {
  const int side =
      std::max(1, std::min(clientWidth - kSideMargins, clientHeight - kTop - kBelowPicture));
  const int top = std::max(0, (clientHeight - (kTop + side + kBelowPicture)) / 2);
  MainLayout layout;
  layout.pictureSide = side;
  layout.image = {Centred(clientWidth, side + kStrip), top + kTop, side + kStrip, side};
  const int left = Centred(clientWidth, kPanelWidth);
  layout.mouseDrag = {left, top + kTop + side + kHintGap, kHintWidth, kHintHeight};
  layout.panel = {left, top + kTop + side + kPanelGap, kPanelWidth, kPanelHeight};
  return layout;
}
