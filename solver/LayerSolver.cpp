#include "solver/LayerSolver.h"

#include "notation/StepText.h"
#include "solver/SolverInternal.h"

namespace {
// Room for the raw steps of a typical solve, so appending seldom reallocates.
constexpr std::size_t kReservedSteps = 400;

// Runs the stages; true when all met their goal and the cube is solved.
bool RunStages(solver::StepRecorder& r) {
  if (!r.FirstLayerEdges() || !r.FirstLayerCorners()) return false;
  // Upside down: the finished first layer becomes the Bottom side.
  r.AddRotation(Rotation::X);
  r.AddRotation(Rotation::X);
  if (!r.MiddleLayer() || !r.OrientLastLayerEdges()) return false;
  if (!r.PlaceLastLayerCorners() || !r.TwistLastLayerCorners()) return false;
  if (!r.PlaceLastLayerEdges()) return false;
  // The stages find pieces by their colours in any order, so a corner whose colours run in
  // mirror order can pass them all; only a cube that really ends solved is a solution.
  return r.GetCube().IsSolved();
}

}  // namespace

LayerSolver::LayerSolver(const Cube& cube) {
  solver::StepRecorder recorder(cube);
  if (!RunStages(recorder)) {
    stepCount_ = -1;
    return;
  }
  text_ = recorder.Steps();
  stepCount_ = solver::SimplifySteps(text_);
}

int LayerSolver::GetTwistCount() const {
  int twists = 0;
  for (int i = 0; i < stepCount_; ++i) {
    if (text_[3 * i] == 'T') ++twists;
  }
  return twists;
}

namespace solver {

StepRecorder::StepRecorder(const Cube& cube) : cube_(cube) { text_.reserve(3 * kReservedSteps); }

void StepRecorder::AddMove(Move move) {
  text_ += *WriteStep(move);  // the stages only turn faces and the whole cube about x and y
  ++stepCount_;
  ApplyMove(cube_, move);
}

void StepRecorder::AddTwist(int side, int direction, int count) {
  // Any non-zero direction turns clockwise, as TwistLayer does.
  AddMove(FaceTurnAt(side, count == 2 ? 2 : direction != 0 ? 1 : 3));
}

void StepRecorder::AddRotation(int code) { AddMove(RotationOfCode(code)); }

void StepRecorder::AddSteps(std::string_view steps) {
  for (Move move : MovesFromSteps(steps)) AddMove(move);
}

}  // namespace solver
