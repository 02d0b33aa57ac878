// The last layer's corners, on Top: first into their own slots, then twisted until they
// all show the Top colour U on Top.
#include <array>
#include <string_view>

#include "solver/SolverInternal.h"

using namespace Side;
using solver::StepRecorder;

namespace {

namespace seq = solver::seq;

constexpr int kDone = 15;

// Placement, by the pattern m of corners in their own slot: 4 (1), 5 (2), 6 (4), 7 (8).
// A single placed corner other than slot 7's is turned on towards slot 7; m = 8 chooses
// between C+ and C- (an empty entry); the rest take a Top turn.
constexpr std::array<std::string_view, 16> kPlaceSteps = {
    "T0+", "R2+", "R2+",      "T0+", "R2+", "T0+", "T0+", "T0+",
    "",    "T0+", seq::CPlus, "T0+", "T0+", "T0+", "T0+", ""};

// Twist, by the pattern m of U on Top 0 (1), Top 6 (2), Top 8 (4), Top 2 (8). No U, two at
// the back or two on the diagonal take the pair twist (an empty entry, as does m = 1, which
// chooses between P+ and P-); every other pattern is turned a quarter.
constexpr std::array<std::string_view, 16> kTwistSteps = {"",    "",    "R2+", "R2+", "R2+", "R2+",
                                                          "R2+", "R2+", "R2+", "",    "",    "R2+",
                                                          "R2+", "R2+", "R2+", ""};

// The second corner of the pair twist, its slot and the Top turn that brings it to slot 6.
struct SecondCorner {
  FaceletPlace place;  // holds U when this is the second corner
  std::string_view there;
  std::string_view back;
};

// Tried in order when Front 2 holds U, else the second list.
constexpr std::array<SecondCorner, 3> kSecondWhenFront = {{
    {{Front, 0}, "T0-", "T0+"},  // slot 5
    {{Left, 0}, "T02", "T02"},   // slot 4
    {{Back, 0}, "T0+", "T0-"},   // slot 7
}};
constexpr std::array<SecondCorner, 3> kSecondOtherwise = {{
    {{Right, 2}, "T0+", "T0-"},  // slot 7
    {{Left, 2}, "T0-", "T0+"},   // slot 5
    {{Back, 2}, "T02", "T02"},   // slot 4
}};

}  // namespace

bool StepRecorder::PlaceLastLayerCorners() {
  const int u = Centre(Top);
  solver::LoopLimit limit;
  for (;;) {
    if (!limit.Next()) return false;
    const int front = Centre(Front), right = Centre(Right);
    const int back = Centre(Back), left = Centre(Left);
    const int backLeft = cube_.FindCorner(u, back, left);
    const int m = (backLeft == 4 ? 1 : 0) + (cube_.FindCorner(u, front, left) == 5 ? 2 : 0) +
                  (cube_.FindCorner(u, front, right) == 6 ? 4 : 0) +
                  (cube_.FindCorner(u, back, right) == 7 ? 8 : 0);
    if (m == kDone) return true;
    if (m == 8) {
      AddSteps(backLeft == 5 ? seq::CPlus : seq::CMinus);
    } else {
      AddSteps(kPlaceSteps[m]);
    }
  }
}

bool StepRecorder::TwistLastLayerCorners() {
  const int u = Centre(Top);
  solver::LoopLimit limit;
  for (;;) {
    if (!limit.Next()) return false;
    const int m = (Color(Top, 0) == u ? 1 : 0) + (Color(Top, 6) == u ? 2 : 0) +
                  (Color(Top, 8) == u ? 4 : 0) + (Color(Top, 2) == u ? 8 : 0);
    if (m == kDone) return true;
    if (m == 0 || m == 9 || m == 10) {
      TwistCornerPair(u);
    } else if (m == 1) {
      AddSteps(Color(Front, 0) == u ? seq::PMinus : seq::PPlus);
    } else {
      AddSteps(kTwistSteps[m]);
    }
  }
}

// X+ and X- each twist the corner in slot 6 and disturb the Bottom layer; one of them, a Top
// turn, the other and the Top turn back twist two corners oppositely and restore the Bottom.
// Without a second corner (only on inconsistent cubes) the two cancel.
void StepRecorder::TwistCornerPair(int u) {
  const bool a = Color(Front, 2) == u;
  const SecondCorner* second = nullptr;
  for (const SecondCorner& c : a ? kSecondWhenFront : kSecondOtherwise) {
    if (Color(c.place.side, c.place.facelet) == u) {
      second = &c;
      break;
    }
  }
  AddSteps(a ? seq::XPlus : seq::XMinus);
  if (second) AddSteps(second->there);
  AddSteps(a ? seq::XMinus : seq::XPlus);
  if (second) AddSteps(second->back);
}
