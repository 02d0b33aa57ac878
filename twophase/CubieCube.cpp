#include "twophase/CubieCube.h"

#include <algorithm>

namespace twophase {

namespace {

constexpr std::array<std::array<int, 3>, 6> kNormals = {{
    {0, 0, 1},
    {0, 0, -1},
    {0, -1, 0},
    {1, 0, 0},
    {0, 1, 0},
    {-1, 0, 0},
}};

bool IsTopOrBottom(int side) { return side == Side::Top || side == Side::Bottom; }
bool IsFrontOrBack(int side) { return side == Side::Front || side == Side::Back; }

int Determinant(int a, int b, int c) {
  const auto& x = kNormals[a];
  const auto& y = kNormals[b];
  const auto& z = kNormals[c];
  return x[0] * (y[1] * z[2] - y[2] * z[1]) - x[1] * (y[0] * z[2] - y[2] * z[0]) +
         x[2] * (y[0] * z[1] - y[1] * z[0]);
}

// Each slot's facelet places starting at its reference place; corners run clockwise seen
// from outside, so that twists add up the same way in every slot.
struct SlotFacelets {
  std::array<std::array<FaceletPlace, 3>, 8> corners;
  std::array<std::array<FaceletPlace, 2>, 12> edges;
};

SlotFacelets MakeSlotFacelets() {
  SlotFacelets slots;
  for (int i = 0; i < 8; ++i) {
    auto places = kCornerSlots[i];
    auto first = std::find_if(places.begin(), places.end(),
                              [](const FaceletPlace& p) { return IsTopOrBottom(p.side); });
    std::rotate(places.begin(), first, places.end());
    // Clockwise from outside is a negative determinant of the three outward normals.
    if (Determinant(places[0].side, places[1].side, places[2].side) > 0) {
      std::swap(places[1], places[2]);
    }
    slots.corners[i] = places;
  }
  for (int i = 0; i < 12; ++i) {
    auto places = kEdgeSlots[i];
    bool firstIsReference = IsTopOrBottom(places[0].side) ||
                            (!IsTopOrBottom(places[1].side) && IsFrontOrBack(places[0].side));
    if (!firstIsReference) std::swap(places[0], places[1]);
    slots.edges[i] = places;
  }
  return slots;
}

const SlotFacelets& Slots() {
  static const SlotFacelets slots = MakeSlotFacelets();
  return slots;
}

int ParityOf(const std::uint8_t* perm, int n) {
  int inversions = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) inversions += perm[i] > perm[j];
  }
  return inversions & 1;
}

std::array<CubieCube, kMoveCount> MakeMoveCubes() {
  std::array<CubieCube, kMoveCount> moves;
  for (int side = 0; side < 6; ++side) {
    Cube turned;
    turned.TwistLayer(side, 1, 1);
    CubieCube quarter;
    FromTCube(turned, quarter);
    moves[side * 3] = quarter;
    moves[side * 3 + 1] = Multiply(quarter, quarter);
    moves[side * 3 + 2] = Multiply(moves[side * 3 + 1], quarter);
  }
  return moves;
}

}  // namespace

CubieCube Multiply(const CubieCube& a, const CubieCube& b) {
  CubieCube r;
  for (int i = 0; i < 8; ++i) {
    r.cp[i] = a.cp[b.cp[i]];
    r.co[i] = static_cast<std::uint8_t>((a.co[b.cp[i]] + b.co[i]) % 3);
  }
  for (int i = 0; i < 12; ++i) {
    r.ep[i] = a.ep[b.ep[i]];
    r.eo[i] = static_cast<std::uint8_t>(a.eo[b.ep[i]] ^ b.eo[i]);
  }
  return r;
}

CubieCube Inverse(const CubieCube& c) {
  CubieCube r;
  for (int i = 0; i < 8; ++i) {
    r.cp[c.cp[i]] = static_cast<std::uint8_t>(i);
    r.co[c.cp[i]] = static_cast<std::uint8_t>((3 - c.co[i]) % 3);
  }
  for (int i = 0; i < 12; ++i) {
    r.ep[c.ep[i]] = static_cast<std::uint8_t>(i);
    r.eo[c.ep[i]] = c.eo[i];
  }
  return r;
}

const CubieCube& MoveCube(int move) {
  static const std::array<CubieCube, kMoveCount> moves = MakeMoveCubes();
  return moves[move];
}

int CornerParity(const CubieCube& c) { return ParityOf(c.cp.data(), 8); }
int EdgeParity(const CubieCube& c) { return ParityOf(c.ep.data(), 12); }

