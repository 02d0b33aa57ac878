#include "scan/ColourResolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scan/Assignment.h"

namespace {

using namespace Side;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Facelet-string face (U R F D L B) of each side position, and back.
constexpr std::array<int, 6> kFaceOfSide = {0, 3, 4, 2, 1, 5};
constexpr std::array<int, 6> kSideOfFace = {Top, Right, Front, Bottom, Left, Back};
constexpr std::array<int, 6> kAxisOfSide = {0, 0, 1, 2, 1, 2};
// A facelet string letters each colour by the side it has in the factory cube.
constexpr const char* kColourLetters = "UDLFRB";

// One facelet's difference from a colour counts at most this much: a glare spot or a logo
// must not outweigh the rest of its piece.
constexpr double kDifferenceCap = 40;
// Assignments looked at per piece kind before the best found is taken (only very unclear
// scans come near it).
constexpr int kMaxAssignments = 400;
// Margins above this are only bounded from below, not worked out.
constexpr double kMarginCap = 60;
// In doubt: a valid reading that changes the facelet costs less than this more, at least
// the floor, more where the stickers scatter more around their colours.
constexpr double kDoubtFloor = 14;
constexpr double kDoubtPerScatter = 3;
// Making the cube valid costs this much more than the piece-by-piece reading: the stickers
// show a cube that cannot be solved, and that is what is reported.
constexpr double kBrokenFloor = 25;
constexpr double kBrokenPerScatter = 8;
// Light of a side and references fitted from stickers below this in every channel: a
// clipped channel says nothing about the light.
constexpr double kClipped = 0.92;
// How much of a side's own tint the light model keeps (its brightness it keeps whole).
constexpr double kTintShare = 0.5;

int CentreIndex(int face) { return 9 * face + 4; }
int IndexOf(FaceletPlace place) { return 9 * kFaceOfSide[place.side] + place.facelet; }
int ClassAxis(int face) { return kAxisOfSide[kSideOfFace[face]]; }

// Slots and pieces of one kind: P places each, P orientations.
template <int N, int P>
struct PieceKind {
  std::array<std::array<int, P>, N> index{};  // facelet-string position of each slot place
  // The classes (faces whose centre shows the colour) piece p shows at slot j's places when
  // it sits there with orientation o, the orientation being the twist or flip that the
  // diagnosis adds up.
  std::array<std::array<std::array<std::array<int, P>, P>, N>, N> classAt{};
};

using Corners = PieceKind<8, 3>;
using Edges = PieceKind<12, 2>;

int Sense(int a, int b, int c) {
  const Cube cube;
  const Vector u = cube.GetSide(a).GetNormal(), v = cube.GetSide(b).GetNormal(),
               w = cube.GetSide(c).GetNormal();
  const double triple =
      u.x * (v.y * w.z - v.z * w.y) - u.y * (v.x * w.z - v.z * w.x) + u.z * (v.x * w.y - v.y * w.x);
  return triple > 0 ? 1 : -1;
}

Corners MakeCorners() {
  Corners t;
  std::array<int, 8> sense{};
  for (int j = 0; j < 8; ++j) {
    const auto& p = kCornerSlots[j];
    sense[j] = Sense(p[0].side, p[1].side, p[2].side);
    for (int k = 0; k < 3; ++k) t.index[j][k] = IndexOf(p[k]);
  }
  for (int j = 0; j < 8; ++j) {
    for (int piece = 0; piece < 8; ++piece) {
      std::array<int, 3> home;
      for (int k = 0; k < 3; ++k) home[k] = kFaceOfSide[kCornerSlots[piece][k].side];
      // A piece keeps its turning sense: in a slot listed the other way round its colours
      // run the other way.
      if (sense[j] != sense[piece]) std::swap(home[1], home[2]);
      for (int turn = 0; turn < 3; ++turn) {
        std::array<int, 3> shown;
        for (int k = 0; k < 3; ++k) shown[k] = home[(k + turn) % 3];
        int upDown = 0;
        while (ClassAxis(shown[upDown]) != 0) ++upDown;
        const int twist = sense[j] > 0 ? upDown : (3 - upDown) % 3;
        t.classAt[j][piece][twist] = shown;
      }
    }
  }
  return t;
}

Edges MakeEdges() {
  Edges t;
  for (int j = 0; j < 12; ++j) {
    const auto& p = kEdgeSlots[j];
    for (int k = 0; k < 2; ++k) t.index[j][k] = IndexOf(p[k]);
    const int a0 = kAxisOfSide[p[0].side], a1 = kAxisOfSide[p[1].side];
    const int reference = a0 == 0 || (a1 != 0 && a0 == 2) ? 0 : 1;
    for (int piece = 0; piece < 12; ++piece) {
      const std::array<int, 2> home = {kFaceOfSide[kEdgeSlots[piece][0].side],
                                       kFaceOfSide[kEdgeSlots[piece][1].side]};
      const int referenceAxis = ClassAxis(home[0]) == 0 || ClassAxis(home[1]) == 0 ? 0 : 2;
      for (int turn = 0; turn < 2; ++turn) {
        const std::array<int, 2> shown = {home[turn], home[1 - turn]};
        const int flip = ClassAxis(shown[reference]) != referenceAxis ? 1 : 0;
        t.classAt[j][piece][flip] = shown;
      }
    }
  }
  return t;
}

const Corners& CornerKind() {
  static const Corners corners = MakeCorners();
  return corners;
}
const Edges& EdgeKind() {
  static const Edges edges = MakeEdges();
  return edges;
}

using Differences = std::array<std::array<double, 6>, 54>;

template <int N>
int PermutationParity(const std::array<int, N>& perm) {
  std::array<bool, N> seen{};
  int cycles = 0;
  for (int i = 0; i < N; ++i) {
    if (seen[i]) continue;
    ++cycles;
    for (int j = i; !seen[j]; j = perm[j]) seen[j] = true;
  }
  return (N - cycles) % 2;
}

// A reading of all slots of one kind.
template <int N>
struct Reading {
  double cost = kInfinity;
  std::array<int, N> piece{};
  std::array<int, N> orientation{};
};

template <int N, int P>
class KindSolver {
 public:
  KindSolver(const PieceKind<N, P>& kind, const Differences& d) : kind_(kind) {
    for (int j = 0; j < N; ++j) {
      for (int p = 0; p < N; ++p) {
        best_[j][p] = kInfinity;
        for (int o = 0; o < P; ++o) {
          double c = 0;
          for (int k = 0; k < P; ++k) c += d[kind.index[j][k]][kind.classAt[j][p][o][k]];
          cost_[j][p][o] = c;
          best_[j][p] = std::min(best_[j][p], c);
        }
      }
    }
  }

