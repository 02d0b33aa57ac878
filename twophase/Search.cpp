#include "twophase/Search.h"

#include <algorithm>
#include <array>

#include "twophase/Pruning.h"

namespace twophase {

namespace {

using Clock = std::chrono::steady_clock;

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

std::vector<Variant> MakeVariants(const TCube& cube, const CubieCube& cubie) {
  std::vector<Variant> variants;
  const std::vector<std::vector<int>> rotations = {{}, {0}, {2, 0}};
  for (const auto& codes : rotations) {
    TCube turned = cube;
    TCube sides;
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

class Searcher {
 public:
  Searcher(const TCube& cube, const CubieCube& cubie, const SolveOptions& options)
      : moves_(GetMoveTables()),
        prune_(GetPruningTables()),
        variants_(MakeVariants(cube, cubie)),
        longest_(std::clamp(options.maxLength, 0, kLongestSearch)),
        budget_(options.budget),
        start_(Clock::now()) {}

  // Phase 1 depth by depth, each depth over all variants, so that the shortest phase 1
  // solutions of every variant are tried first.
  bool Run() {
    for (int depth = 0; depth <= longest_ && !stop_; ++depth) {
      for (const Variant& v : variants_) {
        variant_ = &v;
        if (prune_.Phase1(v.twist, v.flip, v.slice) > depth) continue;
        cubies_[0] = v.start;
        valid_ = 0;
        Phase1(v.twist, v.flip, v.slice, 0, depth, -1);
        if (stop_ || depth > longest_) break;
      }
    }
    return !best_.empty() || found_;
  }

  const std::vector<FaceTurn>& Best() const { return best_; }

 private:
  void CheckClock() {
    if (budget_.count() > 0 && found_ && ++nodes_ % 1024 == 0 && Clock::now() - start_ >= budget_) {
      stop_ = true;
    }
  }

  // True when the search should end.
  bool Phase1(int twist, int flip, int slice, int k, int left, int lastFace) {
    if (left == 0) return Phase2Start(k);
    CheckClock();
    if (stop_) return true;
    for (int m = 0; m < kMoveCount; ++m) {
      const int face = m / 3;
      if (!Follows(face, lastFace)) continue;
      // A last move inside the subgroup means phase 1 was done a move earlier.
      if (left == 1 && kIsPhase2Move[m]) continue;
      const int t = moves_.twist[twist * kMoveCount + m];
      const int s = moves_.slice[slice * kMoveCount + m];
      if (prune_.TwistSlice(t, s) >= left) continue;
      const int f = moves_.flip[flip * kMoveCount + m];
      if (prune_.FlipSlice(f, s) >= left || prune_.FlipTwist(f, t) >= left) continue;
      path1_[k] = m;
      valid_ = std::min(valid_, k);
      if (Phase1(t, f, s, k + 1, left - 1, face)) return true;
      if (k + left > longest_) return false;  // a shorter solution has turned up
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
    const int comb = CornerCombCoord(c);
    const int lastFace = length1 > 0 ? path1_[length1 - 1] / 3 : -1;
    for (int length2 = prune_.Phase2(corners, edges, slice, comb); length1 + length2 <= longest_; ++length2) {
      if (Phase2(corners, edges, slice, comb, 0, length2, lastFace)) {
        Record(length1, length2);
        return stop_;
      }
    }
    return false;
  }

  bool Phase2(int corners, int edges, int slice, int comb, int k, int left, int lastFace) {
    if (left == 0) return corners == 0 && edges == 0 && slice == 0;
    for (int i = 0; i < kPhase2MoveCount; ++i) {
      const int m = kPhase2Moves[i];
      const int face = m / 3;
      if (!Follows(face, lastFace)) continue;
      const int c = moves_.cornerPerm[corners * kPhase2MoveCount + i];
      const int s = moves_.slicePerm[slice * kPhase2MoveCount + i];
      if (prune_.CornerSlicePerm(c, s) >= left) continue;
      const int e = moves_.edgePerm[edges * kPhase2MoveCount + i];
      if (prune_.EdgeSlicePerm(e, s) >= left) continue;
      const int b = moves_.cornerComb[comb * kPhase2MoveCount + i];
      if (prune_.EdgeCornerComb(e, b) >= left) continue;
      path2_[k] = m;
      if (Phase2(c, e, s, b, k + 1, left - 1, face)) return true;
    }
    return false;
  }

  void Record(int length1, int length2) {
    std::vector<FaceTurn> turns;
    for (int i = 0; i < length1; ++i) turns.push_back(Turn(path1_[i]));
    for (int i = 0; i < length2; ++i) turns.push_back(Turn(path2_[i]));
    best_ = variant_->inverse ? InverseTurns(turns) : turns;
    found_ = true;
    longest_ = length1 + length2 - 1;
    if (budget_.count() == 0) stop_ = true;
  }

  FaceTurn Turn(int move) const { return {variant_->originalSide[move / 3], move % 3 + 1}; }

  const MoveTables& moves_;
  const PruningTables& prune_;
  const std::vector<Variant> variants_;
  int longest_;
  const std::chrono::microseconds budget_;
  const Clock::time_point start_;

  const Variant* variant_ = nullptr;
  std::array<int, kLongestSearch + 1> path1_{};
  std::array<int, kLongestSearch + 1> path2_{};
  // cubies_[k] is the variant's cube after path1_[0..k); valid up to valid_.
  std::array<CubieCube, kLongestSearch + 2> cubies_{};
  int valid_ = 0;
  long nodes_ = 0;
  bool found_ = false;
  bool stop_ = false;
  std::vector<FaceTurn> best_;
};

}  // namespace

void PrepareTables() { GetPruningTables(); }

Solution Solve(const TCube& cube, const SolveOptions& options) {
  Solution solution;
  CubieCube cubie;
  solution.fault = FromTCube(cube, cubie);
  if (solution.fault != CubeFault::None) {
    solution.status = SolveStatus::CannotBeSolved;
    return solution;
  }
  if (cubie == CubieCube{}) return solution;
  Searcher searcher(cube, cubie, options);
  if (!searcher.Run()) {
    solution.status = SolveStatus::NoneWithinLength;
    return solution;
  }
  solution.turns = searcher.Best();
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
  for (auto it = turns.rbegin(); it != turns.rend(); ++it) inverse.push_back({it->side, 4 - it->quarters});
  return inverse;
}

std::string FaultText(CubeFault fault) {
  switch (fault) {
    case CubeFault::None: return "";
    case CubeFault::CentreColours: return "cannot be solved: the centres are not six different colours";
    case CubeFault::ColourCounts: return "cannot be solved: every colour must be on exactly nine facelets";
    case CubeFault::ImpossibleCorner: return "cannot be solved: a corner has colours no corner piece has";
    case CubeFault::ImpossibleEdge: return "cannot be solved: an edge has colours no edge piece has";
    case CubeFault::RepeatedPiece: return "cannot be solved: a piece appears twice";
    case CubeFault::TwistedCorner: return "cannot be solved: a corner is twisted";
    case CubeFault::FlippedEdge: return "cannot be solved: an edge is flipped";
    case CubeFault::Parity: return "cannot be solved: two pieces are swapped";
  }
  return "";
}

}  // namespace twophase
