// Shared by the solver's own files (and its tests): the step recorder the stages write to,
// the loop limit, the named step sequences and the simplification of a step text. Not for
// other folders.
#pragma once

#include <string>
#include <string_view>

#include "model/Cube.h"
#include "model/Move.h"

namespace solver {

// A private copy of the cube and the steps applied to it. The stages are its members, one
// file each; they only append steps, so no stage depends on the solver that runs them.
class StepRecorder {
 public:
  explicit StepRecorder(const Cube& cube);

  const std::string& Steps() const { return text_; }
  int StepCount() const { return stepCount_; }
  const Cube& GetCube() const { return cube_; }

  // Append a step and apply it to the private cube.
  void AddMove(Move move);
  void AddTwist(int side, int direction, int count);
  void AddRotation(int code);
  // Appends every step of a well-formed step text.
  void AddSteps(std::string_view steps);

  // The stages, in the order the solver runs them; each false when a loop exceeds its limit.
  bool FirstLayerEdges();
  bool FirstLayerCorners();
  bool MiddleLayer();
  bool OrientLastLayerEdges();
  bool PlaceLastLayerCorners();
  bool TwistLastLayerCorners();
  bool PlaceLastLayerEdges();

 private:
  // The corner twist that brings U to Top 8 and twists a second Top corner back.
  void TwistCornerPair(int u);
  int Color(int side, int facelet) const { return cube_.GetSide(side).GetFacelet(facelet); }
  int Centre(int side) const { return Color(side, 4); }

  std::string text_;
  Cube cube_;
  int stepCount_ = 0;
};

// Every stage loop evaluates its body at most 101 times, the evaluation that finds the goal
// met included; the next call of Next() then reports that the limit is exceeded.
class LoopLimit {
 public:
  bool Next() {
    if (count_ > 100) return false;
    ++count_;
    return true;
  }

 private:
  int count_ = 0;
};

// The named step sequences, written as the steps they append.
namespace seq {
// Middle layer: edge slot 4 into slot 10 (M), edge slot 7 into slot 10 (S).
inline constexpr std::string_view M = "T4+T0-T4-T3+T4-T3-T4+";
inline constexpr std::string_view S = "T3-T0+T3+T4-T3+T4+T3-";
// Last-layer edge orientation.
inline constexpr std::string_view O = "T4-T0-T3-T0+T3+T4+";
// Last-layer edge cycles: Back to Right to Left to Back (E+), and back (E-).
inline constexpr std::string_view EPlus = "T0+T4+T02T4-T0-T4+T0-T4-T0-T4-T02T4+T0+T4-T0+T4+";
inline constexpr std::string_view EMinus = "T4-T0-T4+T0-T4-T02T4+T0+T4+T0+T4-T0+T4+T02T4-T0-";
// Last-layer corner cycles: slot 5 to 4 to 6 to 5 (C+), and back (C-).
inline constexpr std::string_view CPlus = "T4-T0-T4+T0+T2+T0-T4-T0+T4+T2-";
inline constexpr std::string_view CMinus = "T2+T4-T0-T4+T0+T2-T0-T4-T0+T4+";
// Last-layer corner twists of slots 5, 6 and 7 (P+), and back (P-).
inline constexpr std::string_view PPlus = "T02T4-T02T4+T0+T4-T0+T4+";
inline constexpr std::string_view PMinus = "T4-T0-T4+T0-T4-T02T4+T02";
// Twist of the corner in slot 6: Front 2 to Top 8 (X+), Right 0 to Top 8 (X-).
inline constexpr std::string_view XPlus = "T4-T1+T4+T1-T4-T1+T4+";
inline constexpr std::string_view XMinus = "T4-T1-T4+T1+T4-T1-T4+";
}  // namespace seq

// Simplifies a step text in place: merges neighbouring twists of one side, looking only
// forward, then drops trailing rotations. Returns the number of steps left.
int SimplifySteps(std::string& text);

}  // namespace solver