  // The cheapest reading whose orientations add up, for each permutation parity; and the
  // cheapest reading of any orientations (`free`).
  void Solve() {
    AssignmentSequence sequence(best_, N);
    Assignment assignment;
    for (int count = 0; count < kMaxAssignments && sequence.Next(assignment); ++count) {
      if (count == 0) {
        first_ = assignment;
        free_.cost = assignment.cost;
        for (int j = 0; j < N; ++j) {
          free_.piece[j] = assignment.column[j];
          free_.orientation[j] = BestOrientation(j, assignment.column[j]);
        }
      }
      Reading<N> reading = Orient(assignment.column, -1, 0);
      const int parity = PermutationParity<N>(reading.piece);
      if (reading.cost < valid_[parity].cost) valid_[parity] = reading;
      if (sequence.NextCost() >= std::max(valid_[0].cost, valid_[1].cost)) break;
    }
  }

  const Reading<N>& Valid(int parity) const { return valid_[parity]; }
  const Reading<N>& Free() const { return free_; }

  // For every place, the extra cost of the cheapest valid cube known that shows another
  // class there, and that class. `chosen` is this kind's part of the chosen cube, `total` its
  // cost, `other` the other kind's best cost per parity.
  void Margins(const Reading<N>& chosen, double total, const std::array<double, 2>& other,
               std::array<double, 54>& margin, std::array<int, 54>& second) const {
    const double otherLeast = std::min(other[0], other[1]);
    for (int j = 0; j < N; ++j) {
      for (int p = 0; p < N; ++p) {
        const double reduced = best_[j][p] - first_.u[j] - first_.v[p];
        std::array<int, N> pieces{};
        bool piecesKnown = false;
        for (int o = 0; o < P; ++o) {
          if (p == chosen.piece[j] && o == chosen.orientation[j]) continue;
          const auto& shown = kind_.classAt[j][p][o];
          const auto& now = kind_.classAt[j][chosen.piece[j]][chosen.orientation[j]];
          double extra =
              first_.cost + reduced + (cost_[j][p][o] - best_[j][p]) + otherLeast - total;
          if (extra < kMarginCap) {
            if (!piecesKnown) {
              pieces = p == chosen.piece[j] ? chosen.piece : WithPair(j, p);
              piecesKnown = true;
            }
            const Reading<N> reading = Orient(pieces, j, o);
            extra = reading.cost + other[PermutationParity<N>(pieces)] - total;
          }
          extra = std::max(extra, 0.0);
          for (int k = 0; k < P; ++k) {
            const int index = kind_.index[j][k];
            if (shown[k] != now[k] && extra < margin[index]) {
              margin[index] = extra;
              second[index] = shown[k];
            }
          }
        }
      }
    }
  }

