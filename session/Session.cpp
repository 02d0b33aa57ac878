#include "session/Session.h"

#include <memory>
#include <utility>

#include "model/Diagnosis.h"
#include "notation/Notation.h"
#include "notation/StepText.h"
#include "session/MoveTurns.h"
#include "solver/LayerSolver.h"
#include "solver/Orientation.h"
#include "twophase/RandomState.h"
#include "twophase/Search.h"

std::vector<Turn> Session::Apply(std::vector<Turn> turns) {
  for (Turn turn : turns) ApplyTurn(cube_, turn);
  return turns;
}

std::vector<Turn> Session::PlayCommand(const Command& command) {
  // By the centres, not by the settings: after a whole-cube turn the colour has moved.
  std::vector<Turn> turns;
  for (Turn turn : command) {
    if (!turn.rotation) turn.code = cube_.FindSideByColor(turn.code);
    ApplyTurn(cube_, turn);
    turns.push_back(turn);
  }
  return turns;
}

Shown Session::RecordAndPlay(const Command& command, int speed) {
  Shown shown{.turns = PlayCommand(command), .speed = speed};
  history_.Record(command);
  EndWalk();
  return shown;
}

Shown Session::Twist(int colour, bool clockwise) {
  return RecordAndPlay({Turn::Twist(colour, clockwise)});
}

Shown Session::PlayMoves(std::span<const Move> moves) {
  const Command command = ColorCommand(cube_, TurnsOfMoves(moves));
  if (command.empty()) return {};
  return RecordAndPlay(command);
}

Shown Session::Scramble(std::uint32_t seed) {
  const twophase::RandomStateScramble scramble = twophase::RandomState(seed);
  return RecordAndPlay(ColorCommand(cube_, TurnsOfMoves(MovesFromSteps(scramble.steps))),
                       kFastestSpeed);
}

Shown Session::Undo() {
  if (!history_.CanUndo()) return {};
  Shown shown{.turns = PlayCommand(history_.Undo())};
  EndWalk();
  return shown;
}

Shown Session::Redo() {
  if (!history_.CanRedo()) return {};
  Shown shown{.turns = PlayCommand(history_.Redo())};
  EndWalk();
  return shown;
}

Shown Session::Replace(const Cube& cube) {
  cube_ = cube;
  EndWalk();
  // The old twists mean nothing on another cube.
  history_.Clear();
  return {.turns = {}, .redraw = true};
}

void Session::EndWalk() {
  walk_ = Walk();
  panel_.content = WalkPanel::Content::None;
  panel_.canNext = false;
  panel_.canPrevious = false;
  panel_.progress = 0;
}

void Session::ShowStep() {
  panel_.content = WalkPanel::Content::Step;
  panel_.progressMaximum = walk_.TwistCount();
  panel_.progress = walk_.Progress();
}

Shown Session::CannotBeSolved(std::vector<Turn> turns) {
  walk_ = Walk();
  panel_.content = WalkPanel::Content::CannotBeSolved;
  panel_.canNext = false;
  panel_.canPrevious = false;
  return {.turns = Apply(std::move(turns)), .announce = true};
}

Shown Session::StartWalk(Walk walk, std::vector<Turn> turns) {
  walk_ = std::move(walk);
  for (Turn rotation : walk_.PassRotations()) turns.push_back(rotation);
  panel_.canPrevious = false;
  if (walk_.Active()) {
    ShowStep();
    panel_.canNext = true;
  } else {
    panel_.content = WalkPanel::Content::Finished;
    panel_.canNext = false;
  }
  return {.turns = Apply(std::move(turns)), .announce = true};
}

// The diagnosis decides whether the cube can be solved; the solvers solve every cube it
// accepts.
Shown Session::Solve() {
  const bool solvable = Diagnose(cube_).Solvable();
  OrientationResult best = FindBestOrientation(cube_);
  // Centres that repeat a colour: refused before any turn.
  if (!best.searched) return CannotBeSolved({});
  std::vector<Turn> turns;
  for (int code : best.rotations) turns.push_back(Turn::Rotation(code));
  // Any other cube is first turned the way the search left it, as the window always has.
  if (!solvable) return CannotBeSolved(std::move(turns));
  const std::unique_ptr<LayerSolver> solution = std::move(best.solution);
  return StartWalk(
      solution->GetStepCount() == 0 ? Walk() : Walk(MovesFromSteps(solution->GetSteps())),
      std::move(turns));
}

Shown Session::SolveShort(std::chrono::microseconds budget) {
  if (!Diagnose(cube_).Solvable()) return CannotBeSolved({});
  const twophase::Solution solution = twophase::Solve(cube_, {.budget = budget});
  return StartWalk(solution.steps.empty() ? Walk() : Walk(MovesFromSteps(solution.steps)), {});
}

Shown Session::Next() {
  if (!walk_.Active()) return {};
  Shown shown{.turns = Apply(walk_.Forward()), .announce = true};
  if (walk_.AtEnd()) {
    panel_.content = WalkPanel::Content::Finished;
    panel_.canNext = false;
    return shown;
  }
  ShowStep();
  panel_.canPrevious = true;
  return shown;
}

Shown Session::Previous() {
  std::vector<Turn> turns = walk_.Back();
  if (turns.empty()) return {};
  panel_.canNext = true;
  if (!walk_.CanGoBack()) panel_.canPrevious = false;
  ShowStep();
  return {.turns = Apply(std::move(turns)), .announce = true};
}

std::string Session::RemainingSolution() const {
  if (!walk_.Active()) return {};
  return FormatMoves(walk_.Remaining());
}

KeptState Session::Keep() const {
  KeptState state;
  state.cube = cube_;
  if (walk_.Active()) {
    state.walk = KeptWalk{.moves = walk_.Moves(), .twistsDone = walk_.TwistsDone()};
  }
  return state;
}

std::optional<Shown> Session::Restore(const KeptState& state) {
  Walk walk;
  if (state.walk) {
    walk = Walk(state.walk->moves);
    walk.PassRotations();
    while (walk.Active() && walk.TwistsDone() < state.walk->twistsDone) walk.Forward();
    if (!walk.Active() || walk.TwistsDone() != state.walk->twistsDone) return std::nullopt;
    Cube solved = state.cube;
    ApplyMoves(solved, walk.Remaining());
    if (!solved.IsSolved()) return std::nullopt;
  }
  Shown shown = Replace(state.cube);
  if (walk.Active()) {
    walk_ = std::move(walk);
    ShowStep();
    panel_.canNext = true;
    panel_.canPrevious = walk_.CanGoBack();
    shown.announce = true;
  }
  return shown;
}
