// The sentence that tells the user what one step of a solution does.
#pragma once

#include <string>
#include <string_view>

#include "model/Cube.h"
#include "model/Move.h"

// A twist names its side by the colour now at that side's centre in `cube`.
// languageCode: 101 Dutch, 102 French, 103 Italian, anything else English. UTF-8 text.
std::string DescribeStep(std::string_view step, int languageCode, const Cube& cube);
// The same for a move of a walk: a face turn, x, x', y or y'.
std::string DescribeMove(Move move, int languageCode, const Cube& cube);
