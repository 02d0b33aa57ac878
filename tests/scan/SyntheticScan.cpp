#include "SyntheticScan.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "twophase/CubieCube.h"
#include "twophase/RandomState.h"

namespace {

LinearRgb PlanckianRgb(double t) {
  const double x =
      t <= 4000 ? -0.2661239e9 / (t * t * t) - 0.2343589e6 / (t * t) + 0.8776956e3 / t + 0.179910
                : -3.0258469e9 / (t * t * t) + 2.1070379e6 / (t * t) + 0.2226347e3 / t + 0.240390;
  const double y =
      t <= 2222   ? -1.1063814 * x * x * x - 1.34811020 * x * x + 2.18555832 * x - 0.20219683
      : t <= 4000 ? -0.9549476 * x * x * x - 1.37418593 * x * x + 2.09137015 * x - 0.16748867
                  : 3.0817580 * x * x * x - 5.87338670 * x * x + 3.75112997 * x - 0.37001483;
  const double X = x / y, Y = 1, Z = (1 - x - y) / y;
  return {3.2404542 * X - 1.5371385 * Y - 0.4985314 * Z,
          -0.9692660 * X + 1.8760108 * Y + 0.0415560 * Z,
          0.0556434 * X - 0.2040259 * Y + 1.0572252 * Z};
}

}  // namespace

LinearRgb LampLight(double kelvin) {
  const LinearRgb lamp = PlanckianRgb(kelvin), day = PlanckianRgb(6500);
  LinearRgb light;
  for (int ch = 0; ch < 3; ++ch) light[ch] = std::max(0.0, lamp[ch] / day[ch]);
  const double green = light[1];
  for (double& v : light) v /= green;
  return light;
}

std::array<int, 54> FaceletColours(const Cube& cube) {
  std::array<int, 54> colours;
  for (int i = 0; i < 54; ++i) {
    const FaceletPlace place = FaceletStringPlace(i);
    colours[i] = cube.GetSide(place.side).GetFacelet(place.facelet);
  }
  return colours;
}

SyntheticScan MakeSyntheticScan(const ScanCondition& condition, std::uint32_t seed) {
  std::mt19937 random(seed);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  Cube cube = twophase::ToTCube(twophase::RandomCubie(seed));
  // Held with any side up.
  for (int turns = std::uniform_int_distribution<int>(0, 3)(random); turns > 0; --turns)
    cube.RotateCube(0);
  for (int turns = std::uniform_int_distribution<int>(0, 3)(random); turns > 0; --turns)
    cube.RotateCube(2);
  std::array<int, 54> colours = FaceletColours(cube);
  for (int& c : colours) c = condition.scheme[c];

  SyntheticScan scan;
  scan.colours = colours;
  // Letters by the program's colour each sticker is named as (pink counts as red): the
  // letter of its side in the factory cube.
  for (int colour : colours) scan.facelets += "UDLFRB"[colour];

  const LinearRgb lamp = LampLight(uniform(condition.kelvinLow, condition.kelvinHigh));
  const double exposure = std::exp2(uniform(condition.exposureLow, condition.exposureHigh));
  std::normal_distribution<double> noise(0, condition.noise);
  for (int face = 0; face < 6; ++face) {
    const double sideLight =
        exposure * std::exp2(uniform(-condition.sideStops, condition.sideStops));
    const double mix = uniform(0, condition.daylightMix);
    LinearRgb light;
    for (int ch = 0; ch < 3; ++ch) light[ch] = sideLight * ((1 - mix) * lamp[ch] + mix);
    if (condition.whitePerPhoto) {
      // Grey world: the camera makes the side's average grey.
      LinearRgb mean{};
      for (int i = 9 * face; i < 9 * face + 9; ++i) {
        const LinearRgb value = ToLinear(condition.palette[colours[i]]);
        for (int ch = 0; ch < 3; ++ch) mean[ch] += value[ch] * light[ch] / 9;
      }
      const double grey = (mean[0] + mean[1] + mean[2]) / 3;
      for (int ch = 0; ch < 3; ++ch) light[ch] *= grey / mean[ch];
    }
    for (int i = 9 * face; i < 9 * face + 9; ++i) {
      LinearRgb value = ToLinear(condition.palette[colours[i]]);
      for (int ch = 0; ch < 3; ++ch) value[ch] *= light[ch];
      // A glare spot reflects the light itself; what the finder's median leaves of it.
      if (uniform(0, 1) < condition.glare) {
        const double shine = uniform(0.1, condition.glareShine);
        const double top = std::max({light[0], light[1], light[2]});
        for (int ch = 0; ch < 3; ++ch) value[ch] += (light[ch] / top - value[ch]) * shine;
      }
      const Rgb8 clean = ToSrgb(value);
      auto noisy = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp<long>(std::lround(v + noise(random)), 0, 255));
      };
      scan.samples[i] = {noisy(clean.r), noisy(clean.g), noisy(clean.b)};
    }
  }
  return scan;
}

