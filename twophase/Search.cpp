#include "twophase/Search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#include "twophase/Pruning.h"

namespace twophase {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDirectPhase2Slack = 2;
// While the first solution of the default length is looked for, phase 2 is not searched
// deeper than this: a phase 1 solution that leaves more is rarely worth the long phase 2
// search, and a deeper phase 1 soon turns up one that leaves less. Measured over 10,000
// random-state cubes (bench/twophase_bench BM_FirstSolutionTail), 12 gives the shortest
// tail. Shorter searches keep phase 2 whole, so that they find what exists.
constexpr int kLongestPhase2 = 12;
constexpr int kCappedFrom = 21;

// The two phase 1 tables looked up most, without the symmetry reduction: one read per
// entry instead of three dependent ones, for 1 MB more.
struct FullPhase1Tables {
  NibbleTable twistSlice{static_cast<std::size_t>(kTwistCount) * kSliceCount};
  NibbleTable flipSlice{static_cast<std::size_t>(kFlipCount) * kSliceCount};
};

const FullPhase1Tables& GetFullPhase1Tables() {
  static const FullPhase1Tables tables = [] {
    const PruningTables& prune = GetPruningTables();
    FullPhase1Tables full;
    for (int slice = 0; slice < kSliceCount; ++slice) {
      for (int twist = 0; twist < kTwistCount; ++twist) {
        full.twistSlice.Set(static_cast<std::size_t>(twist) * kSliceCount + slice,
                            prune.TwistSlice(twist, slice));
      }
      for (int flip = 0; flip < kFlipCount; ++flip) {
        full.flipSlice.Set(static_cast<std::size_t>(flip) * kSliceCount + slice,
                           prune.FlipSlice(flip, slice));
      }
    }
    return full;
  }();
  return tables;
}

constexpr std::array<int, 6> kOpposite = {1, 0, 4, 5, 2, 3};

// No side twice in a row; two opposite sides (which commute) only in rising order.
bool Follows(int face, int lastFace) {
  return lastFace < 0 || (face != lastFace && !(face == kOpposite[lastFace] && face < lastFace));
}

constexpr std::array<bool, kMoveCount> kIsPhase2Move = [] {
  std::array<bool, kMoveCount> is{};
  for (int m : kPhase2Moves) is[m] = true;
  return is;
}();

// The cube seen along another axis, or its inverse: a solution of the variant is turned
// back into one of the cube by renaming sides and, for the inverse, undoing it backwards.
struct Variant {
  CubieCube start;
  std::array<int, 6> originalSide;
  bool inverse;
  int twist, flip, slice;
};

std::vector<Variant> MakeVariants(const Cube& cube, const CubieCube& cubie) {
  std::vector<Variant> variants;
  const std::vector<std::vector<int>> rotations = {{}, {0}, {2, 0}};
  for (const auto& codes : rotations) {
    Cube turned = cube;
    Cube sides;
    for (int code : codes) {
      turned.RotateCube(code);
      sides.RotateCube(code);
    }
    CubieCube c = cubie;
    if (!codes.empty()) FromTCube(turned, c);
    std::array<int, 6> originalSide;
    for (int s = 0; s < 6; ++s) originalSide[s] = sides.GetSide(s).GetFacelet(4);
    variants.push_back({c, originalSide, false, 0, 0, 0});
    variants.push_back({Inverse(c), originalSide, true, 0, 0, 0});
  }
  for (Variant& v : variants) {
    v.twist = TwistCoord(v.start);
    v.flip = FlipCoord(v.start);
    v.slice = SliceCoord(v.start);
  }
  return variants;
}

// What the searches of one Solve share when several run side by side.
struct SharedSearch {
  explicit SharedSearch(int longestWanted) : longest(longestWanted) {}

  std::atomic<int> longest;  // the longest solution still wanted
  std::atomic<bool> found{false};
  std::atomic<bool> stop{false};
  std::mutex mutex;  // guards best
  std::vector<FaceTurn> best;
};

class Searcher {
 public:
  // Searches the variants first, first + stride, ...
  Searcher(const std::vector<Variant>& variants, std::size_t first, std::size_t stride,
           const SolveOptions& options, SharedSearch& shared, Clock::time_point start)
      : moves_(GetMoveTables()),
        prune_(GetPruningTables()),
        full_(GetFullPhase1Tables()),
        variants_(variants),
        first_(first),
        stride_(stride),
        budget_(options.budget),
        enough_(options.enough),
        start_(start),
        shared_(shared) {}

