#include "storage/StateFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "notation/Notation.h"
#include "platform/SafeFile.h"

namespace {

constexpr std::string_view kFirstLine = "Rotix state 1";
constexpr std::string_view kStateFileName = "state";
// Far more than any walk needs; a larger file is not ours.
constexpr std::uintmax_t kMaxStateFileSize = 64 * 1024;
constexpr double kTolerance = 1e-6;

std::string VectorText(Vector v) {
  char text[96];
  std::snprintf(text, sizeof text, "%.17g %.17g %.17g", v.x, v.y, v.z);
  return text;
}

[[noreturn]] void Refuse(std::size_t line, const std::string& why) {
  throw StateFileError("line " + std::to_string(line) + ": " + why);
}

// The lines of the text, each without its end; the last line may lack its end.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The value after "<key> " on line `number` (counted from 1).
std::string_view ValueOf(const std::vector<std::string_view>& lines, std::size_t number,
                         std::string_view key) {
  if (number > lines.size()) {
    throw StateFileError("the file ends after " + std::to_string(lines.size()) + " lines; '" +
                         std::string(key) + "' is missing");
  }
  const std::string_view line = lines[number - 1];
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
    Refuse(number, "'" + std::string(key) + "' expected");
  }
  return line.substr(key.size() + 1);
}

Vector ParseVector(std::string_view text, std::size_t line) {
  double values[3];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at == end || *at != ' ') Refuse(line, "three numbers expected");
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc() || !std::isfinite(values[i])) Refuse(line, "three numbers expected");
    at = next;
  }
  if (at != end) Refuse(line, "three numbers expected");
  const Vector v = MakeVector(values[0], values[1], values[2]);
  if (std::abs(Length(v) - 1) > kTolerance) Refuse(line, "not a unit vector");
  return v;
}

bool Near(Vector a, Vector b) { return Length(Subtract(a, b)) <= kTolerance; }

}  // namespace

std::string FormatState(const KeptState& state) {
  std::string text(kFirstLine);
  text += "\ncube ";
  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f)
      text += static_cast<char>('0' + state.cube.GetSide(p).GetFacelet(f));
  }
  text += "\neye " + VectorText(state.view.eye);
  text += "\nright " + VectorText(state.view.right);
  text += "\nup " + VectorText(state.view.up);
  text += '\n';
  if (state.walk) {
    text += "walk " + FormatMoves(state.walk->moves) + '\n';
    text += "done " + std::to_string(state.walk->twistsDone) + '\n';
  }
  return text;
}

KeptState ParseState(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty() || lines[0] != kFirstLine) Refuse(1, "not a state file of this program");
  KeptState state;

  const std::string_view codes = ValueOf(lines, 2, "cube");
  if (codes.size() != 54) Refuse(2, "54 colour codes expected");
  for (int i = 0; i < 54; ++i) {
    if (codes[i] < '0' || codes[i] > '5')
      Refuse(2, "'" + std::string(1, codes[i]) + "' is not a colour code 0 to 5");
    state.cube.GetSide(i / 9).SetFacelet(i % 9, codes[i] - '0');
  }

  state.view.eye = ParseVector(ValueOf(lines, 3, "eye"), 3);
  state.view.right = ParseVector(ValueOf(lines, 4, "right"), 4);
  state.view.up = ParseVector(ValueOf(lines, 5, "up"), 5);
  if (std::abs(Dot(state.view.eye, state.view.right)) > kTolerance ||
      !Near(Cross(state.view.eye, state.view.right), state.view.up)) {
    Refuse(5, "the view's directions are not at right angles");
  }

  if (lines.size() > 5) {
    KeptWalk walk;
    try {
      walk.moves = ParseMoves(ValueOf(lines, 6, "walk"));
    } catch (const NotationError&) {
      Refuse(6, "the walk's moves are not in cube notation");
    }
    const std::string_view done = ValueOf(lines, 7, "done");
    const auto [end, error] =
        std::from_chars(done.data(), done.data() + done.size(), walk.twistsDone);
    if (error != std::errc() || end != done.data() + done.size() || walk.twistsDone < 0) {
      Refuse(7, "a count of twists expected");
    }
    int twists = 0;
    for (Move move : walk.moves) {
      twists += move.kind != MoveKind::X && move.kind != MoveKind::Y && move.kind != MoveKind::Z;
    }
    if (walk.twistsDone >= twists) Refuse(7, "the walk has no twist left");
    state.walk = std::move(walk);
    if (lines.size() > 7) Refuse(8, "the file goes on after the walk");
  }
  return state;
}

std::string ChooseStatePath(std::string_view xdgStateHome, std::string_view home) {
  std::filesystem::path base;
  if (xdgStateHome.starts_with('/')) {
    base = xdgStateHome;
  } else if (!home.empty()) {
    base = std::filesystem::path(home) / ".local" / "state";
  } else {
    return {};
  }
  return (base / "rotix" / kStateFileName).string();
}

std::string FindStatePath() {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  return ChooseStatePath(xdg ? xdg : "", home ? home : "");
}

std::optional<KeptState> ReadStateFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxStateFileSize) throw StateFileError("cannot read " + path);
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw StateFileError("cannot read " + path);
  return ParseState(text.str());
}

bool WriteStateFile(const std::string& path, const KeptState& state) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty() && !CreateFolders(folder)) return false;
  return static_cast<bool>(WriteFileAtomically(path, FormatState(state)));
}
