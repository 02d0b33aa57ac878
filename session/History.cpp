#include "session/History.h"

void History::Record(Command command) {
  if (command.empty()) return;
  done_.push_back(std::move(command));
  undone_.clear();
}

Command History::Undo() {
  if (done_.empty()) return {};
  Command command = std::move(done_.back());
  done_.pop_back();
  Command inverse;
  for (auto turn = command.rbegin(); turn != command.rend(); ++turn)
    inverse.push_back(Inverse(*turn));
  undone_.push_back(std::move(command));
  return inverse;
}

Command History::Redo() {
  if (undone_.empty()) return {};
  Command command = std::move(undone_.back());
  undone_.pop_back();
  done_.push_back(command);
  return command;
}

void History::Clear() {
  done_.clear();
  undone_.clear();
}
