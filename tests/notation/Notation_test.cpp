#include "notation/Notation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "lang/NotationTexts.h"
#include "model/Move.h"
#include "model/Scramble.h"
#include "notation/StepText.h"
#include "solver/LayerSolver.h"

namespace {

using namespace Side;

Cube After(std::string_view text, Cube cube = ScrambledCube(11)) {
  ApplyMoves(cube, ParseMoves(text));
  return cube;
}

std::vector<Move> RandomMoves(std::mt19937& random, int count) {
  std::vector<Move> moves;
  for (int i = 0; i < count; ++i) {
    moves.push_back(
        {static_cast<MoveKind>(random() % kMoveKindCount), static_cast<int>(random() % 3) + 1});
  }
  return moves;
}

// The whole-cube rotations are built on RotateCube; check they turn as x and y do, layer by
// layer, before anything else relies on them.
TEST(ModelRotation, CodesZeroAndTwoTurnAsRAndU) {
  const Cube start = ScrambledCube(3);
  Cube x = start, xLayers = start;
  x.RotateCube(0);
  xLayers.TwistLayer(Right, 1, 1);
  xLayers.TwistLayer(7, 1, 1);  // Right's sense: M'
  xLayers.TwistLayer(Left, 0, 1);
  EXPECT_TRUE(x == xLayers);
  Cube y = start, yLayers = start;
  y.RotateCube(2);
  yLayers.TwistLayer(Top, 1, 1);
  yLayers.TwistLayer(6, 1, 1);  // Top's sense: E'
  yLayers.TwistLayer(Bottom, 0, 1);
  EXPECT_TRUE(y == yLayers);
  Cube back = x;
  back.RotateCube(1);
  EXPECT_TRUE(back == start);
  back = y;
  back.RotateCube(4);
  EXPECT_TRUE(back == start);
}

// Where one clockwise quarter turn of each move kind carries a facelet of the solved cube,
// read off a real cube: the facelets listed take the colour named, independent of how the
// move is built from the model's layers.
TEST(MoveDirection, EachKindTurnsTheWayTheCubingWorldMeans) {
  struct Case {
    const char* move;
    int side;
    std::vector<int> facelets;
    int color;  // factory colour = position it came from
  };
  const std::vector<Case> kCases = {
      {"U", Front, {0, 1, 2}, Right},
      {"D", Right, {6, 7, 8}, Front},
      {"L", Front, {0, 3, 6}, Top},
      {"R", Top, {2, 5, 8}, Front},
      {"F", Right, {0, 3, 6}, Top},
      {"B", Left, {0, 3, 6}, Top},
      {"M", Front, {1, 4, 7}, Top},
      {"E", Right, {3, 4, 5}, Front},
      {"S", Right, {1, 4, 7}, Top},
      {"Uw", Front, {0, 1, 2, 3, 4, 5}, Right},
      {"Dw", Right, {3, 4, 5, 6, 7, 8}, Front},
      {"Lw", Front, {0, 1, 3, 4, 6, 7}, Top},
      {"Rw", Top, {1, 2, 4, 5, 7, 8}, Front},
      {"Fw", Right, {0, 1, 3, 4, 6, 7}, Top},
      {"Bw", Left, {0, 1, 3, 4, 6, 7}, Top},
      {"x", Top, {0, 1, 2, 3, 4, 5, 6, 7, 8}, Front},
      {"y", Front, {0, 1, 2, 3, 4, 5, 6, 7, 8}, Right},
      {"z", Right, {0, 1, 2, 3, 4, 5, 6, 7, 8}, Top},
  };
  for (const Case& c : kCases) {
    const Cube cube = After(c.move, Cube());
    for (int f : c.facelets) {
      EXPECT_EQ(cube.GetSide(c.side).GetFacelet(f), c.color) << c.move << " facelet " << f;
    }
  }
  // Wide moves leave the far layer alone.
  EXPECT_EQ(After("Uw", Cube()).GetSide(Front).GetFacelet(7), Front);
  EXPECT_EQ(After("Fw", Cube()).GetSide(Right).GetFacelet(5), Right);
  EXPECT_EQ(After("Bw", Cube()).GetSide(Left).GetFacelet(5), Left);
}

TEST(MoveDirection, KnownIdentitiesHold) {
  struct Case {
    const char* left;
    const char* right;
  };
  const Case kCases[] = {
      {"x", "R M' L'"},
      {"y", "U E' D'"},
      {"z", "F S B'"},
      {"S", "F' B z"},
      {"Uw", "U E'"},
      {"Dw", "D E"},
      {"Lw", "L M"},
      {"Rw", "R M'"},
      {"Fw", "F S"},
      {"Bw", "B S'"},
      {"u d l r f b", "Uw Dw Lw Rw Fw Bw"},
      {"x y x'", "z"},
      {"z2", "x2 y2"},
  };
  for (const Case& c : kCases) {
    EXPECT_TRUE(After(c.left) == After(c.right)) << c.left << " vs " << c.right;
  }
}

TEST(MoveDirection, PrimeIsThreeQuartersAndTwoIsTwo) {
  for (int kind = 0; kind < kMoveKindCount; ++kind) {
    const MoveKind k = static_cast<MoveKind>(kind);
    const Cube start = ScrambledCube(static_cast<std::uint32_t>(20 + kind));
    Cube once = start, twice = start, thrice = start, half = start, prime = start;
    ApplyMove(once, {k, 1});
    EXPECT_FALSE(once == start) << FormatMove({k, 1});
    for (int i = 0; i < 2; ++i) ApplyMove(twice, {k, 1});
    for (int i = 0; i < 3; ++i) ApplyMove(thrice, {k, 1});
    ApplyMove(half, {k, 2});
    ApplyMove(prime, {k, 3});
    EXPECT_TRUE(half == twice) << FormatMove({k, 2});
    EXPECT_TRUE(prime == thrice) << FormatMove({k, 3});
  }
}

TEST(ParseMoves, ReadsEveryFormAndWritesItBackPlainly) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case kCases[] = {
      {"", ""},
      {" \t\r\n ", ""},
      {"R U R' U'", "R U R' U'"},
      {"RUR'U'", "R U R' U'"},
      {"  R\tU2\nF'  ", "R U2 F'"},
      {"R2' L2", "R2 L2"},
      {"U D L R F B", "U D L R F B"},
      {"M E S M' E2 S2'", "M E S M' E2 S2"},
      {"u d' l2 r f2' b", "Uw Dw' Lw2 Rw Fw2 Bw"},
      {"Uw Dw' Lw2 Rw' Fw2' Bw", "Uw Dw' Lw2 Rw' Fw2 Bw"},
      {"UwR", "Uw R"},
      {"x y' z2 x2'", "x y' z2 x2"},
      {"(R U R' U')3", "R U R' U' R U R' U' R U R' U'"},
      {"(R U)", "R U"},
      {"F(RU)2F'", "F R U R U F'"},
      {"((R U)2 F)2", "R U R U F R U R U F"},
      {"(R)12", "R R R R R R R R R R R R"},
      {"( R2 )1 U", "R2 U"},
      // Inverted groups, commutators and conjugates, nested; writing stays plain moves.
      {"(R U)'", "U' R'"},
      {"(R U2 x)2'", "x' U2 R' x' U2 R'"},
      {"(R U')3'", "U R' U R' U R'"},
      {"[R, U]", "R U R' U'"},
      {"[R: U]", "R U R'"},
      {"[R U: [R', D]]", "R U R' D R D' U' R'"},
      {"[[R, U], D]", "R U R' U' D U R U' R' D'"},
      {"[R, U]2", "R U R' U' R U R' U'"},
      {"[R: U]'", "R U' R'"},
      {"[Rw: (U)2']x", "Rw U' U' Rw' x"},
      {"[ R , U ]", "R U R' U'"},
      {"[R:U]", "R U R'"},
      // Pauses, empty groups and comments are no moves.
      {"R . U . .", "R U"},
      {"()", ""},
      {"R ()3 U", "R U"},
      {"[(): R]", "R"},
      {"R // the rest: Q ( [\nU", "R U"},
      {"R U // the end", "R U"},
      {"R /* a ( [ , comment */ U", "R U"},
      {"R/**/U/* ]\n*/F", "R U F"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FormatMoves(ParseMoves(c.text)), c.written) << '"' << c.text << '"';
  }
}

