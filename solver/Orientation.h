// The orientation search of a solve run: which whole-cube orientation needs fewest twists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "solver/LayerSolver.h"

// Codes of RotateCube that bring the side at `position` to the Top (none for -1).
const std::vector<int>& TurnColorToTopCodes(int position);
// Applies those codes to the cube for the side whose centre has `color`.
void TurnColorToTop(Cube& cube, int color);

// The six centres carry the six colours 0..5, each once.
bool HasSixDistinctCentres(const Cube& cube);

struct OrientationResult {
  // False when the centres are not six different colours: nothing was searched.
  bool searched = false;
  int bestTopColor = -1;
  int bestFrontColor = -1;
  // Rotation codes, in the order they are played, that turn the given cube into the best
  // orientation: the TurnColorToTop codes of the best top colour, then code 2 until the
  // front colour matches (no turn when it already does).
  std::vector<int> rotations;
  // The solver of the cube in the best orientation (null when not searched).
  std::unique_ptr<LayerSolver> solution;
};

// Tries the 24 orientations on copies of the cube; the cube itself is not changed.
OrientationResult FindBestOrientation(const Cube& cube);
