// The walk through a solution, move by move: the moves, where the walk stands, its counter
// and progress, and the turns that take it one twist forward or back. Any solver can feed
// it; whole-cube rotations (x, y, z) are passed on the way, only the other moves count as
// twists.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Move.h"
#include "view/Animation.h"

class Walk {
 public:
  Walk() = default;  // no walk: nothing to go through
  explicit Walk(std::vector<Move> moves);

  const std::vector<Move>& Moves() const { return moves_; }
  // The moves from the walk's position on.
  std::span<const Move> Remaining() const { return std::span(moves_).subspan(index_); }
  int StepIndex() const { return static_cast<int>(index_); }
  int TwistCount() const { return twistCount_; }
  int TwistsDone() const { return twistsDone_; }
  bool AtEnd() const { return index_ >= moves_.size(); }
  // The walk shows its position while it has twists and has not reached its end.
  bool Active() const { return twistCount_ > 0 && !AtEnd(); }
  bool CanGoBack() const { return twistsDone_ > 0; }
  // The move at the walk's position; nothing at the end.
  std::optional<Move> CurrentStep() const;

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
  // The quarter turns that show the moves from..to.
  std::vector<Turn> TurnsOf(std::size_t from, std::size_t to) const;

  std::vector<Move> moves_;
  std::size_t index_ = 0;
  int twistCount_ = 0;
  int twistsDone_ = 0;
};

// A whole-cube rotation: x, y or z.
bool IsRotation(Move move);
