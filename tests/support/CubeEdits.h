// Facelet edits for building broken cubes in tests.
#pragma once

#include "model/Cube.h"

inline int At(const Cube& cube, FaceletPlace p) {
  return cube.GetSide(p.side).GetFacelet(p.facelet);
}
inline void Put(Cube& cube, FaceletPlace p, int colour) {
  cube.GetSide(p.side).SetFacelet(p.facelet, colour);
}
inline void Swap(Cube& cube, FaceletPlace a, FaceletPlace b) {
  const int colour = At(cube, a);
  Put(cube, a, At(cube, b));
  Put(cube, b, colour);
}
