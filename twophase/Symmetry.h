// Whole-cube turns that keep the Top/Bottom axis, and coordinates reduced by them.
//
// Turning the whole cube, twisting, and turning back (a conjugation) changes no distance
// to the solved cube, so a pruning table needs only one entry per class of coordinates
// that such turns carry into each other. Symmetry s is X2^(s / 4) * Y^(s % 4): Y a quarter
// turn about the Top/Bottom axis, X2 a half turn about the Left/Right axis. The even ones
// also keep the Front/Back axis and with it every edge flip; the odd ones swap the
// Front/Back and Left/Right places that flips are measured on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "twophase/CubieCube.h"

namespace twophase {

inline constexpr int kSymCount = 8;
inline constexpr std::array<int, 8> kAllSyms = {0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr std::array<int, 4> kFlipKeepingSyms = {0, 2, 4, 6};

const CubieCube& SymCube(int s);
int SymInverse(int s);
// SymCube(s)^-1 * c * SymCube(s).
CubieCube Conjugate(const CubieCube& c, int s);

// Classes of one coordinate: for each value its class and a symmetry that carries it to
// the class's representative, packed as class * 8 + symmetry.
struct SymClasses {
  std::vector<std::uint16_t> classSym;
  std::vector<std::uint16_t> representatives;
  // Per class, bit s set when symmetry s leaves the representative as it is.
  std::vector<std::uint8_t> stabilisers;
  int Class(int value) const { return classSym[value] >> 3; }
  int Sym(int value) const { return classSym[value] & 7; }
};

// `conjugate(value, s)` gives the coordinate of Conjugate(cube of value, s).
using ConjugateFn = std::function<int(int value, int s)>;

SymClasses MakeSymClasses(int count, std::span<const int> syms, const ConjugateFn& conjugate);

// What each symmetry makes of each value of a coordinate.
class ConjugationTable {
 public:
  ConjugationTable() = default;
  explicit ConjugationTable(int count) : images_(static_cast<std::size_t>(count) * kSymCount) {}
  int operator()(int value, int s) const {
    return images_[static_cast<std::size_t>(value) * kSymCount + s];
  }
  void Set(int value, int s, int image) {
    images_[static_cast<std::size_t>(value) * kSymCount + s] = static_cast<std::uint16_t>(image);
  }
  // The entries as stored, for the table cache.
  std::vector<std::uint16_t>& Entries() { return images_; }
  const std::vector<std::uint16_t>& Entries() const { return images_; }

 private:
  std::vector<std::uint16_t> images_;
};

// Filled for each s of `syms`; other entries 0.
ConjugationTable ConjugateTable(int count, std::span<const int> syms, const ConjugateFn& conjugate);

// Conjugation through the cubie level for a coordinate and its inverse map.
ConjugateFn ConjugateBy(int (*coord)(const CubieCube&), CubieCube (*from)(int));

}  // namespace twophase