 private:
  int BestOrientation(int j, int p) const {
    int best = 0;
    for (int o = 1; o < P; ++o) {
      if (cost_[j][p][o] < cost_[j][p][best]) best = o;
    }
    return best;
  }

  // The cheapest assignment that puts piece p in slot j.
  std::array<int, N> WithPair(int j, int p) const {
    CostMatrix forced = best_;
    for (int c = 0; c < N; ++c) {
      if (c != p) forced[j][c] = kForbiddenCost;
    }
    for (int r = 0; r < N; ++r) {
      if (r != j) forced[r][p] = kForbiddenCost;
    }
    Assignment assignment;
    SolveAssignment(forced, N, assignment);
    std::array<int, N> pieces{};
    std::copy_n(assignment.column.begin(), N, pieces.begin());
    return pieces;
  }

  // The cheapest orientations of the pieces that add up to nothing, slot `fixedSlot` (if any)
  // held at orientation `fixed`.
  template <typename Pieces>
  Reading<N> Orient(const Pieces& pieces, int fixedSlot, int fixed) const {
    // cost[j + 1][r]: slots 0..j oriented with orientations adding up to r (mod P).
    std::array<std::array<double, P>, N + 1> cost;
    std::array<std::array<int, P>, N + 1> choice{};
    for (auto& row : cost) row.fill(kInfinity);
    cost[0][0] = 0;
    for (int j = 0; j < N; ++j) {
      for (int r = 0; r < P; ++r) {
        if (cost[j][r] == kInfinity) continue;
        for (int o = 0; o < P; ++o) {
          if (j == fixedSlot && o != fixed) continue;
          const double c = cost[j][r] + cost_[j][pieces[j]][o];
          const int sum = (r + o) % P;
          if (c < cost[j + 1][sum]) {
            cost[j + 1][sum] = c;
            choice[j + 1][sum] = o;
          }
        }
      }
    }
    Reading<N> reading;
    reading.cost = cost[N][0];
    for (int j = N - 1, r = 0; j >= 0; --j) {
      reading.piece[j] = pieces[j];
      reading.orientation[j] = choice[j + 1][r];
      r = ((r - reading.orientation[j]) % P + P) % P;
    }
    return reading;
  }

