// Moves in the cubing world's notation, as data, and their expansion into the model's own
// twists and rotations.
//
// Face letters name positions of the cube as it stands, not colours. A quarter turn is
// clockwise as seen looking at the face; M turns as L, E as D, S as F; wide moves turn a
// face and the middle layer next to it; x, y and z turn the whole cube as R, U and F.
#pragma once

#include <span>
#include <vector>

#include "model/Cube.h"

enum class MoveKind : unsigned char {
  U,
  D,
  L,
  R,
  F,
  B,  // one face
  M,
  E,
  S,  // one middle layer
  Uw,
  Dw,
  Lw,
  Rw,
  Fw,
  Bw,  // a face and the middle layer beside it
  X,
  Y,
  Z,  // the whole cube
};
inline constexpr int kMoveKindCount = 18;

struct Move {
  MoveKind kind;
  // Clockwise quarter turns: 1, 2 (a half turn) or 3 (written with ').
  int quarterTurns;

  bool operator==(const Move&) const = default;
};

// The face turn of the side at position 0..5 (Side::Top .. Side::Back), quarters 1..3.
Move FaceTurnAt(int side, int quarterTurns);
// The side position a face turn turns; -1 for other moves.
int SideOfFaceTurn(Move move);
// The whole-cube quarter turn of Cube::RotateCube's code 0, 1, 2 or 4: x, x', y, y'.
Move RotationOfCode(int code);

// One call the model understands; the window animates them one after the other.
struct Primitive {
  enum class Kind : unsigned char { Twist, Rotate };
  Kind kind;
  // Twist: Cube layer 0..7. Rotate: Cube::RotateCube code 0, 1, 2 or 4.
  int layer;
  // Twist only: 1 clockwise, 0 counter-clockwise, as TwistLayer takes it.
  int direction;
  // Twist only: 1 or 2 quarter turns.
  int count;

  bool operator==(const Primitive&) const = default;
};

// The primitives of one move, in order; at most four.
std::span<const Primitive> PrimitivesOf(Move move);
// The primitives of a sequence, in order.
std::vector<Primitive> ExpandMoves(std::span<const Move> moves);

void ApplyPrimitive(Cube& cube, const Primitive& primitive);
void ApplyMove(Cube& cube, Move move);
void ApplyMoves(Cube& cube, std::span<const Move> moves);

Move InverseMove(Move move);
// Undoes the sequence: the inverse moves in reverse order.
std::vector<Move> InverseMoves(std::span<const Move> moves);
