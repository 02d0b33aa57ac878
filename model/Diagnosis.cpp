#include "model/Diagnosis.h"

namespace {

using namespace Side;

// Opposite sides share an axis: Top/Bottom 0, Left/Right 1, Front/Back 2.
constexpr std::array<int, 6> kAxis = {0, 0, 1, 2, 1, 2};

// Facts about the slots that every diagnosis needs, worked out once from the cube's
// geometry and the slot lists.
struct Tables {
  // Turning sense of three sides (the sign of their normals' triple product): +1 or -1,
  // 0 when two of them share an axis.
  std::array<std::array<std::array<int, 6>, 6>, 6> sense{};
  // The sense of each corner slot's places as listed: the slot lists do not all run the
  // same way round, so a corner's twist and mirror test are read against its slot's sense.
  std::array<int, 8> cornerSense{};
  // The slot where a piece belongs, by the set of its sides (bit 1 << side); -1 for none.
  std::array<int, 64> cornerHome{};
  std::array<int, 64> edgeHome{};
  // The place of each edge slot that an edge's flip is measured at: the Top or Bottom one,
  // for a middle-layer slot the Front or Back one.
  std::array<int, 12> edgeReference{};
};

Tables MakeTables() {
  Tables t;
  const Cube cube;
  for (int a = 0; a < 6; ++a) {
    for (int b = 0; b < 6; ++b) {
      for (int c = 0; c < 6; ++c) {
        if (kAxis[a] == kAxis[b] || kAxis[b] == kAxis[c] || kAxis[a] == kAxis[c]) continue;
        const auto u = cube.GetSide(a).GetNormal();
        const auto v = cube.GetSide(b).GetNormal();
        const auto w = cube.GetSide(c).GetNormal();
        const double triple = u.x * (v.y * w.z - v.z * w.y) - u.y * (v.x * w.z - v.z * w.x) +
                              u.z * (v.x * w.y - v.y * w.x);
        t.sense[a][b][c] = triple > 0 ? 1 : -1;
      }
    }
  }
  t.cornerHome.fill(-1);
  t.edgeHome.fill(-1);
  for (int slot = 0; slot < 8; ++slot) {
    const auto& p = kCornerSlots[slot];
    t.cornerSense[slot] = t.sense[p[0].side][p[1].side][p[2].side];
    t.cornerHome[(1 << p[0].side) | (1 << p[1].side) | (1 << p[2].side)] = slot;
  }
  for (int slot = 0; slot < 12; ++slot) {
    const auto& p = kEdgeSlots[slot];
    t.edgeHome[(1 << p[0].side) | (1 << p[1].side)] = slot;
    const bool firstIsReference =
        kAxis[p[0].side] == 0 || (kAxis[p[1].side] != 0 && kAxis[p[0].side] == 2);
    t.edgeReference[slot] = firstIsReference ? 0 : 1;
  }
  return t;
}

const Tables& GetTables() {
  static const Tables tables = MakeTables();
  return tables;
}

template <std::size_t N>
void Blame(Diagnosis& d, const std::array<FaceletPlace, N>& places) {
  for (const FaceletPlace& place : places) d.places[d.placeCount++] = place;
}

Diagnosis Fail(DiagnosisCode code) {
  Diagnosis d;
  d.code = code;
  return d;
}

// Even (0) or odd (1), by the number of cycles.
template <std::size_t N>
int Parity(const std::array<int, N>& permutation) {
  std::array<bool, N> seen{};
  int cycles = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (seen[i]) continue;
    ++cycles;
    for (std::size_t j = i; !seen[j]; j = static_cast<std::size_t>(permutation[j])) seen[j] = true;
  }
  return static_cast<int>(N - cycles) % 2;
}

}  // namespace

