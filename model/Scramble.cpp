#include "model/Scramble.h"

#include <random>

std::string ScrambleSteps(std::uint32_t seed, int twists) {
  std::mt19937 random(seed);  // mt19937's sequence is fixed by the standard
  std::string steps;
  for (int i = 0; i < twists; ++i) {
    const std::uint32_t move = random() % 18;
    steps += 'T';
    steps += static_cast<char>('0' + move / 3);
    steps += "+-2"[move % 3];
  }
  return steps;
}

Cube ScrambledCube(std::uint32_t seed, int twists) {
  Cube cube;
  const std::string steps = ScrambleSteps(seed, twists);
  for (std::size_t i = 0; i < steps.size(); i += 3) {
    const int side = steps[i + 1] - '0';
    switch (steps[i + 2]) {
      case '+': cube.TwistLayer(side, 1, 1); break;
      case '-': cube.TwistLayer(side, 0, 1); break;
      default: cube.TwistLayer(side, 1, 2); break;
    }
  }
  return cube;
}
