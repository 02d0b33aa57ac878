#include "twophase/OptimalSearch.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace twophase {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGodsNumber = 20;
constexpr std::array<int, 6> kOpposite = {1, 0, 4, 5, 2, 3};
// Moves of the first two levels are handed out as jobs to the threads.
constexpr int kJobLevels = 2;
constexpr std::uint64_t kNodesPerCheck = 4096;

// No side twice in a row; two opposite sides (which commute) only in rising order.
bool Follows(int face, int lastFace) {
  return lastFace < 0 || (face != lastFace && !(face == kOpposite[lastFace] && face < lastFace));
}

// The cube looked at along each axis: conjugated by a whole-cube turn that brings that
// axis to Top/Bottom, with each move renamed to the move it becomes there.
struct Axis {
  CubieCube turn, inverse;
  std::array<int, kMoveCount> move;
};

int MoveIndexOf(const CubieCube& c) {
  for (int m = 0; m < kMoveCount; ++m) {
    if (MoveCube(m) == c) return m;
  }
  return -1;
}

Axis MakeAxis(const CubieCube& turn) {
  Axis axis{turn, Inverse(turn), {}};
  for (int m = 0; m < kMoveCount; ++m)
    axis.move[m] = MoveIndexOf(Multiply(Multiply(axis.inverse, MoveCube(m)), turn));
  return axis;
}

// Top/Bottom as it is, then whole-cube turns that bring Front and Left there.
const std::array<Axis, 3>& Axes() {
  static const std::array<Axis, 3> axes = [] {
    std::vector<CubieCube> turns = {CubieCube{}};
    for (std::size_t i = 0; i < turns.size(); ++i) {
      for (int code : {0, 1, 2, 4}) {
        const CubieCube next = Multiply(turns[i], WholeCubeTurnCube(code));
        if (std::find(turns.begin(), turns.end(), next) == turns.end()) turns.push_back(next);
      }
    }
    std::array<Axis, 3> found{MakeAxis(CubieCube{}), {}, {}};
    const auto bringsToTop = [](const Axis& a, int side) { return a.move[side * 3] / 3 <= 1; };
    for (const CubieCube& turn : turns) {
      const Axis axis = MakeAxis(turn);
      if (bringsToTop(axis, 3)) found[1] = axis;
      if (bringsToTop(axis, 2)) found[2] = axis;
    }
    return found;
  }();
  return axes;
}

struct AxisState {
  PhaseOneCoords coords;
  int distance;
};
using Node = std::array<AxisState, 3>;

struct Shared {
  Shared(const OptimalTable& t, const CubieCube& c) : table(t), start(c) {}
  const OptimalTable& table;
  CubieCube start;
  std::atomic<bool> stop{false};
  std::atomic<bool> found{false};
  std::atomic<std::uint64_t> nodes{0};
  std::mutex mutex;
  std::vector<int> solution;
};

// One thread's depth-first search below the job it was given.
class Worker {
 public:
  explicit Worker(Shared& shared) : shared_(shared), table_(shared.table) {}

