#include "model/Move.h"

#include <array>

namespace {

using namespace Side;

constexpr int kMiddleOfTopBottom = 6;  // turns in Top's sense
constexpr int kMiddleOfLeftRight = 7;  // turns in Right's sense
constexpr int kRotateLikeRight = Rotation::X;
constexpr int kRotateLikeRightBack = Rotation::XPrime;
constexpr int kRotateLikeTop = Rotation::Y;
constexpr int kRotateLikeTopBack = Rotation::YPrime;

// A clockwise quarter turn of a move: up to two twists or rotations. The model has no layer
// between Front and Back, so moves about that axis are framed: x carries the Front to the
// Top, the matching Top/Bottom move turns it there, and x' carries it back.
struct Part {
  bool rotation;
  int layer;       // twist layer, or the rotation code of the clockwise turn
  bool clockwise;  // twists only
};

struct Recipe {
  bool framed;
  int partCount;
  std::array<Part, 2> parts;
};

constexpr Part Twist(int layer, bool clockwise) { return {false, layer, clockwise}; }
constexpr Part Rotation(int code) { return {true, code, true}; }

// In MoveKind order.
constexpr std::array<Recipe, kMoveKindCount> kRecipes = {{
    {false, 1, {Twist(Top, true)}},
    {false, 1, {Twist(Bottom, true)}},
    {false, 1, {Twist(Left, true)}},
    {false, 1, {Twist(Right, true)}},
    {false, 1, {Twist(Front, true)}},
    {false, 1, {Twist(Back, true)}},
    {false, 1, {Twist(kMiddleOfLeftRight, false)}},  // M as L
    {false, 1, {Twist(kMiddleOfTopBottom, false)}},  // E as D
    {true, 1, {Twist(kMiddleOfTopBottom, true)}},    // S = x E' x'
    {false, 2, {Twist(Top, true), Twist(kMiddleOfTopBottom, true)}},
    {false, 2, {Twist(Bottom, true), Twist(kMiddleOfTopBottom, false)}},
    {false, 2, {Twist(Left, true), Twist(kMiddleOfLeftRight, false)}},
    {false, 2, {Twist(Right, true), Twist(kMiddleOfLeftRight, true)}},
    {true, 2, {Twist(Top, true), Twist(kMiddleOfTopBottom, true)}},      // Fw = x Uw x'
    {true, 2, {Twist(Bottom, true), Twist(kMiddleOfTopBottom, false)}},  // Bw = x Dw x'
    {false, 1, {Rotation(kRotateLikeRight)}},
    {false, 1, {Rotation(kRotateLikeTop)}},
    {true, 1, {Rotation(kRotateLikeTop)}},  // z = x y x'
}};

struct PrimitiveList {
  std::array<Primitive, 4> items{};
  int size = 0;

  constexpr void Add(Primitive p) { items[size++] = p; }
};

constexpr Primitive RotatePrimitive(int code) { return {Primitive::Kind::Rotate, code, 0, 0}; }

constexpr int InverseRotation(int code) {
  return code == kRotateLikeRight ? kRotateLikeRightBack : kRotateLikeTopBack;
}

constexpr PrimitiveList Expand(const Recipe& recipe, int quarterTurns) {
  PrimitiveList list;
  if (recipe.framed) list.Add(RotatePrimitive(kRotateLikeRight));
  for (int i = 0; i < recipe.partCount; ++i) {
    const Part& part = recipe.parts[i];
    if (part.rotation) {
      if (quarterTurns == 3) {
        list.Add(RotatePrimitive(InverseRotation(part.layer)));
      } else {
        for (int k = 0; k < quarterTurns; ++k) list.Add(RotatePrimitive(part.layer));
      }
    } else if (quarterTurns == 2) {
      list.Add({Primitive::Kind::Twist, part.layer, 1, 2});
    } else {
      const bool clockwise = part.clockwise == (quarterTurns == 1);
      list.Add({Primitive::Kind::Twist, part.layer, clockwise ? 1 : 0, 1});
    }
  }
  if (recipe.framed) list.Add(RotatePrimitive(kRotateLikeRightBack));
  return list;
}

constexpr std::array<std::array<PrimitiveList, 3>, kMoveKindCount> BuildTable() {
  std::array<std::array<PrimitiveList, 3>, kMoveKindCount> table{};
  for (int kind = 0; kind < kMoveKindCount; ++kind) {
    for (int turns = 1; turns <= 3; ++turns) table[kind][turns - 1] = Expand(kRecipes[kind], turns);
  }
  return table;
}

constexpr auto kPrimitives = BuildTable();

}  // namespace

std::span<const Primitive> PrimitivesOf(Move move) {
  const PrimitiveList& list = kPrimitives[static_cast<int>(move.kind)][move.quarterTurns - 1];
  return {list.items.data(), static_cast<std::size_t>(list.size)};
}

std::vector<Primitive> ExpandMoves(std::span<const Move> moves) {
  std::vector<Primitive> primitives;
  for (Move move : moves) {
    for (const Primitive& p : PrimitivesOf(move)) primitives.push_back(p);
  }
  return primitives;
}

void ApplyPrimitive(Cube& cube, const Primitive& primitive) {
  if (primitive.kind == Primitive::Kind::Rotate) {
    cube.RotateCube(primitive.layer);
  } else {
    cube.TwistLayer(primitive.layer, primitive.direction, primitive.count);
  }
}

void ApplyMove(Cube& cube, Move move) {
  for (const Primitive& p : PrimitivesOf(move)) ApplyPrimitive(cube, p);
}

void ApplyMoves(Cube& cube, std::span<const Move> moves) {
  for (Move move : moves) ApplyMove(cube, move);
}

Move InverseMove(Move move) { return {move.kind, 4 - move.quarterTurns}; }

std::vector<Move> InverseMoves(std::span<const Move> moves) {
  std::vector<Move> inverse;
  inverse.reserve(moves.size());
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) inverse.push_back(InverseMove(*it));
  return inverse;
}

namespace {
// Side positions 0..5 in order.
constexpr std::array<MoveKind, 6> kFaceOfSide = {MoveKind::U, MoveKind::D, MoveKind::L,
                                                 MoveKind::F, MoveKind::R, MoveKind::B};
}  // namespace

Move FaceTurnAt(int side, int quarterTurns) { return {kFaceOfSide[side], quarterTurns}; }

int SideOfFaceTurn(Move move) {
  for (int side = 0; side < 6; ++side) {
    if (kFaceOfSide[side] == move.kind) return side;
  }
  return -1;
}

Move RotationOfCode(int code) {
  switch (code) {
    case kRotateLikeRight: return {MoveKind::X, 1};
    case kRotateLikeRightBack: return {MoveKind::X, 3};
    case kRotateLikeTop: return {MoveKind::Y, 1};
    default: return {MoveKind::Y, 3};
  }
}
