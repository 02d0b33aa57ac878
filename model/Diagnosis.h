// Why a coloured cube cannot be solved, and where: the first failed check on its 54 colours.
//
// The colour scheme comes from the centres: a colour belongs to the side whose centre shows
// it, so any arrangement of six different centre colours is judged on its own terms.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/Cube.h"

// In the order the checks run; the first that fails is the verdict.
enum class DiagnosisCode {
  Solvable,       // every check passed
  Counts,         // a colour not on exactly nine facelets, or a code outside 0..5
  Centres,        // two centres carry one colour
  CornerColours,  // a corner position holds two opposite colours or a colour twice
  EdgeColours,    // an edge position holds two opposite colours or a colour twice
  MirrorCorner,   // a real corner's colours in mirror order
  CornerTwice,    // one corner at two positions
  EdgeTwice,      // one edge at two positions
  TwistedCorner,  // the corners' twists do not add up
  FlippedEdge,    // the edges' flips do not add up
  Parity,         // corners and edges permuted with different parity
};

struct Diagnosis {
  DiagnosisCode code = DiagnosisCode::Solvable;
  // The facelets to blame, in slot order: the corner or edge position for the colour and
  // mirror codes, both positions for the "twice" codes, the two centres for Centres, the
  // first facelet with a code outside 0..5 for Counts. Empty for the others.
  std::array<FaceletPlace, 6> places{};
  int placeCount = 0;
  // Counts only: the first colour 0..5 not on nine facelets and how many it is on; -1 and 0
  // when a facelet holds a code outside 0..5.
  int colour = -1;
  int count = 0;

  bool Solvable() const { return code == DiagnosisCode::Solvable; }
  std::span<const FaceletPlace> Places() const { return {places.data(), std::size_t(placeCount)}; }
};

// Reads only the facelets; never reads outside its tables, whatever the codes.
Diagnosis Diagnose(const Cube& cube);

// Stable names for the command line: "solvable", "counts", "centres", "corner-colours",
// "edge-colours", "mirror-corner", "corner-twice", "edge-twice", "twisted-corner",
// "flipped-edge", "parity".
std::string_view DiagnosisCodeName(DiagnosisCode code);
