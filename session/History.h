// The user's own commands, for Undo and Redo. A command is a list of turns, so a sequence
// of moves undoes as one. Its twists name their layer by the colour of its centre (Turn's
// code is a colour here), so an undo after whole-cube rotations still finds the layer.
#pragma once

#include <vector>

#include "view/Animation.h"

using Command = std::vector<Turn>;

class History {
 public:
  // A new command: it can be undone; whatever was undone before can no longer be redone.
  void Record(Command command);
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The turns that undo the last command done, in order; nothing when there is none.
  Command Undo();
  // The last command undone, again; nothing when there is none.
  Command Redo();
  void Clear();

 private:
  std::vector<Command> done_;
  std::vector<Command> undone_;
};
