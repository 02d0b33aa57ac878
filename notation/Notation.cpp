#include "notation/Notation.h"

#include "notation/ShownCharacter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

int CharacterCount(std::string_view text) {
  int count = 0;
  for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

// The line and column of a byte position, counted when a refusal needs them.
TextPlace PlaceOf(std::string_view text, std::size_t pos, std::size_t bytes) {
  TextPlace place;
  place.line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < pos; ++i) {
    if (text[i] == '\n') {
      ++place.line;
      lineStart = i + 1;
    }
  }
  place.column = CharacterCount(text.substr(lineStart, pos - lineStart)) + 1;
  place.offset = CharacterCount(text.substr(0, pos));
  place.length = CharacterCount(text.substr(pos, bytes));
  // Line ends with nothing but blanks after them do not make a second line.
  const std::size_t firstBreak = text.find('\n');
  if (firstBreak == std::string_view::npos ||
      text.find_first_not_of(" \t\r\n", firstBreak) == std::string_view::npos) {
    place.line = 0;
  }
  return place;
}

// The English message; lang/NotationTexts holds the same in every language.
std::string Why(std::string_view kind, std::string_view found, std::string_view other) {
  const std::string f(found), o(other);
  if (kind == "character") return "unexpected '" + ShownCharacter(f) + "'";
  if (kind == "unclosed") return "'" + f + "' has no '" + o + "' to close it";
  if (kind == "unopened") return "'" + f + "' without an opening '" + o + "'";
  if (kind == "mismatched") return "'" + f + "' where '" + o + "' was expected";
  if (kind == "one-part") return "'[' needs two parts, as in [A, B] or [A: B]";
  if (kind == "count") return "a count is a whole number from 1 to " + o + ", not " + f;
  return "more than the limit of " + o + " moves";  // limit
}

[[noreturn]] void Refuse(std::string_view text, std::string_view kind, std::size_t pos,
                         std::size_t bytes, std::string found, std::string other = {}) {
  const TextPlace place = PlaceOf(text, pos, bytes);
  std::string where = "column " + std::to_string(place.column);
  if (place.line > 0) where = "line " + std::to_string(place.line) + ", " + where;
  const std::string message = "cannot read the moves at " + where + ": " + Why(kind, found, other);
  throw NotationError(message, std::string(kind), place, std::move(found), std::move(other));
}

// The character at `pos` (a whole UTF-8 sequence) refused as unexpected.
[[noreturn]] void RefuseCharacter(std::string_view text, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  Refuse(text, "character", pos, end - pos, std::string(text.substr(pos, end - pos)));
}

const std::string kLimit = std::to_string(kMaxMoves);

// A group or bracket being read, or the whole text at the bottom of the stack.
struct Frame {
  char opener;                  // '(' or '[', 0 for the whole text
  std::size_t openPos;          // of the opener
  std::vector<Move> firstPart;  // a bracket's part before its ',' or ':'
  std::vector<Move> moves;      // the part being read
  char separator = 0;           // ',' or ':' once read
  bool written = false;         // the part being read holds a move, group or bracket
};

