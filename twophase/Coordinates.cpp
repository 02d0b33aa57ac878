#include "twophase/Coordinates.h"

#include <mutex>
#include <thread>

#include "twophase/TableCache.h"

namespace twophase {

namespace {

constexpr const char* kCacheFile = "twophase-moves.bin";
constexpr const char* kCacheName = "two-phase move tables";
constexpr std::uint32_t kCacheVersion = 1;

template <typename Tables>
auto All(Tables& t) {
  return std::array{&t.twist,    &t.flip,      &t.slice,      &t.cornerPerm,
                    &t.edgePerm, &t.slicePerm, &t.cornerComb, &t.edgeComb};
}

// Empty tables of the right sizes, to be read from the cache.
MoveTables Sized() {
  MoveTables t;
  t.twist = MoveTable(kTwistCount, kMoveCount);
  t.flip = MoveTable(kFlipCount, kMoveCount);
  t.slice = MoveTable(kSliceCount, kMoveCount);
  t.cornerPerm = MoveTable(kCornerPermCount, kPhase2MoveCount);
  t.edgePerm = MoveTable(kEdgePermCount, kPhase2MoveCount);
  t.slicePerm = MoveTable(kSlicePermCount, kPhase2MoveCount);
  t.cornerComb = MoveTable(kCornerCombCount, kPhase2MoveCount);
  t.edgeComb = MoveTable(kEdgeCombCount, kPhase2MoveCount);
  return t;
}

constexpr int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int r = 1;
  for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
  return r;
}

// Lehmer code: for each place, how many later entries are smaller, in a factorial base.
template <std::size_t N>
int PermRank(const std::array<std::uint8_t, N>& p) {
  int rank = 0;
  for (std::size_t i = 0; i < N; ++i) {
    int smaller = 0;
    for (std::size_t j = i + 1; j < N; ++j) smaller += p[j] < p[i];
    rank = rank * static_cast<int>(N - i) + smaller;
  }
  return rank;
}

template <std::size_t N>
std::array<std::uint8_t, N> PermUnrank(int rank) {
  std::array<int, N> digits{};
  for (int i = static_cast<int>(N) - 1; i >= 0; --i) {
    digits[i] = rank % (static_cast<int>(N) - i);
    rank /= static_cast<int>(N) - i;
  }
  std::array<std::uint8_t, N> free{};
  for (std::size_t i = 0; i < N; ++i) free[i] = static_cast<std::uint8_t>(i);
  std::array<std::uint8_t, N> p{};
  int left = static_cast<int>(N);
  for (std::size_t i = 0; i < N; ++i) {
    p[i] = free[digits[i]];
    for (int j = digits[i]; j + 1 < left; ++j) free[j] = free[j + 1];
    --left;
  }
  return p;
}

template <typename Coord, typename FromCoord>
MoveTable Phase1Table(int count, Coord coord, FromCoord from) {
  MoveTable table(count, kMoveCount);
  for (int i = 0; i < count; ++i) {
    CubieCube c = from(i);
    for (int move = 0; move < kMoveCount; ++move)
      table.Set(i, move, coord(Multiply(c, MoveCube(move))));
  }
  return table;
}

template <std::size_t N, typename Perm>
MoveTable Phase2PermTable(int count, Perm permOf, int offset) {
  MoveTable table(count, kPhase2MoveCount);
  for (int i = 0; i < count; ++i) {
    std::array<std::uint8_t, N> p = PermUnrank<N>(i);
    for (int m = 0; m < kPhase2MoveCount; ++m) {
      const auto& movePerm = permOf(MoveCube(kPhase2Moves[m]));
      std::array<std::uint8_t, N> q;
      for (std::size_t k = 0; k < N; ++k) q[k] = p[movePerm[k + offset] - offset];
      table.Set(i, m, PermRank(q));
    }
  }
  return table;
}

// Combinatorial number system over the slots holding the chosen pieces.
template <std::size_t N>
int CombRank(const std::array<std::uint8_t, N>& pieces, int first) {
  int s = 0;
  int k = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (pieces[i] >= first) s += Choose(static_cast<int>(i), ++k);
  }
  return s;
}

