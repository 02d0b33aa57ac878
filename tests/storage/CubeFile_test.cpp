#include "storage/CubeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempDir.h"

namespace {

// One line per facelet, position by position, as the file holds them.
std::vector<std::string> LinesOf(const Cube& cube) {
  std::vector<std::string> lines;
  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f) lines.push_back(std::to_string(cube.GetSide(p).GetFacelet(f)));
  }
  return lines;
}

std::vector<std::string> FactoryLines() { return LinesOf(Cube()); }

std::string Join(const std::vector<std::string>& lines, std::string_view br) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(br);
  return text;
}

Cube Scrambled() {
  Cube cube;
  cube.TwistLayer(0, 1, 1);
  cube.TwistLayer(3, 0, 1);
  cube.TwistLayer(7, 1, 1);
  cube.RotateCube(2);
  cube.TwistLayer(4, 1, 2);
  return cube;
}

TEST(CubeFile, FactoryCubeIsNineLinesOfEachCodeIn162Bytes) {
  const std::string text = FormatCubeText(Cube());
  EXPECT_EQ(text.size(), 162u);
  std::string expected;
  for (char code = '0'; code <= '5'; ++code) {
    for (int i = 0; i < 9; ++i) expected += std::string{code, '\r', '\n'};
  }
  EXPECT_EQ(text, expected);
}

TEST(CubeFile, SavingAndOpeningRestoresEveryFaceletAndReplacesTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("cube.cub");
  WriteBytes(path, std::string(500, 'x'));
  const Cube scrambled = Scrambled();
  WriteCubeFile(path, scrambled);
  EXPECT_EQ(std::filesystem::file_size(path), 162u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"cube.cub"});  // no temporary left

  Cube read;
  ReadCubeFile(path, read);
  EXPECT_EQ(read, scrambled);
}

TEST(CubeFile, ReadsOtherLineBreaksAndIgnoresLinesAfterThe54th) {
  const Cube scrambled = Scrambled();
  const std::vector<std::string> lines = LinesOf(scrambled);
  std::string lfNoFinalBreak = Join(lines, "\n");
  lfNoFinalBreak.pop_back();
  std::vector<std::string> sixty = lines;
  sixty.insert(sixty.end(), {"junk", "9", "", "x", "-1", "0"});

  for (const std::string& text :
       {Join(lines, "\n"), Join(lines, "\r"), lfNoFinalBreak, Join(sixty, "\r\n")}) {
    Cube cube;
    ParseCubeText(text, cube);
    EXPECT_EQ(cube, scrambled);
  }
}

struct Refusal {
  const char* name;
  std::string text;
  std::string message;
};

std::string WithLine(int index, const std::string& value) {
  std::vector<std::string> lines = FactoryLines();
  lines[index] = value;
  return Join(lines, "\r\n");
}

TEST(CubeFile, RefusedTextLeavesTheCubeAsItWas) {
  std::vector<std::string> fiftyThree = FactoryLines();
  fiftyThree.pop_back();
  std::vector<std::string> sameCentres = FactoryLines();
  sameCentres[9 * 5 + 4] = "3";  // Back centre blue like the Front
  sameCentres[9 * 3 + 0] = "5";  // counts stay right: only the centres are wrong

  const Refusal cases[] = {
      {"empty", "", "List index out of bounds (0)"},
      {"53 lines", Join(fiftyThree, "\r\n"), "List index out of bounds (53)"},
      {"blank line", WithLine(3, ""), "'' is not a valid integer value"},
      {"letter", WithLine(6, "x"), "'x' is not a valid integer value"},
      {"trailing junk", WithLine(6, "1a"), "'1a' is not a valid integer value"},
      {"decimal point", WithLine(6, "1.0"), "'1.0' is not a valid integer value"},
      {"beyond 32 bits", WithLine(6, "4294967296"), "'4294967296' is not a valid integer value"},
      {"seven", WithLine(11, "7"), "'7' is not a valid colour code (line 12)"},
      {"minus one", WithLine(0, "-1"), "'-1' is not a valid colour code (line 1)"},
      {"hexadecimal", WithLine(53, "$1A"), "'$1A' is not a valid colour code (line 54)"},
      {"repeated centres", Join(sameCentres, "\r\n"),
       "The centres of the cube must carry 6 different colours"},
      // The first fault in line order is the one reported.
      {"bad line before missing", WithLine(2, "x").substr(0, 30),
       "'x' is not a valid integer value"},
  };
  const Cube before = Scrambled();
  for (const Refusal& c : cases) {
    Cube cube = before;
    try {
      ParseCubeText(c.text, cube);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const CubeFileError& error) {
      EXPECT_EQ(error.what(), c.message) << c.name;
    }
    EXPECT_EQ(cube, before) << c.name;
  }
}

TEST(CubeFile, AcceptsBlanksAroundACodeAndAnExplicitSign) {
  Cube cube = Scrambled();
  std::vector<std::string> lines = FactoryLines();
  lines[0] = " 0 ";
  lines[9] = "+1";
  lines[18] = "\t2";
  ParseCubeText(Join(lines, "\r\n"), cube);
  EXPECT_EQ(cube, Cube());
}

TEST(CubeFile, FilesThatCannotBeOpenedOrCreated) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  const std::string huge = dir.File("huge.cub");
  WriteBytes(huge, Join(FactoryLines(), "\r\n") + std::string(2 << 20, '\n'));

  const Cube before = Scrambled();
  struct Case {
    std::string path;
    std::string message;
  };
  const Case reads[] = {
      {dir.File("missing.cub"), "Cannot open file " + dir.File("missing.cub")},
      {dir.File("folder"), "Cannot open file " + dir.File("folder")},
      {huge, "File " + huge + " is too large to be a cube file"},
  };
  for (const Case& c : reads) {
    Cube cube = before;
    try {
      ReadCubeFile(c.path, cube);
      ADD_FAILURE() << c.path << ": read";
    } catch (const CubeFileError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
    EXPECT_EQ(cube, before);
  }

  // A file the user made read-only is refused, not replaced.
  const std::string readOnly = dir.File("readonly.cub");
  WriteBytes(readOnly, "kept");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  const Case writes[] = {
      {readOnly, "Cannot create file " + readOnly},
      {dir.File("no/such/cube.cub"), "Cannot create file " + dir.File("no/such/cube.cub")},
      {dir.File("folder"), "Cannot create file " + dir.File("folder")},
  };
  for (const Case& c : writes) {
    try {
      WriteCubeFile(c.path, before);
      ADD_FAILURE() << c.path << ": written";
    } catch (const CubeFileError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
  EXPECT_EQ(ReadBytes(readOnly), "kept");
  EXPECT_EQ(dir.Entries().size(), 3u);  // folder, huge.cub and readonly.cub, no temporaries
}

}  // namespace
