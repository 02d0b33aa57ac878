#include "session/Walk.h"

#include <algorithm>

#include "session/MoveTurns.h"

bool IsRotation(Move move) {
  return move.kind == MoveKind::X || move.kind == MoveKind::Y || move.kind == MoveKind::Z;
}

Walk::Walk(std::vector<Move> moves) : moves_(std::move(moves)) {
  twistCount_ = static_cast<int>(
      std::count_if(moves_.begin(), moves_.end(), [](Move m) { return !IsRotation(m); }));
}

std::optional<Move> Walk::CurrentStep() const {
  if (AtEnd()) return std::nullopt;
  return moves_[index_];
}

std::vector<Turn> Walk::TurnsOf(std::size_t from, std::size_t to) const {
  std::vector<Turn> turns;
  for (std::size_t i = from; i < to; ++i) {
    std::vector<Turn> moveTurns = TurnsOfMoves(std::span(moves_).subspan(i, 1));
    // The walk has always shown a half turn as two counter-clockwise quarters.
    if (!IsRotation(moves_[i]) && moves_[i].quarterTurns == 2) {
      for (Turn& turn : moveTurns) turn.clockwise = false;
    }
    turns.insert(turns.end(), moveTurns.begin(), moveTurns.end());
  }
  return turns;
}

std::vector<Turn> Walk::PassRotations() {
  const std::size_t from = index_;
  while (!AtEnd() && IsRotation(moves_[index_])) ++index_;
  return TurnsOf(from, index_);
}

std::vector<Turn> Walk::Forward() {
  if (!Active()) return {};
  const std::size_t from = index_++;
  ++twistsDone_;
  PassRotations();
  return TurnsOf(from, index_);
}

std::vector<Turn> Walk::Back() {
  if (twistsDone_ <= 0) return {};
  --twistsDone_;
  const std::size_t to = index_;
  do {
    --index_;
  } while (IsRotation(moves_[index_]));
  // What Forward showed, undone in reverse.
  const std::vector<Turn> forward = TurnsOf(index_, to);
  std::vector<Turn> turns;
  for (auto turn = forward.rbegin(); turn != forward.rend(); ++turn)
    turns.push_back(Inverse(*turn));
  return turns;
}

std::string Walk::Counter(std::string_view stepWord) const {
  return std::string(stepWord) + std::to_string(twistsDone_ + 1) + " / " +
         std::to_string(twistCount_);
}
