#include "scan/StickerFinder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The analysis runs on a copy whose longer side is at most this many pixels.
constexpr int kWorkingSide = 400;
// A flat pixel: its colour changes by less than this over two pixels (sum of both
// directions, largest channel).
constexpr int kFlatGradient = 22;
// In a noisy picture flat is up to this many times the gradient of its calm parts.
constexpr double kNoiseToFlat = 2.5;
// Not dark: at least this share of the bright end of the picture.
constexpr double kDarkShare = 0.22;
// Blobs smaller than this many working pixels cannot be told from noise.
constexpr int kSmallestBlob = 10;
// A cell is one colour when this share of its middle lies close to its median.
constexpr double kUniformShare = 0.6;
constexpr int kUniformDifference = 48;  // sum over channels
// The middle of a cell, as a share of the lattice spacing, that gives the colour.
constexpr double kMiddle = 0.26;

struct Working {
  int width, height, factor;
  std::vector<std::uint8_t> rgb;  // box-averaged picture
};

Working Shrink(const RgbImage& picture) {
  Working w;
  w.factor =
      std::max(1, (std::max(picture.width, picture.height) + kWorkingSide - 1) / kWorkingSide);
  w.width = picture.width / w.factor;
  w.height = picture.height / w.factor;
  w.rgb.assign(std::size_t(w.width) * w.height * 3, 0);
  const int f = w.factor;
  std::vector<std::uint32_t> sums(std::size_t(w.width) * 3);
  for (int y = 0; y < w.height; ++y) {
    std::fill(sums.begin(), sums.end(), 0);
    for (int dy = 0; dy < f; ++dy) {
      const std::uint8_t* row = &picture.pixels[std::size_t(y * f + dy) * picture.width * 3];
      for (int x = 0; x < w.width; ++x) {
        const std::uint8_t* p = row + std::size_t(x) * f * 3;
        std::uint32_t r = 0, g = 0, b = 0;
        for (int dx = 0; dx < f; ++dx, p += 3) {
          r += p[0];
          g += p[1];
          b += p[2];
        }
        sums[3 * x] += r;
        sums[3 * x + 1] += g;
        sums[3 * x + 2] += b;
      }
    }
    const std::uint32_t area = std::uint32_t(f) * f;
    for (int i = 0; i < w.width * 3; ++i) {
      w.rgb[std::size_t(y) * w.width * 3 + i] = static_cast<std::uint8_t>(sums[i] / area);
    }
  }
  return w;
}

struct Blob {
  Point centre;
  double area;
  double size;  // side of the square of this area
};

// Pixels of the mask, in 4-connected blobs, kept when they are about square and solid.
void CollectBlobs(const std::vector<std::uint8_t>& mask, int width, int height, int largest,
                  std::vector<Blob>& blobs) {
  std::vector<int> label(mask.size(), 0);
  std::vector<int> stack;
  int next = 0;
  for (int start = 0; start < width * height; ++start) {
    if (!mask[start] || label[start]) continue;
    ++next;
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    bool touchesBorder = false;
    stack.push_back(start);
    label[start] = next;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % width, y = at / width;
      n += 1;
      sx += x;
      sy += y;
      sxx += double(x) * x;
      syy += double(y) * y;
      sxy += double(x) * y;
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) touchesBorder = true;
      const int neighbours[4] = {x > 0 ? at - 1 : -1, x + 1 < width ? at + 1 : -1,
                                 y > 0 ? at - width : -1, y + 1 < height ? at + width : -1};
      for (int nb : neighbours) {
        if (nb >= 0 && mask[nb] && !label[nb]) {
          label[nb] = next;
          stack.push_back(nb);
        }
      }
    }
    if (n < kSmallestBlob || n > largest || touchesBorder) continue;
    const double mx = sx / n, my = sy / n;
    const double cxx = sxx / n - mx * mx, cyy = syy / n - my * my, cxy = sxy / n - mx * my;
    const double root = std::sqrt((cxx - cyy) * (cxx - cyy) / 4 + cxy * cxy);
    const double major = (cxx + cyy) / 2 + root, minor = (cxx + cyy) / 2 - root;
    if (minor <= 0 || major > 2.5 * minor) continue;
    // A solid square of area A has second moments A/12 along every axis.
    const double solidity = n / (12 * std::sqrt(major * minor));
    if (solidity < 0.75 || solidity > 1.25) continue;
    blobs.push_back({{mx, my}, n, std::sqrt(n)});
  }
}

