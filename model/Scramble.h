// Seeded random scrambles of the solved factory cube, for tools and tests.
#pragma once

#include <cstdint>
#include <string>

#include "model/Cube.h"

// Applies `twists` random quarter or half turns of the outer sides; same seed, same cube.
Cube ScrambledCube(std::uint32_t seed, int twists = 25);
// The same twists as step text, "T<side><+|-|2>" each.
std::string ScrambleSteps(std::uint32_t seed, int twists = 25);
