#include "solver/SolverInternal.h"

namespace solver {

namespace {

// Quarter turns of a twist's third character, and back.
int Quarters(char c) { return c == '+' ? 1 : c == '2' ? 2 : c == '-' ? 3 : 0; }
constexpr char kQuarterChar[4] = {'0', '+', '2', '-'};

}  // namespace

// One forward pass that is equivalent to comparing step i with step i+1 and, after a merge,
// comparing the merged step again with the one that now follows: `current` is step i,
// steps already written before it are final and never looked at again. A pair that cancels
// leaves no current step, so the step before the pair is not compared with the one after it.
int SimplifySteps(std::string& text) {
  const std::size_t steps = text.size() / 3;
  std::size_t written = 0;  // steps already final, at the front of `text`
  bool hasCurrent = false;
  char current[3] = {};
  for (std::size_t i = 0; i < steps; ++i) {
    const char* step = text.data() + 3 * i;
    if (hasCurrent && current[0] == step[0] && current[0] != 'R' && current[1] == step[1]) {
      int sum = (Quarters(current[2]) + Quarters(step[2])) % 4;
      current[2] = kQuarterChar[sum];
      if (sum == 0) hasCurrent = false;
      continue;
    }
    if (hasCurrent) {
      text.replace(3 * written, 3, current, 3);
      ++written;
    }
    current[0] = step[0];
    current[1] = step[1];
    current[2] = step[2];
    hasCurrent = true;
  }
  if (hasCurrent) {
    text.replace(3 * written, 3, current, 3);
    ++written;
  }
  // Trailing whole-cube rotations change nothing the user needs to do.
  while (written > 0 && text[3 * (written - 1)] == 'R') --written;
  text.resize(3 * written);
  return static_cast<int>(written);
}

}  // namespace solver
