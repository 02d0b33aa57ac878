#include "twophase/RandomState.h"

#include <random>
#include <utility>

namespace twophase {

namespace {

// Uniform in [0, n) from raw mt19937 output, which the standard fixes, by rejecting the
// top values that would favour small results.
std::uint32_t Below(std::mt19937& random, std::uint32_t n) {
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % n + 1) % n;
  std::uint32_t x;
  do {
    x = static_cast<std::uint32_t>(random());
  } while (x > limit);
  return x % n;
}

template <std::size_t N>
void Shuffle(std::array<std::uint8_t, N>& a, std::mt19937& random) {
  for (std::size_t i = N - 1; i > 0; --i)
    std::swap(a[i], a[Below(random, static_cast<std::uint32_t>(i + 1))]);
}

}  // namespace

CubieCube RandomCubie(std::uint32_t seed) {
  std::mt19937 random(seed);
  CubieCube c;
  Shuffle(c.cp, random);
  Shuffle(c.ep, random);
  // Swapping the last two edges pairs odd edge permutations one to one with even ones.
  if (CornerParity(c) != EdgeParity(c)) std::swap(c.ep[10], c.ep[11]);
  int twists = 0;
  for (int i = 0; i < 7; ++i) twists += c.co[i] = static_cast<std::uint8_t>(Below(random, 3));
  c.co[7] = static_cast<std::uint8_t>((3 - twists % 3) % 3);
  int flips = 0;
  for (int i = 0; i < 11; ++i) flips += c.eo[i] = static_cast<std::uint8_t>(Below(random, 2));
  c.eo[11] = static_cast<std::uint8_t>(flips % 2);
  return c;
}

RandomStateScramble RandomState(std::uint32_t seed) {
  RandomStateScramble scramble;
  scramble.cube = ToTCube(RandomCubie(seed));
  scramble.turns = InverseTurns(Solve(scramble.cube).turns);
  scramble.steps = ToStepText(scramble.turns);
  return scramble;
}

}  // namespace twophase