std::vector<std::uint8_t> Erode(const std::vector<std::uint8_t>& mask, int width, int height) {
  std::vector<std::uint8_t> out(mask.size(), 0);
  for (int y = 1; y + 1 < height; ++y) {
    for (int x = 1; x + 1 < width; ++x) {
      const int at = y * width + x;
      out[at] = mask[at] && mask[at - 1] && mask[at + 1] && mask[at - width] && mask[at + width];
    }
  }
  return out;
}

struct Lattice {
  Homography map;  // lattice (column, row) 0..2 to working pixels
  int score = 0;   // blobs on lattice points less blobs of that size between them
  int matched = 0;
  double error = 0;
  double stickerShare = 0.85;  // sticker side / spacing
};

// Matches lattice points to blobs of about the given size; returns how many cells found one.
int Match(const std::vector<Blob>& blobs, const Homography& map, double spacing, double size,
          std::array<int, 9>& matchOf, double& error) {
  int matched = 0;
  error = 0;
  for (int cell = 0; cell < 9; ++cell) {
    const Point p = map.Map({double(cell % 3), double(cell / 3)});
    matchOf[cell] = -1;
    double best = 0.09 * spacing * spacing;  // squared: within 0.3 of the spacing
    for (std::size_t b = 0; b < blobs.size(); ++b) {
      if (blobs[b].size < 0.5 * size || blobs[b].size > 2 * size) continue;
      const double dx = blobs[b].centre.x - p.x, dy = blobs[b].centre.y - p.y;
      const double d = dx * dx + dy * dy;
      if (d < best) {
        best = d;
        matchOf[cell] = static_cast<int>(b);
      }
    }
    if (matchOf[cell] >= 0) {
      ++matched;
      error += std::sqrt(best);
    }
  }
  return matched;
}

// Blobs of about the stickers' size inside the 3x3 square but on no lattice point: a
// lattice of twice the real spacing leaves the stickers between its points.
int Intruders(const std::vector<Blob>& blobs, const Homography& map, double size,
              const std::array<int, 9>& matchOf) {
  const Homography back = map.Inverse();
  int count = 0;
  for (std::size_t b = 0; b < blobs.size(); ++b) {
    if (blobs[b].size < 0.7 * size || blobs[b].size > 1.4 * size) continue;
    if (std::find(matchOf.begin(), matchOf.end(), static_cast<int>(b)) != matchOf.end()) continue;
    const Point p = back.Map(blobs[b].centre);
    if (p.x < -0.2 || p.y < -0.2 || p.x > 2.2 || p.y > 2.2) continue;
    const double offX = std::abs(p.x - std::round(p.x)), offY = std::abs(p.y - std::round(p.y));
    if (offX > 0.3 || offY > 0.3) ++count;
  }
  return count;
}

bool FitMatched(const std::vector<Blob>& blobs, const std::array<int, 9>& matchOf,
                Homography& map) {
  std::vector<Point> from, to;
  for (int cell = 0; cell < 9; ++cell) {
    if (matchOf[cell] < 0) continue;
    from.push_back({double(cell % 3), double(cell / 3)});
    to.push_back(blobs[matchOf[cell]].centre);
  }
  if (from.size() >= 5) return map.Fit(from, to);
  return false;
}