// Each bracketed form turns the cube as the moves it stands for.
TEST(ParseMoves, BracketsTurnTheCubeAsTheirExpansion) {
  struct Case {
    const char* text;
    const char* expanded;
  };
  const Case kCases[] = {
      {"[R U: [R', D]]", "R U R' D R D' U' R'"},
      {"[M, E]2'", "E M E' M' E M E' M'"},
      {"[x: [S, f]]", "x S f S' f' x'"},
      {"([R, U]3)2 [F: R]'", "(R U R' U')6 F R' F'"},
  };
  for (const Case& c : kCases) {
    EXPECT_TRUE(After(c.text) == After(c.expanded)) << c.text;
  }
}

// Every refusal names its reason and its place; a text of several lines says the line too.
TEST(ParseMoves, RefusesWithTheReasonAndThePlace) {
  struct Case {
    const char* text;
    const char* kind;
    int line;  // 0: a text of one line
    int column;
    int length;  // characters of the part refused
    const char* why;
  };
  const Case kCases[] = {
      {"R U Q", "character", 0, 5, 1, "unexpected 'Q'"},
      {"RUQ", "character", 0, 3, 1, "unexpected 'Q'"},
      {"X", "character", 0, 1, 1, "unexpected 'X'"},   // rotations are lower case
      {"uw", "character", 0, 2, 1, "unexpected 'w'"},  // a wide letter takes no w
      {"'R", "character", 0, 1, 1, "unexpected '''"},  // a suffix without a move
      {"R''", "character", 0, 3, 1, "unexpected '''"},
      {"R'2", "character", 0, 3, 1, "unexpected '2'"},
      {"R3", "character", 0, 2, 1, "unexpected '3'"},  // a count without a group
      {"(R U) 2", "character", 0, 7, 1, "unexpected '2'"},
      {"(R U)'2", "character", 0, 7, 1, "unexpected '2'"},
      {"R, U", "character", 0, 2, 1, "unexpected ','"},
      {"(R: U)", "character", 0, 3, 1, "unexpected ':'"},
      {"(R, U]", "character", 0, 3, 1, "unexpected ','"},
      {"[R, U, F]", "character", 0, 6, 1, "unexpected ','"},
      {"R / U", "character", 0, 3, 1, "unexpected '/'"},
      {"R \xC3\x9C U", "character", 0, 3, 1, "unexpected '\xC3\x9C'"},  // shown whole
      {"/* \xC3\xA9 */ Q", "character", 0, 9, 1, "unexpected 'Q'"},     // columns count characters
      {"R U\xE2\x80\x99", "character", 0, 4, 1, "unexpected '\xE2\x80\x99'"},  // not '
      {"R\nU Q", "character", 2, 3, 1, "unexpected 'Q'"},
      {"R // ok\r\n  F Q\n", "character", 2, 5, 1, "unexpected 'Q'"},
      {"R Q\n\n", "character", 0, 3, 1, "unexpected 'Q'"},  // line ends alone add no line
      {"(R U", "unclosed", 0, 1, 1, "'(' has no ')' to close it"},
      {"(R (U)", "unclosed", 0, 1, 1, "'(' has no ')' to close it"},
      {"R\n[U, (D)", "unclosed", 2, 1, 1, "'[' has no ']' to close it"},
      {"R /* U", "unclosed", 0, 3, 2, "'/*' has no '*/' to close it"},
      {"R U)", "unopened", 0, 4, 1, "')' without an opening '('"},
      {"[R, U]]", "unopened", 0, 7, 1, "']' without an opening '['"},
      {"(R U]", "mismatched", 0, 5, 1, "']' where ')' was expected"},
      {"[R, (U])", "mismatched", 0, 7, 1, "']' where ')' was expected"},
      {"[R]", "one-part", 0, 1, 3, "'[' needs two parts, as in [A, B] or [A: B]"},
      {"U [R U,]", "one-part", 0, 3, 6, "'[' needs two parts, as in [A, B] or [A: B]"},
      {"[: R]", "one-part", 0, 1, 5, "'[' needs two parts, as in [A, B] or [A: B]"},
      {"(R U)0", "count", 0, 6, 1, "a count is a whole number from 1 to 1000000, not 0"},
      {"(R U)03", "count", 0, 6, 2, "a count is a whole number from 1 to 1000000, not 03"},
      {"(R)99999999999999999999", "count", 0, 4, 20,
       "a count is a whole number from 1 to 1000000, not 99999999999999999999"},
      {"((R)1000)1001", "limit", 0, 10, 4, "more than the limit of 1000000 moves"},
      {"(R)999999\nU U", "limit", 2, 3, 1, "more than the limit of 1000000 moves"},
      {"[(R)500000: U]", "limit", 0, 1, 14, "more than the limit of 1000000 moves"},
  };
  for (const Case& c : kCases) {
    try {
      ParseMoves(c.text);
      ADD_FAILURE() << '"' << c.text << "\" was accepted";
    } catch (const NotationError& error) {
      EXPECT_EQ(error.Kind(), c.kind) << c.text;
      EXPECT_EQ(error.GetLine(), c.line) << c.text;
      EXPECT_EQ(error.GetColumn(), c.column) << c.text;
      EXPECT_EQ(error.Place().length, c.length) << c.text;
      const std::string where = c.line == 0 ? "" : "line " + std::to_string(c.line) + ", ";
      EXPECT_EQ(std::string(error.what()), "cannot read the moves at " + where + "column " +
                                               std::to_string(c.column) + ": " + c.why);
    }
  }
}

