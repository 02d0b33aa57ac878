#include "session/MoveTurns.h"

#include <gtest/gtest.h>

#include <random>

#include "notation/Notation.h"

namespace {

// Replays a colour-named command the way the window does: each twist goes to the layer
// whose centre has that colour when its turn comes.
void ReplayColorCommand(Cube& cube, const Command& command) {
  for (Turn turn : command) {
    if (!turn.rotation) turn.code = cube.FindSideByColor(turn.code);
    ApplyTurn(cube, turn);
  }
}

// Every kind of move, slices and wide moves included, shown as outer turns and rotations
// leaves the cube the moves give.
TEST(MoveTurns, ShownTurnsGiveTheCubeTheMovesGive) {
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    std::vector<Move> moves;
    for (int k = 0; k < 12; ++k) {
      moves.push_back(Move{static_cast<MoveKind>(random() % kMoveKindCount),
                           static_cast<int>(random() % 3) + 1});
    }
    Cube expected;
    ApplyMoves(expected, moves);
    Cube shown;
    for (const Turn& turn : TurnsOfMoves(moves)) ApplyTurn(shown, turn);
    ASSERT_TRUE(shown == expected) << FormatMoves(moves);

    Cube replayed;
    ReplayColorCommand(replayed, ColorCommand(Cube(), TurnsOfMoves(moves)));
    ASSERT_TRUE(replayed == expected) << FormatMoves(moves);
  }
}

TEST(MoveTurns, QuarterTurnsOnlyAndNothingForNoMoves) {
  EXPECT_TRUE(TurnsOfMoves({}).empty());
  const std::vector<Turn> turns = TurnsOfMoves(ParseMoves("R2 M'"));
  const std::vector<Turn> expected = {
      Turn::Twist(Side::Right, true), Turn::Twist(Side::Right, true),
      Turn::Twist(Side::Right, false), Turn::Twist(Side::Left, true), Turn::Rotation(0)};
  EXPECT_EQ(turns, expected);
}

}  // namespace