std::vector<ScanCondition> ScanConditions() {
  constexpr std::array<Rgb8, 6> kStandard = {{{225, 225, 220},
                                              {235, 210, 20},
                                              {175, 20, 35},
                                              {15, 65, 170},
                                              {245, 100, 15},
                                              {20, 150, 70}}};
  auto with = [&](int code, Rgb8 colour) {
    auto palette = kStandard;
    palette[code] = colour;
    return palette;
  };
  constexpr std::array<int, 6> kFactory = {0, 1, 2, 3, 4, 5};
  const std::array<Rgb8, 6> fluorescent = {{{240, 240, 240},
                                            {220, 250, 30},
                                            {250, 30, 70},
                                            {20, 140, 250},
                                            {255, 90, 10},
                                            {70, 240, 70}}};
  const std::array<Rgb8, 6> stickerless = {
      {{230, 230, 225}, {250, 220, 0}, {200, 25, 30}, {20, 90, 210}, {255, 120, 0}, {10, 170, 60}}};
  // Pink and purple instead of red and blue, white opposite purple.
  const std::array<Rgb8, 6> other = {{{225, 225, 220},
                                      {235, 210, 20},
                                      {240, 110, 170},
                                      {110, 50, 160},
                                      {245, 100, 15},
                                      {20, 150, 70}}};
  // Room light: any lamp, any exposure, sides turned to and from it, daylight on some.
  const ScanCondition room{"", kStandard, kFactory, 2700, 6500, -1, 1, 0.6, 0.5, 4, 0.04};
  auto in = [&](std::string name, std::array<Rgb8, 6> palette) {
    ScanCondition c = room;
    c.name = std::move(name);
    c.palette = palette;
    return c;
  };
  std::vector<ScanCondition> conditions = {
      {"standard, daylight", kStandard, kFactory, 6500, 6500, 0, 0, 0.1, 0, 2, 0},
      {"standard, 2700 K lamp", kStandard, kFactory, 2700, 2700, 0, 0, 0.1, 0, 2, 0},
      in("standard, room", kStandard),
      in("pale orange, room", with(4, {250, 165, 90})),
      in("dark red, room", with(2, {115, 12, 22})),
      in("fluorescent, room", fluorescent),
      in("stickerless, room", stickerless),
      in("other scheme, room", other),
  };
  conditions.back().scheme = {0, 3, 2, 1, 4, 5};
  ScanCondition dim = in("standard, dim warm, sides 1 stop apart", kStandard);
  dim.kelvinLow = dim.kelvinHigh = 2700;
  dim.exposureLow = -1;
  dim.exposureHigh = -0.5;
  dim.sideStops = 1;
  dim.noise = 7;
  dim.extreme = true;
  conditions.push_back(dim);
  ScanCondition photos = in("standard, six photos, white balanced each", kStandard);
  photos.whitePerPhoto = true;
  conditions.push_back(photos);
  ScanCondition glare = in("stickerless, strong glare", stickerless);
  glare.glare = 0.15;
  glare.glareShine = 0.7;
  glare.extreme = true;
  conditions.push_back(glare);
  return conditions;
}