// The window says each refusal in its language: the English text is the error's own
// message, and the other languages carry the same findings and places.
TEST(ParseMoves, EveryRefusalReadsInEveryLanguage) {
  const char* const kTexts[] = {"R Q",           "(R",     "R)",  "(R]", "[R]", "(R)0",
                                "((R)1000)1001", "R\n  Q", "/* R"};
  for (const char* text : kTexts) {
    try {
      ParseMoves(text);
      ADD_FAILURE() << text;
    } catch (const NotationError& error) {
      const auto message = [&](int code) {
        return NotationMessage(error.Kind(), code, error.GetLine(), error.GetColumn(),
                               error.GetFound(), error.GetOther());
      };
      EXPECT_EQ(message(kEnglishCode), error.what());
      for (int code : {kDutchCode, kFrenchCode, kItalianCode}) {
        const std::string text = message(code);
        EXPECT_NE(text, error.what()) << code;
        EXPECT_NE(text.find(std::to_string(error.GetColumn())), std::string::npos) << text;
        EXPECT_NE(text.find(error.GetFound()), std::string::npos) << text;
        EXPECT_NE(text.find(error.GetOther()), std::string::npos) << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
      }
    }
  }
}

TEST(ParseMoves, AMillionMovesAreStillRead) {
  EXPECT_EQ(ParseMoves("(((R)100)100)100").size(), kMaxMoves);
}

