#include "notation/Facelets.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/Move.h"
#include "model/Scramble.h"
#include "notation/Notation.h"

namespace {

using namespace Side;

const std::string kSolved = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";
const char kSuperflip[] = "U R2 F B R B2 R U2 L B2 R U' D' R2 F R' L B2 U2 F2";

Cube After(std::string_view moves) {
  Cube cube;
  ApplyMoves(cube, ParseMoves(moves));
  return cube;
}

// Single turns of the solved cube show the reading order and the letter of every face.
TEST(FaceletString, KnownCubesGiveKnownStrings) {
  struct Case {
    const char* moves;
    const char* facelets;
  };
  const Case kCases[] = {
      {"", "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB"},
      {"R", "UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB"},
      {"U", "UUUUUUUUUBBBRRRRRRRRRFFFFFFDDDDDDDDDFFFLLLLLLLLLBBBBBB"},
      {"F", "UUUUUULLLURRURRURRFFFFFFFFFRRRDDDDDDLLDLLDLLDBBBBBBBBB"},
      {"D", "UUUUUUUUURRRRRRFFFFFFFFFLLLDDDDDDDDDLLLLLLBBBBBBBBBRRR"},
      {kSuperflip, "UBULURUFURURFRBRDRFUFLFRFDFDFDLDRDBDLULBLFLDLBUBRBLBDB"},
  };
  for (const Case& c : kCases) {
    const Cube cube = After(c.moves);
    EXPECT_EQ(FormatFaceletString(cube), c.facelets) << c.moves;
    Cube read = ScrambledCube(1);
    ParseFaceletString(c.facelets, read);
    EXPECT_TRUE(read == cube) << c.moves;
  }
}

TEST(FaceletString, SuperflipTurnsEveryEdgeOverAndNothingElse) {
  const Cube cube = After(kSuperflip);
  auto centre = [&](int side) { return cube.GetSide(side).GetFacelet(4); };
  auto color = [&](const FaceletPlace& p) { return cube.GetSide(p.side).GetFacelet(p.facelet); };
  for (int side = 0; side < 6; ++side) EXPECT_EQ(centre(side), side);
  for (const auto& corner : kCornerSlots) {
    for (const FaceletPlace& p : corner) EXPECT_EQ(color(p), centre(p.side));
  }
  for (const auto& edge : kEdgeSlots) {
    EXPECT_EQ(color(edge[0]), centre(edge[1].side));
    EXPECT_EQ(color(edge[1]), centre(edge[0].side));
  }
}

TEST(FaceletString, RandomCubesRoundTrip) {
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    const Cube cube = ScrambledCube(seed);
    const std::string text = FormatFaceletString(cube);
    Cube read;
    ParseFaceletString(text, read);
    ASSERT_TRUE(read == cube) << text;
  }
}

// Letters name colours, not the sides where the centres stand now: after rotations, slices
// and wide moves the centres show other letters. Worked out by hand from the solved cube.
TEST(FaceletString, CentresThatMovedShowTheirOwnLetters) {
  struct Case {
    const char* moves;
    const char* facelets;
  };
  const Case kCases[] = {
      {"x", "FFFFFFFFFRRRRRRRRRDDDDDDDDDBBBBBBBBBLLLLLLLLLUUUUUUUUU"},
      {"y2", "UUUUUUUUULLLLLLLLLBBBBBBBBBDDDDDDDDDRRRRRRRRRFFFFFFFFF"},
      {"M", "UBUUBUUBURRRRRRRRRFUFFUFFUFDFDDFDDFDLLLLLLLLLBDBBDBBDB"},
      {"Rw", "UFFUFFUFFRRRRRRRRRFDDFDDFDDDBBDBBDBBLLLLLLLLLUUBUUBUUB"},
      {"S'", "UUURRRUUURDRRDRRDRFFFFFFFFFDDDLLLDDDLULLULLULBBBBBBBBB"},
  };
  for (const Case& c : kCases) {
    const Cube cube = After(c.moves);
    EXPECT_EQ(FormatFaceletString(cube), c.facelets) << c.moves;
    Cube read;
    ParseFaceletString(c.facelets, read);
    EXPECT_TRUE(read == cube) << c.moves;
  }
}

