#include "solver/Orientation.h"

#include <array>

namespace {

int Centre(const Cube& cube, int side) { return cube.GetSide(side).GetFacelet(4); }

}  // namespace

const std::vector<int>& TurnColorToTopCodes(int position) {
  static const std::array<std::vector<int>, 6> kCodes = {{
      {},      // Top: already there
      {0, 0},  // Bottom
      {4, 0},  // Left
      {0},     // Front
      {2, 0},  // Right
      {1},     // Back
  }};
  static const std::vector<int> kNone;
  if (position < 0 || position > 5) return kNone;
  return kCodes[position];
}

void TurnColorToTop(Cube& cube, int color) {
  for (int code : TurnColorToTopCodes(cube.FindSideByColor(color))) cube.RotateCube(code);
}

bool HasSixDistinctCentres(const Cube& cube) {
  std::array<int, 6> centres{};
  for (int side = 0; side < 6; ++side) centres[side] = Centre(cube, side);
  return IsColorArrangement(centres);
}

OrientationResult FindBestOrientation(const Cube& cube) {
  OrientationResult result;
  // The search and the turn into the winner wait for centre colours that must exist.
  if (!HasSixDistinctCentres(cube)) return result;
  result.searched = true;

  // The 24 orientations, each colour on Top with four fronts; the earlier wins a tie.
  Cube trial = cube;
  int bestTwists = 999;
  for (int color = 0; color < 6; ++color) {
    TurnColorToTop(trial, color);
    for (int turn = 0; turn < 4; ++turn) {
      trial.RotateCube(Rotation::Y);
      const int twists = LayerSolver(trial).GetTwistCount();
      if (twists < bestTwists) {
        bestTwists = twists;
        result.bestTopColor = Centre(trial, Side::Top);
        result.bestFrontColor = Centre(trial, Side::Front);
      }
    }
  }

  // The rotations that turn the given cube, as it is, into the winner.
  Cube best = cube;
  for (int code : TurnColorToTopCodes(best.FindSideByColor(result.bestTopColor))) {
    result.rotations.push_back(code);
    best.RotateCube(code);
  }
  // Six different centres: the front colour comes round within three turns.
  for (int turn = 0; turn < 4 && Centre(best, Side::Front) != result.bestFrontColor; ++turn) {
    result.rotations.push_back(2);
    best.RotateCube(Rotation::Y);
  }
  result.solution = std::make_unique<LayerSolver>(best);
  return result;
}