  // Phase 1 depth by depth, each depth over all variants, so that the shortest phase 1
  // solutions of every variant are tried first.
  void Run() {
    for (int depth = 0; depth <= Longest() && !Stopped(); ++depth) {
      for (std::size_t i = first_; i < variants_.size(); i += stride_) {
        const Variant& v = variants_[i];
        variant_ = &v;
        if (prune_.Phase1(v.twist, v.flip, v.slice) > depth) continue;
        cubies_[0] = v.start;
        valid_ = 0;
        Phase1(v.twist, v.flip, v.slice, 0, depth, -1);
        if (Stopped() || depth > Longest()) break;
      }
    }
  }

 private:
  int Longest() const { return shared_.longest.load(std::memory_order_relaxed); }
  bool Stopped() const { return shared_.stop.load(std::memory_order_relaxed); }

  void CheckClock() {
    if (budget_.count() > 0 && ++nodes_ % 1024 == 0 &&
        shared_.found.load(std::memory_order_relaxed) && Clock::now() - start_ >= budget_) {
      shared_.stop = true;
    }
  }

  // True when the search should end.
  bool Phase1(int twist, int flip, int slice, int k, int left, int lastFace) {
    if (left == 0) return Phase2Start(k);
    CheckClock();
    if (Stopped()) return true;
    if (left == 1) return Phase1LastMove(twist, flip, slice, k, lastFace);
    // The children that pass all three bounds. The phase 1 tables are small enough for the
    // processor's caches, so each child stops at the first bound it fails.
    struct Child {
      int move, twist, flip, slice;
    };
    std::array<Child, kMoveCount> children;
    int count = 0;
    for (int m = 0; m < kMoveCount; ++m) {
      if (!Follows(m / 3, lastFace)) continue;
      Child& c = children[count++];
      c = {m, moves_.twist(twist, m), moves_.flip(flip, m), moves_.slice(slice, m)};
      full_.twistSlice.Prefetch(static_cast<std::size_t>(c.twist) * kSliceCount + c.slice);
      full_.flipSlice.Prefetch(static_cast<std::size_t>(c.flip) * kSliceCount + c.slice);
    }
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const Child& c = children[i];
      if (full_.twistSlice.Get(static_cast<std::size_t>(c.twist) * kSliceCount + c.slice) >= left ||
          full_.flipSlice.Get(static_cast<std::size_t>(c.flip) * kSliceCount + c.slice) >= left ||
          prune_.FlipTwist(c.flip, c.twist) >= left) {
        continue;
      }
      children[kept++] = c;
    }
    count = kept;
    for (int i = 0; i < count; ++i) {
      const Child& c = children[i];
      path1_[k] = c.move;
      valid_ = std::min(valid_, k);
      if (Phase1(c.twist, c.flip, c.slice, k + 1, left - 1, c.move / 3)) return true;
      if (k + left > Longest()) return false;  // a shorter solution has turned up
    }
    return false;
  }

  // The last move must reach the subgroup itself: no table is needed to see that. A move
  // inside the subgroup would mean phase 1 was done a move earlier.
  bool Phase1LastMove(int twist, int flip, int slice, int k, int lastFace) {
    for (int m = 0; m < kMoveCount; ++m) {
      if (kIsPhase2Move[m] || !Follows(m / 3, lastFace)) continue;
      if (moves_.twist(twist, m) != 0 || moves_.flip(flip, m) != 0 ||
          moves_.slice(slice, m) != solvedSlice_) {
        continue;
      }
      path1_[k] = m;
      valid_ = std::min(valid_, k);
      if (Phase2Start(k + 1)) return true;
      if (k + 1 > Longest()) return false;  // a shorter solution has turned up
    }
    return false;
  }