// Random sequences of every kind: writing and reading back gives the same moves, with or
// without blanks, and a sequence followed by its inverse leaves the cube as it was.
TEST(MoveSequences, RandomSequencesRoundTripAndUndo) {
  std::mt19937 random(2024);
  for (int round = 0; round < 3000; ++round) {
    const std::vector<Move> moves = RandomMoves(random, static_cast<int>(random() % 30));
    const std::string text = FormatMoves(moves);
    ASSERT_EQ(ParseMoves(text), moves) << text;
    std::string together;
    for (Move move : moves) together += FormatMove(move);
    ASSERT_EQ(ParseMoves(together), moves) << together;

    const Cube start = ScrambledCube(static_cast<std::uint32_t>(round));
    Cube cube = start;
    ApplyMoves(cube, moves);
    ApplyMoves(cube, InverseMoves(moves));
    ASSERT_TRUE(cube == start) << text;
  }
}

TEST(MoveSequences, SexyMoveSixTimesIsTheSolvedCube) {
  for (int repeats = 1; repeats <= 6; ++repeats) {
    const Cube cube = After("(R U R' U')" + std::to_string(repeats), Cube());
    EXPECT_EQ(cube.IsSolved(), repeats == 6) << repeats;
  }
}

// The window animates primitives one by one, so each must be a single twist of a real
// layer or a rotation the model knows (it ignores other codes without a word).
TEST(MoveSequences, PrimitivesAreCallsTheModelAnimates) {
  for (int kind = 0; kind < kMoveKindCount; ++kind) {
    for (int turns = 1; turns <= 3; ++turns) {
      const Move move{static_cast<MoveKind>(kind), turns};
      const auto primitives = PrimitivesOf(move);
      EXPECT_FALSE(primitives.empty());
      for (const Primitive& p : primitives) {
        if (p.kind == Primitive::Kind::Rotate) {
          EXPECT_TRUE(p.layer == 0 || p.layer == 1 || p.layer == 2 || p.layer == 4)
              << FormatMove(move);
        } else {
          EXPECT_TRUE(p.layer >= 0 && p.layer <= 7) << FormatMove(move);
          EXPECT_TRUE(p.direction == 0 || p.direction == 1) << FormatMove(move);
          EXPECT_TRUE(p.count == 1 || p.count == 2) << FormatMove(move);
        }
      }
    }
  }
  std::mt19937 random(7);
  const std::vector<Move> moves = RandomMoves(random, 200);
  Cube replayed, applied;
  for (const Primitive& p : ExpandMoves(moves)) ApplyPrimitive(replayed, p);
  ApplyMoves(applied, moves);
  EXPECT_TRUE(replayed == applied);
}

