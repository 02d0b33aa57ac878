#include "twophase/OptimalTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>
#include <new>
#include <thread>

#include <sys/mman.h>

#include "twophase/TableCache.h"

namespace twophase {

namespace {

constexpr std::uint32_t kUnset = 0xFFFFFFFF;
constexpr int kUnknown = 3;
constexpr std::uint32_t kCacheVersion = 1;
// Entries handed to a thread at a time while building: whole words, a few rows each.
constexpr std::uint64_t kChunk = 32 * 4096;

std::uint64_t LoadWord(const std::uint64_t& word) {
  return std::atomic_ref<const std::uint64_t>(word).load(std::memory_order_relaxed);
}

// Bit 2k set when entry k of the word holds `value`.
std::uint64_t Matches(std::uint64_t word, int value) {
  const std::uint64_t pattern = 0x5555555555555555ull * static_cast<std::uint64_t>(value);
  const std::uint64_t x = word ^ pattern;
  return ~(x | (x >> 1)) & 0x5555555555555555ull;
}

}  // namespace

template <typename T>
T* HugePageAllocator<T>::allocate(std::size_t n) {
  constexpr std::size_t kPage = std::size_t{2} << 20;
  const std::size_t bytes = (n * sizeof(T) + kPage - 1) / kPage * kPage;
  void* p = std::aligned_alloc(kPage, bytes);
  if (p == nullptr) throw std::bad_alloc();
  ::madvise(p, bytes, MADV_HUGEPAGE);
  return static_cast<T*>(p);
}

template struct HugePageAllocator<std::uint32_t>;
template struct HugePageAllocator<std::uint64_t>;

OptimalTable::OptimalTable(OptimalTableSize size)
    : size_(size), sliceCount_(size == OptimalTableSize::Large ? kSliceSortedCount : kSliceCount) {
  const MoveTables& moves = GetMoveTables();
  twistMoves_ = moves.twist;
  flipMoves_ = moves.flip;
  if (size == OptimalTableSize::Large) {
    sliceMoves_ = MoveTable(kSliceSortedCount, kMoveCount);
    for (int i = 0; i < kSliceSortedCount; ++i) {
      const CubieCube c = FromSliceSorted(i);
      for (int m = 0; m < kMoveCount; ++m)
        sliceMoves_.Set(i, m, SliceSortedCoord(Multiply(c, MoveCube(m))));
    }
    sliceConj_ =
        ConjugateTable(kSliceSortedCount, kAllSyms, ConjugateBy(SliceSortedCoord, FromSliceSorted));
  } else {
    sliceMoves_ = moves.slice;
    sliceConj_ = ConjugateTable(kSliceCount, kAllSyms, ConjugateBy(SliceCoord, FromSlice));
  }
  twistConj_ = ConjugateTable(kTwistCount, kAllSyms, ConjugateBy(TwistCoord, FromTwist));
  flipConj_ = ConjugateTable(kFlipCount, kAllSyms, ConjugateBy(FlipCoord, FromFlip));
  // A symmetry that turns the middle layer a quarter moves flips between Front/Back and
  // Left/Right places, which changes the flips of the middle-layer edges by where they are.
  flipToggles_.resize(static_cast<std::size_t>(kSliceCount) * kSymCount);
  const int home = SolvedSliceCoord();
  for (int slice = 0; slice < kSliceCount; ++slice) {
    for (int s : kAllSyms) {
      flipToggles_[slice * kSymCount + s] = static_cast<std::uint16_t>(
          FlipCoord(Conjugate(FromSlice(slice), s)) ^ FlipCoord(Conjugate(FromSlice(home), s)));
    }
  }
}

PhaseOneCoords OptimalTable::CoordsOf(const CubieCube& c) const {
  return {TwistCoord(c), FlipCoord(c),
          size_ == OptimalTableSize::Large ? SliceSortedCoord(c) : SliceCoord(c)};
}

int OptimalTable::ConjugateFlipSlice(int flipSlice, int s) const {
  const int slice = flipSlice / kFlipCount;
  const int flip = flipSlice % kFlipCount;
  const int slots = size_ == OptimalTableSize::Large ? slice / kSlicePermCount : slice;
  return sliceConj_(slice, s) * kFlipCount +
         (flipConj_(flip, s) ^ flipToggles_[slots * kSymCount + s]);
}

void OptimalTable::MakeClasses() {
  const int count = sliceCount_ * kFlipCount;
  classSym_.assign(count, kUnset);
  representatives_.clear();
  stabilisers_.clear();
  for (int value = 0; value < count; ++value) {
    if (classSym_[value] != kUnset) continue;
    const auto cls = static_cast<std::uint32_t>(representatives_.size());
    representatives_.push_back(static_cast<std::uint32_t>(value));
    std::uint8_t stabiliser = 0;
    for (int s : kAllSyms) {
      const int image = ConjugateFlipSlice(value, s);
      if (image == value) stabiliser |= static_cast<std::uint8_t>(1 << s);
      if (classSym_[image] == kUnset) classSym_[image] = cls * kSymCount + SymInverse(s);
    }
    stabilisers_.push_back(stabiliser);
  }
  entryCount_ = static_cast<std::uint64_t>(representatives_.size()) * kTwistCount;
}

std::uint64_t OptimalTable::IndexOf(const PhaseOneCoords& c) const {
  const std::uint32_t classSym = classSym_[static_cast<std::size_t>(c.slice) * kFlipCount + c.flip];
  return static_cast<std::uint64_t>(classSym >> 3) * kTwistCount +
         twistConj_(c.twist, classSym & 7);
}

int OptimalTable::DistanceOf(PhaseOneCoords c) const {
  int distance = 0;
  for (std::uint64_t at = IndexOf(c); at != goal_; ++distance) {
    const int closer = (Mod3(at) + 2) % 3;
    for (int m = 0; m < kMoveCount; ++m) {
      const PhaseOneCoords next = Move(c, m);
      const std::uint64_t there = IndexOf(next);
      if (Mod3(there) == closer) {
        c = next;
        at = there;
        break;
      }
    }
  }
  return distance;
}

std::size_t OptimalTable::Bytes() const {
  return entries_.size() * sizeof(std::uint64_t) + classSym_.size() * sizeof(std::uint32_t) +
         representatives_.size() * sizeof(std::uint32_t) + stabilisers_.size();
}

bool OptimalTable::SetIfUnknown(std::uint64_t index, int value) {
  const int shift = static_cast<int>(index & 31) * 2;
  const std::uint64_t clear = static_cast<std::uint64_t>(kUnknown ^ value) << shift;
  const std::uint64_t old = std::atomic_ref<std::uint64_t>(entries_[index >> 5]).fetch_and(~clear);
  return ((old >> shift) & 3) == kUnknown;
}

// Forward: every entry at `depth` (its value depth mod 3; entries three or six closer
// have only known neighbours and add nothing) marks its unknown neighbours. Backward:
// every unknown entry with a neighbour at `depth` is one further. When symmetries leave a
// class's representative as it is, the twists they relate are one position: set together.
void OptimalTable::Expand(std::uint64_t first, std::uint64_t last, int depth, bool backward,
                          std::atomic<std::uint64_t>& found, const std::atomic<bool>* cancel) {
  const int atDepth = depth % 3;
  const int next = (depth + 1) % 3;
  std::uint64_t newlyKnown = 0;
  std::uint64_t row = ~std::uint64_t{0};
  std::array<std::uint64_t, kMoveCount> rowOf{};
  std::array<int, kMoveCount> symOf{};
  const auto setWithTwins = [&](std::uint64_t cls, int twist) {
    newlyKnown += SetIfUnknown(cls * kTwistCount + twist, next);
    for (int s = 1, stabiliser = stabilisers_[cls] >> 1; stabiliser; ++s, stabiliser >>= 1) {
      if (stabiliser & 1)
        newlyKnown += SetIfUnknown(cls * kTwistCount + twistConj_(twist, s), next);
    }
  };
  for (std::uint64_t word = first / 32; word < (last + 31) / 32; ++word) {
    if (cancel != nullptr && (word & 1023) == 0 && cancel->load(std::memory_order_relaxed)) break;
    for (std::uint64_t bits = Matches(LoadWord(entries_[word]), backward ? kUnknown : atDepth);
         bits; bits &= bits - 1) {
      const std::uint64_t index = word * 32 + std::countr_zero(bits) / 2;
      if (index >= last) break;
      const std::uint64_t cls = index / kTwistCount;
      const int twist = static_cast<int>(index % kTwistCount);
      if (cls != row) {
        row = cls;
        const int representative = static_cast<int>(representatives_[cls]);
        const int slice = representative / kFlipCount;
        const int flip = representative % kFlipCount;
        for (int m = 0; m < kMoveCount; ++m) {
          const std::uint32_t classSym =
              classSym_[static_cast<std::size_t>(sliceMoves_(slice, m)) * kFlipCount +
                        flipMoves_(flip, m)];
          rowOf[m] = static_cast<std::uint64_t>(classSym >> 3) * kTwistCount;
          symOf[m] = static_cast<int>(classSym & 7);
        }
      }
      for (int m = 0; m < kMoveCount; ++m) {
        const std::uint64_t there = rowOf[m] + twistConj_(twistMoves_(twist, m), symOf[m]);
        if (backward) {
          const int value =
              static_cast<int>((LoadWord(entries_[there >> 5]) >> ((there & 31) * 2)) & 3);
          if (value == atDepth) {
            setWithTwins(cls, twist);
            break;
          }
        } else if (((LoadWord(entries_[there >> 5]) >> ((there & 31) * 2)) & 3) == kUnknown) {
          setWithTwins(there / kTwistCount, static_cast<int>(there % kTwistCount));
        }
      }
    }
  }
  found += newlyKnown;
}

bool OptimalTable::Build(const BuildProgress& progress, const std::atomic<bool>* cancel) {
  MakeClasses();
  entries_.assign((entryCount_ + 31) / 32, ~std::uint64_t{0});
  goal_ = IndexOf(CoordsOf(CubieCube{}));
  SetIfUnknown(goal_, 0);
  std::uint64_t known = 1;
  const unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
  for (int depth = 0; known < entryCount_; ++depth) {
    const bool backward = known > entryCount_ / 2;
    std::atomic<std::uint64_t> nextChunk{0};
    std::atomic<std::uint64_t> found{0};
    const std::uint64_t chunks = (entryCount_ + kChunk - 1) / kChunk;
    const auto work = [&](bool reports) {
      for (std::uint64_t chunk; (chunk = nextChunk.fetch_add(1)) < chunks;) {
        if (cancel != nullptr && cancel->load()) return;
        Expand(chunk * kChunk, std::min(entryCount_, (chunk + 1) * kChunk), depth, backward, found,
               cancel);
        if (reports && progress)
          progress(static_cast<double>(known + found.load()) / static_cast<double>(entryCount_));
      }
    };
    {
      std::vector<std::jthread> helpers;
      for (unsigned t = 1; t < threadCount; ++t) helpers.emplace_back(work, false);
      work(true);
    }
    if (cancel != nullptr && cancel->load()) return false;
    // Every cube is within twenty moves; a pass that finds nothing would mean a fault.
    if (found == 0) return false;
    known += found;
  }
  if (progress) progress(1.0);
  return true;
}

std::string OptimalTable::CacheFileName() const {
  return size_ == OptimalTableSize::Large ? "optimal-large.bin" : "optimal-small.bin";
}

bool OptimalTable::Load(const std::string& folder) {
  if (folder.empty()) return false;
  CacheReader reader(folder + "/" + CacheFileName(), "optimal pruning table", kCacheVersion);
  const std::size_t raw = static_cast<std::size_t>(sliceCount_) * kFlipCount;
  classSym_.resize(raw);
  bool ok = reader.Ok() && reader.ReadExactly(std::span(classSym_)) &&
            reader.Read(representatives_) && reader.Read(stabilisers_) && reader.Read(entries_) &&
            reader.Finish();
  entryCount_ = static_cast<std::uint64_t>(representatives_.size()) * kTwistCount;
  ok = ok && stabilisers_.size() == representatives_.size() &&
       entries_.size() == (entryCount_ + 31) / 32;
  if (ok) {
    goal_ = IndexOf(CoordsOf(CubieCube{}));
    ok = goal_ < entryCount_ && Mod3(goal_) == 0;
  }
  if (!ok) {
    classSym_ = {};
    representatives_ = {};
    stabilisers_ = {};
    entries_ = {};
    entryCount_ = 0;
  }
  return ok;
}

bool OptimalTable::Save(const std::string& folder) const {
  CacheWriter writer("optimal pruning table", kCacheVersion);
  writer.Add(classSym_);
  writer.Add(representatives_);
  writer.Add(stabilisers_);
  writer.Add(entries_);
  return writer.Save(folder, CacheFileName());
}

std::shared_ptr<const OptimalTable> GetOptimalTable(OptimalTableSize size,
                                                    const BuildProgress& progress,
                                                    const std::atomic<bool>* cancel) {
  static std::mutex mutex;
  static std::array<std::shared_ptr<const OptimalTable>, 2> tables;
  std::lock_guard lock(mutex);
  auto& kept = tables[size == OptimalTableSize::Large ? 1 : 0];
  if (kept) return kept;
  auto table = std::make_shared<OptimalTable>(size);
  const std::string folder = CacheFolder();
  if (!table->Load(folder)) {
    if (!table->Build(progress, cancel)) return nullptr;
    table->Save(folder);
  }
  kept = table;
  return kept;
}

}  // namespace twophase