// The best 3x3 lattice through the blobs: every blob and a neighbour of about its size give
// a first guess of the spacing and the turn; the guesses that explain most blobs win.
Lattice FindLattice(const std::vector<Blob>& blobs) {
  Lattice best;
  for (std::size_t a = 0; a < blobs.size(); ++a) {
    for (std::size_t b = 0; b < blobs.size(); ++b) {
      if (a == b) continue;
      const Blob& A = blobs[a];
      const Blob& B = blobs[b];
      if (B.size < 0.7 * A.size || B.size > 1.4 * A.size) continue;
      Point u{B.centre.x - A.centre.x, B.centre.y - A.centre.y};
      const double spacing = std::hypot(u.x, u.y);
      if (spacing < 1.0 * A.size || spacing > 2.6 * A.size) continue;
      // Only one of each pair's four turns: the step that points right, give or take 45°.
      if (!(u.x > 0 && std::abs(u.y) <= u.x)) continue;
      const Point v{-u.y, u.x};  // down in the picture
      // The blob may be any of the nine cells.
      for (int cell = 0; cell < 9; ++cell) {
        const int col = cell % 3, row = cell / 3;
        const Point origin{A.centre.x - col * u.x - row * v.x, A.centre.y - col * u.y - row * v.y};
        std::array<Point, 4> from = {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}};
        std::array<Point, 4> to;
        for (int k = 0; k < 4; ++k) {
          to[k] = {origin.x + from[k].x * u.x + from[k].y * v.x,
                   origin.y + from[k].x * u.y + from[k].y * v.y};
        }
        Homography map;
        if (!map.Fit(from, to)) continue;
        std::array<int, 9> matchOf;
        double error = 0;
        int matched = Match(blobs, map, spacing, A.size, matchOf, error);
        if (matched < 5 || matched < best.score) continue;
        // Two rounds of fitting to the matched blobs take up perspective and skew.
        for (int round = 0; round < 2; ++round) {
          Homography refined;
          if (!FitMatched(blobs, matchOf, refined)) break;
          std::array<int, 9> again;
          double againError = 0;
          const int now = Match(blobs, refined, spacing, A.size, again, againError);
          if (now < matched) break;
          map = refined;
          matchOf = again;
          matched = now;
          error = againError;
        }
        const int score = matched - Intruders(blobs, map, A.size, matchOf);
        if (score > best.score || (score == best.score && error / matched < best.error)) {
          best.map = map;
          best.score = score;
          best.matched = matched;
          best.error = error / matched;
          double share = 0;
          for (int c = 0; c < 9; ++c) {
            if (matchOf[c] >= 0) share += blobs[matchOf[c]].size / spacing / matched;
          }
          best.stickerShare = std::clamp(share, 0.5, 1.0);
        }
      }
    }
  }
  return best;
}

}  // namespace