// The four slots of a combination, lowest first.
std::array<bool, 12> CombUnrank(int comb) {
  std::array<bool, 12> chosen{};
  for (int k = 4; k >= 1; --k) {
    int i = k - 1;
    while (Choose(i + 1, k) <= comb) ++i;
    chosen[i] = true;
    comb -= Choose(i, k);
  }
  return chosen;
}

}  // namespace

int TwistCoord(const CubieCube& c) {
  int t = 0;
  for (int i = 0; i < 7; ++i) t = t * 3 + c.co[i];
  return t;
}

int FlipCoord(const CubieCube& c) {
  int f = 0;
  for (int i = 0; i < 11; ++i) f = f * 2 + c.eo[i];
  return f;
}

int SliceCoord(const CubieCube& c) { return CombRank(c.ep, 8); }

int SolvedSliceCoord() { return SliceCoord(CubieCube{}); }

int SliceSortedCoord(const CubieCube& c) {
  std::array<std::uint8_t, 4> order;
  int k = 0;
  for (int i = 0; i < 12; ++i) {
    if (c.ep[i] >= 8) order[k++] = static_cast<std::uint8_t>(c.ep[i] - 8);
  }
  return SliceCoord(c) * kSlicePermCount + PermRank(order);
}

int CornerPermCoord(const CubieCube& c) { return PermRank(c.cp); }

int EdgePermCoord(const CubieCube& c) {
  std::array<std::uint8_t, 8> p;
  for (int i = 0; i < 8; ++i) p[i] = c.ep[i];
  return PermRank(p);
}

int SlicePermCoord(const CubieCube& c) {
  std::array<std::uint8_t, 4> p;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(c.ep[8 + i] - 8);
  return PermRank(p);
}

CubieCube FromTwist(int twist) {
  CubieCube c;
  int sum = 0;
  for (int i = 6; i >= 0; --i) {
    c.co[i] = static_cast<std::uint8_t>(twist % 3);
    sum += c.co[i];
    twist /= 3;
  }
  c.co[7] = static_cast<std::uint8_t>((3 - sum % 3) % 3);
  return c;
}

CubieCube FromFlip(int flip) {
  CubieCube c;
  int sum = 0;
  for (int i = 10; i >= 0; --i) {
    c.eo[i] = static_cast<std::uint8_t>(flip & 1);
    sum += c.eo[i];
    flip >>= 1;
  }
  c.eo[11] = static_cast<std::uint8_t>(sum & 1);
  return c;
}

CubieCube FromSlice(int slice) {
  CubieCube c;
  const std::array<bool, 12> middle = CombUnrank(slice);
  std::uint8_t nextMiddle = 8;
  std::uint8_t nextOther = 0;
  for (int i = 0; i < 12; ++i) c.ep[i] = middle[i] ? nextMiddle++ : nextOther++;
  return c;
}

CubieCube FromSliceSorted(int sorted) {
  CubieCube c = FromSlice(sorted / kSlicePermCount);
  const std::array<std::uint8_t, 4> order = PermUnrank<4>(sorted % kSlicePermCount);
  int k = 0;
  for (int i = 0; i < 12; ++i) {
    if (c.ep[i] >= 8) c.ep[i] = static_cast<std::uint8_t>(order[k++] + 8);
  }
  return c;
}

int CornerCombCoord(const CubieCube& c) { return CombRank(c.cp, 4); }

int SolvedCornerCombCoord() { return CornerCombCoord(CubieCube{}); }

int EdgeCombCoord(const CubieCube& c) {
  std::array<std::uint8_t, 8> p;
  for (int i = 0; i < 8; ++i) p[i] = c.ep[i];
  return CombRank(p, 4);
}

int SolvedEdgeCombCoord() { return EdgeCombCoord(CubieCube{}); }

