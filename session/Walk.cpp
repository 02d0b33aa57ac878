#include "session/Walk.h"

Walk::Walk(std::string steps) : steps_(std::move(steps)) {
  // A trailing partial step is no step.
  steps_.resize(steps_.size() - steps_.size() % 3);
  for (std::size_t i = 0; i < steps_.size(); i += 3) twistCount_ += steps_[i] == 'T';
}

std::string_view Walk::CurrentStep() const {
  if (AtEnd()) return {};
  return std::string_view(steps_).substr(3 * index_, 3);
}

std::vector<Turn> Walk::PassRotations() {
  std::vector<Turn> turns;
  while (!AtEnd() && Kind() == 'R') {
    for (int i = 0; i < Repeats(); ++i) turns.push_back(Turn::Rotation(Digit()));
    ++index_;
  }
  return turns;
}

std::vector<Turn> Walk::Forward() {
  if (!Active()) return {};
  std::vector<Turn> turns;
  // '2' is a half turn: twice the same way, whichever.
  for (int i = 0; i < Repeats(); ++i) turns.push_back(Turn::Twist(Digit(), Sign() == '+'));
  ++index_;
  ++twistsDone_;
  for (Turn rotation : PassRotations()) turns.push_back(rotation);
  return turns;
}

std::vector<Turn> Walk::Back() {
  if (twistsDone_ <= 0) return {};
  std::vector<Turn> turns;
  --twistsDone_;
  --index_;
  while (Kind() == 'R') {
    for (int i = 0; i < Repeats(); ++i) turns.push_back(Inverse(Turn::Rotation(Digit())));
    --index_;
  }
  for (int i = 0; i < Repeats(); ++i) turns.push_back(Turn::Twist(Digit(), Sign() != '+'));
  return turns;
}

std::string Walk::Counter(std::string_view stepWord) const {
  return std::string(stepWord) + std::to_string(twistsDone_ + 1) + " / " +
         std::to_string(twistCount_);
}
