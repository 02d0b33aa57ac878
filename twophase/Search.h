// Short solutions by the two-phase method: face turns that bring any solvable cube back
// to one colour per side, usually in at most 21 turns (a half turn counts one).
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "twophase/CubieCube.h"

namespace twophase {

// One turn of a side of the cube as it stands: side 0..5 (Top, Bottom, Left, Front,
// Right, Back), quarters 1 clockwise, 2 half, 3 counter-clockwise.
struct FaceTurn {
  int side;
  int quarters;
  bool operator==(const FaceTurn&) const = default;
};

struct SolveOptions {
  // Longest solution wanted; values above kLongestSearch are taken as kLongestSearch.
  // Every solvable cube has one of 21 turns, found in about a millisecond; below 20 the
  // search may have to look through everything up to that length, which takes long.
  int maxLength = 21;
  // Zero or less: return the first solution within maxLength. Otherwise keep looking for
  // shorter ones until the time has run out; the first solution is always waited for.
  std::chrono::microseconds budget{0};
  // With a budget: stop as soon as a solution of at most this many turns turns up, before
  // the time has run out; 0 uses all the time.
  int enough = 0;
  // Searches side by side, each over part of the cube seen along the three axes and
  // inverted. With more than one, which of several solutions of a length comes out
  // depends on timing; with one, the same cube always gets the same solution.
  int threads = 1;
};

inline constexpr int kLongestSearch = 30;

enum class SolveStatus {
  Solved,           // turns (possibly none) that solve the cube
  CannotBeSolved,   // see fault
  NoneWithinLength  // no solution of at most maxLength turns exists
};

struct Solution {
  SolveStatus status = SolveStatus::Solved;
  CubeFault fault = CubeFault::None;
  std::vector<FaceTurn> turns;
  std::string steps;  // the turns as step text, e.g. "T0+T42T3-"
};

Solution Solve(const Cube& cube, const SolveOptions& options = {});

// Builds the move and pruning tables now rather than at the first Solve.
void PrepareTables();

// "T<side><+|2|->" for each turn.
std::string ToStepText(const std::vector<FaceTurn>& turns);
// The turns that undo `turns`.
std::vector<FaceTurn> InverseTurns(const std::vector<FaceTurn>& turns);

// A short English description, "cannot be solved: ...", for logs and the command line.
std::string FaultText(CubeFault fault);

}  // namespace twophase
