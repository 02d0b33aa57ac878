// The last layer's edges, on Top after the turn-over: their orientation (before the
// corners) and their placement (the last stage).
#include <array>
#include <string_view>

#include "solver/SolverInternal.h"

using namespace Side;
using solver::StepRecorder;

namespace {

namespace seq = solver::seq;

constexpr int kDone = 15;

// Orientation, by the pattern m of U on Top 3 (1), Top 7 (2), Top 5 (4), Top 1 (8): an L is
// turned until it lies on Top 3 and Top 1 (m = 9), a line until it lies on Top 3 and Top 5
// (m = 5), then O. One or three U facelets only occur on inconsistent cubes.
constexpr std::array<std::string_view, 16> kOrientSteps = {
    seq::O, seq::O, seq::O, "R2+",  seq::O, seq::O, "R2+",  seq::O,
    seq::O, seq::O, "R2+",  seq::O, "R2+",  seq::O, seq::O, ""};

// Placement, by the pattern m of edges in their own slot: Left (1), Front (2), Right (4),
// Back (8). m = 2 chooses between E+ and E- (an empty entry); other patterns with one
// correct edge turn it to the Front.
constexpr std::array<std::string_view, 16> kPlaceSteps = {
    seq::EPlus, "R2+", "",    "R2+", "R2+", "R2+", "R2+", "R2+",
    "R2+",      "R2+", "R2+", "R2+", "R2+", "R2+", "R2+", ""};

}  // namespace

bool StepRecorder::OrientLastLayerEdges() {
  const int u = Centre(Top);
  solver::LoopLimit limit;
  for (;;) {
    if (!limit.Next()) return false;
    const int m = (Color(Top, 3) == u ? 1 : 0) + (Color(Top, 7) == u ? 2 : 0) +
                  (Color(Top, 5) == u ? 4 : 0) + (Color(Top, 1) == u ? 8 : 0);
    if (m == kDone) return true;
    AddSteps(kOrientSteps[m]);
  }
}

bool StepRecorder::PlaceLastLayerEdges() {
  solver::LoopLimit limit;
  for (;;) {
    if (!limit.Next()) return false;
    const int m =
        (Color(Left, 1) == Centre(Left) ? 1 : 0) + (Color(Front, 1) == Centre(Front) ? 2 : 0) +
        (Color(Right, 1) == Centre(Right) ? 4 : 0) + (Color(Back, 1) == Centre(Back) ? 8 : 0);
    if (m == kDone) return true;
    if (m == 2) {
      AddSteps(Color(Back, 1) == Centre(Left) ? seq::EMinus : seq::EPlus);
    } else {
      AddSteps(kPlaceSteps[m]);
    }
  }
}
