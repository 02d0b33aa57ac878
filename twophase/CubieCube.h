// The cube as pieces: which corner and edge sits in each slot, and how it is turned there.
//
// Slots follow kCornerSlots and kEdgeSlots of the model: corners 0..3 Bottom, 4..7 Top;
// edges 0..3 Bottom, 4..7 Top, 8..11 the middle layer between Top and Bottom. Piece i is
// the one that sits in slot i on the solved cube. A corner's orientation counts clockwise
// turns of its Top/Bottom facelet away from the slot's Top/Bottom place; an edge is flipped
// when its reference facelet (Top/Bottom, else Front/Back) is off the slot's reference place.
#pragma once

#include <array>
#include <cstdint>

#include "model/Cube.h"

namespace twophase {

struct CubieCube {
  // "Replaced by": slot i holds piece cp[i] with orientation co[i].
  std::array<std::uint8_t, 8> cp{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<std::uint8_t, 8> co{};
  std::array<std::uint8_t, 12> ep{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::array<std::uint8_t, 12> eo{};

  bool operator==(const CubieCube&) const = default;
};

// `a` followed by `b`.
CubieCube Multiply(const CubieCube& a, const CubieCube& b);
CubieCube Inverse(const CubieCube& c);

// The 18 face turns, move = side * 3 + quarters - 1 (quarters 1 clockwise, 2 half, 3 counter).
inline constexpr int kMoveCount = 18;
const CubieCube& MoveCube(int move);

// Why a coloured cube is no cube that face turns can solve.
enum class CubeFault {
  None,
  CentreColours,     // the centres are not six different colours 0..5
  ColourCounts,      // some colour is not on exactly nine facelets
  ImpossibleCorner,  // a corner's colours belong to no corner piece (or appear mirrored)
  ImpossibleEdge,    // an edge's colours belong to no edge piece
  RepeatedPiece,     // a piece appears twice (and another is missing)
  TwistedCorner,     // the corner twists do not add up
  FlippedEdge,       // the edge flips do not add up
  Parity,            // the corner and edge permutations differ in parity
};

// Reads the pieces of a coloured cube, mapping each colour to the side whose centre has it.
// On a fault `out` is left unspecified.
CubeFault FromTCube(const Cube& cube, CubieCube& out);
// The cube in the factory colours (colour i on side i).
Cube ToTCube(const CubieCube& c);

// How a whole-cube turn (RotateCube code 0, 1, 2 or 4) moves the pieces between slots:
// the factory cube turned, read with colour i as side i.
CubieCube WholeCubeTurnCube(int code);

int CornerParity(const CubieCube& c);
int EdgeParity(const CubieCube& c);

}  // namespace twophase
