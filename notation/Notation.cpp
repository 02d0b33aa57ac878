#include "notation/Notation.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Every character before the refused one was read, so all are ASCII and the column is the
// byte position; the refused one may be a UTF-8 sequence and is shown whole.
[[noreturn]] void RefuseAt(std::string_view text, std::size_t pos) {
  const int column = static_cast<int>(pos) + 1;
  std::size_t end = pos + 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  const std::string found(text.substr(pos, end - pos));
  throw NotationError("cannot read the moves at column " + std::to_string(column) + ": '" +
                          found + "'",
                      column, found);
}

std::optional<MoveKind> KindOfLetter(char c) {
  switch (c) {
    case 'U': return MoveKind::U;
    case 'D': return MoveKind::D;
    case 'L': return MoveKind::L;
    case 'R': return MoveKind::R;
    case 'F': return MoveKind::F;
    case 'B': return MoveKind::B;
    case 'M': return MoveKind::M;
    case 'E': return MoveKind::E;
    case 'S': return MoveKind::S;
    case 'u': return MoveKind::Uw;
    case 'd': return MoveKind::Dw;
    case 'l': return MoveKind::Lw;
    case 'r': return MoveKind::Rw;
    case 'f': return MoveKind::Fw;
    case 'b': return MoveKind::Bw;
    case 'x': return MoveKind::X;
    case 'y': return MoveKind::Y;
    case 'z': return MoveKind::Z;
    default: return std::nullopt;
  }
}

// The wide move of a face letter written with w; the face moves come first in MoveKind,
// in the same order as the wide ones.
MoveKind WideOf(MoveKind face) {
  return static_cast<MoveKind>(static_cast<int>(MoveKind::Uw) + static_cast<int>(face));
}

struct OpenGroup {
  std::size_t pos;    // of its '('
  std::size_t first;  // index of its first move
};

// How each move kind is written, in MoveKind order.
constexpr std::array<const char*, kMoveKindCount> kNames = {
    "U", "D", "L", "R", "F", "B", "M", "E", "S",
    "Uw", "Dw", "Lw", "Rw", "Fw", "Bw", "x", "y", "z",
};

}  // namespace

std::vector<Move> ParseMoves(std::string_view text) {
  std::vector<Move> moves;
  std::vector<OpenGroup> open;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsBlank(c)) {
      ++pos;
    } else if (c == '(') {
      open.push_back({pos, moves.size()});
      ++pos;
    } else if (c == ')') {
      // An empty group is more likely a slip than an intention.
      if (open.empty() || open.back().first == moves.size()) RefuseAt(text, pos);
      const std::size_t first = open.back().first;
      open.pop_back();
      ++pos;
      if (pos == text.size() || !IsDigit(text[pos])) continue;
      const std::size_t countPos = pos;
      if (text[pos] == '0') RefuseAt(text, pos);
      std::size_t repeats = 0;
      while (pos < text.size() && IsDigit(text[pos])) {
        // Held just above the limit so that long digit strings cannot overflow.
        repeats =
            std::min(repeats * 10 + static_cast<std::size_t>(text[pos] - '0'), kMaxMoves + 1);
        ++pos;
      }
      const std::size_t length = moves.size() - first;
      if (length * repeats > kMaxMoves - first) RefuseAt(text, countPos);
      moves.reserve(first + length * repeats);
      for (std::size_t k = 1; k < repeats; ++k) {
        for (std::size_t i = 0; i < length; ++i) moves.push_back(moves[first + i]);
      }
    } else if (std::optional<MoveKind> kind = KindOfLetter(c)) {
      if (moves.size() == kMaxMoves) RefuseAt(text, pos);
      ++pos;
      const bool face = *kind <= MoveKind::B;
      if (face && pos < text.size() && text[pos] == 'w') {
        kind = WideOf(*kind);
        ++pos;
      }
      int turns = 1;
      if (pos < text.size() && text[pos] == '2') {
        turns = 2;
        ++pos;
        if (pos < text.size() && text[pos] == '\'') ++pos;
      } else if (pos < text.size() && text[pos] == '\'') {
        turns = 3;
        ++pos;
      }
      moves.push_back({*kind, turns});
    } else {
      RefuseAt(text, pos);
    }
  }
  if (!open.empty()) RefuseAt(text, open.back().pos);
  return moves;
}


std::string FormatMove(Move move) {
  std::string text = kNames[static_cast<int>(move.kind)];
  if (move.quarterTurns == 2) text += '2';
  if (move.quarterTurns == 3) text += '\'';
  return text;
}

std::string FormatMoves(std::span<const Move> moves) {
  std::string text;
  for (Move move : moves) {
    if (!text.empty()) text += ' ';
    text += FormatMove(move);
  }
  return text;
}
