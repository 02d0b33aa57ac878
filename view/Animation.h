// The turns waiting to be shown: a queue of quarter twists and whole-cube rotations that
// the observer animates one frame per tick, so a caller's timer can drive it without ever
// sleeping on its own thread.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "model/Cube.h"
#include "view/CubeView.h"

// One quarter turn: a twist of the layer at side position `code`, or a whole-cube
// rotation with RotateCube's `code`.
struct Turn {
  bool rotation = false;
  int code = 0;
  bool clockwise = true;  // twists only

  static Turn Twist(int side, bool clockwise) { return Turn{false, side, clockwise}; }
  static Turn Rotation(int code) { return Turn{true, code, true}; }
  bool operator==(const Turn&) const = default;
};

// The turn that undoes `turn`.
Turn Inverse(Turn turn);
// Applies the turn to the cube at once.
void ApplyTurn(Cube& cube, Turn turn);

class Animation {
 public:
  // Refers to the observer and the cube it shows without owning them.
  Animation(CubeView& observer, Cube& cube) : observer_(observer), cube_(cube) {}

  // Queues the turns after those already waiting; a `speed` of 1..10 shows them at that
  // speed instead of the observer's own, which is back once they are done.
  void Add(const std::vector<Turn>& turns, int speed = 0);
  bool Running() const { return observer_.Animating() || !waiting_.empty(); }

  // One frame: starts the next turn when none runs, draws its next frame, and applies the
  // turn once its last frame is drawn. False when nothing is left to show.
  bool Tick();
  // Applies every turn still running or waiting at once and draws the cube at rest.
  void Complete();
  // The cube as it will be when every queued turn is done.
  Cube Settled() const;

  // Called after each turn has reached the cube.
  std::function<void()> onTurnApplied;

 private:
  struct Waiting {
    Turn turn;
    int speed;  // 0: the observer's own
  };
  void Start(Waiting waiting);
  // Ends the running turn and gives the observer its own speed back.
  void FinishRunning();

  CubeView& observer_;
  Cube& cube_;
  std::deque<Waiting> waiting_;
  Turn running_;      // meaningful while the observer animates
  int ownSpeed_ = 0;  // the observer's speed while a turn runs at another; 0 otherwise
};
