#include "model/Scramble.h"

#include <random>

TCube ScrambledCube(std::uint32_t seed, int twists) {
  std::mt19937 random(seed);  // mt19937's sequence is fixed by the standard
  TCube cube;
  for (int i = 0; i < twists; ++i) {
    std::uint32_t move = random() % 18;
    int side = static_cast<int>(move / 3);
    switch (move % 3) {
      case 0: cube.TwistLayer(side, 1, 1); break;
      case 1: cube.TwistLayer(side, 0, 1); break;
      default: cube.TwistLayer(side, 1, 2); break;
    }
  }
  return cube;
}
