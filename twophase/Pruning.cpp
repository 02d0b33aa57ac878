#include "twophase/Pruning.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>
#include <utility>

#include "twophase/TableCache.h"

namespace twophase {

namespace {

// Distances over (class of a, b), entry class * countB + b; the class's representative
// stands for the class, and a neighbour is stored at its own class with b carried along
// by the symmetry that takes it there. When symmetries leave a representative as it is,
// the entries of b and of its images under them are one position and are set together.
// Once more than half the entries are known, each layer is found from the unknown side,
// which stops at the first known neighbour.
NibbleTable Distances(const SymClasses& classes, const MoveTable& movesA, int countB,
                      const MoveTable& movesB, const ConjugationTable& conjB, int goalB) {
  const int moveCount = movesA.MoveCount();
  const int classCount = static_cast<int>(classes.representatives.size());
  const std::size_t total = static_cast<std::size_t>(classCount) * countB;
  // Plain bytes while searching, quicker to test and set than nibbles; packed at the end.
  constexpr std::uint8_t kUnknown = 0xF;
  std::vector<std::uint8_t> distance(total, kUnknown);
  distance[goalB] = 0;  // the solved first coordinate is 0, its own representative
  std::size_t known = 1;
  auto set = [&](int cls, int b, std::uint8_t value) {
    const std::size_t row = static_cast<std::size_t>(cls) * countB;
    distance[row + b] = value;
    ++known;
    for (int s = 1, stabiliser = classes.stabilisers[cls] >> 1; stabiliser; ++s, stabiliser >>= 1) {
      if (!(stabiliser & 1)) continue;
      const std::size_t j = row + conjB(b, s);
      if (distance[j] == kUnknown) {
        distance[j] = value;
        ++known;
      }
    }
  };
  for (std::uint8_t depth = 0; known < total; ++depth) {
    const bool backward = known > total / 2;
    const std::uint8_t wanted = backward ? kUnknown : depth;
    const std::uint8_t next = depth + 1;
    std::size_t i = 0;
    for (int cls = 0; cls < classCount; ++cls) {
      // Where each move takes the representative: the same for every b of the row.
      const int representative = classes.representatives[cls];
      std::array<std::size_t, kMoveCount> rowOf;
      std::array<int, kMoveCount> symOf;
      for (int m = 0; m < moveCount; ++m) {
        const int nextA = movesA(representative, m);
        rowOf[m] = static_cast<std::size_t>(classes.classSym[nextA] >> 3) * countB;
        symOf[m] = classes.classSym[nextA] & 7;
      }
      for (int b = 0; b < countB; ++b, ++i) {
        if (distance[i] != wanted) continue;
        for (int m = 0; m < moveCount; ++m) {
          const int b2 = conjB(movesB(b, m), symOf[m]);
          const std::uint8_t there = distance[rowOf[m] + b2];
          if (backward) {
            if (there == depth) {
              set(cls, b, next);
              break;
            }
          } else if (there == kUnknown) {
            set(static_cast<int>(rowOf[m] / countB), b2, next);
          }
        }
      }
    }
  }
  NibbleTable table(total);
  for (std::size_t i = 0; i < total; ++i) table.Set(i, distance[i]);
  return table;
}

}  // namespace

int PruningTables::Phase1(int twist, int flip, int slice) const {
  return std::max({TwistSlice(twist, slice), FlipSlice(flip, slice), FlipTwist(flip, twist)});
}

int PruningTables::Phase2(int corners, int edges, int slice, int cornerComb, int edgeComb) const {
  return std::max({CornerSlicePerm(corners, slice), EdgeSlicePerm(edges, slice),
                   EdgeCornerComb(edges, cornerComb), CornerEdgeComb(corners, edgeComb)});
}

std::size_t PruningTables::Bytes() const {
  std::size_t bytes = 0;
  for (const SymClasses* c : {&twistClasses, &flipClasses, &cornerPermClasses, &edgePermClasses}) {
    bytes += (c->classSym.size() + c->representatives.size()) * sizeof(std::uint16_t);
  }
  for (const ConjugationTable* c :
       {&sliceConj, &twistConj, &slicePermConj, &cornerCombConj, &edgeCombConj}) {
    bytes += c->Entries().size() * sizeof(std::uint16_t);
  }
  for (const NibbleTable* t : {&twistSlice, &flipSlice, &flipTwist, &cornerSlicePerm,
                               &edgeSlicePerm, &edgeCornerComb, &cornerEdgeComb}) {
    bytes += t->Bytes();
  }
  return bytes;
}

PruningTables BuildPruningTables(const MoveTables& t) {
  PruningTables p;
  // The largest table on a second thread, the others meanwhile on this one.
  p.flipClasses = MakeSymClasses(kFlipCount, kFlipKeepingSyms, ConjugateBy(FlipCoord, FromFlip));
  p.twistConj = ConjugateTable(kTwistCount, kAllSyms, ConjugateBy(TwistCoord, FromTwist));
  std::jthread flipTwist([&] {
    p.flipTwist = Distances(p.flipClasses, t.flip, kTwistCount, t.twist, p.twistConj, 0);
  });
  p.twistClasses = MakeSymClasses(kTwistCount, kAllSyms, ConjugateBy(TwistCoord, FromTwist));
  p.cornerPermClasses =
      MakeSymClasses(kCornerPermCount, kAllSyms, ConjugateBy(CornerPermCoord, FromCornerPerm));
  p.edgePermClasses =
      MakeSymClasses(kEdgePermCount, kAllSyms, ConjugateBy(EdgePermCoord, FromEdgePerm));
  p.sliceConj = ConjugateTable(kSliceCount, kAllSyms, ConjugateBy(SliceCoord, FromSlice));
  p.slicePermConj =
      ConjugateTable(kSlicePermCount, kAllSyms, ConjugateBy(SlicePermCoord, FromSlicePerm));
  p.cornerCombConj =
      ConjugateTable(kCornerCombCount, kAllSyms, ConjugateBy(CornerCombCoord, FromCornerComb));
  p.edgeCombConj =
      ConjugateTable(kEdgeCombCount, kAllSyms, ConjugateBy(EdgeCombCoord, FromEdgeComb));

  const int slice = SolvedSliceCoord();
  p.twistSlice = Distances(p.twistClasses, t.twist, kSliceCount, t.slice, p.sliceConj, slice);
  p.flipSlice = Distances(p.flipClasses, t.flip, kSliceCount, t.slice, p.sliceConj, slice);
  p.cornerSlicePerm = Distances(p.cornerPermClasses, t.cornerPerm, kSlicePermCount, t.slicePerm,
                                p.slicePermConj, 0);
  p.edgeSlicePerm =
      Distances(p.edgePermClasses, t.edgePerm, kSlicePermCount, t.slicePerm, p.slicePermConj, 0);
  p.edgeCornerComb = Distances(p.edgePermClasses, t.edgePerm, kCornerCombCount, t.cornerComb,
                               p.cornerCombConj, SolvedCornerCombCoord());
  p.cornerEdgeComb = Distances(p.cornerPermClasses, t.cornerPerm, kEdgeCombCount, t.edgeComb,
                               p.edgeCombConj, SolvedEdgeCombCoord());
  flipTwist.join();
  return p;
}

namespace {

constexpr const char* kCacheFile = "twophase-pruning.bin";
constexpr const char* kCacheName = "two-phase pruning tables";
constexpr std::uint32_t kCacheVersion = 1;

// Every array of the tables, in the order of the cache file.
template <typename Tables, typename Visit>
void ForEachArray(Tables& p, Visit visit) {
  for (auto* c : {&p.twistClasses, &p.flipClasses, &p.cornerPermClasses, &p.edgePermClasses}) {
    visit(c->classSym);
    visit(c->representatives);
    visit(c->stabilisers);
  }
  for (auto* c :
       {&p.sliceConj, &p.twistConj, &p.slicePermConj, &p.cornerCombConj, &p.edgeCombConj}) {
    visit(c->Entries());
  }
  for (auto* t : {&p.twistSlice, &p.flipSlice, &p.flipTwist, &p.cornerSlicePerm, &p.edgeSlicePerm,
                  &p.edgeCornerComb, &p.cornerEdgeComb}) {
    visit(t->Data());
  }
}

// The sizes that follow from the coordinates; the class counts are what the file says.
bool PlausibleSizes(const PruningTables& p) {
  const auto classes = [](const SymClasses& c, int count) {
    return c.classSym.size() == static_cast<std::size_t>(count) &&
           c.representatives.size() == c.stabilisers.size() && !c.representatives.empty();
  };
  const auto nibbles = [](const NibbleTable& t, const SymClasses& c, int countB) {
    return t.Data().size() == (c.representatives.size() * countB + 1) / 2;
  };
  const auto conj = [](const ConjugationTable& c, int count) {
    return c.Entries().size() == static_cast<std::size_t>(count) * kSymCount;
  };
  return classes(p.twistClasses, kTwistCount) && classes(p.flipClasses, kFlipCount) &&
         classes(p.cornerPermClasses, kCornerPermCount) &&
         classes(p.edgePermClasses, kEdgePermCount) && conj(p.sliceConj, kSliceCount) &&
         conj(p.twistConj, kTwistCount) && conj(p.slicePermConj, kSlicePermCount) &&
         conj(p.cornerCombConj, kCornerCombCount) && conj(p.edgeCombConj, kEdgeCombCount) &&
         nibbles(p.twistSlice, p.twistClasses, kSliceCount) &&
         nibbles(p.flipSlice, p.flipClasses, kSliceCount) &&
         nibbles(p.flipTwist, p.flipClasses, kTwistCount) &&
         nibbles(p.cornerSlicePerm, p.cornerPermClasses, kSlicePermCount) &&
         nibbles(p.edgeSlicePerm, p.edgePermClasses, kSlicePermCount) &&
         nibbles(p.edgeCornerComb, p.edgePermClasses, kCornerCombCount) &&
         nibbles(p.cornerEdgeComb, p.cornerPermClasses, kEdgeCombCount);
}

bool LoadPruningTables(const std::string& path, PruningTables& p) {
  CacheReader reader(path, kCacheName, kCacheVersion);
  bool ok = reader.Ok();
  ForEachArray(p, [&](auto& v) { ok = ok && reader.Read(v); });
  if (!ok || !reader.Finish() || !PlausibleSizes(p)) return false;
  return true;
}

}  // namespace

const PruningTables& GetPruningTables() {
  static std::once_flag once;
  static PruningTables tables;
  std::call_once(once, [] {
    const std::string folder = CacheFolder();
    PruningTables loaded;
    if (!folder.empty() && LoadPruningTables(folder + "/" + kCacheFile, loaded)) {
      tables = std::move(loaded);
      return;
    }
    tables = BuildPruningTables(GetMoveTables());
    CacheWriter writer(kCacheName, kCacheVersion);
    ForEachArray(std::as_const(tables), [&](const auto& v) { writer.Add(v); });
    writer.Save(folder, kCacheFile);
  });
  return tables;
}

}  // namespace twophase