  const PieceKind<N, P>& kind_;
  CostMatrix best_{};  // least over orientations
  std::array<std::array<std::array<double, P>, N>, N> cost_{};
  Assignment first_;
  Reading<N> free_;
  std::array<Reading<N>, 2> valid_;
};

template <int N, int P>
void Paint(const PieceKind<N, P>& kind, const Reading<N>& reading, std::array<int, 54>& classes) {
  for (int j = 0; j < N; ++j) {
    for (int k = 0; k < P; ++k) {
      classes[kind.index[j][k]] = kind.classAt[j][reading.piece[j]][reading.orientation[j]][k];
    }
  }
}

// Everything the rounds of reading share.
struct Light {
  std::array<LinearRgb, 54> sample;
  std::array<bool, 54> unclipped;
  std::array<LinearRgb, 6> gain;       // per face: what its light does to each channel
  std::array<LinearRgb, 6> reference;  // per class, under the common light
};

double Median(std::vector<double>& values) {
  const auto middle = values.begin() + values.size() / 2;
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// Fits log(sample) = log(gain of its face) + log(reference of its class) by alternating
// medians; the gains average to one so the references keep the common light.
void FitLight(const std::array<int, 54>& classes, bool sideLight, Light& light) {
  std::array<std::array<double, 3>, 54> logSample;
  for (int i = 0; i < 54; ++i)
    for (int ch = 0; ch < 3; ++ch) logSample[i][ch] = std::log(light.sample[i][ch]);
  std::array<std::array<double, 3>, 6> logGain{}, logReference{};
  std::vector<double> values;
  const int rounds = sideLight ? 4 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (int c = 0; c < 6; ++c) {
      for (int ch = 0; ch < 3; ++ch) {
        values.clear();
        for (bool any : {false, true}) {
          for (int i = 0; i < 54; ++i) {
            if (classes[i] == c && (any || light.unclipped[i])) {
              values.push_back(logSample[i][ch] - logGain[i / 9][ch]);
            }
          }
          if (!values.empty()) break;
        }
        logReference[c][ch] = Median(values);
      }
    }
    if (!sideLight) break;
    for (int ch = 0; ch < 3; ++ch) {
      double mean = 0;
      for (int face = 0; face < 6; ++face) {
        values.clear();
        for (int i = 9 * face; i < 9 * face + 9; ++i) {
          if (light.unclipped[i]) values.push_back(logSample[i][ch] - logReference[classes[i]][ch]);
        }
        logGain[face][ch] = values.size() >= 3 ? Median(values) : 0.0;
        mean += logGain[face][ch] / 6;
      }
      for (int face = 0; face < 6; ++face) logGain[face][ch] -= mean;
    }
    // A side's light changes its brightness freely but its tint only in part: a free tint
    // per side can turn an orange side red.
    for (int face = 0; face < 6; ++face) {
      const double grey = (logGain[face][0] + logGain[face][1] + logGain[face][2]) / 3;
      for (int ch = 0; ch < 3; ++ch)
        logGain[face][ch] = grey + kTintShare * (logGain[face][ch] - grey);
    }
  }
  for (int k = 0; k < 6; ++k) {
    for (int ch = 0; ch < 3; ++ch) {
      light.gain[k][ch] = std::exp(logGain[k][ch]);
      light.reference[k][ch] = std::exp(logReference[k][ch]);
    }
  }
}

// The colour of a glare spot: the light itself, seen in the palest class.
LinearRgb GlareColour(const std::array<Lab, 6>& referenceLab, const Light& light) {
  int palest = 0;
  double least = kInfinity;
  for (int c = 0; c < 6; ++c) {
    const Lab& lab = referenceLab[c];
    const double chroma = std::hypot(lab.a, lab.b) + std::max(0.0, 60 - lab.L);
    if (chroma < least) {
      least = chroma;
      palest = c;
    }
  }
  LinearRgb glare = light.reference[palest];
  const double top = *std::max_element(glare.begin(), glare.end());
  for (double& v : glare) v /= top;
  return glare;
}

// The difference of a corrected sample from a class: the plain colour difference, or, when
// less, the difference from the class's colour with some glare mixed in plus a price for the
// glare, so a glossy sticker's pale spot does not pass for white without the piece agreeing.
double Difference(const LinearRgb& sample, const Lab& sampleLab, const LinearRgb& reference,
                  const Lab& referenceLab, const LinearRgb& glare) {
  constexpr double kMostGlare = 0.6;
  constexpr double kGlarePrice = 40;
  const double plain = Ciede2000(sampleLab, referenceLab, 2.0);
  // Glare cannot bring a difference this small down by much.
  constexpr double kNoGlareNeeded = 6;
  if (plain < kNoGlareNeeded) return plain;
  double along = 0, length = 0;
  for (int ch = 0; ch < 3; ++ch) {
    const double w = glare[ch] - reference[ch];
    along += (sample[ch] - reference[ch]) * w;
    length += w * w;
  }
  if (along <= 0 || length <= 0) return plain;
  const double share = std::min(kMostGlare, along / length);
  LinearRgb shone;
  for (int ch = 0; ch < 3; ++ch) shone[ch] = reference[ch] + share * (glare[ch] - reference[ch]);
  return std::min(plain, Ciede2000(sampleLab, ToLab(shone), 2.0) + kGlarePrice * share);
}

// Differences are taken where the camera saw them: each class's reference under the
// side's light, clipped as the camera clips, against the sample as it came. A channel the
// camera clipped on a bright side then matches the same colour unclipped on a dim one.
Differences MeasureDifferences(const Light& light) {
  std::array<Lab, 6> referenceLab;
  for (int c = 0; c < 6; ++c) referenceLab[c] = ToLab(light.reference[c]);
  const LinearRgb glare = GlareColour(referenceLab, light);
  Differences d;
  for (int face = 0; face < 6; ++face) {
    const LinearRgb& gain = light.gain[face];
    std::array<LinearRgb, 6> seen;
    std::array<Lab, 6> seenLab;
    for (int c = 0; c < 6; ++c) {
      for (int ch = 0; ch < 3; ++ch) seen[c][ch] = std::min(1.0, light.reference[c][ch] * gain[ch]);
      seenLab[c] = ToLab(seen[c]);
    }
    LinearRgb shine;
    for (int ch = 0; ch < 3; ++ch) shine[ch] = glare[ch] * gain[ch];
    const double top = *std::max_element(shine.begin(), shine.end());
    for (double& v : shine) v /= top;
    for (int i = 9 * face; i < 9 * face + 9; ++i) {
      const Lab lab = ToLab(light.sample[i]);
      for (int c = 0; c < 6; ++c) {
        d[i][c] =
            std::min(kDifferenceCap, Difference(light.sample[i], lab, seen[c], seenLab[c], shine));
      }
    }
  }
  return d;
}

// Typical sticker colours of the program's six colour codes (white, yellow, red, blue,
// orange, green). They only name the centres, never classify a sticker.
constexpr std::array<Rgb8, 6> kNamedColours = {{
    {240, 240, 235},
    {250, 215, 10},
    {190, 25, 40},
    {10, 75, 180},
    {250, 100, 10},
    {10, 155, 80},
}};

// Each class gets the program colour nearest to it, one to one, least difference in all.
// The light is taken out first: each class in turn is supposed white and every class is
// divided by it, as the named colours are by their white; the supposition that matches best
// wins. Two classes that cannot be told apart both get one colour.
std::array<int, 6> NameClasses(const Light& light) {
  std::array<Lab, 6> namedLab;
  const LinearRgb namedWhite = ToLinear(kNamedColours[0]);
  for (int n = 0; n < 6; ++n) {
    LinearRgb v = ToLinear(kNamedColours[n]);
    for (int ch = 0; ch < 3; ++ch) v[ch] /= namedWhite[ch];
    namedLab[n] = ToLab(v);
  }
  std::array<int, 6> best{};
  double bestCost = kInfinity;
  for (int white = 0; white < 6; ++white) {
    std::array<std::array<double, 6>, 6> d;
    for (int c = 0; c < 6; ++c) {
      LinearRgb v;
      for (int ch = 0; ch < 3; ++ch) v[ch] = light.reference[c][ch] / light.reference[white][ch];
      const Lab lab = ToLab(v);
      for (int n = 0; n < 6; ++n) d[c][n] = Ciede2000(lab, namedLab[n], 2.0);
    }
    std::array<int, 6> perm = {0, 1, 2, 3, 4, 5};
    do {
      if (perm[white] != 0) continue;
      double cost = 0;
      for (int c = 0; c < 6; ++c) cost += d[c][perm[c]];
      if (cost < bestCost) {
        bestCost = cost;
        best = perm;
      }
    } while (std::next_permutation(perm.begin(), perm.end()));
  }

  constexpr double kSameColour = 3;
  for (int a = 0; a < 6; ++a) {
    for (int b = a + 1; b < 6; ++b) {
      if (Ciede2000(ToLab(light.reference[a]), ToLab(light.reference[b]), 2.0) < kSameColour) {
        best[b] = best[a];
      }
    }
  }
  return best;
}

}  // namespace

