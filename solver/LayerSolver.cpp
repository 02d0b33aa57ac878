#include "solver/LayerSolver.h"

#include "notation/StepText.h"
#include "solver/SolverInternal.h"

namespace {
// Room for the raw steps of a typical solve, so appending seldom reallocates.
constexpr std::size_t kReservedSteps = 400;
}  // namespace

LayerSolver::LayerSolver(const Cube& cube) : cube_(cube) {
  text_.reserve(3 * kReservedSteps);
  if (!Solve()) {
    text_.clear();
    stepCount_ = -1;
    return;
  }
  Simplify();
}

int LayerSolver::GetTwistCount() const {
  int twists = 0;
  for (int i = 0; i < stepCount_; ++i) {
    if (text_[3 * i] == 'T') ++twists;
  }
  return twists;
}

void LayerSolver::AddMove(Move move) {
  text_ += StepsOf({&move, 1});
  ++stepCount_;
  ApplyMove(cube_, move);
}

void LayerSolver::AddTwist(int side, int direction, int count) {
  // Any non-zero direction turns clockwise, as TwistLayer does.
  AddMove(FaceTurnAt(side, count == 2 ? 2 : direction != 0 ? 1 : 3));
}

void LayerSolver::AddRotation(int code) { AddMove(RotationOfCode(code)); }

void LayerSolver::AddSteps(std::string_view steps) {
  for (Move move : MovesFromSteps(steps)) AddMove(move);
}

bool LayerSolver::Solve() {
  if (!FirstLayerEdges() || !FirstLayerCorners()) return false;
  // Upside down: the finished first layer becomes the Bottom side.
  AddRotation(0);
  AddRotation(0);
  if (!MiddleLayer() || !OrientLastLayerEdges()) return false;
  if (!PlaceLastLayerCorners() || !TwistLastLayerCorners()) return false;
  if (!PlaceLastLayerEdges()) return false;
  // The stages find pieces by their colours in any order, so a corner whose colours run in
  // mirror order can pass them all; only a cube that really ends solved is a solution.
  return cube_.IsSolved();
}

void LayerSolver::Simplify() { stepCount_ = solver::SimplifySteps(text_); }
