#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "TempDir.h"
#include "platform/MessageText.h"

namespace {

TEST(IniFile, MissingFileReadsDefaults) {
  TempDir dir;
  IniFile ini(dir.File("none.INI"));
  EXPECT_EQ(ini.ReadInteger("System", "Speed", 3), 3);
  EXPECT_EQ(dir.Entries().size(), 0u);  // reading creates nothing
}

TEST(IniFile, ReadsValuesByCaseInsensitiveNames) {
  TempDir dir;
  const std::string path = dir.File("a.INI");
  WriteBytes(path,
             "; written by hand\r\n"
             "stray=1\r\n"
             "\r\n"
             "[System]\r\n"
             "  Speed = 7  \r\n"
             "noequals\r\n"
             "[Cube]\n"
             "TopColor=$A\n"
             "TopColor=4\n"  // the first of two keys counts
             "Left=12abc\n"
             "[system]\n"
             "Extra=0x10");
  IniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("System", "Speed", 0), 7);
  EXPECT_EQ(ini.ReadInteger("SYSTEM", "speed", 0), 7);
  EXPECT_EQ(ini.ReadInteger("cube", "topcolor", 0), 10);
  EXPECT_EQ(ini.ReadInteger("Cube", "Left", -5), -5);
  EXPECT_EQ(ini.ReadInteger("System", "Extra", 0), 16);  // repeated section joins the first
  EXPECT_EQ(ini.ReadInteger("", "stray", -1), -1);       // keys before any section are ignored
  EXPECT_EQ(ini.ReadInteger("Cube", "Speed", -1), -1);
  EXPECT_EQ(ini.ReadInteger("Other", "Speed", -1), -1);
}

TEST(IniFile, WritesSectionsAndKeysInFirstWrittenOrder) {
  TempDir dir;
  const std::string path = dir.File("new.INI");
  IniFile ini(path);
  ini.WriteInteger("B", "y", 1);
  ini.WriteInteger("A", "x", -2);
  ini.WriteInteger("B", "z", 3);
  ini.WriteInteger("b", "Y", 4);  // same section and key, any case: updated in place
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(path), "[B]\r\ny=4\r\nz=3\r\n[A]\r\nx=-2\r\n");
  EXPECT_EQ(IniFile(path).ReadInteger("A", "x", 0), -2);
}

TEST(IniFile, RewritingAForeignFileKeepsItsOrderAndOtherSections) {
  TempDir dir;
  const std::string path = dir.File("foreign.INI");
  WriteBytes(path, "[Window]\nLeft=10\nTop=20\n[System]\nSpeed=2\nSound=1\n[Empty]\n");
  IniFile ini(path);
  ini.WriteInteger("system", "SPEED", 9);
  ini.WriteInteger("Default Language", "Language", 101);
  ini.WriteInteger("Window", "Width", 300);
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(path),
            "[Window]\r\nLeft=10\r\nTop=20\r\nWidth=300\r\n"
            "[System]\r\nSpeed=9\r\nSound=1\r\n"
            "[Empty]\r\n"
            "[Default Language]\r\nLanguage=101\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"foreign.INI"});
}

TEST(IniFile, RefusedWriteRaisesUnableToWriteAndKeepsTheOldFile) {
  TempDir dir;
  // Root may write anywhere, so block the write with a regular file where a folder should be.
  WriteBytes(dir.File("plain"), "not a folder");
  const std::string inside = dir.File("plain") + "/rotix.INI";
  IniFile blocked(inside);
  blocked.WriteInteger("System", "Speed", 5);
  try {
    blocked.UpdateFile();
    FAIL() << "no error raised";
  } catch (const IniWriteError& error) {
    EXPECT_EQ(error.what(), "Unable to write to " + inside + ": Not a directory");
    EXPECT_EQ(error.Error(), ENOTDIR);
  }

  // A directory in place of the file: the write fails and the directory stays.
  std::filesystem::create_directory(dir.File("taken.INI"));
  IniFile taken(dir.File("taken.INI"));
  taken.WriteInteger("System", "Speed", 5);
  EXPECT_THROW(taken.UpdateFile(), IniWriteError);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken.INI")));
  EXPECT_EQ(dir.Entries().size(), 2u);
}

// A file that cannot be read as settings says why and reads as an empty one; a missing
// file is no problem, and a byte-order mark is skipped.
TEST(IniFile, SaysWhyAFileCannotBeReadAsSettings) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder.INI"));
  WriteBytes(dir.File("binary.INI"), std::string("[System]\r\nSpeed=7\r\n\0\x01\x02", 21));
  WriteBytes(dir.File("huge.INI"), "[System]\r\nSpeed=7\r\n" + std::string(2 << 20, ';'));
  WriteBytes(dir.File("bom.INI"), "\xEF\xBB\xBF[System]\r\nSpeed=7\r\n");
  const struct {
    const char* name;
    int problem;
    int speed;
  } cases[] = {
      {"missing.INI", 0, 3},      {"folder.INI", EISDIR, 3}, {"binary.INI", kNotSettingsFile, 3},
      {"huge.INI", kTooLarge, 3}, {"bom.INI", 0, 7},
  };
  for (const auto& c : cases) {
    const IniFile ini(dir.File(c.name));
    EXPECT_EQ(ini.ReadProblem(), c.problem) << c.name;
    EXPECT_EQ(ini.ReadInteger("System", "Speed", 3), c.speed) << c.name;
  }
}

}  // namespace
