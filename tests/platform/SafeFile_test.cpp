#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
  TempDir dir;
  const std::string path = dir.File("data.txt");
  WriteBytes(path, "an older and longer content");
  ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data.txt"});
}

TEST(WriteFileAtomically, WritesAFileWithTheLongestNameAllowed) {
  TempDir dir;
  const std::string name(255, 'n');
  ASSERT_TRUE(WriteFileAtomically(dir.File(name), "x"));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
}

TEST(WriteFileAtomically, FailsWithoutTraceWhenTheTargetCannotBeReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("folder"), "x"));    // a directory in the way
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such"), "x"));   // no such folder
  EXPECT_FALSE(WriteFileAtomically("", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

// A file made read-only (no write bit for anybody) is refused, even for root, and neither it
// nor the folder changes; the same through a symbolic link.
TEST(WriteFileAtomically, RefusesAReadOnlyTargetAndLeavesItUntouched) {
  TempDir dir;
  const std::string path = dir.File("kept.cub");
  WriteBytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink("kept.cub", dir.File("link.cub"));
  EXPECT_FALSE(WriteFileAtomically(path, "new"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("link.cub"), "new"));
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"kept.cub", "link.cub"}));
}

// The link stays a link and the file at the end of the chain gets the content, also when
// that file does not exist yet or lies in another folder.
TEST(WriteFileAtomically, WritesThroughSymbolicLinks) {
  TempDir dir;
  fs::create_directory(dir.File("real"));
  WriteBytes(dir.File("real/a.INI"), "old");
  fs::create_symlink("real/a.INI", dir.File("relative.INI"));
  fs::create_symlink(dir.File("relative.INI"), dir.File("chain.INI"));
  fs::create_symlink(dir.File("real/new.INI"), dir.File("dangling.INI"));
  const struct {
    const char* link;
    const char* file;
  } cases[] = {
      {"relative.INI", "real/a.INI"}, {"chain.INI", "real/a.INI"}, {"dangling.INI", "real/new.INI"}};
  for (const auto& c : cases) {
    const std::string content = std::string("through ") + c.link;
    ASSERT_TRUE(WriteFileAtomically(dir.File(c.link), content)) << c.link;
    EXPECT_TRUE(fs::is_symlink(dir.File(c.link))) << c.link;
    EXPECT_EQ(ReadBytes(dir.File(c.file)), content) << c.link;
  }
  EXPECT_EQ(Names(dir.Path()),
            (std::vector<std::string>{"chain.INI", "dangling.INI", "real", "relative.INI"}));
  EXPECT_EQ(Names(dir.File("real")), (std::vector<std::string>{"a.INI", "new.INI"}));

  // A loop of links leads to no file at all.
  fs::create_symlink("loop2", dir.File("loop1"));
  fs::create_symlink("loop1", dir.File("loop2"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("loop1"), "x"));
  EXPECT_TRUE(fs::is_symlink(dir.File("loop1")));
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheReplacedFile) {
  TempDir dir;
  const std::string path = dir.File("private.INI");
  WriteBytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Only this target's temporaries that are old enough to belong to no running save go.
TEST(WriteFileAtomically, RemovesOldLeftoversOfTheSameTargetOnly) {
  TempDir dir;
  const std::string prefix = TemporaryPrefix("cube.cub");
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  const struct {
    std::string name;
    bool old;
    bool removed;
  } files[] = {
      {prefix + "a1b2c3d4", true, true},            // a crashed save of cube.cub
      {prefix + "e5f6g7h8", false, false},          // a save that may still be running
      {prefix + "short", true, false},              // not a name this writer makes
      {TemporaryPrefix("other.cub") + "a1b2c3d4", true, false},
      {"notes.txt", true, false},
  };
  for (const auto& f : files) {
    WriteBytes(dir.File(f.name), "left");
    if (f.old) fs::last_write_time(dir.File(f.name), old);
  }
  ASSERT_TRUE(WriteFileAtomically(dir.File("cube.cub"), "new"));
  for (const auto& f : files) EXPECT_EQ(fs::exists(dir.File(f.name)), !f.removed) << f.name;
  EXPECT_EQ(dir.Entries().size(), 5u);  // cube.cub and the four kept
}

}  // namespace