FoundSide FindStickers(const RgbImage& picture) {
  FoundSide result;
  if (picture.width < 16 || picture.height < 16) {
    result.reason = "the picture is too small";
    return result;
  }
  const Working w = Shrink(picture);
  const int width = w.width, height = w.height;
  auto at = [&](int x, int y, int ch) { return int(w.rgb[(std::size_t(y) * width + x) * 3 + ch]); };

  // Dark is judged against the picture's own bright end, so a dim room still has stickers.
  std::vector<int> histogram(256, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) ++histogram[std::max({at(x, y, 0), at(x, y, 1), at(x, y, 2)})];
  int bright = 255;
  for (int seen = 0, limit = width * height / 20; bright > 0 && seen + histogram[bright] < limit;
       --bright) {
    seen += histogram[bright];
  }
  const int dark = std::max(24, static_cast<int>(kDarkShare * bright));

  std::vector<std::uint16_t> gradient(std::size_t(width) * height, 0);
  std::vector<int> gradients(4 * 256, 0);
  for (int y = 1; y + 1 < height; ++y) {
    for (int x = 1; x + 1 < width; ++x) {
      int g = 0;
      for (int ch = 0; ch < 3; ++ch) {
        g = std::max(g, std::abs(at(x + 1, y, ch) - at(x - 1, y, ch)) +
                            std::abs(at(x, y + 1, ch) - at(x, y - 1, ch)));
      }
      gradient[std::size_t(y) * width + x] = static_cast<std::uint16_t>(g);
      ++gradients[g];
    }
  }
  // Flat is judged against the sensor's noise: the gradient of the calmest quarter of the
  // picture, where nothing but noise changes.
  int calm = 0;
  for (int seen = 0, limit = (width - 2) * (height - 2) / 4; seen + gradients[calm] < limit;
       ++calm) {
    seen += gradients[calm];
  }
  const int flat = std::max(kFlatGradient, static_cast<int>(kNoiseToFlat * calm));
  std::vector<std::uint8_t> mask(std::size_t(width) * height, 0);
  for (int y = 1; y + 1 < height; ++y) {
    for (int x = 1; x + 1 < width; ++x) {
      const int value = std::max({at(x, y, 0), at(x, y, 1), at(x, y, 2)});
      mask[std::size_t(y) * width + x] =
          gradient[std::size_t(y) * width + x] < flat && value >= dark;
    }
  }
  // A sticker is at most a third of 90 % of the shorter side, with room for the slant.
  const int largest = static_cast<int>(std::pow(0.9 * std::min(width, height) / 3, 2) * 1.3);
  std::vector<Blob> blobs;
  CollectBlobs(mask, width, height, largest, blobs);
  std::vector<std::uint8_t> eroded = Erode(mask, width, height);
  CollectBlobs(eroded, width, height, largest, blobs);
  CollectBlobs(Erode(eroded, width, height), width, height, largest, blobs);
  if (blobs.size() < 5) {
    result.reason = "no stickers in the picture";
    return result;
  }
  const Lattice lattice = FindLattice(blobs);
  if (lattice.matched < 5) {
    result.reason = "no 3x3 grid of stickers";
    return result;
  }

  // Lattice to picture pixels: a working pixel covers `factor` picture pixels each way.
  const double f = w.factor;
  auto toPicture = [&](Point lattice_point) {
    const Point p = lattice.map.Map(lattice_point);
    return Point{(p.x + 0.5) * f - 0.5, (p.y + 0.5) * f - 0.5};
  };
  const double half = lattice.stickerShare / 2;
  constexpr int kSteps = 9;
  std::vector<int> channel[3];
  for (int cell = 0; cell < 9; ++cell) {
    const double col = cell % 3, row = cell / 3;
    result.centres[cell] = toPicture({col, row});
    result.outlines[cell] = {
        toPicture({col - half, row - half}), toPicture({col + half, row - half}),
        toPicture({col + half, row + half}), toPicture({col - half, row + half})};
    for (auto& c : channel) c.clear();
    for (int i = 0; i < kSteps; ++i) {
      for (int j = 0; j < kSteps; ++j) {
        const double a = -kMiddle + 2 * kMiddle * i / (kSteps - 1);
        const double b = -kMiddle + 2 * kMiddle * j / (kSteps - 1);
        const Point p = toPicture({col + a, row + b});
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
          result.reason = "the grid runs out of the picture";
          return result;
        }
        const Rgb8 c = picture.At(x, y);
        channel[0].push_back(c.r);
        channel[1].push_back(c.g);
        channel[2].push_back(c.b);
      }
    }
    const std::size_t n = channel[0].size();
    std::array<int, 3> median;
    std::array<std::vector<int>, 3> sorted = {channel[0], channel[1], channel[2]};
    for (int ch = 0; ch < 3; ++ch) {
      std::nth_element(sorted[ch].begin(), sorted[ch].begin() + n / 2, sorted[ch].end());
      median[ch] = sorted[ch][n / 2];
    }
    std::size_t close = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const int d = std::abs(channel[0][k] - median[0]) + std::abs(channel[1][k] - median[1]) +
                    std::abs(channel[2][k] - median[2]);
      close += d <= kUniformDifference;
    }
    if (close < kUniformShare * n) {
      result.reason = "a sticker is not of one colour (moving, or glare)";
      return result;
    }
    result.colours[cell] = {std::uint8_t(median[0]), std::uint8_t(median[1]),
                            std::uint8_t(median[2])};
  }
  result.found = true;
  return result;
}