void Invert(std::vector<Move>& moves) { moves = InverseMoves(moves); }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) { stack_.push_back({0, 0, {}, {}}); }

  std::vector<Move> Read() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsBlank(c) || c == '.') {
        ++pos_;
      } else if (c == '/') {
        SkipComment();
      } else if (c == '(' || c == '[') {
        stack_.push_back({c, pos_, {}, {}});
        ++pos_;
      } else if (c == ',' || c == ':') {
        Separate();
      } else if (c == ')' || c == ']') {
        Close();
      } else if (std::optional<MoveKind> kind = KindOfLetter(c)) {
        ReadMove(*kind);
      } else {
        RefuseCharacter(text_, pos_);
      }
    }
    if (stack_.size() > 1) {
      const Frame& open = stack_.back();
      Refuse(text_, "unclosed", open.openPos, 1, std::string(1, open.opener),
             open.opener == '(' ? ")" : "]");
    }
    return std::move(stack_.back().moves);
  }

 private:
  void SkipComment() {
    const std::string_view rest = text_.substr(pos_);
    if (rest.starts_with("//")) {
      const std::size_t end = text_.find('\n', pos_);
      pos_ = end == std::string_view::npos ? text_.size() : end;
    } else if (rest.starts_with("/*")) {
      const std::size_t end = text_.find("*/", pos_ + 2);
      if (end == std::string_view::npos) Refuse(text_, "unclosed", pos_, 2, "/*", "*/");
      pos_ = end + 2;
    } else {
      RefuseCharacter(text_, pos_);
    }
  }

  void Separate() {
    Frame& frame = stack_.back();
    if (frame.opener != '[' || frame.separator != 0) RefuseCharacter(text_, pos_);
    if (!frame.written) RefuseOnePart(frame);
    frame.firstPart = std::move(frame.moves);
    frame.moves.clear();
    frame.separator = text_[pos_];
    frame.written = false;
    ++pos_;
  }

  // `frame` ends at pos_ or runs to the end of the text.
  [[noreturn]] void RefuseOnePart(const Frame& frame) {
    std::size_t end = text_.find(']', pos_);
    end = end == std::string_view::npos ? text_.size() : end + 1;
    Refuse(text_, "one-part", frame.openPos, end - frame.openPos, "[");
  }

  void Close() {
    const char closer = text_[pos_];
    const char opener = closer == ')' ? '(' : '[';
    if (stack_.size() == 1) {
      Refuse(text_, "unopened", pos_, 1, std::string(1, closer), std::string(1, opener));
    }
    Frame frame = std::move(stack_.back());
    if (frame.opener != opener) {
      Refuse(text_, "mismatched", pos_, 1, std::string(1, closer), frame.opener == '(' ? ")" : "]");
    }
    std::vector<Move> moves;
    if (frame.opener == '(') {
      moves = std::move(frame.moves);
    } else {
      if (frame.separator == 0 || !frame.written) RefuseOnePart(frame);
      const std::vector<Move>& a = frame.firstPart;
      const std::vector<Move>& b = frame.moves;
      const std::size_t size = 2 * a.size() + (frame.separator == ',' ? 2 : 1) * b.size();
      if (size > kMaxMoves)
        Refuse(text_, "limit", frame.openPos, pos_ + 1 - frame.openPos, "", kLimit);
      moves.reserve(size);
      moves.insert(moves.end(), a.begin(), a.end());
      moves.insert(moves.end(), b.begin(), b.end());
      const std::vector<Move> undoA = InverseMoves(a);
      moves.insert(moves.end(), undoA.begin(), undoA.end());
      if (frame.separator == ',') {
        const std::vector<Move> undoB = InverseMoves(b);
        moves.insert(moves.end(), undoB.begin(), undoB.end());
      }
    }
    stack_.pop_back();
    ++pos_;
    Repeat(moves);
    if (pos_ < text_.size() && text_[pos_] == '\'') {
      Invert(moves);
      ++pos_;
    }
    Add(std::move(moves), frame.openPos);
  }

  // The count after a group or bracket, if any.
  void Repeat(std::vector<Move>& moves) {
    const std::size_t countPos = pos_;
    std::size_t repeats = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      // Held just above the limit so that long digit strings cannot overflow.
      repeats = std::min(repeats * 10 + static_cast<std::size_t>(text_[pos_] - '0'), kMaxMoves + 1);
      ++pos_;
    }
    if (pos_ == countPos) return;
    const std::string count(text_.substr(countPos, pos_ - countPos));
    if (text_[countPos] == '0' || repeats > kMaxMoves) {
      Refuse(text_, "count", countPos, count.size(), count, kLimit);
    }
    if (moves.size() * repeats > kMaxMoves)
      Refuse(text_, "limit", countPos, count.size(), "", kLimit);
    const std::size_t length = moves.size();
    moves.reserve(length * repeats);
    for (std::size_t k = 1; k < repeats; ++k) {
      for (std::size_t i = 0; i < length; ++i) moves.push_back(moves[i]);
    }
  }

  void ReadMove(MoveKind kind) {
    const std::size_t start = pos_;
    ++pos_;
    if (kind <= MoveKind::B && pos_ < text_.size() && text_[pos_] == 'w') {
      kind = WideOf(kind);
      ++pos_;
    }
    int turns = 1;
    if (pos_ < text_.size() && text_[pos_] == '2') {
      turns = 2;
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\'') ++pos_;
    } else if (pos_ < text_.size() && text_[pos_] == '\'') {
      turns = 3;
      ++pos_;
    }
    Frame& frame = stack_.back();
    if (frame.moves.size() == kMaxMoves) Refuse(text_, "limit", start, pos_ - start, "", kLimit);
    frame.moves.push_back({kind, turns});
    frame.written = true;
  }

  // Appends to the part being read what the text from `start` to pos_ gave.
  void Add(std::vector<Move> moves, std::size_t start) {
    Frame& frame = stack_.back();
    if (frame.moves.size() + moves.size() > kMaxMoves) {
      Refuse(text_, "limit", start, pos_ - start, "", kLimit);
    }
    frame.moves.insert(frame.moves.end(), moves.begin(), moves.end());
    frame.written = true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<Frame> stack_;
};

// How each move kind is written, in MoveKind order.
constexpr std::array<const char*, kMoveKindCount> kNames = {
    "U", "D", "L", "R", "F", "B", "M", "E", "S", "Uw", "Dw", "Lw", "Rw", "Fw", "Bw", "x", "y", "z",
};

}  // namespace

std::vector<Move> ParseMoves(std::string_view text) { return Reader(text).Read(); }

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
