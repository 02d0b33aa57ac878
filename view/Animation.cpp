#include "view/Animation.h"

Turn Inverse(Turn turn) {
  if (!turn.rotation) return Turn::Twist(turn.code, !turn.clockwise);
  switch (turn.code) {
    case Rotation::X: return Turn::Rotation(Rotation::XPrime);
    case Rotation::XPrime: return Turn::Rotation(Rotation::X);
    case Rotation::Y: return Turn::Rotation(Rotation::YPrime);
    case Rotation::YPrime: return Turn::Rotation(Rotation::Y);
    default: return turn;
  }
}

void ApplyTurn(Cube& cube, Turn turn) {
  if (turn.rotation) {
    cube.RotateCube(turn.code);
  } else if (turn.code >= 0 && turn.code <= 5) {
    cube.TwistLayer(turn.code, turn.clockwise ? 1 : 0, 1);
  }
}

void Animation::Add(const std::vector<Turn>& turns, int speed) {
  for (Turn turn : turns) {
    // A twist of a position outside the cube shows nothing and changes nothing.
    if (turn.rotation || (turn.code >= 0 && turn.code <= 5)) waiting_.push_back({turn, speed});
  }
}

void Animation::Start(Waiting waiting) {
  const Turn turn = waiting.turn;
  running_ = turn;
  if (waiting.speed > 0) {
    ownSpeed_ = observer_.GetSpeed();
    observer_.SetSpeed(waiting.speed);
  }
  if (turn.rotation) {
    observer_.BeginRotation(turn.code);
  } else {
    observer_.BeginTwist(turn.code, turn.clockwise);
  }
}

bool Animation::Tick() {
  if (!observer_.Animating() && !waiting_.empty()) {
    Start(waiting_.front());
    waiting_.pop_front();
  }
  if (!observer_.Animating()) return false;
  observer_.DrawNextFrame();
  if (!observer_.FramesLeft()) {
    FinishRunning();
    if (onTurnApplied) onTurnApplied();
  }
  return Running();
}

void Animation::FinishRunning() {
  observer_.FinishAnimation();
  if (ownSpeed_ > 0) observer_.SetSpeed(ownSpeed_);
  ownSpeed_ = 0;
}

void Animation::Complete() {
  if (!Running()) return;
  // Applied without drawing each one; a single drawing shows the end.
  if (observer_.Animating()) FinishRunning();
  for (const Waiting& waiting : waiting_) ApplyTurn(cube_, waiting.turn);
  const bool appliedMore = !waiting_.empty();
  waiting_.clear();
  if (appliedMore) observer_.Draw();
  if (onTurnApplied) onTurnApplied();
}

Cube Animation::Settled() const {
  Cube settled = cube_;
  if (observer_.Animating()) {
    // The running turn has not reached the cube yet.
    ApplyTurn(settled, running_);
  }
  for (const Waiting& waiting : waiting_) ApplyTurn(settled, waiting.turn);
  return settled;
}
