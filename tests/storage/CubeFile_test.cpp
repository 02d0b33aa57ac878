#include "storage/CubeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "lang/Language.h"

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
      // Quoted short and escaped: a long line or terminal controls make a short, plain line.
      {"megabyte line", WithLine(0, std::string(1 << 20, '7')),
       "'" + std::string(40, '7') + "'… is not a valid integer value"},
      {"terminal escape", "\x1b[2J\x1b]0;x\x07\r\n",
       "'\\x1b[2J\\x1b]0;x\\x07' is not a valid integer value"},
      {"NUL", WithLine(4, std::string("1\0", 2)), "'1\\0' is not a valid integer value"},
      // A byte-order mark is skipped only at the very start.
      {"mark on line 2",
       WithLine(1,
                "\xEF\xBB\xBF"
                "0"),
       "'\xEF\xBB\xBF"
       "0' is not a valid integer value"},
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

TEST(CubeFile, SkipsALeadingByteOrderMark) {
  const Cube scrambled = Scrambled();
  Cube cube;
  ParseCubeText("\xEF\xBB\xBF" + Join(LinesOf(scrambled), "\r\n"), cube);
  EXPECT_EQ(cube, scrambled);
  Cube either;
  ParseCubeOrFacelets("\xEF\xBB\xBF" + Join(LinesOf(scrambled), "\r\n"), either);
  EXPECT_EQ(either, scrambled);
}

// Text that is neither form says so and why each reader refused it; text that clearly has
// one form gets that reader's message alone.
TEST(CubeFile, TextThatIsNeitherFormSaysWhyForEach) {
  const std::string solved = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"quoted facelet string", '"' + solved + '"',
       "the text is neither a facelet string (a facelet string has 54 letters, this one has 56) "
       "nor a cube file ('\"UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLL'… is not a valid integer "
       "value)"},
      {"two facelet lines", solved + "\n" + solved,
       "the text is neither a facelet string (a facelet string has 54 letters, this one has 109) "
       "nor a cube file ('UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLL'… is not a valid integer "
       "value)"},
      {"one facelet string", solved.substr(1), "a facelet string has 54 letters, this one has 53"},
      {"cube file", "0\r\n9\r\n", "'9' is not a valid colour code (line 2)"},
      {"empty", "", "List index out of bounds (0)"},
  };
  const Cube before = Scrambled();
  for (const auto& c : cases) {
    Cube cube = before;
    try {
      ParseCubeOrFacelets(c.text, cube);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::exception& error) {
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
      {dir.File("missing.cub"),
       "Cannot open file " + dir.File("missing.cub") + ": No such file or directory"},
      {dir.File("folder"), "Cannot open file " + dir.File("folder") + ": Is a directory"},
      {"/dev/zero", "Cannot open file /dev/zero: Not a regular file"},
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
      {readOnly, "Cannot create file " + readOnly + ": Permission denied"},
      {dir.File("no/such/cube.cub"),
       "Cannot create file " + dir.File("no/such/cube.cub") + ": No such file or directory"},
      {dir.File("folder"), "Cannot create file " + dir.File("folder") + ": Is a directory"},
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

// The window says file errors in its language, the reason included; the reader's own
// messages about content stay as they are.
TEST(CubeFile, FileErrorsInTheWindowsLanguage) {
  TempDir dir;
  const auto refusal = [](const std::function<void()>& act) {
    try {
      act();
    } catch (const CubeFileError& error) {
      return error;
    }
    return CubeFileError("not refused");
  };
  Cube cube;
  const CubeFileError missing = refusal([&] { ReadCubeFile(dir.File("gone.cub"), cube); });
  EXPECT_EQ(CubeFileErrorText(missing, kEnglishCode), missing.what());
  EXPECT_EQ(CubeFileErrorText(missing, kFrenchCode), "Impossible d'ouvrir le fichier " +
                                                         dir.File("gone.cub") +
                                                         " : Aucun fichier ou dossier de ce nom");
  const CubeFileError full = CubeFileError("cannot-create", "/mnt/a.cub", ENOSPC);
  EXPECT_EQ(CubeFileErrorText(full, kDutchCode),
            "Kan bestand /mnt/a.cub niet maken: Geen ruimte meer over op apparaat");
  EXPECT_EQ(CubeFileErrorText(full, kItalianCode),
            "Impossibile creare il file /mnt/a.cub: Spazio esaurito sul device");
  const CubeFileError content = refusal([&] { ParseCubeText("x", cube); });
  EXPECT_EQ(CubeFileErrorText(content, kDutchCode), content.what());
  const CubeFileError neither = refusal([&] { ParseCubeOrFacelets("\"UUU\"", cube); });
  EXPECT_EQ(CubeFileErrorText(neither, kDutchCode),
            "de tekst is geen reeks vlakjes (een reeks vlakjes heeft 54 letters, deze heeft er 5) "
            "en geen kubusbestand ('\"UUU\"' is not a valid integer value)");
}

}  // namespace