TEST(StepNotation, EveryStepHasItsMove) {
  EXPECT_EQ(StepsToNotation("T0+T1-T22T3+T4-T52R0+R1+R2+R4+"), "U D' L2 F R' B2 x x' y y'");
  EXPECT_EQ(StepsToNotation(""), "");
}

TEST(StepNotation, RefusesAStepWithItsColumn) {
  struct Case {
    const char* steps;
    int column;
    const char* found;
  };
  const Case kCases[] = {
      {"T6+", 1, "T6+"}, {"T0+R3+", 4, "R3+"}, {"T0+R0-", 4, "R0-"},
      {"T0*", 1, "T0*"}, {"T0+T", 4, "T"},     {"U", 1, "U"},
  };
  for (const Case& c : kCases) {
    try {
      MovesFromSteps(c.steps);
      ADD_FAILURE() << '"' << c.steps << "\" was accepted";
    } catch (const NotationError& error) {
      EXPECT_EQ(error.GetColumn(), c.column) << c.steps;
      EXPECT_EQ(error.GetFound(), c.found) << c.steps;
      EXPECT_EQ(std::string(error.what()), "cannot read the steps at column " +
                                               std::to_string(c.column) + ": '" + c.found + "'");
    }
  }
}

// Steps written as notation and read back turn the cube as the steps themselves do: the
// solver's solutions (which turn the whole cube too) and random texts of every step.
TEST(StepNotation, NotationOfStepsTurnsTheCubeAsTheSteps) {
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    const Cube start = ScrambledCube(seed);
    const std::string steps = LayerSolver(start).GetSteps();
    Cube bySteps = start, byNotation = start;
    ApplySteps(bySteps, steps);
    ApplyMoves(byNotation, ParseMoves(StepsToNotation(steps)));
    ASSERT_TRUE(byNotation == bySteps) << steps;
    EXPECT_TRUE(byNotation.IsSolved()) << steps;
  }
  const char* const kSteps[] = {"T0+", "T0-", "T02", "T1+", "T1-", "T12", "T2+", "T2-",
                                "T22", "T3+", "T3-", "T32", "T4+", "T4-", "T42", "T5+",
                                "T5-", "T52", "R0+", "R1+", "R2+", "R4+"};
  std::mt19937 random(99);
  for (int round = 0; round < 500; ++round) {
    std::string steps;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) steps += kSteps[random() % std::size(kSteps)];
    const Cube start = ScrambledCube(static_cast<std::uint32_t>(round));
    Cube bySteps = start, byNotation = start;
    ApplySteps(bySteps, steps);
    ApplyMoves(byNotation, ParseMoves(StepsToNotation(steps)));
    ASSERT_TRUE(byNotation == bySteps) << steps;
  }
}

}  // namespace
