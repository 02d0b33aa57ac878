// Synthetic scans for the colour resolver's tests and benchmark: random cubes held any side
// up, sticker colours of a palette, lit by a lamp of some colour temperature, each side
// with its own share of light, with sensor noise and glare.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "scan/ColourResolver.h"

struct ScanCondition {
  std::string name;
  std::array<Rgb8, 6> palette;       // colour codes 0..5 as photographed in neutral light
  std::array<int, 6> scheme;         // colour code shown where the factory cube has code i
  double kelvinLow, kelvinHigh;      // the lamp
  double exposureLow, exposureHigh;  // stops, the whole scan
  double sideStops;                  // each side's light varies by up to this many stops
  double daylightMix;       // each side gets up to this share of 6500 K daylight besides the lamp
  double noise;             // sensor noise, sRGB units (standard deviation)
  double glare;             // chance of a facelet with a glare spot
  double glareShine = 0.5;  // how much of the spot's colour is the light's, at most
  // Each side a photo of its own, the camera balancing its white on that side's stickers.
  bool whitePerPhoto = false;
  // Beyond what the reading promises to cope with: measured, with lower floors.
  bool extreme = false;
};

struct SyntheticScan {
  ColourSamples samples;
  std::string facelets;         // what a perfect reading gives
  std::array<int, 54> colours;  // the palette entry of each facelet
};

SyntheticScan MakeSyntheticScan(const ScanCondition& condition, std::uint32_t seed);

// The colour codes of a cube in facelet-string order.
std::array<int, 54> FaceletColours(const Cube& cube);

// The light of a black body at `kelvin` on each linear channel, for a camera balanced
// for 6500 K; green is 1.
LinearRgb LampLight(double kelvin);

// The conditions of the accuracy table: palettes under room light.
std::vector<ScanCondition> ScanConditions();
