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

  // Used by the solving stages: append a step and apply it to the private cube.
  void AddTwist(int side, int direction, int count);
  void AddRotation(int code);

 private:
  // Runs the stages on the private cube; true when all met their goal and the cube is solved.
  bool Solve();
  // Merges neighbouring twists of one side and drops trailing rotations.
  void Simplify();

  // The stages, in the order Solve runs them; each false when a loop exceeds its limit.
  bool FirstLayerEdges();
  bool FirstLayerCorners();
  bool MiddleLayer();
  bool OrientLastLayerEdges();
  bool PlaceLastLayerCorners();
  bool TwistLastLayerCorners();
  bool PlaceLastLayerEdges();
  // The corner twist that brings U to Top 8 and twists a second Top corner back.
  void TwistCornerPair(int u);

  // Appends every step of a well-formed step text through AddTwist and AddRotation.
  void AddSteps(std::string_view steps);
  int Color(int side, int facelet) const { return cube_.GetSide(side).GetFacelet(facelet); }
  int Centre(int side) const { return Color(side, 4); }

  std::string text_;
  Cube cube_;
  int stepCount_ = 0;
};
