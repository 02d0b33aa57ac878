#include "solver/LayerSolver.h"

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

void LayerSolver::AddTwist(int side, int direction, int count) {
  text_.push_back('T');
  if (side >= 0 && side <= 9) {
    text_.push_back(static_cast<char>('0' + side));
  } else {
    text_ += std::to_string(side);
  }
  // Any non-zero direction turns clockwise, as TwistLayer does, so text and cube agree.
  text_.push_back(count == 2 ? '2' : direction != 0 ? '+' : '-');
  ++stepCount_;
  cube_.TwistLayer(side, direction, count);
}

void LayerSolver::AddRotation(int code) {
  text_.push_back('R');
  if (code >= 0 && code <= 9) {
    text_.push_back(static_cast<char>('0' + code));
  } else {
    text_ += std::to_string(code);
  }
  text_.push_back('+');
  ++stepCount_;
  cube_.RotateCube(code);
}

void LayerSolver::AddSteps(std::string_view steps) {
  for (std::size_t i = 0; i + 2 < steps.size(); i += 3) {
    const int digit = steps[i + 1] - '0';
    if (steps[i] == 'R') {
      AddRotation(digit);
    } else {
      switch (steps[i + 2]) {
        case '+': AddTwist(digit, 1, 1); break;
        case '-': AddTwist(digit, 0, 1); break;
        default: AddTwist(digit, 1, 2); break;
      }
    }
  }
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
