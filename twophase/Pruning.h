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
  explicit NibbleTable(std::size_t size = 0) : bytes_((size + 1) / 2, 0xFF) {}
  int Get(std::size_t i) const { return (bytes_[i >> 1] >> ((i & 1) * 4)) & 0xF; }
  void Set(std::size_t i, int value) {
    std::uint8_t& b = bytes_[i >> 1];
    int shift = static_cast<int>(i & 1) * 4;
    b = static_cast<std::uint8_t>((b & ~(0xF << shift)) | (value << shift));
  }
  void Prefetch(std::size_t i) const { __builtin_prefetch(&bytes_[i >> 1]); }
  std::size_t Bytes() const { return bytes_.size(); }
  // The packed entries, for the table cache.
  std::vector<std::uint8_t>& Data() { return bytes_; }
  const std::vector<std::uint8_t>& Data() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

struct PruningTables {
  SymClasses twistClasses;       // under all symmetries
  SymClasses flipClasses;        // under the flip-keeping ones
  SymClasses cornerPermClasses;  // under all symmetries
  SymClasses edgePermClasses;    // under all symmetries
  ConjugationTable sliceConj, twistConj, slicePermConj, cornerCombConj, edgeCombConj;

  NibbleTable twistSlice;       // [twist class][slice]
  NibbleTable flipSlice;        // [flip class][slice]
  NibbleTable flipTwist;        // [flip class][twist]
  NibbleTable cornerSlicePerm;  // [corner permutation class][slice permutation]
  NibbleTable edgeSlicePerm;    // [edge permutation class][slice permutation]
  NibbleTable edgeCornerComb;   // [edge permutation class][corner combination]
  NibbleTable cornerEdgeComb;   // [corner permutation class][edge combination]

  // Entry positions, to fetch ahead of use; the distances themselves.
  std::size_t TwistSliceAt(int twist, int slice) const {
    return At(twistClasses.classSym[twist], kSliceCount, sliceConj, slice);
  }
  std::size_t FlipSliceAt(int flip, int slice) const {
    return At(flipClasses.classSym[flip], kSliceCount, sliceConj, slice);
  }
  std::size_t FlipTwistAt(int flip, int twist) const {
    return At(flipClasses.classSym[flip], kTwistCount, twistConj, twist);
  }
  std::size_t CornerSlicePermAt(int corners, int slice) const {
    return At(cornerPermClasses.classSym[corners], kSlicePermCount, slicePermConj, slice);
  }
  std::size_t EdgeSlicePermAt(int edges, int slice) const {
    return At(edgePermClasses.classSym[edges], kSlicePermCount, slicePermConj, slice);
  }
  std::size_t EdgeCornerCombAt(int edges, int comb) const {
    return At(edgePermClasses.classSym[edges], kCornerCombCount, cornerCombConj, comb);
  }
  std::size_t CornerEdgeCombAt(int corners, int comb) const {
    return At(cornerPermClasses.classSym[corners], kEdgeCombCount, edgeCombConj, comb);
  }
  int TwistSlice(int twist, int slice) const { return twistSlice.Get(TwistSliceAt(twist, slice)); }
  int FlipSlice(int flip, int slice) const { return flipSlice.Get(FlipSliceAt(flip, slice)); }
  int FlipTwist(int flip, int twist) const { return flipTwist.Get(FlipTwistAt(flip, twist)); }
  int CornerSlicePerm(int corners, int slice) const {
    return cornerSlicePerm.Get(CornerSlicePermAt(corners, slice));
  }
  int EdgeSlicePerm(int edges, int slice) const {
    return edgeSlicePerm.Get(EdgeSlicePermAt(edges, slice));
  }
  int EdgeCornerComb(int edges, int comb) const {
    return edgeCornerComb.Get(EdgeCornerCombAt(edges, comb));
  }
  int CornerEdgeComb(int corners, int comb) const {
    return cornerEdgeComb.Get(CornerEdgeCombAt(corners, comb));
  }
  // Lower bounds of the moves left in each phase.
  int Phase1(int twist, int flip, int slice) const;
  int Phase2(int corners, int edges, int slice, int cornerComb, int edgeComb) const;

  std::size_t Bytes() const;

 private:
  static std::size_t At(std::uint16_t classSym, int countB, const ConjugationTable& conj, int b) {
    return static_cast<std::size_t>(classSym >> 3) * countB + conj(b, classSym & 7);
  }
};

PruningTables BuildPruningTables(const MoveTables& moves);
// Read from the table cache, or built and saved there, once per process on first use;
// safe to call from several threads.
const PruningTables& GetPruningTables();

}  // namespace twophase
