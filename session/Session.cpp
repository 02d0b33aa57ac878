#include "session/Session.h"

#include <memory>
#include <utility>

#include "notation/Notation.h"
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
  std::vector<Turn> turns;
  for (const twophase::FaceTurn& t : scramble.turns) {
    if (t.quarters == 3) {
      turns.push_back(Turn::Twist(t.side, false));
    } else {
      for (int k = 0; k < t.quarters; ++k) turns.push_back(Turn::Twist(t.side, true));
    }
  }
  return RecordAndPlay(ColorCommand(cube_, turns), kFastestSpeed);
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
  return {.redraw = true};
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

Shown Session::Solve() {
  OrientationResult best = FindBestOrientation(cube_);
  // Centres that repeat a colour: refused before any turn.
  if (!best.searched) return CannotBeSolved({});
  std::vector<Turn> turns;
  for (int code : best.rotations) turns.push_back(Turn::Rotation(code));
  const std::unique_ptr<LayerSolver> solution = std::move(best.solution);
  if (solution->GetStepCount() < 0) return CannotBeSolved(std::move(turns));
  return StartWalk(solution->GetStepCount() == 0 ? Walk() : Walk(solution->GetSteps()),
                   std::move(turns));
}

Shown Session::SolveShort(std::chrono::microseconds budget) {
  const twophase::Solution solution = twophase::Solve(cube_, {.budget = budget});
  if (solution.status != twophase::SolveStatus::Solved) return CannotBeSolved({});
  return StartWalk(solution.steps.empty() ? Walk() : Walk(solution.steps), {});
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
  return StepsToNotation(std::string_view(walk_.Steps()).substr(3 * walk_.StepIndex()));
}
