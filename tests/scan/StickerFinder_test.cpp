// The sticker finder on pictures the test draws: sizes, places, turns, slants, plastic,
// backgrounds, glare and blur; and a picture without a cube.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "SyntheticPicture.h"
#include "scan/StickerFinder.h"

namespace {

struct PictureCase {
  const char* name;
  PictureSpec layout;
};

PictureSpec With(void (*change)(PictureSpec&)) {
  PictureSpec layout;
  change(layout);
  return layout;
}

const PictureCase kPictures[] = {
    {"middle, half the picture", PictureSpec{}},
    {"small, 15 percent", With([](PictureSpec& s) {
       s.size = 0.15;
       s.centreX = 0.3;
     })},
    {"large, 90 percent", With([](PictureSpec& s) { s.size = 0.9; })},
    {"off-centre top right", With([](PictureSpec& s) {
       s.size = 0.35;
       s.centreX = 0.75;
       s.centreY = 0.28;
     })},
    {"turned 25 degrees", With([](PictureSpec& s) { s.turn = 25; })},
    {"turned -25 degrees, small", With([](PictureSpec& s) {
       s.turn = -25;
       s.size = 0.25;
     })},
    {"seen from an angle", With([](PictureSpec& s) {
       s.slant = 0.15;
       s.turn = 10;
     })},
    {"white plastic", With([](PictureSpec& s) {
       s.body = Body::White;
       s.seed = 3;
     })},
    {"coloured plastic", With([](PictureSpec& s) {
       s.body = Body::Coloured;
       s.seed = 4;
     })},
    {"stickerless", With([](PictureSpec& s) {
       s.body = Body::Stickerless;
       s.seed = 5;
     })},
    {"stickerless, turned and small", With([](PictureSpec& s) {
       s.body = Body::Stickerless;
       s.turn = -15;
       s.size = 0.3;
       s.seed = 6;
     })},
    {"cluttered background and a hand", With([](PictureSpec& s) {
       s.clutter = true;
       s.size = 0.4;
       s.seed = 7;
     })},
    {"cluttered, turned, stickerless", With([](PictureSpec& s) {
       s.clutter = true;
       s.body = Body::Stickerless;
       s.turn = 20;
       s.seed = 8;
     })},
    {"glare on two stickers", With([](PictureSpec& s) {
       s.glare = true;
       s.seed = 9;
     })},
    {"blurred", With([](PictureSpec& s) {
       s.blur = 2;
       s.seed = 10;
     })},
    {"dim room, noisy sensor", With([](PictureSpec& s) {
       s.light = 0.35;
       s.noise = 6;
       s.seed = 12;
     })},
    {"very noisy sensor, small, clutter", With([](PictureSpec& s) {
       s.noise = 12;
       s.size = 0.3;
       s.clutter = true;
       s.seed = 13;
     })},
    {"blurred, glare, clutter, slant", With([](PictureSpec& s) {
       s.blur = 1;
       s.glare = true;
       s.clutter = true;
       s.slant = 0.1;
       s.turn = -12;
       s.seed = 11;
     })},
};

class StickerFinderOnPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(StickerFinderOnPictures, FindsTheGridAndItsColours) {
  const SyntheticPicture picture = DrawSide(GetParam().layout);
  const FoundSide side = FindStickers(picture.image);
  ASSERT_TRUE(side.found) << side.reason;
  for (int cell = 0; cell < 9; ++cell) {
    EXPECT_LT(std::hypot(side.centres[cell].x - picture.centres[cell].x,
                         side.centres[cell].y - picture.centres[cell].y),
              0.2 * picture.spacing)
        << "cell " << cell;
    const Rgb8 want = picture.colours[cell], got = side.colours[cell];
    EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 60)
        << "cell " << cell << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, StickerFinderOnPictures, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// Random pictures over the whole range: the share found in the right place per kind of
// plastic, printed, with a floor.
TEST(StickerFinder, FindRateOverRandomPictures) {
  std::mt19937 random(5);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const char* bodies[] = {"black plastic", "white plastic", "coloured plastic", "stickerless"};
  int found[4] = {}, total[4] = {};
  for (int n = 0; n < 160; ++n) {
    PictureSpec layout;
    layout.size = uniform(0.15, 0.9);
    layout.turn = uniform(-25, 25);
    layout.slant = uniform(0, 0.15);
    // Anywhere, as long as the turned side stays in the picture.
    const double reach = layout.size * 0.75;
    layout.centreX = 0.5 + uniform(-1, 1) * std::max(0.0, 0.5 - reach * 480 / 640);
    layout.centreY = 0.5 + uniform(-1, 1) * std::max(0.0, 0.5 - reach);
    layout.body = Body(n % 4);
    layout.clutter = random() % 2;
    layout.glare = random() % 2;
    layout.blur = int(random() % 3);
    layout.noise = uniform(2, 10);
    layout.light = uniform(0.35, 1);
    layout.seed = n + 100;
    const SyntheticPicture picture = DrawSide(layout);
    const FoundSide side = FindStickers(picture.image);
    bool right = side.found;
    for (int cell = 0; cell < 9 && right; ++cell) {
      right = std::hypot(side.centres[cell].x - picture.centres[cell].x,
                         side.centres[cell].y - picture.centres[cell].y) < 0.2 * picture.spacing;
    }
    ++total[n % 4];
    found[n % 4] += right;
  }
  for (int b = 0; b < 4; ++b) {
    std::printf("%-17s %d of %d found\n", bodies[b], found[b], total[b]);
    EXPECT_GE(found[b], total[b] * 9 / 10) << bodies[b];
  }
}

TEST(StickerFinder, PicturesWithoutACubeFindNone) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    PictureSpec layout;
    layout.cube = false;
    layout.clutter = true;
    layout.seed = seed;
    const FoundSide side = FindStickers(DrawSide(layout).image);
    EXPECT_FALSE(side.found) << "seed " << seed;
    EXPECT_FALSE(side.reason.empty());
  }
  const FoundSide plain = FindStickers(RgbImage(320, 240));
  EXPECT_FALSE(plain.found);
  EXPECT_EQ(plain.reason, "no stickers in the picture");
  EXPECT_FALSE(FindStickers(RgbImage(8, 8)).found);
}

}  // namespace
