// Reads 54 colour samples of a real cube as a cube that can be solved.
//
// The samples come in facelet-string order (faces U R F D L B, each read as in the facelet
// net). Nothing assumes a palette: the six centres are the six colours, references are
// learned from the stickers themselves, and the light of each side is measured apart. The
// cube is decided by whole pieces: each corner and edge slot gets one of the real pieces the
// centres imply, each piece once, at the least total colour difference, with twists, flips
// and parity made to add up; the diagnosis is the final check.
#pragma once

#include <array>
#include <string>

#include "model/Cube.h"
#include "model/Diagnosis.h"
#include "scan/ColourSpace.h"

using ColourSamples = std::array<Rgb8, 54>;

struct ResolveOptions {
  // Measure and correct the light of each side (a hand-held cube turns towards and away from
  // the lamp); off only to measure what it brings.
  bool sideLight = true;
};

struct ResolvedScan {
  Cube cube;             // the program's colour codes at each place
  std::string facelets;  // the facelet string: letters by colour, as every one Rotix writes
  Diagnosis diagnosis;   // of `cube`; not solvable when the stickers clearly show such a cube
  // Per facelet, in facelet-string order: the colour code, the colour code of the nearest
  // other reading that is a valid cube (-1 for centres), how much more that reading costs
  // (colour difference, CIEDE2000 units; infinite for centres) and whether that is so
  // little that the facelet is in doubt. A cube read as not solvable has in doubt just the
  // facelets that the nearest valid reading changes, with that reading's colours second.
  std::array<int, 54> colour{};
  std::array<int, 54> second{};
  std::array<double, 54> margin{};
  std::array<bool, 54> uncertain{};
  // The six centres' colour codes, U R F D L B.
  std::array<int, 6> centreColour{};

  int UncertainCount() const;
};

ResolvedScan ResolveColours(const ColourSamples& samples, const ResolveOptions& options = {});

// The side position (model/Cube.h) and facelet of a facelet-string position 0..53.
FaceletPlace FaceletStringPlace(int index);