  // Searches the paths of exactly `length` moves that start with `prefix`.
  void Run(const Node& root, const std::vector<int>& prefix, int length) {
    Node node = root;
    int lastFace = -1;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      const int left = length - static_cast<int>(i) - 1;
      if (!Follows(prefix[i] / 3, lastFace) || !Child(node, prefix[i], left, node)) return;
      path_[i] = prefix[i];
      lastFace = prefix[i] / 3;
    }
    Search(node, static_cast<int>(prefix.size()), length - static_cast<int>(prefix.size()),
           lastFace);
    Flush();
  }

  void Flush() {
    shared_.nodes += nodes_;
    nodes_ = 0;
  }

 private:
  // The child after `move`, false when the table shows it is more than `left` moves from
  // solved. When all three axes say exactly `left`, none of those solutions can end
  // with a move of any axis: each would have reached that axis's goal a move earlier.
  bool Child(const Node& node, int move, int left, Node& child) const {
    const auto& axes = Axes();
    std::array<std::uint64_t, 3> at;
    for (int a = 0; a < 3; ++a) {
      child[a].coords = table_.Move(node[a].coords, axes[a].move[move]);
      at[a] = table_.IndexOf(child[a].coords);
    }
    int equal = 0;
    for (int a = 0; a < 3; ++a) {
      child[a].distance = OptimalTable::NeighbourDistance(node[a].distance, table_.Mod3(at[a]));
      if (child[a].distance > left) return false;
      equal += child[a].distance == left;
    }
    return !(equal == 3 && left > 0);
  }

  // True when a solution has been found (by any thread) or the search must stop.
  bool Search(const Node& node, int k, int left, int lastFace) {
    if (++nodes_ % kNodesPerCheck == 0) {
      Flush();
      if (shared_.stop.load(std::memory_order_relaxed)) return true;
    }
    if (left == 0) return IsSolved(k) && Report(k);
    const auto& axes = Axes();
    // All children's class entries, then all their table entries, are asked for before
    // any is read: the tables are far larger than the processor's caches, and waiting for
    // one entry at a time would dominate.
    struct Pending {
      int move;
      Node node;
      std::array<std::uint64_t, 3> at;
    };
    std::array<Pending, kMoveCount> children;
    int count = 0;
    for (int m = 0; m < kMoveCount; ++m) {
      if (!Follows(m / 3, lastFace)) continue;
      Pending& p = children[count++];
      p.move = m;
      for (int a = 0; a < 3; ++a) {
        p.node[a].coords = table_.Move(node[a].coords, axes[a].move[m]);
        table_.PrefetchClass(p.node[a].coords);
      }
    }
    for (int i = 0; i < count; ++i) {
      for (int a = 0; a < 3; ++a) {
        children[i].at[a] = table_.IndexOf(children[i].node[a].coords);
        table_.Prefetch(children[i].at[a]);
      }
    }
    for (int i = 0; i < count; ++i) {
      Pending& p = children[i];
      int equal = 0;
      bool pruned = false;
      for (int a = 0; a < 3 && !pruned; ++a) {
        p.node[a].distance =
            OptimalTable::NeighbourDistance(node[a].distance, table_.Mod3(p.at[a]));
        pruned = p.node[a].distance > left - 1;
        equal += p.node[a].distance == left - 1;
      }
      if (pruned || (equal == 3 && left > 1)) continue;
      path_[k] = p.move;
      if (Search(p.node, k + 1, left - 1, p.move / 3)) return true;
    }
    return false;
  }

  // The phase 1 goal on all three axes leaves the corners' places and the order of edges
  // open: the cube itself decides.
  bool IsSolved(int length) const {
    CubieCube c = shared_.start;
    for (int i = 0; i < length; ++i) c = Multiply(c, MoveCube(path_[i]));
    return c == CubieCube{};
  }

  bool Report(int length) {
    std::lock_guard lock(shared_.mutex);
    if (!shared_.found) {
      shared_.solution.assign(path_.begin(), path_.begin() + length);
      shared_.found = true;
    }
    shared_.stop = true;
    return true;
  }

  Shared& shared_;
  const OptimalTable& table_;
  std::array<int, kGodsNumber + 1> path_{};
  std::uint64_t nodes_ = 0;
};

// Every sequence of `levels` moves that may start a search, in order.
std::vector<std::vector<int>> Prefixes(int levels) {
  std::vector<std::vector<int>> prefixes = {{}};
  for (int level = 0; level < levels; ++level) {
    std::vector<std::vector<int>> longer;
    for (const auto& p : prefixes) {
      for (int m = 0; m < kMoveCount; ++m) {
        if (!p.empty() && !Follows(m / 3, p.back() / 3)) continue;
        longer.push_back(p);
        longer.back().push_back(m);
      }
    }
    prefixes = std::move(longer);
  }
  return prefixes;
}

