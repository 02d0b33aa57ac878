// Undo and Redo of the user's own commands.
#include "session/History.h"

#include <gtest/gtest.h>

namespace {

const Command kWhite = {Turn::Twist(0, true)};
// A sequence of moves: one entry, undone in reverse order, each turn inverted.
const Command kSequence = {Turn::Twist(2, true), Turn::Rotation(2), Turn::Twist(5, false)};

TEST(History, UndoGivesTheInverseOfTheLastCommandAndRedoGivesItAgain) {
  History history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_TRUE(history.Undo().empty());
  EXPECT_TRUE(history.Redo().empty());

  history.Record(kWhite);
  history.Record(kSequence);
  EXPECT_EQ(history.Undo(),
            (Command{Turn::Twist(5, true), Turn::Rotation(4), Turn::Twist(2, false)}));
  EXPECT_TRUE(history.CanRedo());
  EXPECT_EQ(history.Undo(), (Command{Turn::Twist(0, false)}));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Redo(), kWhite);
  EXPECT_EQ(history.Redo(), kSequence);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(),
            (Command{Turn::Twist(5, true), Turn::Rotation(4), Turn::Twist(2, false)}));
}

TEST(History, ANewCommandDropsWhatCouldBeRedoneAndClearDropsEverything) {
  History history;
  history.Record(kWhite);
  history.Record(kSequence);
  history.Undo();
  history.Record({Turn::Twist(3, false)});
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), (Command{Turn::Twist(3, true)}));
  EXPECT_EQ(history.Undo(), (Command{Turn::Twist(0, false)}));

  history.Record(kWhite);
  history.Undo();
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());

  // An empty command is nothing to undo.
  history.Record({});
  EXPECT_FALSE(history.CanUndo());
}

}  // namespace
