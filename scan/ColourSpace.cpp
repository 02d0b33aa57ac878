#include "scan/ColourSpace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::array<double, 256> MakeLinearTable() {
  std::array<double, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const double v = i / 255.0;
    table[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  }
  return table;
}

double LabF(double t) {
  constexpr double kEpsilon = 216.0 / 24389.0;
  constexpr double kKappa = 24389.0 / 27.0;
  return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

constexpr double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

LinearRgb ToLinear(Rgb8 colour) {
  static const std::array<double, 256> table = MakeLinearTable();
  return {table[colour.r], table[colour.g], table[colour.b]};
}

Rgb8 ToSrgb(const LinearRgb& linear) {
  auto encode = [](double v) {
    v = std::clamp(v, 0.0, 1.0);
    const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255.0));
  };
  return {encode(linear[0]), encode(linear[1]), encode(linear[2])};
}

Lab ToLab(const LinearRgb& c) {
  // sRGB primaries to XYZ, divided by the D65 white point.
  const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
  const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
  const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// Sharma, Wu and Dalal's formulation, with kC = kH = 1; the hue terms are worked out from
// one sine and cosine of the mean hue.
double Ciede2000(const Lab& x, const Lab& y, double lightnessWeight) {
  auto seventh = [](double v) {
    const double v2 = v * v;
    return v2 * v2 * v2 * v;
  };
  constexpr double k25To7 = 6103515625.0;
  const double c1 = std::sqrt(x.a * x.a + x.b * x.b), c2 = std::sqrt(y.a * y.a + y.b * y.b);
  const double c7 = seventh((c1 + c2) / 2);
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + k25To7)));
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double cp1 = std::sqrt(a1 * a1 + x.b * x.b), cp2 = std::sqrt(a2 * a2 + y.b * y.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);

  const double dL = y.L - x.L;
  const double dC = cp2 - cp1;
  double dh = 0;
  if (cp1 * cp2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  // 2 sqrt(C1 C2) sin(dh / 2), from the sides of the triangle rather than a sine.
  const double da = a2 - a1, db = y.b - x.b;
  const double dH = std::copysign(std::sqrt(std::max(0.0, da * da + db * db - dC * dC)), dh);

  const double lMean = (x.L + y.L) / 2;
  const double cpMean = (cp1 + cp2) / 2;
  double hMean = h1 + h2;
  if (cp1 * cp2 != 0) {
    if (std::abs(h1 - h2) > 180) hMean += h1 + h2 < 360 ? 360 : -360;
    hMean /= 2;
  }
  // T = 1 - 0.17 cos(h - 30) + 0.24 cos(2h) + 0.32 cos(3h + 6) - 0.20 cos(4h - 63).
  const double c = std::cos(Radians(hMean)), s = std::sin(Radians(hMean));
  const double c2h = c * c - s * s, s2h = 2 * s * c;
  const double c3h = c2h * c - s2h * s, s3h = s2h * c + c2h * s;
  const double c4h = c2h * c2h - s2h * s2h, s4h = 2 * s2h * c2h;
  constexpr double kCos30 = 0.86602540378443865, kSin30 = 0.5;
  constexpr double kCos6 = 0.99452189536827340, kSin6 = 0.10452846326765347;
  constexpr double kCos63 = 0.45399049973954680, kSin63 = 0.89100652418836786;
  const double t = 1 - 0.17 * (c * kCos30 + s * kSin30) + 0.24 * c2h +
                   0.32 * (c3h * kCos6 - s3h * kSin6) - 0.20 * (c4h * kCos63 + s4h * kSin63);
  const double dTheta = 30 * std::exp(-((hMean - 275) / 25) * ((hMean - 275) / 25));
  const double cp7 = seventh(cpMean);
  const double rC = 2 * std::sqrt(cp7 / (cp7 + k25To7));
  const double l50 = (lMean - 50) * (lMean - 50);
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sC = 1 + 0.045 * cpMean;
  const double sH = 1 + 0.015 * cpMean * t;
  const double rT = -std::sin(Radians(2 * dTheta)) * rC;

  const double l = dL / (lightnessWeight * sL), cc = dC / sC, h = dH / sH;
  return std::sqrt(l * l + cc * cc + h * h + rT * cc * h);
}