FaceletPlace FaceletStringPlace(int index) { return {kSideOfFace[index / 9], index % 9}; }

int ResolvedScan::UncertainCount() const {
  return static_cast<int>(std::count(uncertain.begin(), uncertain.end(), true));
}

namespace {

// One reading of the whole cube from a first guess of the light: read, learn the light and
// the references from that reading, read again.
struct Attempt {
  Light light;
  Differences d;
  std::array<int, 54> classes{};
  double total = kInfinity;
};

// `rounds` readings, the light learned between them.
void Continue(Attempt& attempt, bool sideLight, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    if (attempt.total < kInfinity) FitLight(attempt.classes, sideLight, attempt.light);
    attempt.d = MeasureDifferences(attempt.light);
    KindSolver<8, 3> corners(CornerKind(), attempt.d);
    KindSolver<12, 2> edges(EdgeKind(), attempt.d);
    corners.Solve();
    edges.Solve();
    const double even = corners.Valid(0).cost + edges.Valid(0).cost;
    const double odd = corners.Valid(1).cost + edges.Valid(1).cost;
    const int parity = even <= odd ? 0 : 1;
    attempt.total = std::min(even, odd);
    for (int face = 0; face < 6; ++face) attempt.classes[CentreIndex(face)] = face;
    Paint(CornerKind(), corners.Valid(parity), attempt.classes);
    Paint(EdgeKind(), edges.Valid(parity), attempt.classes);
  }
}

}  // namespace

