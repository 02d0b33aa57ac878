#include "twophase/Symmetry.h"

namespace twophase {

namespace {

struct Syms {
  std::array<CubieCube, kSymCount> cubes;
  std::array<CubieCube, kSymCount> inverses;
  std::array<int, kSymCount> inverse;
};

Syms MakeSyms() {
  Syms syms;
  const CubieCube y = WholeCubeTurnCube(2);
  const CubieCube x = WholeCubeTurnCube(0);
  const CubieCube x2 = Multiply(x, x);
  for (int s = 0; s < kSymCount; ++s) {
    CubieCube c = s / 4 ? x2 : CubieCube{};
    for (int k = 0; k < s % 4; ++k) c = Multiply(c, y);
    syms.cubes[s] = c;
    syms.inverses[s] = Inverse(c);
  }
  for (int s = 0; s < kSymCount; ++s) {
    for (int t = 0; t < kSymCount; ++t) {
      if (Multiply(syms.cubes[s], syms.cubes[t]) == CubieCube{}) syms.inverse[s] = t;
    }
  }
  return syms;
}

const Syms& AllSyms() {
  static const Syms syms = MakeSyms();
  return syms;
}

}  // namespace

const CubieCube& SymCube(int s) { return AllSyms().cubes[s]; }

int SymInverse(int s) { return AllSyms().inverse[s]; }

CubieCube Conjugate(const CubieCube& c, int s) {
  return Multiply(Multiply(AllSyms().inverses[s], c), AllSyms().cubes[s]);
}

// Each new value starts a class; its images under the symmetries join it, each
// remembering the inverse symmetry that leads back.
SymClasses MakeSymClasses(int count, std::span<const int> syms, const ConjugateFn& conjugate) {
  constexpr std::uint16_t kUnset = 0xFFFF;
  SymClasses classes;
  classes.classSym.assign(count, kUnset);
  for (int value = 0; value < count; ++value) {
    if (classes.classSym[value] != kUnset) continue;
    const int cls = static_cast<int>(classes.representatives.size());
    classes.representatives.push_back(static_cast<std::uint16_t>(value));
    std::uint8_t stabiliser = 0;
    for (int s : syms) {
      const int image = conjugate(value, s);
      if (image == value) stabiliser |= static_cast<std::uint8_t>(1 << s);
      if (classes.classSym[image] == kUnset) {
        classes.classSym[image] = static_cast<std::uint16_t>(cls * kSymCount + SymInverse(s));
      }
    }
    classes.stabilisers.push_back(stabiliser);
  }
  return classes;
}

ConjugationTable ConjugateTable(int count, std::span<const int> syms,
                                const ConjugateFn& conjugate) {
  ConjugationTable table(count);
  for (int value = 0; value < count; ++value) {
    for (int s : syms) table.Set(value, s, conjugate(value, s));
  }
  return table;
}

ConjugateFn ConjugateBy(int (*coord)(const CubieCube&), CubieCube (*from)(int)) {
  return [coord, from](int value, int s) { return coord(Conjugate(from(value), s)); };
}

}  // namespace twophase