  bool Phase2Start(int length1) {
    for (; valid_ < length1; ++valid_) {
      cubies_[valid_ + 1] = Multiply(cubies_[valid_], MoveCube(path1_[valid_]));
    }
    const CubieCube& c = cubies_[length1];
    const int corners = CornerPermCoord(c);
    const int edges = EdgePermCoord(c);
    const int slice = SlicePermCoord(c);
    const int cornerComb = CornerCombCoord(c);
    const int edgeComb = EdgeCombCoord(c);
    const int lastFace = length1 > 0 ? path1_[length1 - 1] / 3 : -1;
    const int fewest = prune_.Phase2(corners, edges, slice, cornerComb, edgeComb);
    // Without time to improve, a phase 2 close to the length allowed will do: one search to
    // the full depth costs less than deepening step by step when none exists. Far below
    // the length, deepening keeps short scrambles short.
    const int longest = Longest();
    const int allowed =
        longest >= kCappedFrom ? std::min(longest - length1, kLongestPhase2) : longest - length1;
    const bool direct = budget_.count() == 0 && allowed - fewest <= kDirectPhase2Slack;
    for (int length2 = direct ? allowed : fewest; length2 <= allowed; ++length2) {
      if (Phase2(corners, edges, slice, cornerComb, edgeComb, 0, length2, lastFace)) {
        Record(length1, found2_);
        return Stopped();
      }
      if (Stopped()) return true;
    }
    return false;
  }

  bool Phase2(int corners, int edges, int slice, int cornerComb, int edgeComb, int k, int left,
              int lastFace) {
    if (corners == 0 && edges == 0 && slice == 0) {
      found2_ = k;
      return true;
    }
    if (left == 0) return false;
    CheckClock();
    if (Stopped()) return false;
    if (left == 1) {
      for (int i = 0; i < kPhase2MoveCount; ++i) {
        const int m = kPhase2Moves[i];
        if (Follows(m / 3, lastFace) && moves_.cornerPerm(corners, i) == 0 &&
            moves_.edgePerm(edges, i) == 0 && moves_.slicePerm(slice, i) == 0) {
          path2_[k] = m;
          found2_ = k + 1;
          return true;
        }
      }
      return false;
    }
    struct Child {
      int move, corners, edges, slice, cornerComb, edgeComb;
      std::size_t cornerSliceAt, edgeSliceAt, edgeCornerAt, cornerEdgeAt;
    };
    std::array<Child, kPhase2MoveCount> children;
    int count = 0;
    for (int i = 0; i < kPhase2MoveCount; ++i) {
      const int m = kPhase2Moves[i];
      if (!Follows(m / 3, lastFace)) continue;
      Child& c = children[count++];
      c.move = m;
      c.corners = moves_.cornerPerm(corners, i);
      c.edges = moves_.edgePerm(edges, i);
      c.slice = moves_.slicePerm(slice, i);
      c.cornerComb = moves_.cornerComb(cornerComb, i);
      c.edgeComb = moves_.edgeComb(edgeComb, i);
      c.cornerSliceAt = prune_.CornerSlicePermAt(c.corners, c.slice);
      c.edgeSliceAt = prune_.EdgeSlicePermAt(c.edges, c.slice);
      c.edgeCornerAt = prune_.EdgeCornerCombAt(c.edges, c.cornerComb);
      c.cornerEdgeAt = prune_.CornerEdgeCombAt(c.corners, c.edgeComb);
      prune_.cornerSlicePerm.Prefetch(c.cornerSliceAt);
      prune_.edgeSlicePerm.Prefetch(c.edgeSliceAt);
      prune_.edgeCornerComb.Prefetch(c.edgeCornerAt);
      prune_.cornerEdgeComb.Prefetch(c.cornerEdgeAt);
    }
    for (int i = 0; i < count; ++i) {
      const Child& c = children[i];
      if (prune_.cornerSlicePerm.Get(c.cornerSliceAt) >= left ||
          prune_.edgeSlicePerm.Get(c.edgeSliceAt) >= left ||
          prune_.edgeCornerComb.Get(c.edgeCornerAt) >= left ||
          prune_.cornerEdgeComb.Get(c.cornerEdgeAt) >= left) {
        continue;
      }
      path2_[k] = c.move;
      if (Phase2(c.corners, c.edges, c.slice, c.cornerComb, c.edgeComb, k + 1, left - 1,
                 c.move / 3))
        return true;
    }
    return false;
  }