Diagnosis Diagnose(const Cube& cube) {
  const Tables& t = GetTables();

  std::array<std::array<int, 9>, 6> colour;
  std::array<int, 6> counts{};
  for (int s = 0; s < 6; ++s) {
    for (int f = 0; f < 9; ++f) {
      const int c = cube.GetSide(s).GetFacelet(f);
      if (c < 0 || c > 5) {
        Diagnosis d = Fail(DiagnosisCode::Counts);
        d.places[d.placeCount++] = {s, f};
        return d;
      }
      colour[s][f] = c;
      ++counts[c];
    }
  }
  for (int c = 0; c < 6; ++c) {
    if (counts[c] != 9) {
      Diagnosis d = Fail(DiagnosisCode::Counts);
      d.colour = c;
      d.count = counts[c];
      return d;
    }
  }

  // The side each colour belongs to, from the centres.
  std::array<int, 6> sideOf;
  sideOf.fill(-1);
  for (int s = 0; s < 6; ++s) {
    const int c = colour[s][4];
    if (sideOf[c] >= 0) {
      Diagnosis d = Fail(DiagnosisCode::Centres);
      Blame(d, std::array<FaceletPlace, 2>{{{sideOf[c], 4}, {s, 4}}});
      return d;
    }
    sideOf[c] = s;
  }
  auto belongs = [&](FaceletPlace place) { return sideOf[colour[place.side][place.facelet]]; };

  // From here on the cube is read as the sides its colours belong to.
  std::array<std::array<int, 3>, 8> corners;
  for (int slot = 0; slot < 8; ++slot) {
    for (int k = 0; k < 3; ++k) corners[slot][k] = belongs(kCornerSlots[slot][k]);
    const auto& c = corners[slot];
    if (t.sense[c[0]][c[1]][c[2]] == 0) {
      Diagnosis d = Fail(DiagnosisCode::CornerColours);
      Blame(d, kCornerSlots[slot]);
      return d;
    }
  }
  std::array<std::array<int, 2>, 12> edges;
  for (int slot = 0; slot < 12; ++slot) {
    for (int k = 0; k < 2; ++k) edges[slot][k] = belongs(kEdgeSlots[slot][k]);
    if (kAxis[edges[slot][0]] == kAxis[edges[slot][1]]) {
      Diagnosis d = Fail(DiagnosisCode::EdgeColours);
      Blame(d, kEdgeSlots[slot]);
      return d;
    }
  }
  for (int slot = 0; slot < 8; ++slot) {
    const auto& c = corners[slot];
    if (t.sense[c[0]][c[1]][c[2]] != t.cornerSense[slot]) {
      Diagnosis d = Fail(DiagnosisCode::MirrorCorner);
      Blame(d, kCornerSlots[slot]);
      return d;
    }
  }

  std::array<int, 8> cornerHome;
  std::array<int, 8> cornerSeenAt;
  cornerSeenAt.fill(-1);
  for (int slot = 0; slot < 8; ++slot) {
    const auto& c = corners[slot];
    const int home = t.cornerHome[(1 << c[0]) | (1 << c[1]) | (1 << c[2])];
    if (cornerSeenAt[home] >= 0) {
      Diagnosis d = Fail(DiagnosisCode::CornerTwice);
      Blame(d, kCornerSlots[cornerSeenAt[home]]);
      Blame(d, kCornerSlots[slot]);
      return d;
    }
    cornerSeenAt[home] = slot;
    cornerHome[slot] = home;
  }
  std::array<int, 12> edgeHome;
  std::array<int, 12> edgeSeenAt;
  edgeSeenAt.fill(-1);
  for (int slot = 0; slot < 12; ++slot) {
    const int home = t.edgeHome[(1 << edges[slot][0]) | (1 << edges[slot][1])];
    if (edgeSeenAt[home] >= 0) {
      Diagnosis d = Fail(DiagnosisCode::EdgeTwice);
      Blame(d, kEdgeSlots[edgeSeenAt[home]]);
      Blame(d, kEdgeSlots[slot]);
      return d;
    }
    edgeSeenAt[home] = slot;
    edgeHome[slot] = home;
  }

  // A corner's twist: how far round its slot, in the slot's sense, its Top or Bottom colour
  // sits from the slot's Top or Bottom place (always listed first).
  int twist = 0;
  for (int slot = 0; slot < 8; ++slot) {
    int k = 0;
    while (kAxis[corners[slot][k]] != 0) ++k;
    twist += t.cornerSense[slot] > 0 ? k : (3 - k) % 3;
  }
  if (twist % 3 != 0) return Fail(DiagnosisCode::TwistedCorner);

  // An edge is flipped when its Top or Bottom colour (a middle-layer edge: its Front or Back
  // colour) is not at the slot's reference place.
  int flips = 0;
  for (int slot = 0; slot < 12; ++slot) {
    const auto& e = edges[slot];
    const int referenceAxis = kAxis[e[0]] == 0 || kAxis[e[1]] == 0 ? 0 : 2;
    if (kAxis[e[t.edgeReference[slot]]] != referenceAxis) ++flips;
  }
  if (flips % 2 != 0) return Fail(DiagnosisCode::FlippedEdge);

  if (Parity(cornerHome) != Parity(edgeHome)) return Fail(DiagnosisCode::Parity);
  return {};
}

std::string_view DiagnosisCodeName(DiagnosisCode code) {
  switch (code) {
    case DiagnosisCode::Solvable: return "solvable";
    case DiagnosisCode::Counts: return "counts";
    case DiagnosisCode::Centres: return "centres";
    case DiagnosisCode::CornerColours: return "corner-colours";
    case DiagnosisCode::EdgeColours: return "edge-colours";
    case DiagnosisCode::MirrorCorner: return "mirror-corner";
    case DiagnosisCode::CornerTwice: return "corner-twice";
    case DiagnosisCode::EdgeTwice: return "edge-twice";
    case DiagnosisCode::TwistedCorner: return "twisted-corner";
    case DiagnosisCode::FlippedEdge: return "flipped-edge";
    case DiagnosisCode::Parity: return "parity";
  }
  return {};
}
