// rotix-cli solve --optimal: the fewest face turns, with progress on standard error, a
// time bound, and Ctrl+C that stops the search cleanly.
#pragma once

#include <string>

#include "cli/CommandLine.h"
#include "model/Cube.h"

struct OptimalRun {
  bool solved = false;
  bool interrupted = false;  // Ctrl+C: nothing to print
  std::string steps;         // the solution as step text when solved
};

// Reads --time, --progress and --table (refusing the last two without --optimal) and installs
// the Ctrl+C handler. Throws UsageError.
void PrepareOptimal(const ParsedArguments& args);
// Solves one cube; `label` names it in messages of a batch ("line 3: "), else empty.
// "not proven optimal" goes to standard error when the time bound stops the search.
OptimalRun SolveOptimalForCli(const Cube& cube, const std::string& label);
