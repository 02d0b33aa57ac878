// Reading and writing notation texts ("R U R' U'", "(R U R' U')3", "[R, U]", "RUR'U'").
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Move.h"

// Where a refused text went wrong: lines and columns are 1-based and counted in characters
// (a UTF-8 sequence is one); `line` is 0 for a text of one line, where the column alone says
// where. `offset` counts the characters before the place from the start of the text and
// `length` those of the part refused, so that an edit can select it.
struct TextPlace {
  int line = 0;
  int column = 1;
  int offset = 0;
  int length = 0;
};

// A text that cannot be read: what() is the message shown, e.g.
// "cannot read the moves at column 5: unexpected 'Q'". Kind() names the reason as a row
// of lang/NotationTexts, whose {1} and {2} GetFound() and GetOther() fill in, so that a
// window can say it in its own language.
class NotationError : public std::runtime_error {
 public:
  NotationError(const std::string& message, std::string kind, TextPlace place, std::string found,
                std::string other = {})
      : std::runtime_error(message),
        kind_(std::move(kind)),
        place_(place),
        found_(std::move(found)),
        other_(std::move(other)) {}

  const std::string& Kind() const { return kind_; }
  const TextPlace& Place() const { return place_; }
  int GetLine() const { return place_.line; }
  int GetColumn() const { return place_.column; }
  // What was found there: the whole character, the count, or for step texts the step.
  const std::string& GetFound() const { return found_; }
  // What was wanted instead, or the limit passed; empty when the reason needs none.
  const std::string& GetOther() const { return other_; }

 private:
  std::string kind_;
  TextPlace place_;
  std::string found_;
  std::string other_;
};

// A text that would make more moves than this is refused where it passes the limit.
inline constexpr std::size_t kMaxMoves = 1'000'000;

// "R", "Uw'", "x2": wide moves are written with w, half turns without '.
std::string FormatMove(Move move);
// The moves separated by single blanks; "" for none.
std::string FormatMoves(std::span<const Move> moves);

// Moves are U D L R F B, M E S, Uw..Bw (or u d l r f b), x y z, each with no suffix, ', 2
// or 2'; blanks between them are optional. Around moves:
//   (A)  (A)n  (A)'  (A)n'   a group, repeated n times (1..), inverted with '
//   [A, B]                   the commutator A B A' B'
//   [A: B]                   the conjugate A B A'
// Groups and brackets nest, and brackets take the same count and ' as groups. `()` and
// `.` (a pause) are no moves; `// ...` to the end of the line and `/* ... */` are comments.
// An empty or blank text is no moves. Throws NotationError, with the reason and the place,
// at the first part that does not fit: an unexpected character, a '(' '[' or "/*" never
// closed (at its opening), a ')' or ']' without its opening or closing the other kind of
// bracket, a bracket with one part, a count of 0 or above kMaxMoves, or more moves than
// kMaxMoves in all.
std::vector<Move> ParseMoves(std::string_view text);
