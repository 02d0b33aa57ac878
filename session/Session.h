// What the user does to the cube, written once for every front end: the cube worked on, the
// history of the user's own twists, the walk through a solution and the state of the step
// panel. Each command changes the session at once and returns what to show: the turns to
// animate on the picture, or that the cube was replaced and must be drawn anew. The session
// holds no language: WalkPanelTexts (session/WalkPanelTexts.h) words its panel.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "model/Move.h"
#include "session/History.h"
#include "session/Walk.h"
#include "view/Animation.h"

// What a command asks the window to show.
struct Shown {
  // Quarter turns to animate, in order, from the cube as the previous commands left it.
  std::vector<Turn> turns;
  // 1..10 shows the turns at that speed instead of the user's; 0 the user's.
  int speed = 0;
  // The cube was replaced: draw it anew, no turns to show.
  bool redraw = false;
  // The panel shows a new step, "Finished!" or the verdict: say it to a screen reader.
  bool announce = false;

  bool operator==(const Shown&) const = default;
};

// The step panel below the picture.
struct WalkPanel {
  enum class Content {
    None,            // nothing shown
    Step,            // the step the walk waits at, its counter and progress
    Finished,        // "Finished!"
    CannotBeSolved,  // the screwdriver text and why the cube cannot be solved
  };
  Content content = Content::None;
  bool canNext = false;
  bool canPrevious = false;
  // The progress bar: the twist the walk waits at, counted from 1, of `progressMaximum`.
  int progress = 0;
  int progressMaximum = 100;

  bool operator==(const WalkPanel&) const = default;
};

// The scramble's turns are shown at the fastest animation speed.
inline constexpr int kFastestSpeed = 10;

class Session {
 public:
  explicit Session(const Cube& cube = Cube()) : cube_(cube) {}

  // The cube with every command applied; turns still being shown are already in it.
  const Cube& GetCube() const { return cube_; }
  const WalkPanel& Panel() const { return panel_; }
  const Walk& GetWalk() const { return walk_; }
  bool Walking() const { return walk_.Active(); }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

  // The user's own twists: recorded for Undo; each ends any walk.
  // A quarter turn of the side whose centre has `colour`.
  Shown Twist(int colour, bool clockwise);
  // Moves in cube notation, one command for Undo.
  Shown PlayMoves(std::span<const Move> moves);
  // A random-state scramble chosen by the seed, shown at the fastest speed.
  Shown Scramble(std::uint32_t seed);
  Shown Undo();
  Shown Redo();

  // A new cube from a file, a text, the entry dialog or a reset: the history is cleared
  // and the walk ends.
  Shown Replace(const Cube& cube);

  // The layer-by-layer solution from the orientation that needs the fewest twists: the
  // cube turns into it and the walk starts.
  Shown Solve();
  // The fewest-twists solution of the cube as it stands; the search may go on for
  // `budget` looking for a shorter one.
  Shown SolveShort(std::chrono::microseconds budget);
  Shown Next();
  Shown Previous();

  // The rest of the walk in cube notation; empty when no walk goes on.
  std::string RemainingSolution() const;

 private:
  // Plays a recorded command, its twists named by centre colour, on the cube.
  std::vector<Turn> PlayCommand(const Command& command);
  Shown RecordAndPlay(const Command& command, int speed = 0);
  std::vector<Turn> Apply(std::vector<Turn> turns);
  void EndWalk();
  Shown StartWalk(Walk walk, std::vector<Turn> turns);
  Shown CannotBeSolved(std::vector<Turn> turns);
  void ShowStep();

  Cube cube_;
  History history_;
  Walk walk_;
  WalkPanel panel_;
};
