// The first layer on Top: its four edges, then its four corners.
#include <array>
#include <string_view>

#include "solver/SolverInternal.h"

using namespace Side;
using solver::StepRecorder;

namespace {

// Where the edge U/Fc may be, with the steps that move it on. The first case is the goal.
// In pass 0 no edge is placed yet, so a piece on Top may turn Top itself; later passes lift
// it out through its side instead.
struct EdgeCase {
  FaceletPlace u;
  FaceletPlace fc;
  std::string_view pass0Steps;
  std::string_view laterSteps;
};

constexpr std::array<EdgeCase, 24> kEdgeCases = {{
    {{Top, 7}, {Front, 1}, "", ""},
    {{Front, 1}, {Top, 7}, "T3+", "T3+"},
    {{Top, 3}, {Left, 1}, "T0-", "T2+"},
    {{Left, 1}, {Top, 3}, "T2+", "T2+"},
    {{Top, 5}, {Right, 1}, "T0+", "T4+"},
    {{Right, 1}, {Top, 5}, "T4+", "T4+"},
    {{Top, 1}, {Back, 1}, "T02", "T5+"},
    {{Back, 1}, {Top, 1}, "T5+", "T5+"},
    {{Left, 5}, {Front, 3}, "T3+", "T3+"},
    {{Front, 3}, {Left, 5}, "T0+T2-T0-", "T0+T2-T0-"},
    {{Front, 5}, {Right, 3}, "T0-T4+T0+", "T0-T4+T0+"},
    {{Right, 3}, {Front, 5}, "T3-", "T3-"},
    {{Right, 5}, {Back, 3}, "T02T5+T02", "T02T5+T02"},
    {{Back, 3}, {Right, 5}, "T0-T4-T0+", "T0-T4-T0+"},
    {{Back, 5}, {Left, 3}, "T0+T2+T0-", "T0+T2+T0-"},
    {{Left, 3}, {Back, 5}, "T02T5-T02", "T02T5-T02"},
    {{Bottom, 1}, {Front, 7}, "T32", "T32"},
    {{Front, 7}, {Bottom, 1}, "T1+", "T1+"},
    {{Bottom, 5}, {Right, 7}, "T1-", "T1-"},
    {{Right, 7}, {Bottom, 5}, "T4+T3-T4-", "T4+T3-T4-"},
    {{Bottom, 7}, {Back, 7}, "T12", "T12"},
    {{Back, 7}, {Bottom, 7}, "T1-", "T1-"},
    {{Bottom, 3}, {Left, 7}, "T1+", "T1+"},
    {{Left, 7}, {Bottom, 3}, "T12", "T12"},
}};

// Which colour a corner test compares with.
enum class Wanted { U, Fc, Rc };

// One rule for the corner U/Fc/Rc found in `slot`: the rules of a slot are tried in order
// and the first whose test holds applies. A rule without a place always holds. A corner in
// slot 6 that shows none of U, Rc, Fc on Top 8, or a corner not found, matches no rule.
struct CornerRule {
  int slot;
  FaceletPlace place;  // side -1: no test
  Wanted wanted;
  bool holds;  // the test passes when (place holds wanted) == holds
  bool goal;
  std::string_view steps;
};

constexpr FaceletPlace kAlways = {-1, 0};

constexpr std::array<CornerRule, 15> kCornerRules = {{
    {0, {Back, 8}, Wanted::U, true, false, "T1+"},
    {0, kAlways, Wanted::U, true, false, "T12"},
    {1, {Left, 8}, Wanted::U, true, false, "T4-T1+T4+"},
    {1, kAlways, Wanted::U, true, false, "T1+"},
    {2, {Front, 8}, Wanted::U, true, false, "T1-"},
    {2, {Right, 6}, Wanted::U, false, false, "T4-T12T4+"},
    {2, kAlways, Wanted::U, true, false, "T4-T1-T4+"},
    {3, {Right, 8}, Wanted::U, false, false, "T1-"},
    {3, kAlways, Wanted::U, true, false, "T12"},
    {4, kAlways, Wanted::U, true, false, "T5+T1+T5-"},
    {5, kAlways, Wanted::U, true, false, "T2+T1+T2-"},
    {6, {Top, 8}, Wanted::U, true, true, ""},
    {6, {Top, 8}, Wanted::Rc, true, false, solver::seq::XPlus},
    {6, {Top, 8}, Wanted::Fc, true, false, solver::seq::XMinus},
    {7, kAlways, Wanted::U, true, false, "T4+T1+T4-"},
}};

}  // namespace

bool StepRecorder::FirstLayerEdges() {
  const int u = Centre(Top);
  for (int pass = 0; pass < 4; ++pass) {
    if (pass > 0) AddRotation(Rotation::YPrime);  // the side on the Left comes to the Front
    const int fc = Centre(Front);
    solver::LoopLimit limit;
    for (;;) {
      if (!limit.Next()) return false;
      const EdgeCase* found = nullptr;
      for (const EdgeCase& c : kEdgeCases) {
        if (Color(c.u.side, c.u.facelet) == u && Color(c.fc.side, c.fc.facelet) == fc) {
          found = &c;
          break;
        }
      }
      if (found == &kEdgeCases[0]) break;
      if (found) AddSteps(pass == 0 ? found->pass0Steps : found->laterSteps);
    }
  }
  return true;
}

bool StepRecorder::FirstLayerCorners() {
  const int u = Centre(Top);
  for (int pass = 0; pass < 4; ++pass) {
    if (pass > 0) AddRotation(Rotation::YPrime);
    const int fc = Centre(Front);
    const int rc = Centre(Right);
    solver::LoopLimit limit;
    for (;;) {
      if (!limit.Next()) return false;
      const int slot = cube_.FindCorner(u, fc, rc);
      const CornerRule* rule = nullptr;
      for (const CornerRule& r : kCornerRules) {
        if (r.slot != slot) continue;
        if (r.place.side >= 0) {
          const int wanted = r.wanted == Wanted::U ? u : r.wanted == Wanted::Fc ? fc : rc;
          if ((Color(r.place.side, r.place.facelet) == wanted) != r.holds) continue;
        }
        rule = &r;
        break;
      }
      if (rule && rule->goal) break;
      if (rule) AddSteps(rule->steps);
    }
  }
  return true;
}
