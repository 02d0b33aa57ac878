// The drawing behind `rotix-cli render`, built as a module of its own so that the other
// commands never load Qt: rotix-cli opens it with dlopen only to render.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/Cube.h"

// Draws the cube as the program's window shows it, `side` x `side` pixels, after turning
// the view by each drag (in pixels of the 250-pixel picture), and encodes the picture as
// PNG into `png`. False if encoding fails.
using RenderPngFunction = bool(const Cube& cube, int side,
                               const std::vector<std::pair<int, int>>& drags, std::string& png);

extern "C" RenderPngFunction RotixRenderPng;
inline constexpr const char* kRenderPngSymbol = "RotixRenderPng";
