// Random-state scrambles: every reachable cube equally likely, chosen by a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "twophase/CubieCube.h"
#include "twophase/Search.h"

namespace twophase {

// Random permutations of corners and edges of equal parity, random twists and flips that
// add up. Same seed, same cube, on every platform and standard library.
CubieCube RandomCubie(std::uint32_t seed);

struct RandomStateScramble {
  Cube cube;  // factory colours
  std::vector<FaceTurn> turns;
  std::string steps;  // applied to the solved factory cube, gives `cube`
};

// The scramble is the inverse of a short solution, at most 21 turns.
RandomStateScramble RandomState(std::uint32_t seed);

}  // namespace twophase
