// The pruning table of the optimal search: for every cube, the fewest face turns that
// bring it into the phase 1 goal (corners untwisted, edges unflipped, the middle-layer
// edges in the middle layer), and in the large table also in their own order there.
//
// Entries are classes of (edge flip, middle-layer edges) under the symmetries that keep
// the Top/Bottom axis, times the corner twist carried along by the same symmetry. Each
// entry is two bits: the distance modulo 3, or 3 while unknown. A search that knows the
// exact distance of one cube gets that of a neighbour from its two bits, as neighbours
// differ by at most one; DistanceOf finds it for a start cube by walking down.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "twophase/Coordinates.h"
#include "twophase/Symmetry.h"

namespace twophase {

// Memory in pages of 2 MB where the system allows: the search reads the large table at
// random, and small pages would make nearly every read miss the address cache as well.
template <typename T>
struct HugePageAllocator {
  using value_type = T;
  HugePageAllocator() = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) {}
  T* allocate(std::size_t n);
  void deallocate(T* p, std::size_t) { std::free(p); }
  bool operator==(const HugePageAllocator&) const = default;
};

enum class OptimalTableSize {
  Small,  // middle-layer edges by their slots only: 70 MB, built in under a minute
  Large,  // and by their order: 1.7 GB, built in minutes
};

// Reports how far the build is, 0 to 1; called from the building thread.
using BuildProgress = std::function<void(double fraction)>;

// The raw coordinates of a cube for the table, as moves change them.
struct PhaseOneCoords {
  int twist, flip, slice;  // slice is SliceCoord or SliceSortedCoord, by the table's size
  bool operator==(const PhaseOneCoords&) const = default;
};

class OptimalTable {
 public:
  OptimalTable(OptimalTableSize size);

  OptimalTableSize Size() const { return size_; }
  int SliceCount() const { return sliceCount_; }
  PhaseOneCoords CoordsOf(const CubieCube& c) const;
  PhaseOneCoords Move(const PhaseOneCoords& c, int move) const {
    return {twistMoves_(c.twist, move), flipMoves_(c.flip, move), sliceMoves_(c.slice, move)};
  }

  // Where the entry of these coordinates is, and its two bits.
  std::uint64_t IndexOf(const PhaseOneCoords& c) const;
  int Mod3(std::uint64_t index) const {
    return static_cast<int>((entries_[index >> 5] >> ((index & 31) * 2)) & 3);
  }
  void Prefetch(std::uint64_t index) const { __builtin_prefetch(&entries_[index >> 5]); }
  // Asks for what IndexOf will read first.
  void PrefetchClass(const PhaseOneCoords& c) const {
    __builtin_prefetch(&classSym_[static_cast<std::size_t>(c.slice) * kFlipCount + c.flip]);
  }
  // The exact distance, walking down from c to the goal.
  int DistanceOf(PhaseOneCoords c) const;
  // The distance of a neighbour of a cube at `distance`, from the neighbour's two bits.
  static int NeighbourDistance(int distance, int mod3) {
    return distance - 1 + ((mod3 - distance + 1) % 3 + 3) % 3;
  }

  std::uint64_t EntryCount() const { return entryCount_; }
  std::size_t Bytes() const;

  // Sorts the coordinates into symmetry classes; Build and Load do it themselves.
  void MakeClasses();
  // Fills the table by a breadth-first search from the goal on two threads. False when
  // `cancel` was set first; the table is then unusable.
  bool Build(const BuildProgress& progress, const std::atomic<bool>* cancel);
  // The file in the cache folder; Load refuses anything that is not exactly what Build
  // would make (see TableCache.h).
  std::string CacheFileName() const;
  bool Load(const std::string& folder);
  bool Save(const std::string& folder) const;

 private:
  int ConjugateFlipSlice(int flipSlice, int s) const;
  void Expand(std::uint64_t first, std::uint64_t last, int depth, bool backward,
              std::atomic<std::uint64_t>& found, const std::atomic<bool>* cancel);
  bool SetIfUnknown(std::uint64_t index, int value);

  OptimalTableSize size_;
  int sliceCount_;
  MoveTable twistMoves_, flipMoves_, sliceMoves_;
  ConjugationTable twistConj_, sliceConj_, flipConj_;
  // Per symmetry and slot set of the middle-layer edges: the flips that the symmetry
  // toggles beyond what it does to the flips of a cube with those edges at home.
  std::vector<std::uint16_t> flipToggles_;
  // For each raw (slice * kFlipCount + flip): class * 8 + the symmetry that leads to
  // the class's representative.
  std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> classSym_;
  std::vector<std::uint32_t> representatives_;
  std::vector<std::uint8_t> stabilisers_;
  std::uint64_t entryCount_ = 0;
  std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>> entries_;  // 32 entries per word
  std::uint64_t goal_ = 0;
};

// The table of this size, read from the cache or built and saved there on first use,
// kept for the rest of the process. Null when `cancel` was set during the build.
std::shared_ptr<const OptimalTable> GetOptimalTable(OptimalTableSize size,
                                                    const BuildProgress& progress = {},
                                                    const std::atomic<bool>* cancel = nullptr);

}  // namespace twophase
