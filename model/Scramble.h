// Seeded random scrambles of the solved factory cube, for tools and tests.
#pragma once

#include <cstdint>

#include "model/Kubus.h"

// Applies `twists` random quarter or half turns of the outer sides; same seed, same cube.
TCube ScrambledCube(std::uint32_t seed, int twists = 25);
