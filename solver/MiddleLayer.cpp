// The middle layer, with the finished first layer on the Bottom: one edge per pass into
// edge slot 10 (Right 3, Front 5).
#include <array>
#include <string_view>

#include "solver/SolverInternal.h"

using namespace Side;
using solver::StepRecorder;

namespace {

namespace seq = solver::seq;

// One rule for the edge Fc/Rc found in `slot`; the first rule of the slot whose test holds
// applies (a rule without a place always holds). Steps are up to three sequences in a row.
struct MiddleRule {
  int slot;
  FaceletPlace place;  // side -1: no test
  bool wantRc;         // the place must hold Rc (else Fc)
  bool goal;
  std::array<std::string_view, 3> steps;
};

constexpr FaceletPlace kAlways = {-1, 0};

// An edge on Top is turned with Top until it sits at Top 3 with Rc up (then M) or at Top 1
// with Fc up (then S). An edge in a wrong middle slot is lifted out by M with the cube
// turned so that the slot is slot 10, and turned back.
constexpr std::array<MiddleRule, 13> kMiddleRules = {{
    {4, {Top, 3}, true, false, {seq::M}},
    {4, kAlways, true, false, {"T0+"}},
    {5, {Top, 7}, true, false, {"T0+"}},
    {5, kAlways, true, false, {"T02"}},
    {6, {Top, 5}, true, false, {"T02"}},
    {6, kAlways, true, false, {"T0-"}},
    {7, {Top, 1}, true, false, {"T0-"}},
    {7, kAlways, true, false, {seq::S}},
    {8, kAlways, true, false, {"R4+R4+", seq::M, "R2+R2+"}},
    {9, kAlways, true, false, {"R4+", seq::M, "R2+"}},
    {10, {Front, 5}, false, true, {}},
    {10, kAlways, true, false, {seq::M}},
    {11, kAlways, true, false, {"R2+", seq::M, "R4+"}},
    // Slots 0..3 and a missing edge match no rule: no step.
}};

}  // namespace

bool StepRecorder::MiddleLayer() {
  for (int pass = 0; pass < 4; ++pass) {
    if (pass > 0) AddRotation(Rotation::YPrime);
    const int fc = Centre(Front);
    const int rc = Centre(Right);
    solver::LoopLimit limit;
    for (;;) {
      if (!limit.Next()) return false;
      const int slot = cube_.FindEdge(fc, rc);
      const MiddleRule* rule = nullptr;
      for (const MiddleRule& r : kMiddleRules) {
        if (r.slot != slot) continue;
        if (r.place.side >= 0 && Color(r.place.side, r.place.facelet) != (r.wantRc ? rc : fc)) {
          continue;
        }
        rule = &r;
        break;
      }
      if (rule && rule->goal) break;
      if (rule) {
        for (std::string_view steps : rule->steps) AddSteps(steps);
      }
    }
  }
  return true;
}
