#include "storage/StateFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../platform/TempDir.h"
#include "model/Scramble.h"
#include "notation/Notation.h"

namespace {

// The view as the program starts with it.
ViewOrientation StartView() {
  const Vector eye = Normalize(MakeVector(2, 1, 1));
  const Vector right = Normalize(MakeVector(-1, 2, 0));
  return {eye, right, Cross(eye, right)};
}

ViewOrientation TurnedView() {
  const Vector eye = Normalize(MakeVector(0.3, -0.2, 0.9));
  const Vector right = Normalize(Cross(MakeVector(0, 0, 1), eye));
  return {eye, right, Cross(eye, right)};
}

KeptState Walking() {
  return {.cube = ScrambledCube(5),
          .view = TurnedView(),
          .walk = KeptWalk{.moves = ParseMoves("y R U2 x' F' D"), .twistsDone = 2}};
}

void ExpectSame(const KeptState& a, const KeptState& b) {
  EXPECT_TRUE(a.cube == b.cube);
  EXPECT_EQ(a.view, b.view);
  EXPECT_EQ(a.walk, b.walk);
}

TEST(StateFile, WhatIsWrittenIsReadBackExactly) {
  const KeptState states[] = {{.cube = Cube(), .view = StartView(), .walk = {}}, Walking()};
  for (const KeptState& state : states) ExpectSame(ParseState(FormatState(state)), state);
}

std::string StartText() { return FormatState({.cube = Cube(), .view = StartView(), .walk = {}}); }

// Each damaged text is refused, and the message names the line at fault.
TEST(StateFile, DamagedTextsAreRefusedWithTheirLine) {
  const std::string good = StartText();
  const std::string cubeLine = "cube " + std::string(54, '0');
  const std::size_t eyeAt = good.find("eye ");
  const std::string head = good.substr(0, eyeAt);  // first line and cube
  const std::string view = good.substr(eyeAt);
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "line 1:"},
      {"another program's file", "Rotix state 2\n" + good.substr(good.find('\n') + 1), "line 1:"},
      {"cut after the cube", head, "the file ends after 2 lines"},
      {"53 codes", "Rotix state 1\ncube " + std::string(53, '1') + "\n" + view, "line 2: 54"},
      {"a code 6", "Rotix state 1\ncube " + std::string(53, '1') + "6\n" + view, "line 2: '6'"},
      {"keys swapped", head + "right 0 1 0\neye 1 0 0\nup 0 0 1\n", "line 3: 'eye'"},
      {"two numbers", head + "eye 1 0\nright 0 1 0\nup 0 0 1\n", "line 3: three"},
      {"not a number", head + "eye 1 0 nan\nright 0 1 0\nup 0 0 1\n", "line 3: three"},
      {"not unit length", head + "eye 2 0 0\nright 0 1 0\nup 0 0 1\n", "line 3: not a unit"},
      {"not at right angles", head + "eye 1 0 0\nright 1 0 0\nup 0 0 1\n", "line 5:"},
      {"mirrored", head + "eye 1 0 0\nright 0 1 0\nup 0 0 -1\n", "line 5:"},
      {"walk without count", good + "walk R U\n", "the file ends after 6 lines"},
      {"walk not notation", good + "walk R Q\ndone 0\n", "line 6:"},
      {"negative count", good + "walk R U\ndone -1\n", "line 7:"},
      {"count past the twists", good + "walk x R U\ndone 2\n", "line 7: the walk has no twist"},
      {"no walk but a line", good + "done 0\n", "line 6: 'walk'"},
      {"more after the walk", good + "walk R\ndone 0\nwalk R\n", "line 8:"},
  };
  for (const Case& c : cases) {
    try {
      ParseState(c.text);
      ADD_FAILURE() << c.name << ": taken";
    } catch (const StateFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
}

TEST(StateFile, PathFollowsTheXdgRules) {
  EXPECT_EQ(ChooseStatePath("/x/state", "/home/u"), "/x/state/rotix/state");
  EXPECT_EQ(ChooseStatePath("", "/home/u"), "/home/u/.local/state/rotix/state");
  EXPECT_EQ(ChooseStatePath("relative", "/home/u"), "/home/u/.local/state/rotix/state");
  EXPECT_EQ(ChooseStatePath("", ""), "");
}

TEST(StateFile, WrittenIntoANewFolderAndReadBack) {
  TempDir dir;
  const std::string path = dir.File("a/b/rotix/state");
  EXPECT_EQ(ReadStateFile(path), std::nullopt);  // no file: nothing, no error
  const KeptState state = Walking();
  ASSERT_TRUE(WriteStateFile(path, state));
  const std::optional<KeptState> read = ReadStateFile(path);
  ASSERT_TRUE(read.has_value());
  ExpectSame(*read, state);
}

TEST(StateFile, AFileThatIsNotOneIsRefused) {
  TempDir dir;
  std::ofstream(dir.File("state"), std::ios::binary) << std::string(100 * 1024, 'x');
  EXPECT_THROW(ReadStateFile(dir.File("state")), StateFileError);  // too large to be ours
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_THROW(ReadStateFile(dir.File("folder")), StateFileError);
}

}  // namespace
