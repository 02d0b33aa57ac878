// The solution of one cube: a layer-by-layer method that writes 3-character steps.
//
// Steps: "T<side><+|-|2>" turns side 0..5 clockwise, counter-clockwise or half;
// "R<code>+" turns the whole cube with RotateCube(code). Side digits refer to the cube
// as all earlier steps of the same text have left it.
#pragma once

#include <string>
#include <string_view>

#include "model/Cube.h"

class LayerSolver {
 public:
  // Solves a private copy of the cube; the given cube is not changed.
  explicit LayerSolver(const Cube& cube);

  std::string GetSteps() const { return text_; }
  // -1: the cube cannot be solved; 0: nothing to do; otherwise the number of steps.
  int GetStepCount() const { return stepCount_; }
  // Number of 'T' steps.
  int GetTwistCount() const;

 private:
  std::string text_;
  int stepCount_ = 0;
};
