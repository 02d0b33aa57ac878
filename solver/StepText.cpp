#include "solver/StepText.h"

namespace {

bool IsValidStep(std::string_view step) {
  if (step[0] == 'T') {
    return step[1] >= '0' && step[1] <= '5' &&
           (step[2] == '+' || step[2] == '-' || step[2] == '2');
  }
  if (step[0] == 'R') {
    return (step[1] == '0' || step[1] == '1' || step[1] == '2' || step[1] == '4') &&
           step[2] == '+';
  }
  return false;
}

}  // namespace

bool IsValidStepText(std::string_view text) {
  if (text.size() % 3 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    if (!IsValidStep(text.substr(i, 3))) return false;
  }
  return true;
}

// A text that is not valid changes nothing: it is checked completely first.
void ApplySteps(Cube& cube, std::string_view text) {
  if (!IsValidStepText(text)) return;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    const int digit = text[i + 1] - '0';
    if (text[i] == 'R') {
      cube.RotateCube(digit);
    } else if (text[i + 2] == '+') {
      cube.TwistLayer(digit, 1, 1);
    } else if (text[i + 2] == '-') {
      cube.TwistLayer(digit, 0, 1);
    } else {
      cube.TwistLayer(digit, 1, 2);
    }
  }
}
