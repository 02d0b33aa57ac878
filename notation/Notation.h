// Reading notation texts ("R U R' U'", "(R U R' U')3", "RUR'U'") and the solver's step
// texts as moves.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "notation/Move.h"

// A text that cannot be read: what() is the message shown, e.g.
// "cannot read the moves at column 5: 'Q'".
class NotationError : public std::runtime_error {
 public:
  NotationError(const std::string& message, int column, std::string found)
      : std::runtime_error(message), column_(column), found_(std::move(found)) {}

  // 1-based.
  int GetColumn() const { return column_; }
  // What was found there: the whole character, or for step texts the whole step.
  const std::string& GetFound() const { return found_; }

 private:
  int column_;
  std::string found_;
};

// A repeat or a text that would make more moves than this is refused at its count.
inline constexpr std::size_t kMaxMoves = 1'000'000;

// Moves are U D L R F B, M E S, Uw..Bw (or u d l r f b), x y z, each with no suffix, ', 2
// or 2'; blanks between them are optional. A group "( ... )" may be followed by a repeat
// count 1..; groups nest. An empty or blank text is no moves. Throws NotationError at the
// first character that does not fit; an unclosed group is reported at its '('.
std::vector<Move> ParseMoves(std::string_view text);

// The moves of a solver step text: T0..T5 are U D L F R B with + (clockwise), - (') or 2;
// R0+ R1+ R2+ R4+ are x x' y y'. Throws NotationError ("cannot read the steps at column 4:
// 'T6+'") at the first step that is not one of these.
std::vector<Move> MovesFromSteps(std::string_view steps);
// The step text written in notation, moves separated by single blanks.
std::string StepsToNotation(std::string_view steps);