FaceTurn TurnOf(int move) { return {move / 3, move % 3 + 1}; }

}  // namespace

OptimalSolution SolveOptimally(const Cube& cube, const OptimalOptions& options) {
  OptimalSolution result;
  CubieCube start;
  result.fault = FromTCube(cube, start);
  if (result.fault != CubeFault::None) {
    result.status = OptimalStatus::CannotBeSolved;
    return result;
  }
  if (start == CubieCube{}) return result;

  OptimalProgress progress;
  const auto report = [&](const OptimalProgress& p) {
    if (options.progress) options.progress(p);
  };
  std::shared_ptr<const OptimalTable> table = GetOptimalTable(
      options.tableSize,
      [&](double fraction) {
        progress.building = true;
        progress.buildFraction = fraction;
        report(progress);
      },
      options.cancel);
  if (!table) {
    result.status = OptimalStatus::Cancelled;
    return result;
  }
  progress.building = false;

  Shared shared{*table, start};
  Node root;
  for (int a = 0; a < 3; ++a) {
    const Axis& axis = Axes()[a];
    root[a].coords = table->CoordsOf(Multiply(Multiply(axis.inverse, start), axis.turn));
    root[a].distance = table->DistanceOf(root[a].coords);
  }
  const int fewest = std::max({root[0].distance, root[1].distance, root[2].distance});
  const Clock::time_point searchStart = Clock::now();
  const Clock::time_point deadline = searchStart + options.timeLimit;
  const unsigned threadCount =
      options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
  const std::vector<std::vector<int>> jobs = Prefixes(kJobLevels);

  int depth = fewest;
  bool stopped = false;
  for (; depth <= kGodsNumber && !shared.found && !stopped; ++depth) {
    progress.depth = depth;
    const std::vector<std::vector<int>> oneJob = {{}};
    const auto& prefixes = depth > kJobLevels ? jobs : oneJob;
    std::atomic<std::size_t> next{0};
    std::atomic<unsigned> running{threadCount};
    std::mutex doneMutex;
    std::condition_variable done;
    const auto work = [&] {
      Worker worker(shared);
      for (std::size_t i; !shared.stop && (i = next.fetch_add(1)) < prefixes.size();) {
        worker.Run(root, prefixes[i], depth);
      }
      worker.Flush();
      std::lock_guard lock(doneMutex);
      --running;
      done.notify_all();
    };
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < threadCount; ++t) threads.emplace_back(work);
    // This thread watches the clock, the cancel flag and tells the progress.
    report(progress);
    std::unique_lock lock(doneMutex);
    while (running > 0) {
      done.wait_for(lock, std::chrono::milliseconds(100));
      const Clock::time_point now = Clock::now();
      const bool late = options.timeLimit.count() > 0 && now >= deadline;
      if (late || (options.cancel != nullptr && options.cancel->load())) {
        stopped = true;
        shared.stop = true;
      }
      progress.nodes = shared.nodes.load();
      const double seconds = std::chrono::duration<double>(now - searchStart).count();
      progress.nodesPerSecond = seconds > 0 ? static_cast<double>(progress.nodes) / seconds : 0;
      report(progress);
    }
    lock.unlock();
    threads.clear();
  }
  result.nodes = shared.nodes.load();
  if (shared.found) {
    for (int m : shared.solution) result.turns.push_back(TurnOf(m));
    result.lowerBound = static_cast<int>(result.turns.size());
  } else {
    // Everything shorter than the depth under way has been searched; the short solver
    // gives the best solution known, which may even reach that bound.
    result.lowerBound = depth - 1;
    result.turns = Solve(cube).turns;
    result.status = static_cast<int>(result.turns.size()) <= result.lowerBound
                        ? OptimalStatus::Optimal
                        : OptimalStatus::NotProven;
  }
  result.steps = ToStepText(result.turns);
  return result;
}

}  // namespace twophase
