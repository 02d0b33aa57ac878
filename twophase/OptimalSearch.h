// Solutions of the fewest face turns there are (a half turn counts one), with the proof
// that none shorter exists: iterative deepening, pruned by the optimal table looked up
// along the three axes, on every core of the machine.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Cube.h"
#include "twophase/OptimalTable.h"
#include "twophase/Search.h"

namespace twophase {

struct OptimalProgress {
  bool building = false;     // the table is being built
  double buildFraction = 0;  // 0 to 1 while building
  int depth = 0;             // the length being searched
  std::uint64_t nodes = 0;   // cubes looked at so far
  double nodesPerSecond = 0;
};

struct OptimalOptions {
  OptimalTableSize tableSize = OptimalTableSize::Large;
  // Zero or less: no bound. Bounds the search, not the building of a missing table.
  std::chrono::milliseconds timeLimit{0};
  // Stops the build or the search soon after it is set.
  const std::atomic<bool>* cancel = nullptr;
  // Called from the caller's thread a few times a second and when the depth changes.
  std::function<void(const OptimalProgress&)> progress;
  // Zero: every core of the machine.
  unsigned threads = 0;
};

enum class OptimalStatus {
  Optimal,         // turns is a shortest solution
  NotProven,       // stopped first: turns is the best known solution, none shorter than lowerBound
  Cancelled,       // cancelled while the table was built: no solution
  CannotBeSolved,  // see fault
};

struct OptimalSolution {
  OptimalStatus status = OptimalStatus::Optimal;
  CubeFault fault = CubeFault::None;
  std::vector<FaceTurn> turns;
  std::string steps;   // the turns as step text
  int lowerBound = 0;  // no solution has fewer turns
  std::uint64_t nodes = 0;
};

OptimalSolution SolveOptimally(const Cube& cube, const OptimalOptions& options = {});

}  // namespace twophase
