// Reading and writing notation texts ("R U R' U'", "(R U R' U')3", "RUR'U'").
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Move.h"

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

// "R", "Uw'", "x2": wide moves are written with w, half turns without '.
std::string FormatMove(Move move);
// The moves separated by single blanks; "" for none.
std::string FormatMoves(std::span<const Move> moves);

// Moves are U D L R F B, M E S, Uw..Bw (or u d l r f b), x y z, each with no suffix, ', 2
// or 2'; blanks between them are optional. A group "( ... )" may be followed by a repeat
// count 1..; groups nest. An empty or blank text is no moves. Throws NotationError at the
// first character that does not fit; an unclosed group is reported at its '('.
std::vector<Move> ParseMoves(std::string_view text);