CubieCube FromEdgeComb(int comb) {
  CubieCube c;
  const std::array<bool, 12> top = CombUnrank(comb);
  std::uint8_t nextTop = 4;
  std::uint8_t nextBottom = 0;
  for (int i = 0; i < 8; ++i) c.ep[i] = top[i] ? nextTop++ : nextBottom++;
  return c;
}

CubieCube FromCornerComb(int comb) {
  CubieCube c;
  const std::array<bool, 12> top = CombUnrank(comb);
  std::uint8_t nextTop = 4;
  std::uint8_t nextBottom = 0;
  for (int i = 0; i < 8; ++i) c.cp[i] = top[i] ? nextTop++ : nextBottom++;
  return c;
}

CubieCube FromCornerPerm(int perm) {
  CubieCube c;
  c.cp = PermUnrank<8>(perm);
  return c;
}

CubieCube FromEdgePerm(int perm) {
  CubieCube c;
  std::array<std::uint8_t, 8> p = PermUnrank<8>(perm);
  for (int i = 0; i < 8; ++i) c.ep[i] = p[i];
  return c;
}

CubieCube FromSlicePerm(int perm) {
  CubieCube c;
  std::array<std::uint8_t, 4> p = PermUnrank<4>(perm);
  for (int i = 0; i < 4; ++i) c.ep[8 + i] = static_cast<std::uint8_t>(p[i] + 8);
  return c;
}

MoveTables BuildMoveTables() {
  MoveTables t;
  // The two permutation tables take longest: one of them on a second thread.
  auto edges = [](const CubieCube& m) -> const auto& { return m.ep; };
  std::jthread edgePerm([&] { t.edgePerm = Phase2PermTable<8>(kEdgePermCount, edges, 0); });
  t.twist = Phase1Table(kTwistCount, TwistCoord, FromTwist);
  t.flip = Phase1Table(kFlipCount, FlipCoord, FromFlip);
  t.slice = Phase1Table(kSliceCount, SliceCoord, FromSlice);
  auto corners = [](const CubieCube& m) -> const auto& { return m.cp; };
  t.cornerPerm = Phase2PermTable<8>(kCornerPermCount, corners, 0);
  t.slicePerm = Phase2PermTable<4>(kSlicePermCount, edges, 8);
  t.cornerComb = MoveTable(kCornerCombCount, kPhase2MoveCount);
  t.edgeComb = MoveTable(kEdgeCombCount, kPhase2MoveCount);
  for (int i = 0; i < kCornerCombCount; ++i) {
    for (int m = 0; m < kPhase2MoveCount; ++m) {
      const CubieCube& move = MoveCube(kPhase2Moves[m]);
      t.cornerComb.Set(i, m, CornerCombCoord(Multiply(FromCornerComb(i), move)));
      t.edgeComb.Set(i, m, EdgeCombCoord(Multiply(FromEdgeComb(i), move)));
    }
  }
  edgePerm.join();
  return t;
}

std::size_t MoveTables::Bytes() const {
  std::size_t entries = 0;
  for (const MoveTable* table : All(*this)) entries += table->Entries().size();
  return entries * sizeof(std::uint16_t);
}

const MoveTables& GetMoveTables() {
  static std::once_flag once;
  static MoveTables tables;
  std::call_once(once, [] {
    const std::string folder = CacheFolder();
    MoveTables loaded = Sized();
    CacheReader reader(folder.empty() ? "" : folder + "/" + kCacheFile, kCacheName, kCacheVersion);
    bool ok = reader.Ok();
    for (MoveTable* table : All(loaded)) ok = ok && reader.ReadExactly(std::span(table->Entries()));
    if (ok && reader.Finish()) {
      tables = std::move(loaded);
      return;
    }
    tables = BuildMoveTables();
    CacheWriter writer(kCacheName, kCacheVersion);
    for (const MoveTable* table : All(tables)) writer.Add(table->Entries());
    writer.Save(folder, kCacheFile);
  });
  return tables;
}

}  // namespace twophase
