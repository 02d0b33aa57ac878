// A picture as plain 8-bit RGB rows, the form the sticker finder reads: a camera frame or a
// decoded photo, without any image library.
#pragma once

#include <cstdint>
#include <vector>

#include "scan/ColourSpace.h"

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 3 bytes, rows top to bottom

  RgbImage() = default;
  RgbImage(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h * 3) {}

  // Coordinates are trusted: 0 <= x < width, 0 <= y < height.
  Rgb8 At(int x, int y) const {
    const std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
  void Set(int x, int y, Rgb8 c) {
    std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
};
