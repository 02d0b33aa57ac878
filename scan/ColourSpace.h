// Colour arithmetic of the scan: sRGB to linear light and to CIE Lab (D65), and CIEDE2000.
#pragma once

#include <array>
#include <cstdint>

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb8&) const = default;
};

// Linear-light RGB, 0..1 for what the camera did not clip.
using LinearRgb = std::array<double, 3>;

struct Lab {
  double L = 0, a = 0, b = 0;
};

LinearRgb ToLinear(Rgb8 colour);
Rgb8 ToSrgb(const LinearRgb& linear);  // clipped to 0..255
Lab ToLab(const LinearRgb& linear);
inline Lab ToLab(Rgb8 colour) { return ToLab(ToLinear(colour)); }

// CIEDE2000 colour difference. `lightnessWeight` is the kL of the formula: 2 weighs a
// difference in lightness half, as for surfaces whose lighting varies.
double Ciede2000(const Lab& x, const Lab& y, double lightnessWeight = 1.0);
