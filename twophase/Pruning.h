// Pruning tables: the fewest moves from each pair of coordinates back to the goal of its
// phase, four bits per entry, filled by a breadth-first search from the solved cube.
#pragma once

#include <cstdint>
#include <vector>

#include "twophase/Coordinates.h"

namespace twophase {

class NibbleTable {
 public:
  explicit NibbleTable(std::size_t size = 0) : bytes_((size + 1) / 2, 0xFF), size_(size) {}
  int Get(std::size_t i) const { return (bytes_[i >> 1] >> ((i & 1) * 4)) & 0xF; }
  void Set(std::size_t i, int value) {
    std::uint8_t& b = bytes_[i >> 1];
    int shift = static_cast<int>(i & 1) * 4;
    b = static_cast<std::uint8_t>((b & ~(0xF << shift)) | (value << shift));
  }
  std::size_t size() const { return size_; }
  std::size_t Bytes() const { return bytes_.size(); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t size_;
};

// Indices: twist * kSliceCount + slice, flip * kSliceCount + slice,
// cornerPerm * kSlicePermCount + slicePerm, edgePerm * kSlicePermCount + slicePerm.
struct PruningTables {
  NibbleTable twistSlice, flipSlice;
  NibbleTable cornerSlicePerm, edgeSlicePerm;
};

PruningTables BuildPruningTables(const MoveTables& moves);
// Built once per process on first use; safe to call from several threads.
const PruningTables& GetPruningTables();

}  // namespace twophase
