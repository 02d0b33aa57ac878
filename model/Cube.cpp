#include "model/Cube.h"

#include <algorithm>

namespace {

using namespace Side;

struct SideGeometry {
  Vector normal;
  std::array<int, 4> corners;
  std::array<int, 4> neighbors;
};

constexpr std::array<SideGeometry, 6> kSides = {{
    {{0, 0, 1}, {4, 7, 6, 5}, {Back, Right, Front, Left}},   // Top
    {{0, 0, -1}, {1, 2, 3, 0}, {Front, Right, Back, Left}},  // Bottom
    {{0, -1, 0}, {4, 5, 1, 0}, {Top, Front, Bottom, Back}},  // Left
    {{1, 0, 0}, {5, 6, 2, 1}, {Top, Right, Bottom, Left}},   // Front
    {{0, 1, 0}, {6, 7, 3, 2}, {Top, Back, Bottom, Front}},   // Right
    {{-1, 0, 0}, {7, 4, 0, 3}, {Top, Left, Bottom, Right}},  // Back
}};

constexpr std::array<Vector, 8> kCornerPoints = {{
    {-1, -1, -1},
    {1, -1, -1},
    {1, 1, -1},
    {-1, 1, -1},
    {-1, -1, 1},
    {1, -1, 1},
    {1, 1, 1},
    {-1, 1, 1},
}};

// Clockwise ring of a side's outer facelets; a quarter turn moves each two places on.
constexpr std::array<int, 8> kRing = {0, 1, 2, 5, 8, 7, 6, 3};

// One quarter turn of a layer clockwise: the side turning in itself (-1 for the middle
// layers) and three 4-cycles; the colour at each place moves to the next place.
struct LayerTurn {
  int ownSide;
  std::array<std::array<FaceletPlace, 4>, 3> cycles;
};

constexpr std::array<LayerTurn, 8> kLayerTurns = {{
    {Top,
     {{{{{Left, 0}, {Back, 0}, {Right, 0}, {Front, 0}}},
       {{{Left, 1}, {Back, 1}, {Right, 1}, {Front, 1}}},
       {{{Left, 2}, {Back, 2}, {Right, 2}, {Front, 2}}}}}},
    {Bottom,
     {{{{{Left, 6}, {Front, 6}, {Right, 6}, {Back, 6}}},
       {{{Left, 7}, {Front, 7}, {Right, 7}, {Back, 7}}},
       {{{Left, 8}, {Front, 8}, {Right, 8}, {Back, 8}}}}}},
    {Left,
     {{{{{Top, 0}, {Front, 0}, {Bottom, 0}, {Back, 8}}},
       {{{Top, 3}, {Front, 3}, {Bottom, 3}, {Back, 5}}},
       {{{Top, 6}, {Front, 6}, {Bottom, 6}, {Back, 2}}}}}},
    {Front,
     {{{{{Top, 6}, {Right, 0}, {Bottom, 2}, {Left, 8}}},
       {{{Top, 7}, {Right, 3}, {Bottom, 1}, {Left, 5}}},
       {{{Top, 8}, {Right, 6}, {Bottom, 0}, {Left, 2}}}}}},
    {Right,
     {{{{{Top, 2}, {Back, 6}, {Bottom, 2}, {Front, 2}}},
       {{{Top, 5}, {Back, 3}, {Bottom, 5}, {Front, 5}}},
       {{{Top, 8}, {Back, 0}, {Bottom, 8}, {Front, 8}}}}}},
    {Back,
     {{{{{Top, 0}, {Left, 6}, {Bottom, 8}, {Right, 2}}},
       {{{Top, 1}, {Left, 3}, {Bottom, 7}, {Right, 5}}},
       {{{Top, 2}, {Left, 0}, {Bottom, 6}, {Right, 8}}}}}},
    {-1,
     {{{{{Left, 3}, {Back, 3}, {Right, 3}, {Front, 3}}},
       {{{Left, 4}, {Back, 4}, {Right, 4}, {Front, 4}}},
       {{{Left, 5}, {Back, 5}, {Right, 5}, {Front, 5}}}}}},
    {-1,
     {{{{{Top, 1}, {Back, 7}, {Bottom, 1}, {Front, 1}}},
       {{{Top, 4}, {Back, 4}, {Bottom, 4}, {Front, 4}}},
       {{{Top, 7}, {Back, 1}, {Bottom, 7}, {Front, 7}}}}}},
}};

// Whole-cube rotations as three layer quarter turns: {layer, clockwise}.
struct RotationPart {
  int layer;
  bool clockwise;
};
constexpr std::array<RotationPart, 3> kRotation0 = {{{Left, false}, {7, true}, {Right, true}}};
constexpr std::array<RotationPart, 3> kRotation1 = {{{Left, true}, {7, false}, {Right, false}}};
constexpr std::array<RotationPart, 3> kRotation2 = {{{Top, true}, {6, true}, {Bottom, false}}};
constexpr std::array<RotationPart, 3> kRotation4 = {{{Top, false}, {6, false}, {Bottom, true}}};

}  // namespace

using namespace Side;

