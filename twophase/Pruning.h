// Pruning tables: the fewest moves from a pair of coordinates to the goal of its phase,
// four bits per entry, filled by a breadth-first search from the solved cube. The first
// coordinate of each pair is reduced by symmetry (see Symmetry.h), the second is carried
// along by the same symmetry.
#pragma once

#include <cstdint>
#include <vector>

#include "twophase/Coordinates.h"
#include "twophase/Symmetry.h"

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

struct PruningTables {
  SymClasses twistClasses;       // under all symmetries
  SymClasses flipClasses;        // under the flip-keeping ones
  SymClasses cornerPermClasses;  // under all symmetries
  SymClasses edgePermClasses;    // under all symmetries
  std::vector<std::uint16_t> sliceConj, twistConj, slicePermConj, cornerCombConj;

  NibbleTable twistSlice;      // [twist class][slice]
  NibbleTable flipSlice;       // [flip class][slice]
  NibbleTable flipTwist;       // [flip class][twist]
  NibbleTable cornerSlicePerm; // [corner permutation class][slice permutation]
  NibbleTable edgeSlicePerm;   // [edge permutation class][slice permutation]
  NibbleTable edgeCornerComb;  // [edge permutation class][corner combination]

  int TwistSlice(int twist, int slice) const {
    return Lookup(twistSlice, twistClasses.classSym[twist], kSliceCount, sliceConj, slice);
  }
  int FlipSlice(int flip, int slice) const {
    return Lookup(flipSlice, flipClasses.classSym[flip], kSliceCount, sliceConj, slice);
  }
  int FlipTwist(int flip, int twist) const {
    return Lookup(flipTwist, flipClasses.classSym[flip], kTwistCount, twistConj, twist);
  }
  int CornerSlicePerm(int corners, int slice) const {
    return Lookup(cornerSlicePerm, cornerPermClasses.classSym[corners], kSlicePermCount, slicePermConj, slice);
  }
  int EdgeSlicePerm(int edges, int slice) const {
    return Lookup(edgeSlicePerm, edgePermClasses.classSym[edges], kSlicePermCount, slicePermConj, slice);
  }
  int EdgeCornerComb(int edges, int comb) const {
    return Lookup(edgeCornerComb, edgePermClasses.classSym[edges], kCornerCombCount, cornerCombConj, comb);
  }
  // Lower bounds of the moves left in each phase.
  int Phase1(int twist, int flip, int slice) const;
  int Phase2(int corners, int edges, int slice, int comb) const;

  std::size_t Bytes() const;

 private:
  static int Lookup(const NibbleTable& table, std::uint16_t classSym, int countB,
                    const std::vector<std::uint16_t>& conj, int b) {
    return table.Get(static_cast<std::size_t>(classSym >> 3) * countB + conj[b * kSymCount + (classSym & 7)]);
  }
};

PruningTables BuildPruningTables(const MoveTables& moves);
// Built once per process on first use; safe to call from several threads.
const PruningTables& GetPruningTables();

}  // namespace twophase
