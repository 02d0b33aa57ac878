// Facelet edits for building broken cubes in tests.
#pragma once

#include "model/Kubus.h"

inline int At(const TCube& cube, FaceletPlace p) {
  return cube.GetSide(p.side).GetFacelet(p.facelet);
}
inline void Put(TCube& cube, FaceletPlace p, int colour) {
  cube.GetSide(p.side).SetFacelet(p.facelet, colour);
}
inline void Swap(TCube& cube, FaceletPlace a, FaceletPlace b) {
  const int colour = At(cube, a);
  Put(cube, a, At(cube, b));
  Put(cube, b, colour);
}
