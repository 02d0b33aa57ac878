#include "SyntheticPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr std::array<Rgb8, 6> kStickers = {
    {{225, 225, 220}, {235, 210, 20}, {175, 20, 35}, {15, 65, 170}, {245, 100, 15}, {20, 150, 70}}};

void BoxBlur(RgbImage& image, int radius) {
  if (radius <= 0) return;
  RgbImage out = image;
  for (int pass = 0; pass < 2; ++pass) {
    const bool horizontal = pass == 0;
    const RgbImage in = pass == 0 ? image : out;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        int sum[3] = {}, n = 0;
        for (int d = -radius; d <= radius; ++d) {
          const int xx = horizontal ? std::clamp(x + d, 0, image.width - 1) : x;
          const int yy = horizontal ? y : std::clamp(y + d, 0, image.height - 1);
          const Rgb8 c = in.At(xx, yy);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
          ++n;
        }
        out.Set(x, y,
                {std::uint8_t(sum[0] / n), std::uint8_t(sum[1] / n), std::uint8_t(sum[2] / n)});
      }
    }
  }
  image = out;
}

}  // namespace

SyntheticPicture DrawSide(const PictureSpec& layout) {
  std::mt19937 random(layout.seed);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  SyntheticPicture picture;
  RgbImage& image = picture.image;
  image = RgbImage(layout.width, layout.height);

  // Background: a desk of one colour with a gentle gradient, and with clutter some shapes.
  const Rgb8 desk = {std::uint8_t(uniform(60, 200)), std::uint8_t(uniform(60, 200)),
                     std::uint8_t(uniform(60, 200))};
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const double shade = 0.8 + 0.2 * y / layout.height;
      image.Set(x, y,
                {std::uint8_t(desk.r * shade), std::uint8_t(desk.g * shade),
                 std::uint8_t(desk.b * shade)});
    }
  }
  if (layout.clutter) {
    for (int k = 0; k < 40; ++k) {
      const Rgb8 c = {std::uint8_t(uniform(0, 255)), std::uint8_t(uniform(0, 255)),
                      std::uint8_t(uniform(0, 255))};
      const double cx = uniform(0, layout.width), cy = uniform(0, layout.height);
      const double rx = uniform(5, layout.width / 6.0), ry = uniform(5, layout.height / 6.0);
      const bool ellipse = k % 2 == 0;
      for (int y = std::max(0, int(cy - ry)); y < std::min(layout.height, int(cy + ry)); ++y) {
        for (int x = std::max(0, int(cx - rx)); x < std::min(layout.width, int(cx + rx)); ++x) {
          const double dx = (x - cx) / rx, dy = (y - cy) / ry;
          if (!ellipse || dx * dx + dy * dy <= 1) image.Set(x, y, c);
        }
      }
    }
  }

  // The face: unit square (0..3 in lattice units, cell centres at 0.5, 1.5, 2.5) to the
  // picture, turned and slanted.
  const double side = layout.size * std::min(layout.width, layout.height);
  const double angle = layout.turn * std::numbers::pi / 180;
  const Point centre{layout.centreX * layout.width, layout.centreY * layout.height};
  auto place = [&](double fx, double fy) {                // fx, fy in -0.5..0.5 of the face
    const double narrow = 1 - layout.slant * (0.5 - fy);  // the top edge shorter
    const double x = fx * side * narrow, y = fy * side;
    return Point{centre.x + x * std::cos(angle) - y * std::sin(angle),
                 centre.y + x * std::sin(angle) + y * std::cos(angle)};
  };
  std::array<Point, 4> faceCorners = {place(-0.5, -0.5), place(0.5, -0.5), place(-0.5, 0.5),
                                      place(0.5, 0.5)};
  Homography toFace;  // picture to face units 0..3
  const std::array<Point, 4> faceUnits = {{{0, 0}, {3, 0}, {0, 3}, {3, 3}}};
  toFace.Fit(faceCorners, faceUnits);
  Homography toPicture;
  toPicture.Fit(faceUnits, faceCorners);

  Rgb8 plastic = {12, 12, 14};
  if (layout.body == Body::White) plastic = {215, 215, 210};
  if (layout.body == Body::Coloured) plastic = {40, 90, 200};
  for (int cell = 0; cell < 9; ++cell) {
    const int code = std::uniform_int_distribution<int>(0, 5)(random);
    picture.colours[cell] = kStickers[layout.stickers[cell] >= 0 ? layout.stickers[cell] : code];
    picture.centres[cell] = toPicture.Map({cell % 3 + 0.5, cell / 3 + 0.5});
  }
  picture.spacing = side / 3;
  const bool stickerless = layout.body == Body::Stickerless;
  const double gap = stickerless ? 0.02 : 0.09;  // in lattice units, each side of a sticker
  std::array<int, 2> glareCells = {int(uniform(0, 9)), int(uniform(0, 9))};
  const Point glareSpot{uniform(0.35, 0.65), uniform(0.35, 0.65)};

  if (layout.cube) {
    for (int y = 0; y < layout.height; ++y) {
      for (int x = 0; x < layout.width; ++x) {
        const Point u = toFace.Map({double(x), double(y)});
        if (u.x < 0 || u.y < 0 || u.x >= 3 || u.y >= 3) continue;
        const int cell = int(u.y) * 3 + int(u.x);
        const double fx = u.x - int(u.x), fy = u.y - int(u.y);
        const bool onSticker = fx > gap && fx < 1 - gap && fy > gap && fy < 1 - gap;
        Rgb8 c = onSticker ? picture.colours[cell] : (stickerless ? Rgb8{20, 20, 20} : plastic);
        // A stickerless face's pieces show their own colour up to the seam.
        if (stickerless && !onSticker && (fx > 0.01 && fx < 0.99) && (fy > 0.01 && fy < 0.99))
          c = picture.colours[cell];
        double r = c.r, g = c.g, b = c.b;
        const double light = 0.9 + 0.1 * u.x / 3;  // lit from the right
        r *= light;
        g *= light;
        b *= light;
        if (layout.glare && onSticker && (cell == glareCells[0] || cell == glareCells[1])) {
          const double dx = fx - glareSpot.x, dy = fy - glareSpot.y;
          const double shine = std::exp(-(dx * dx + dy * dy) / 0.006);
          r += (255 - r) * shine;
          g += (255 - g) * shine;
          b += (255 - b) * shine;
        }
        auto channel = [&](double v) {
          return std::uint8_t(std::clamp<long>(std::lround(v), 0, 255));
        };
        image.Set(x, y, {channel(r), channel(g), channel(b)});
      }
    }
  }
  if (layout.clutter && layout.cube) {
    // A hand holding the cube over its lower left corner.
    const Point grip = place(-0.64, 0.64);
    const double rx = side * 0.13, ry = side * 0.1;
    for (int y = std::max(0, int(grip.y - ry)); y < std::min(layout.height, int(grip.y + ry));
         ++y) {
      for (int x = std::max(0, int(grip.x - rx)); x < std::min(layout.width, int(grip.x + rx));
           ++x) {
        const double dx = (x - grip.x) / rx, dy = (y - grip.y) / ry;
        if (dx * dx + dy * dy <= 1) image.Set(x, y, {224, 172, 140});
      }
    }
  }
  BoxBlur(image, layout.blur);
  // The camera: exposure and sensor noise over everything, background included.
  std::normal_distribution<double> sensor(0, layout.noise);
  for (std::uint8_t& v : image.pixels) {
    v = static_cast<std::uint8_t>(
        std::clamp<long>(std::lround(v * layout.light + sensor(random)), 0, 255));
  }
  for (Rgb8& c : picture.colours) {
    c = {std::uint8_t(c.r * layout.light), std::uint8_t(c.g * layout.light),
         std::uint8_t(c.b * layout.light)};
  }
  return picture;
}
