// Finds one side of a cube in a picture: the 3x3 grid of its stickers and their colours.
//
// A known shape, no general image library: a mask of flat, not dark pixels (and eroded
// copies, which part the facelets of a stickerless cube at their seams), its blobs, a 3x3
// lattice fitted to blobs of one size, every cell checked to be of one colour, the colour
// taken as the per-channel median of the cell's middle, where glare spots and a logo are
// outvoted.
#pragma once

#include <array>
#include <string>

#include "scan/ColourSpace.h"
#include "scan/Homography.h"
#include "scan/RgbImage.h"

struct FoundSide {
  bool found = false;
  std::string reason;  // when not found: why, in a few words
  // In reading order (rows top to bottom, each left to right, as the picture is upright);
  // in picture pixels.
  std::array<std::array<Point, 4>, 9> outlines{};  // corners clockwise from top left
  std::array<Point, 9> centres{};
  std::array<Rgb8, 9> colours{};
};

// The picture may hold the side anywhere, at 15-90 % of its shorter side, turned either way
// (the rows are taken as the lattice lines nearest level, so up to just short of 45 degrees)
// and seen slightly from an angle.
FoundSide FindStickers(const RgbImage& picture);
