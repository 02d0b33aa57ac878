// The cube told in words, for assistive technology: each side's position and the colours
// of its nine facelets, row by row, in the window's language.
#pragma once

#include <string>

#include "model/Cube.h"

std::string DescribeCube(const Cube& cube, int languageCode);
