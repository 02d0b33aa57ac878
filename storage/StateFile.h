// The state file: what is kept between runs in the user's state folder, so that the program
// opens where the user left it: the cube, the direction the view looks at it from and a walk
// under way with its position. Text lines, checked whole before anything is taken from them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Cube.h"
#include "model/Move.h"
#include "model/Vector.h"

// How the view looks at the cube: three unit vectors at right angles, up = eye x right.
struct ViewOrientation {
  Vector eye;
  Vector right;
  Vector up;

  bool operator==(const ViewOrientation&) const = default;
};

// A walk under way: its moves and how many of its twists are done.
struct KeptWalk {
  std::vector<Move> moves;
  int twistsDone = 0;

  bool operator==(const KeptWalk&) const = default;
};

struct KeptState {
  Cube cube;
  ViewOrientation view;
  std::optional<KeptWalk> walk;
};

// Raised for a state file that cannot be read or taken; what() says why, in English.
class StateFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string FormatState(const KeptState& state);
// Checks the whole text: the first line, every key once and in order, 54 colour codes 0..5,
// an orientation of unit vectors at right angles, moves in notation and a count of twists
// done that the moves have. Throws StateFileError naming the line.
KeptState ParseState(std::string_view text);

// $XDG_STATE_HOME/rotix/state, by default ~/.local/state/rotix/state (a relative
// $XDG_STATE_HOME is ignored, as the XDG rules ask); empty when there is no home either.
std::string ChooseStatePath(std::string_view xdgStateHome, std::string_view home);
// ChooseStatePath with this process's environment.
std::string FindStatePath();

// Nothing when there is no file; throws StateFileError for a file that cannot be read or
// taken.
std::optional<KeptState> ReadStateFile(const std::string& path);
// Creates the folder when missing and writes the file whole; false when it cannot.
bool WriteStateFile(const std::string& path, const KeptState& state);
