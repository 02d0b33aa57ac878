// The walk through a solution, step by step: the steps, where the walk stands, its counter
// and progress, and the turns that take it one twist forward or back. Any solver can feed
// it: steps are three characters each, "T<side><+|-|2>" for a twist of the layer at a side
// position (2: a half turn) and "R<code><sign>" for a whole-cube rotation with
// RotateCube's code (sign 2: twice).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "view/Animation.h"

class Walk {
 public:
  Walk() = default;  // no walk: nothing to go through
  explicit Walk(std::string steps);

  const std::string& Steps() const { return steps_; }
  int StepIndex() const { return index_; }
  int TwistCount() const { return twistCount_; }
  int TwistsDone() const { return twistsDone_; }
  bool AtEnd() const { return 3 * index_ >= static_cast<int>(steps_.size()); }
  // The walk shows its position while it has twists and has not reached its end.
  bool Active() const { return twistCount_ > 0 && !AtEnd(); }
  bool CanGoBack() const { return twistsDone_ > 0; }
  // The step at the walk's position; empty at the end.
  std::string_view CurrentStep() const;

  // Passes the rotations from the position on; the turns that show them.
  std::vector<Turn> PassRotations();
  // Goes over the twist at the position and the rotations after it; nothing when the walk
  // is not Active.
  std::vector<Turn> Forward();
  // Goes back over the last twist done and the rotations before it; the turns that undo
  // them, in order. Nothing when no twist is done.
  std::vector<Turn> Back();

  // "<stepWord><n> / <twists>" for the twist the walk waits at, counted from 1.
  std::string Counter(std::string_view stepWord) const;
  // The progress bar's value: the twist the walk waits at, counted from 1.
  int Progress() const { return twistsDone_ + 1; }

 private:
  char Kind() const { return steps_[3 * index_]; }
  int Digit() const { return steps_[3 * index_ + 1] - '0'; }
  char Sign() const { return steps_[3 * index_ + 2]; }
  int Repeats() const { return Sign() == '2' ? 2 : 1; }

  std::string steps_;
  int index_ = 0;
  int twistCount_ = 0;
  int twistsDone_ = 0;
};
