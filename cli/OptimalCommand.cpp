#include "cli/OptimalCommand.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "twophase/OptimalSearch.h"

namespace {

constexpr const char* kProgram = "rotix-cli";
constexpr long long kLongestTime = 7LL * 24 * 3600 * 1000;

std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int) { interrupted = true; }

struct Settings {
  twophase::OptimalTableSize size = twophase::OptimalTableSize::Large;
  std::chrono::milliseconds time{0};
  bool progress = false;
  bool terminal = false;  // progress rewrites one line
};
Settings settings;

// Writes the progress: on a terminal one line rewritten in place, else a line per
// new depth and per tenth of the build.
class ProgressWriter {
 public:
  void operator()(const twophase::OptimalProgress& p) {
    std::string line;
    if (p.building) {
      const int tenth = static_cast<int>(p.buildFraction * 10);
      if (!settings.terminal && tenth == lastTenth_) return;
      lastTenth_ = tenth;
      line =
          "building the table: " + std::to_string(static_cast<int>(p.buildFraction * 100)) + " %";
    } else {
      if (!settings.terminal && p.depth == lastDepth_) return;
      lastDepth_ = p.depth;
      char figures[96];
      std::snprintf(figures, sizeof figures,
                    "searching %d face turns, %.1f M cubes, %.1f M cubes/s", p.depth,
                    static_cast<double>(p.nodes) / 1e6, p.nodesPerSecond / 1e6);
      line = figures;
    }
    if (settings.terminal) {
      std::cerr << "\r\033[K" << kProgram << ": " << line << std::flush;
      written_ = true;
    } else {
      std::cerr << kProgram << ": " << line << '\n';
    }
  }
  ~ProgressWriter() {
    if (written_) std::cerr << "\r\033[K" << std::flush;
  }

 private:
  int lastTenth_ = -1;
  int lastDepth_ = -1;
  bool written_ = false;
};

}  // namespace

void PrepareOptimal(const ParsedArguments& args) {
  const bool optimal = args.Has("--optimal");
  // --time without --optimal belongs to --short.
  for (const char* option : {"--progress", "--table"}) {
    if (args.Has(option) && !optimal)
      throw UsageError("option '" + std::string(option) + "' needs '--optimal'");
  }
  if (!optimal) return;
  for (const char* other : {"--best", "--short", "--describe"}) {
    if (args.Has(other))
      throw UsageError("options '--optimal' and '" + std::string(other) +
                       "' cannot be used together");
  }
  if (args.Has("--time")) {
    long long ms = 0;
    if (!ParseWholeNumber(args.Value("--time"), 1, kLongestTime, ms)) {
      throw UsageError("option '--time' needs a whole number of milliseconds from 1 to " +
                       std::to_string(kLongestTime) + ", not '" + args.Value("--time") + "'");
    }
    settings.time = std::chrono::milliseconds(ms);
  }
  const std::string table = args.Value("--table", "large");
  if (table != "large" && table != "small")
    throw UsageError("unknown table '" + table + "' (large or small)");
  settings.size =
      table == "small" ? twophase::OptimalTableSize::Small : twophase::OptimalTableSize::Large;
  settings.terminal = ::isatty(STDERR_FILENO) != 0;
  settings.progress = args.Has("--progress") || settings.terminal;
  std::signal(SIGINT, OnInterrupt);
}

OptimalRun SolveOptimalForCli(const Cube& cube, const std::string& label) {
  OptimalRun run;
  if (interrupted) {
    run.interrupted = true;
    return run;
  }
  twophase::OptimalOptions options;
  options.tableSize = settings.size;
  options.timeLimit = settings.time;
  options.cancel = &interrupted;
  twophase::OptimalSolution solution;
  {
    ProgressWriter writer;
    if (settings.progress)
      options.progress = [&](const twophase::OptimalProgress& p) { writer(p); };
    solution = twophase::SolveOptimally(cube, options);
  }
  if (interrupted) {
    run.interrupted = true;
    return run;
  }
  if (solution.status == twophase::OptimalStatus::CannotBeSolved) return run;
  run.solved = true;
  run.steps = solution.steps;
  if (solution.status == twophase::OptimalStatus::NotProven) {
    std::cerr << kProgram << ": " << label << "not proven optimal: " << solution.turns.size()
              << " face turns, none fewer than " << solution.lowerBound << " exist\n";
  }
  return run;
}
