// Reading and replaying solution texts.
#pragma once

#include <string_view>

#include "model/Cube.h"

// True when the text is a sequence of well-formed steps: T0..T5 with '+', '-' or '2',
// or R0, R1, R2, R4 with '+'.
bool IsValidStepText(std::string_view text);
// Applies every step of a valid text to the cube, in order.
void ApplySteps(Cube& cube, std::string_view text);
