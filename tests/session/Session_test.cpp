// The session without a window: each command's effect on the cube, the history and the walk,
// and what it asks the window to show.
#include "session/Session.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Scramble.h"
#include "notation/Notation.h"
#include "storage/StateFile.h"

namespace {

using Content = WalkPanel::Content;

Cube Scrambled(unsigned seed) { return ScrambledCube(seed); }

Cube WithFlippedEdge() {
  Cube cube;
  cube.GetSide(Side::Front).SetFacelet(1, Side::Top);
  cube.GetSide(Side::Top).SetFacelet(7, Side::Front);
  return cube;
}

// A session whose walk has gone one twist past its start.
Session WalkingOneStepIn() {
  Session session(Scrambled(11));
  session.Solve();
  session.Next();
  return session;
}

// The window shows a command by playing its turns on the cube it showed before, or by
// drawing the session's cube anew: either way it must end on the session's cube.
void ExpectShownCubeIsTheSessionsCube(const Cube& before, const Shown& shown,
                                      const Session& session) {
  Cube picture = shown.redraw ? session.GetCube() : before;
  if (!shown.redraw) {
    for (Turn turn : shown.turns) ApplyTurn(picture, turn);
  }
  EXPECT_TRUE(picture == session.GetCube());
}

struct CommandCase {
  const char* name;
  std::function<Session()> before;
  std::function<Shown(Session&)> command;
  // After the command.
  bool cubeChanges;
  bool walking;
  Content panel;
  bool canUndo;
  bool canRedo;
  int turnCount;  // -1: any number of turns
  int speed;
  bool redraw;
  bool announce;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class SessionCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(SessionCommand, ChangesCubeHistoryAndWalkAndSaysWhatToShow) {
  const CommandCase& c = GetParam();
  Session session = c.before();
  const Cube before = session.GetCube();
  const Shown shown = c.command(session);

  EXPECT_EQ(!(session.GetCube() == before), c.cubeChanges);
  EXPECT_EQ(session.Walking(), c.walking);
  EXPECT_EQ(session.Panel().content, c.panel);
  EXPECT_EQ(session.CanUndo(), c.canUndo);
  EXPECT_EQ(session.CanRedo(), c.canRedo);
  if (c.turnCount >= 0) {
    EXPECT_EQ(static_cast<int>(shown.turns.size()), c.turnCount);
  }
  EXPECT_EQ(shown.speed, c.speed);
  EXPECT_EQ(shown.redraw, c.redraw);
  EXPECT_EQ(shown.announce, c.announce);
  ExpectShownCubeIsTheSessionsCube(before, shown, session);
}

Session Fresh() { return Session(); }
Session TwistedOnce() {
  Session s;
  s.Twist(3, true);
  return s;
}
Session TwistedAndUndone() {
  Session s = TwistedOnce();
  s.Undo();
  return s;
}

const CommandCase kCommands[] = {
    {"TwistRecordsAQuarterTurn", Fresh, [](Session& s) { return s.Twist(0, true); }, true, false,
     Content::None, true, false, 1, 0, false, false},
    {"TwistEndsTheWalk", WalkingOneStepIn, [](Session& s) { return s.Twist(0, false); }, true,
     false, Content::None, true, false, 1, 0, false, false},
    {"UndoWithNothingDoneDoesNothing", Fresh, [](Session& s) { return s.Undo(); }, false, false,
     Content::None, false, false, 0, 0, false, false},
    {"UndoTurnsBackAndAllowsRedo", TwistedOnce, [](Session& s) { return s.Undo(); }, true, false,
     Content::None, false, true, 1, 0, false, false},
    {"RedoTwistsAgain", TwistedAndUndone, [](Session& s) { return s.Redo(); }, true, false,
     Content::None, true, false, 1, 0, false, false},
    {"ANewTwistDropsWhatCouldBeRedone", TwistedAndUndone,
     [](Session& s) { return s.Twist(1, true); }, true, false, Content::None, true, false, 1, 0,
     false, false},
    {"MovesPlayMiddleLayersAsOuterTurnsAndARotation", Fresh,
     [](Session& s) { return s.PlayMoves(ParseMoves("M")); }, true, false, Content::None, true,
     false, 3, 0, false, false},
    {"NoMovesLeaveTheWalkGoing", WalkingOneStepIn, [](Session& s) { return s.PlayMoves({}); },
     false, true, Content::Step, false, false, 0, 0, false, false},
    {"ScrambleRunsAtTheFastestSpeed", Fresh, [](Session& s) { return s.Scramble(5); }, true, false,
     Content::None, true, false, -1, kFastestSpeed, false, false},
    {"ReplaceClearsHistoryAndWalk", WalkingOneStepIn,
     [](Session& s) { return s.Replace(Scrambled(3)); }, true, false, Content::None, false, false,
     0, 0, true, false},
    {"SolveOfASolvedCubeTurnsItAndIsFinished", Fresh, [](Session& s) { return s.Solve(); }, true,
     false, Content::Finished, false, false, 1, 0, false, true},
    {"SolveStartsTheWalk", [] { return Session(Scrambled(2)); },
     [](Session& s) { return s.Solve(); }, true, true, Content::Step, false, false, -1, 0, false,
     true},
    {"SolveOfABrokenCubeGivesTheVerdict", [] { return Session(WithFlippedEdge()); },
     [](Session& s) { return s.Solve(); },  // turned into the orientation the solver tried
     true, false, Content::CannotBeSolved, false, false, -1, 0, false, true},
    {"SolveShortStartsTheWalkUnturned", [] { return Session(Scrambled(4)); },
     [](Session& s) { return s.SolveShort(std::chrono::microseconds(0)); }, false, true,
     Content::Step, false, false, 0, 0, false, true},
    {"NextTwistsOnce", WalkingOneStepIn, [](Session& s) { return s.Next(); }, true, true,
     Content::Step, false, false, -1, 0, false, true},
    {"NextWithoutAWalkDoesNothing", Fresh, [](Session& s) { return s.Next(); }, false, false,
     Content::None, false, false, 0, 0, false, false},
    {"PreviousGoesBack", WalkingOneStepIn, [](Session& s) { return s.Previous(); }, true, true,
     Content::Step, false, false, -1, 0, false, true},
};

INSTANTIATE_TEST_SUITE_P(Commands, SessionCommand, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Session, UndoAfterWholeCubeTurnsFindsTheLayerByItsColour) {
  Session session;
  session.Twist(3, true);  // blue, at the Front
  const Cube afterTwist = session.GetCube();
  session.PlayMoves(ParseMoves("x y"));
  session.Undo();
  session.Undo();
  EXPECT_TRUE(session.GetCube() == Cube());
  session.Redo();
  session.Redo();
  // Blue is no longer at the Front, yet the redo twists the blue side.
  Cube expected = afterTwist;
  ApplyMoves(expected, ParseMoves("x y"));
  EXPECT_TRUE(session.GetCube() == expected);
}

TEST(Session, WalkToTheEndSolvesAndKeepsTheButtonsAsTheWindowShowsThem) {
  for (bool shortSolution : {false, true}) {
    SCOPED_TRACE(shortSolution ? "fewest twists" : "layer by layer");
    Session session(Scrambled(9));
    shortSolution ? session.SolveShort(std::chrono::microseconds(0)) : session.Solve();
    const int twists = session.GetWalk().TwistCount();
    ASSERT_GT(twists, 1);
    EXPECT_EQ(session.Panel().progress, 1);
    EXPECT_EQ(session.Panel().progressMaximum, twists);
    EXPECT_TRUE(session.Panel().canNext);
    EXPECT_FALSE(session.Panel().canPrevious);
    for (int k = 1; k < twists; ++k) {
      session.Next();
      EXPECT_EQ(session.Panel().progress, k + 1);
      EXPECT_TRUE(session.Panel().canPrevious);
    }
    session.Next();
    EXPECT_TRUE(session.GetCube().IsSolved());
    EXPECT_EQ(session.Panel().content, Content::Finished);
    EXPECT_FALSE(session.Panel().canNext);
    EXPECT_TRUE(session.Panel().canPrevious);
    // Back from "Finished!" to the last step.
    session.Previous();
    EXPECT_EQ(session.Panel().content, Content::Step);
    EXPECT_EQ(session.Panel().progress, twists);
    EXPECT_TRUE(session.Panel().canNext);
  }
}

TEST(Session, RemainingSolutionInNotationSolvesTheCubeFromWhereTheWalkStands) {
  Session session(Scrambled(6));
  session.SolveShort(std::chrono::microseconds(0));
  session.Next();
  session.Next();
  Cube cube = session.GetCube();
  ApplyMoves(cube, ParseMoves(session.RemainingSolution()));
  EXPECT_TRUE(cube.IsSolved());
  EXPECT_EQ(Session().RemainingSolution(), "");
}

TEST(Session, CentresThatRepeatAColourAreRefusedWithoutATurn) {
  Cube cube;
  cube.GetSide(Side::Top).SetFacelet(4, 1);
  Session session(cube);
  const Shown shown = session.Solve();
  EXPECT_TRUE(shown.turns.empty());
  EXPECT_EQ(session.Panel().content, Content::CannotBeSolved);
  EXPECT_FALSE(session.Walking());
}

}  // namespace

// --- kept between runs ------------------------------------------------------------------

namespace {

TEST(SessionKeep, AWalkComesBackWhereItStood) {
  Session before = WalkingOneStepIn();
  before.Next();
  KeptState kept = before.Keep();
  ASSERT_TRUE(kept.walk.has_value());
  // The view is the window's to fill; any orientation the file takes will do here.
  kept.view = {MakeVector(1, 0, 0), MakeVector(0, 1, 0), MakeVector(0, 0, 1)};
  EXPECT_EQ(kept.walk->twistsDone, 2);

  Session after;
  const std::optional<Shown> shown = after.Restore(ParseState(FormatState(kept)));
  ASSERT_TRUE(shown.has_value());
  EXPECT_TRUE(shown->redraw);
  EXPECT_TRUE(shown->announce);
  EXPECT_TRUE(after.GetCube() == before.GetCube());
  EXPECT_EQ(after.Panel(), before.Panel());
  EXPECT_EQ(after.RemainingSolution(), before.RemainingSolution());
  EXPECT_FALSE(after.CanUndo());
  // The walk goes on to the end and back to its start as it would have.
  while (after.Panel().canNext) after.Next();
  EXPECT_TRUE(after.GetCube().IsSolved());
  while (after.Panel().canPrevious) after.Previous();
  EXPECT_EQ(after.GetWalk().TwistsDone(), 0);
}

TEST(SessionKeep, NoWalkIsKeptOnceItHasEnded) {
  Session session(Scrambled(3));
  session.Twist(Colour::Red, true);
  EXPECT_FALSE(session.Keep().walk.has_value());
  EXPECT_TRUE(session.Keep().cube == session.GetCube());

  Session finished = WalkingOneStepIn();
  while (finished.Panel().canNext) finished.Next();
  EXPECT_FALSE(finished.Keep().walk.has_value());

  Session restored = WalkingOneStepIn();
  ASSERT_TRUE(restored.Restore(session.Keep()).has_value());
  EXPECT_FALSE(restored.Walking());
  EXPECT_EQ(restored.Panel().content, Content::None);
  EXPECT_FALSE(restored.Panel().canNext);
  EXPECT_FALSE(restored.Panel().canPrevious);
  EXPECT_TRUE(restored.GetCube() == session.GetCube());
}

// A state whose walk does not belong to its cube comes from a damaged file: it is refused
// and the session stays as it was.
TEST(SessionKeep, AWalkThatDoesNotSolveTheCubeIsRefused) {
  const KeptState good = WalkingOneStepIn().Keep();
  ASSERT_TRUE(good.walk.has_value());
  struct Case {
    const char* name;
    std::function<void(KeptState&)> damage;
  };
  const Case cases[] = {
      {"one facelet changed",
       [](KeptState& s) {
         CubeSide& front = s.cube.GetSide(Side::Front);
         front.SetFacelet(0, (front.GetFacelet(0) + 1) % 6);
       }},
      {"the cube turned a quarter", [](KeptState& s) { s.cube.TwistLayer(Side::Right, 1, 1); }},
      {"a twist more done than the cube shows", [](KeptState& s) { ++s.walk->twistsDone; }},
      {"a twist less done than the cube shows", [](KeptState& s) { --s.walk->twistsDone; }},
      {"a move added", [](KeptState& s) { s.walk->moves.push_back(FaceTurnAt(Side::Right, 1)); }},
      {"more twists done than the walk has",
       [](KeptState& s) { s.walk->twistsDone = static_cast<int>(s.walk->moves.size()) + 1; }},
  };
  for (const Case& c : cases) {
    KeptState damaged = good;
    c.damage(damaged);
    Session session(Scrambled(8));
    session.Twist(Colour::Blue, false);
    const Cube before = session.GetCube();
    EXPECT_FALSE(session.Restore(damaged).has_value()) << c.name;
    EXPECT_TRUE(session.GetCube() == before) << c.name;
    EXPECT_TRUE(session.CanUndo()) << c.name;
  }
}

}  // namespace

namespace {

// Commands that come while earlier turns are still on screen: the window queues each
// command's turns after the others, so the picture must end on the session's cube whatever
// the order, Undo after whole-cube turns and a walk ended by a twist included.
TEST(Session, TurnsOfCommandsQueuedOneAfterAnotherEndOnTheSessionsCube) {
  Session session(ScrambledCube(21));
  Cube picture = session.GetCube();
  const std::function<Shown(Session&)> commands[] = {
      [](Session& s) { return s.Solve(); },
      [](Session& s) { return s.Next(); },
      [](Session& s) { return s.Next(); },
      [](Session& s) { return s.Twist(Colour::Red, false); },
      [](Session& s) { return s.PlayMoves(ParseMoves("x y' M2 Rw")); },
      [](Session& s) { return s.Undo(); },
      [](Session& s) { return s.Undo(); },
      [](Session& s) { return s.Redo(); },
      [](Session& s) { return s.Scramble(3); },
      [](Session& s) { return s.SolveShort(std::chrono::microseconds(0)); },
      [](Session& s) { return s.Next(); },
      [](Session& s) { return s.Previous(); },
  };
  for (const auto& command : commands) {
    const Shown shown = command(session);
    ASSERT_FALSE(shown.redraw);
    for (Turn turn : shown.turns) ApplyTurn(picture, turn);
  }
  EXPECT_TRUE(picture == session.GetCube());
  EXPECT_FALSE(session.GetCube() == ScrambledCube(21));
}

}  // namespace