ResolvedScan ResolveColours(const ColourSamples& samples, const ResolveOptions& options) {
  Light start;
  for (int i = 0; i < 54; ++i) {
    start.sample[i] = ToLinear(samples[i]);
    // Black is not a sticker colour; a floor keeps the logarithms finite.
    for (double& v : start.sample[i]) v = std::max(v, 1e-3);
    start.unclipped[i] =
        *std::max_element(start.sample[i].begin(), start.sample[i].end()) < kClipped;
  }
  // Two first guesses of the light: the same on every side, or each side's as bright and as
  // tinted as its nine stickers' median says. Each is read twice, and the one that fits
  // best once more.
  std::vector<Attempt> attempts(options.sideLight ? 2 : 1);
  for (std::size_t g = 0; g < attempts.size(); ++g) {
    Light& light = attempts[g].light;
    light = start;
    std::array<std::array<double, 3>, 6> logGain{};
    for (int ch = 0; ch < 3 && g == 1; ++ch) {
      double mean = 0;
      for (int face = 0; face < 6; ++face) {
        std::vector<double> values;
        for (int i = 9 * face; i < 9 * face + 9; ++i)
          values.push_back(std::log(light.sample[i][ch]));
        logGain[face][ch] = Median(values);
        mean += logGain[face][ch] / 6;
      }
      for (int face = 0; face < 6; ++face) logGain[face][ch] -= mean;
    }
    for (int face = 0; face < 6; ++face) {
      for (int ch = 0; ch < 3; ++ch) {
        light.gain[face][ch] = std::exp(logGain[face][ch]);
        light.reference[face][ch] = light.sample[CentreIndex(face)][ch] / light.gain[face][ch];
      }
    }
    Continue(attempts[g], options.sideLight, 2);
    // A reading whose stickers all sit close to their colours needs no second guess.
    constexpr double kCloseFit = 3;
    if (attempts[g].total < kCloseFit * 48) break;
  }
  attempts.erase(std::remove_if(attempts.begin(), attempts.end(),
                                [](const Attempt& a) { return a.total == kInfinity; }),
                 attempts.end());
  Attempt& attempt =
      *std::min_element(attempts.begin(), attempts.end(),
                        [](const Attempt& a, const Attempt& b) { return a.total < b.total; });
  const double chosenTotal = attempt.total;
  Continue(attempt, options.sideLight, 1);
  const Differences& d = attempt.d;
  std::array<int, 54> classes = attempt.classes;

  KindSolver<8, 3> cornerSolver(CornerKind(), d);
  KindSolver<12, 2> edgeSolver(EdgeKind(), d);
  cornerSolver.Solve();
  edgeSolver.Solve();
  const std::array<double, 2> cornerCost = {cornerSolver.Valid(0).cost, cornerSolver.Valid(1).cost};
  const std::array<double, 2> edgeCost = {edgeSolver.Valid(0).cost, edgeSolver.Valid(1).cost};
  const int parity = cornerCost[0] + edgeCost[0] <= cornerCost[1] + edgeCost[1] ? 0 : 1;
  const Reading<8>& corners = cornerSolver.Valid(parity);
  const Reading<12>& edges = edgeSolver.Valid(parity);
  const double total = corners.cost + edges.cost;

  ResolvedScan scan;
  scan.margin.fill(kInfinity);
  scan.second.fill(-1);
  std::array<int, 54> secondClass;
  secondClass.fill(-1);
  cornerSolver.Margins(corners, total, edgeCost, scan.margin, secondClass);
  edgeSolver.Margins(edges, total, cornerCost, scan.margin, secondClass);

  // A guess of the light that led to another reading which fits nearly as well puts the
  // facelets it reads otherwise in doubt too.
  for (const Attempt& other : attempts) {
    if (&other == &attempt) continue;
    const double extra = std::max(0.0, other.total - chosenTotal);
    for (int i = 0; i < 54; ++i) {
      if (other.classes[i] != classes[i] && extra < scan.margin[i]) {
        scan.margin[i] = extra;
        secondClass[i] = other.classes[i];
      }
    }
  }

  std::vector<double> residual;
  for (int i = 0; i < 54; ++i) {
    if (i % 9 != 4) residual.push_back(d[i][classes[i]]);
  }
  const double scatter = Median(residual);
  const double doubt = std::max(kDoubtFloor, kDoubtPerScatter * scatter);
  for (int i = 0; i < 54; ++i) scan.uncertain[i] = scan.margin[i] < doubt;

  // Stickers that clearly show a twisted corner, a flipped edge or two pieces swapped are
  // reported as they are, not mended out of sight; the mended reading is the second choice.
  const double freeTotal = cornerSolver.Free().cost + edgeSolver.Free().cost;
  if (total - freeTotal > std::max(kBrokenFloor, kBrokenPerScatter * scatter)) {
    std::array<int, 54> freeClasses = classes;
    Paint(CornerKind(), cornerSolver.Free(), freeClasses);
    Paint(EdgeKind(), edgeSolver.Free(), freeClasses);
    for (int i = 0; i < 54; ++i) {
      scan.uncertain[i] = freeClasses[i] != classes[i];
      if (scan.uncertain[i]) {
        secondClass[i] = classes[i];
        scan.margin[i] = 0;
      }
    }
    classes = freeClasses;
  }

  const std::array<int, 6> name = NameClasses(attempt.light);
  for (int i = 0; i < 54; ++i) {
    scan.colour[i] = name[classes[i]];
    if (secondClass[i] >= 0) scan.second[i] = name[secondClass[i]];
    scan.facelets += kColourLetters[scan.colour[i]];
    const FaceletPlace place = FaceletStringPlace(i);
    scan.cube.GetSide(place.side).SetFacelet(place.facelet, scan.colour[i]);
  }
  for (int face = 0; face < 6; ++face) scan.centreColour[face] = name[face];
  scan.diagnosis = Diagnose(scan.cube);
  return scan;
}