const std::array<std::array<FaceletPlace, 3>, 8> kCornerSlots = {{
    {{{Bottom, 6}, {Left, 6}, {Back, 8}}},
    {{{Bottom, 0}, {Left, 8}, {Front, 6}}},
    {{{Bottom, 2}, {Front, 8}, {Right, 6}}},
    {{{Bottom, 8}, {Right, 8}, {Back, 6}}},
    {{{Top, 0}, {Left, 0}, {Back, 2}}},
    {{{Top, 6}, {Left, 2}, {Front, 0}}},
    {{{Top, 8}, {Front, 2}, {Right, 0}}},
    {{{Top, 2}, {Right, 2}, {Back, 0}}},
}};

const std::array<std::array<FaceletPlace, 2>, 12> kEdgeSlots = {{
    {{{Bottom, 3}, {Left, 7}}},
    {{{Bottom, 1}, {Front, 7}}},
    {{{Bottom, 5}, {Right, 7}}},
    {{{Bottom, 7}, {Back, 7}}},
    {{{Top, 3}, {Left, 1}}},
    {{{Top, 7}, {Front, 1}}},
    {{{Top, 5}, {Right, 1}}},
    {{{Top, 1}, {Back, 1}}},
    {{{Left, 3}, {Back, 5}}},
    {{{Front, 3}, {Left, 5}}},
    {{{Right, 3}, {Front, 5}}},
    {{{Back, 3}, {Right, 5}}},
}};

Cube::Cube() : points_(kCornerPoints) {
  for (int p = 0; p < 6; ++p) {
    const SideGeometry& g = kSides[p];
    CubeSide& side = sides_[p];
    side.SetCorners(g.corners[0], g.corners[1], g.corners[2], g.corners[3]);
    side.SetNeighbors(g.neighbors[0], g.neighbors[1], g.neighbors[2], g.neighbors[3]);
    side.SetNormal(g.normal);
  }
  ResetColors();
}

int Cube::FindSideByColor(int color) const {
  for (int p = 0; p < 6; ++p) {
    if (sides_[p].GetFacelet(4) == color) return p;
  }
  return -1;
}

int Cube::FindCorner(int a, int b, int c) const {
  std::array<int, 3> wanted = {a, b, c};
  std::sort(wanted.begin(), wanted.end());
  for (int slot = 0; slot < 8; ++slot) {
    std::array<int, 3> held;
    for (int k = 0; k < 3; ++k) {
      const FaceletPlace& place = kCornerSlots[slot][k];
      held[k] = sides_[place.side].GetFacelet(place.facelet);
    }
    std::sort(held.begin(), held.end());
    if (held == wanted) return slot;
  }
  return -1;
}

int Cube::FindEdge(int a, int b) const {
  for (int slot = 0; slot < 12; ++slot) {
    const auto& places = kEdgeSlots[slot];
    int x = sides_[places[0].side].GetFacelet(places[0].facelet);
    int y = sides_[places[1].side].GetFacelet(places[1].facelet);
    if ((x == a && y == b) || (x == b && y == a)) return slot;
  }
  return -1;
}

void Cube::QuarterTurn(int layer, bool clockwise) {
  const LayerTurn& turn = kLayerTurns[layer];
  if (turn.ownSide >= 0) {
    CubeSide& side = sides_[turn.ownSide];
    std::array<int, 8> ring;
    for (int i = 0; i < 8; ++i) ring[i] = side.GetFacelet(kRing[i]);
    for (int i = 0; i < 8; ++i) {
      if (clockwise) {
        side.SetFacelet(kRing[(i + 2) % 8], ring[i]);
      } else {
        side.SetFacelet(kRing[i], ring[(i + 2) % 8]);
      }
    }
  }
  for (const auto& cycle : turn.cycles) {
    std::array<int, 4> colors;
    for (int i = 0; i < 4; ++i) colors[i] = sides_[cycle[i].side].GetFacelet(cycle[i].facelet);
    for (int i = 0; i < 4; ++i) {
      // Clockwise: place i receives the colour of place i-1; otherwise of place i+1.
      int from = clockwise ? (i + 3) % 4 : (i + 1) % 4;
      sides_[cycle[i].side].SetFacelet(cycle[i].facelet, colors[from]);
    }
  }
}

void Cube::TwistLayer(int layer, int direction, int count) {
  if (layer < 0 || layer > 7) return;
  int remainder = count % 4;  // keeps the sign of count, so negative counts do nothing
  if (remainder <= 0) return;
  bool clockwise = direction != 0;
  if (remainder == 3) {
    QuarterTurn(layer, !clockwise);
    return;
  }
  for (int i = 0; i < remainder; ++i) QuarterTurn(layer, clockwise);
}

void Cube::RotateCube(int code) {
  const std::array<RotationPart, 3>* parts = nullptr;
  switch (code) {
    case 0: parts = &kRotation0; break;
    case 1: parts = &kRotation1; break;
    case 2: parts = &kRotation2; break;
    case 4: parts = &kRotation4; break;
    default: return;
  }
  for (const RotationPart& part : *parts) QuarterTurn(part.layer, part.clockwise);
}

void Cube::ResetColors() {
  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f) sides_[p].SetFacelet(f, p);
  }
}

bool IsColorArrangement(const std::array<int, 6>& colors) {
  std::array<bool, 6> seen{};
  for (int color : colors) {
    if (color < 0 || color > 5 || seen[color]) return false;
    seen[color] = true;
  }
  return true;
}

bool Cube::IsSolved() const {
  for (const CubeSide& side : sides_) {
    for (int f = 0; f < 9; ++f) {
      if (side.GetFacelet(f) != side.GetFacelet(4)) return false;
    }
  }
  return true;
}
