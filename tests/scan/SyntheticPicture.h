// Synthetic photos of one cube side for the sticker finder's tests and benchmark: the side at
// any size, place, turn and slant, on plastic of some colour or stickerless, before a plain
// or cluttered background, with glare and blur.
#pragma once

#include <array>
#include <cstdint>

#include "scan/ColourSpace.h"
#include "scan/Homography.h"
#include "scan/RgbImage.h"

enum class Body { Black, White, Coloured, Stickerless };

struct PictureSpec {
  int width = 640, height = 480;
  double size = 0.5;  // side of the cube face, share of the picture's shorter side
  double centreX = 0.5, centreY = 0.5;  // share of width and height
  double turn = 0;                      // degrees, clockwise
  double slant = 0;                     // the far edge this share shorter: seen from an angle
  Body body = Body::Black;
  bool clutter = false;  // shapes of all colours behind and a hand over one corner
  bool glare = false;    // a bright spot on two stickers
  int blur = 0;          // box blur radius in pixels
  double noise = 3;      // sensor noise over the whole picture, standard deviation
  double light = 1;      // the whole picture's brightness (0.3: a dim room)
  std::uint32_t seed = 1;
  bool cube = true;  // false: the background alone
  // Colour codes (0 white, 1 yellow, 2 red, 3 blue, 4 orange, 5 green) of the nine stickers
  // in reading order; -1 for a random one.
  std::array<int, 9> stickers = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

struct SyntheticPicture {
  RgbImage image;
  std::array<Rgb8, 9> colours;  // as drawn, reading order
  std::array<Point, 9> centres;
  double spacing = 0;  // between neighbouring sticker centres, pixels
};

SyntheticPicture DrawSide(const PictureSpec& layout);