// Write, read, write after random sequences of every move kind, rotations and slices
// included: the cube comes back turned as it was, every facelet in place.
TEST(FaceletString, CubesTurnedAnyWayRoundTrip) {
  std::mt19937 random(19);
  for (int round = 0; round < 400; ++round) {
    Cube cube;
    const int length = 1 + static_cast<int>(random() % 30);
    for (int i = 0; i < length; ++i) {
      ApplyMove(cube, {static_cast<MoveKind>(random() % kMoveKindCount),
                       static_cast<int>(random() % 3) + 1});
    }
    const std::string text = FormatFaceletString(cube);
    Cube read = ScrambledCube(static_cast<std::uint32_t>(round));
    ParseFaceletString(text, read);
    ASSERT_TRUE(read == cube) << text;
    ASSERT_EQ(FormatFaceletString(read), text);
  }
}

TEST(FaceletString, BlanksAroundAreIgnored) {
  Cube read = ScrambledCube(2);
  ParseFaceletString(" \t" + kSolved + "\r\n", read);
  EXPECT_TRUE(read == Cube());
}

TEST(FaceletString, RefusesWithAMessageAndChangesNothing) {
  auto with = [](std::size_t index, const char* letter) {
    return kSolved.substr(0, index) + letter + kSolved.substr(index + 1);
  };
  std::string centreTwice = kSolved;
  std::swap(centreTwice[4], centreTwice[9]);  // U's centre becomes R, an R facelet U
  struct Case {
    std::string text;
    std::string message;
  };
  const Case kCases[] = {
      {kSolved.substr(1), "a facelet string has 54 letters, this one has 53"},
      {kSolved + "U", "a facelet string has 54 letters, this one has 55"},
      {"", "a facelet string has 54 letters, this one has 0"},
      {"UUUUUUUUU RRRRRRRRR FFFFFFFFF DDDDDDDDD LLLLLLLLL BBBBBBBBB",
       "a facelet string has 54 letters, this one has 59"},
      {with(0, "u"), "a facelet string has only the letters U R F D L B, letter 1 is 'u'"},
      {with(53, "X"), "a facelet string has only the letters U R F D L B, letter 54 is 'X'"},
      {with(9, "\xC3\x9C"),
       "a facelet string has only the letters U R F D L B, letter 10 is '\xC3\x9C'"},
      {with(9, "U"), "a facelet string has nine of each letter, this one has 10 U"},
      {with(53, "L"), "a facelet string has nine of each letter, this one has 10 L"},
      {centreTwice,
       "the centres of a facelet string are six different letters, this one has R twice"},
  };
  for (const Case& c : kCases) {
    const Cube before = ScrambledCube(5);
    Cube cube = before;
    try {
      ParseFaceletString(c.text, cube);
      ADD_FAILURE() << '"' << c.text << "\" was accepted";
    } catch (const FaceletError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_TRUE(cube == before) << c.text;
  }
}

TEST(FaceletString, CubeWithoutSixCentreColoursIsNotWritten) {
  Cube sameCentres;
  sameCentres.GetSide(Top).SetFacelet(4, 3);
  EXPECT_THROW(FormatFaceletString(sameCentres), FaceletError);
  Cube unknownColour;
  unknownColour.GetSide(Back).SetFacelet(8, 6);
  EXPECT_THROW(FormatFaceletString(unknownColour), FaceletError);
}

TEST(FaceletString, TellsFaceletStringsFromCubeFiles) {
  std::string cubeFile;
  for (int i = 0; i < 54; ++i) cubeFile += std::to_string(i / 9) + "\r\n";
  struct Case {
    std::string text;
    bool facelets;
  };
  const Case kCases[] = {
      {kSolved, true},
      {"  " + kSolved + "\r\n", true},
      {"UUUX", true},  // a wrong facelet string still gets the facelet string's messages
      {cubeFile, false},
      {"0", false},
      {"", false},
      {" \r\n ", false},
      {"UUUUUUUUU\nRRRRRRRRR", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(LooksLikeFaceletString(c.text), c.facelets) << c.text;
}

}  // namespace