  void Record(int length1, int length2) {
    const int length = length1 + length2;
    std::vector<FaceTurn> turns;
    for (int i = 0; i < length1; ++i) turns.push_back(Turn(path1_[i]));
    for (int i = 0; i < length2; ++i) turns.push_back(Turn(path2_[i]));
    const std::lock_guard lock(shared_.mutex);
    if (length > Longest()) return;  // another search found one as short meanwhile
    shared_.best = variant_->inverse ? InverseTurns(turns) : turns;
    shared_.found = true;
    shared_.longest = length - 1;
    if (budget_.count() == 0 || length <= enough_) shared_.stop = true;
  }

  FaceTurn Turn(int move) const { return {variant_->originalSide[move / 3], move % 3 + 1}; }

  const MoveTables& moves_;
  const PruningTables& prune_;
  const FullPhase1Tables& full_;
  const std::vector<Variant>& variants_;
  const std::size_t first_;
  const std::size_t stride_;
  const std::chrono::microseconds budget_;
  const int enough_;
  const Clock::time_point start_;
  SharedSearch& shared_;

  const Variant* variant_ = nullptr;
  std::array<int, kLongestSearch + 1> path1_{};
  std::array<int, kLongestSearch + 1> path2_{};
  // cubies_[k] is the variant's cube after path1_[0..k); valid up to valid_.
  std::array<CubieCube, kLongestSearch + 2> cubies_{};
  int valid_ = 0;
  int found2_ = 0;  // length of the phase 2 solution just found
  const int solvedSlice_ = SolvedSliceCoord();
  long nodes_ = 0;
};

}  // namespace

void PrepareTables() { GetFullPhase1Tables(); }

Solution Solve(const Cube& cube, const SolveOptions& options) {
  Solution solution;
  CubieCube cubie;
  solution.fault = FromTCube(cube, cubie);
  if (solution.fault != CubeFault::None) {
    solution.status = SolveStatus::CannotBeSolved;
    return solution;
  }
  if (cubie == CubieCube{}) return solution;
  PrepareTables();  // before the clock starts
  const std::vector<Variant> variants = MakeVariants(cube, cubie);
  const std::size_t searches = std::clamp<std::size_t>(options.threads, 1, variants.size());
  SharedSearch shared(std::clamp(options.maxLength, 0, kLongestSearch));
  const Clock::time_point start = Clock::now();
  {
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < searches; ++i) {
      others.emplace_back(
          [&, i] { Searcher(variants, i, searches, options, shared, start).Run(); });
    }
    Searcher(variants, 0, searches, options, shared, start).Run();
  }
  if (!shared.found) {
    solution.status = SolveStatus::NoneWithinLength;
    return solution;
  }
  solution.turns = std::move(shared.best);
  solution.steps = ToStepText(solution.turns);
  return solution;
}

std::string ToStepText(const std::vector<FaceTurn>& turns) {
  static constexpr char kSign[] = {'+', '2', '-'};
  std::string text;
  for (const FaceTurn& t : turns) {
    text += 'T';
    text += static_cast<char>('0' + t.side);
    text += kSign[t.quarters - 1];
  }
  return text;
}

std::vector<FaceTurn> InverseTurns(const std::vector<FaceTurn>& turns) {
  std::vector<FaceTurn> inverse;
  for (auto it = turns.rbegin(); it != turns.rend(); ++it)
    inverse.push_back({it->side, 4 - it->quarters});
  return inverse;
}

std::string FaultText(CubeFault fault) {
  switch (fault) {
    case CubeFault::None: return "";
    case CubeFault::CentreColours:
      return "cannot be solved: the centres are not six different colours";
    case CubeFault::ColourCounts:
      return "cannot be solved: every colour must be on exactly nine facelets";
    case CubeFault::ImpossibleCorner:
      return "cannot be solved: a corner has colours no corner piece has";
    case CubeFault::ImpossibleEdge:
      return "cannot be solved: an edge has colours no edge piece has";
    case CubeFault::RepeatedPiece: return "cannot be solved: a piece appears twice";
    case CubeFault::TwistedCorner: return "cannot be solved: a corner is twisted";
    case CubeFault::FlippedEdge: return "cannot be solved: an edge is flipped";
    case CubeFault::Parity: return "cannot be solved: two pieces are swapped";
  }
  return "";
}

}  // namespace twophase