namespace {

// The pieces, reading each colour as the side sideOf names.
CubeFault ReadPieces(const Cube& cube, const std::array<int, 6>& sideOf, CubieCube& out) {
  std::array<int, 6> counts{};
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) {
      int colour = cube.GetSide(s).GetFacelet(f);
      if (colour < 0 || colour > 5) return CubeFault::ColourCounts;
      ++counts[colour];
    }
  }
  for (int n : counts) {
    if (n != 9) return CubeFault::ColourCounts;
  }
  auto sideAt = [&](const FaceletPlace& p) {
    return sideOf[cube.GetSide(p.side).GetFacelet(p.facelet)];
  };

  const SlotFacelets& slots = Slots();
  std::array<bool, 12> used{};
  for (int i = 0; i < 8; ++i) {
    std::array<int, 3> sides;
    for (int k = 0; k < 3; ++k) sides[k] = sideAt(slots.corners[i][k]);
    auto reference = std::find_if(sides.begin(), sides.end(), IsTopOrBottom);
    if (reference == sides.end()) return CubeFault::ImpossibleCorner;
    int twist = static_cast<int>(reference - sides.begin());
    std::rotate(sides.begin(), reference, sides.end());
    int piece = -1;
    for (int j = 0; j < 8 && piece < 0; ++j) {
      bool same = true;
      for (int k = 0; k < 3; ++k) same = same && slots.corners[j][k].side == sides[k];
      if (same) piece = j;
    }
    if (piece < 0) return CubeFault::ImpossibleCorner;
    if (used[piece]) return CubeFault::RepeatedPiece;
    used[piece] = true;
    out.cp[i] = static_cast<std::uint8_t>(piece);
    out.co[i] = static_cast<std::uint8_t>(twist);
  }
  used.fill(false);
  for (int i = 0; i < 12; ++i) {
    int a = sideAt(slots.edges[i][0]);
    int b = sideAt(slots.edges[i][1]);
    int piece = -1;
    int flip = 0;
    for (int j = 0; j < 12 && piece < 0; ++j) {
      int p = slots.edges[j][0].side;
      int q = slots.edges[j][1].side;
      if (p == a && q == b) piece = j;
      if (p == b && q == a) piece = j, flip = 1;
    }
    if (piece < 0) return CubeFault::ImpossibleEdge;
    if (used[piece]) return CubeFault::RepeatedPiece;
    used[piece] = true;
    out.ep[i] = static_cast<std::uint8_t>(piece);
    out.eo[i] = static_cast<std::uint8_t>(flip);
  }

  int twists = 0;
  int flips = 0;
  for (int t : out.co) twists += t;
  for (int f : out.eo) flips += f;
  if (twists % 3 != 0) return CubeFault::TwistedCorner;
  if (flips % 2 != 0) return CubeFault::FlippedEdge;
  if (CornerParity(out) != EdgeParity(out)) return CubeFault::Parity;
  return CubeFault::None;
}

}  // namespace

CubeFault FromTCube(const Cube& cube, CubieCube& out) {
  std::array<int, 6> centres;
  for (int s = 0; s < 6; ++s) centres[s] = cube.GetSide(s).GetFacelet(4);
  if (!IsColorArrangement(centres)) return CubeFault::CentreColours;
  std::array<int, 6> sideOf{};
  for (int s = 0; s < 6; ++s) sideOf[centres[s]] = s;
  return ReadPieces(cube, sideOf, out);
}

CubieCube WholeCubeTurnCube(int code) {
  Cube turned;
  turned.RotateCube(code);
  CubieCube c;
  ReadPieces(turned, {0, 1, 2, 3, 4, 5}, c);
  return c;
}

Cube ToTCube(const CubieCube& c) {
  const SlotFacelets& slots = Slots();
  Cube cube;
  for (int i = 0; i < 8; ++i) {
    for (int k = 0; k < 3; ++k) {
      const FaceletPlace& place = slots.corners[i][(k + c.co[i]) % 3];
      cube.GetSide(place.side).SetFacelet(place.facelet, slots.corners[c.cp[i]][k].side);
    }
  }
  for (int i = 0; i < 12; ++i) {
    for (int k = 0; k < 2; ++k) {
      const FaceletPlace& place = slots.edges[i][(k + c.eo[i]) % 2];
      cube.GetSide(place.side).SetFacelet(place.facelet, slots.edges[c.ep[i]][k].side);
    }
  }
  return cube;
}

}  // namespace twophase
