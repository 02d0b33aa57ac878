#include "platform/SafeFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/FileDescriptor.h"
#include "platform/MessageText.h"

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

// Whatever stands at the path and is not a regular file is refused with its reason and left
// as it was, also when a symbolic link leads to it; so is a path that leads nowhere.
TEST(WriteFileAtomically, RefusesWhatIsNotARegularFileAndLeavesItAlone) {
  TempDir dir;
  fs::create_directory(dir.File("folder"));
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir.File("socket");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("/dev/null", dir.File("null"));
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {dir.File("folder"), EISDIR},
      {dir.File("pipe"), kNotRegularFile},
      {dir.File("socket"), kNotRegularFile},
      {dir.File("null"), kNotRegularFile},  // a link to a device: the device stays
      {dir.File("no/such"), ENOENT},
      {dir.File("pipe/below"), ENOTDIR},
      {"", ENOENT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteFileAtomically(c.path, "x").error, c.error) << c.path;
  }
  ::close(sock);
  EXPECT_TRUE(fs::is_directory(dir.File("folder")));
  EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));
  EXPECT_TRUE(fs::is_socket(dir.File("socket")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"folder", "null", "pipe", "socket"}));
}

// A rename would part the file from its other names, which would keep the old content
// unseen; writing in place could leave all of them half-written. So it is refused.
TEST(WriteFileAtomically, RefusesAFileWithOtherHardLinks) {
  TempDir dir;
  WriteBytes(dir.File("cube.cub"), "old");
  fs::create_hard_link(dir.File("cube.cub"), dir.File("copy.cub"));
  EXPECT_EQ(WriteFileAtomically(dir.File("cube.cub"), "new").error, kHardLinks);
  EXPECT_EQ(ReadBytes(dir.File("cube.cub")), "old");
  EXPECT_EQ(fs::hard_link_count(dir.File("copy.cub")), 2u);
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"copy.cub", "cube.cub"}));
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
  } cases[] = {{"relative.INI", "real/a.INI"},
               {"chain.INI", "real/a.INI"},
               {"dangling.INI", "real/new.INI"}};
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

// The new file has the old one's mode bit for bit: the umask, which would take the group
// and others' write bits, does not apply to a file that exists.
TEST(WriteFileAtomically, KeepsThePermissionsOfTheReplacedFile) {
  TempDir dir;
  const mode_t umask = ::umask(022);
  for (const mode_t mode : {0600, 0640, 0666, 0664, 0604}) {
    const std::string path = dir.File("file" + std::to_string(mode));
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new")) << std::oct << mode;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(ReadBytes(path), "new");
  }
  ::umask(umask);
}

// Saved by root, a file of another user stays theirs, with its group.
TEST(WriteFileAtomically, KeepsTheOwnerAndGroupWhereTheProcessMaySetThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  const std::string path = dir.File("theirs.INI");
  WriteBytes(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 8765u);
  EXPECT_EQ(info.st_mode & 07777, 0660u);
}

// Temporary files of any save in the folder that ended without finishing go, however new;
// one a running save still holds (locked) stays, and so does every other name.
TEST(WriteFileAtomically, RemovesLeftoversThatNoSaveHolds) {
  TempDir dir;
  const std::string prefix = TemporaryPrefix("cube.cub");
  const struct {
    std::string name;
    bool held;
    bool removed;
  } files[] = {
      {prefix + "a1b2c3d4", false, true},  // a crashed save of cube.cub, a moment ago
      {TemporaryPrefix("other.cub") + "e5f6g7h8", false, true},  // of another file
      {prefix + "k9l8m7n6", true, false},                        // a save that is still writing
      {prefix + "short", false, false},                          // not a name a save makes
      {prefix + "ABCDEFGH", false, false},
      {"notes.txt", false, false},
  };
  std::vector<std::unique_ptr<FileDescriptor>> locks;
  for (const auto& f : files) {
    WriteBytes(dir.File(f.name), "left");
    if (f.held) {
      locks.push_back(std::make_unique<FileDescriptor>(::open(dir.File(f.name).c_str(), O_RDONLY)));
      ASSERT_EQ(::flock(locks.back()->get(), LOCK_EX), 0);
    }
  }
  ASSERT_TRUE(WriteFileAtomically(dir.File("cube.cub"), "new"));
  for (const auto& f : files) EXPECT_EQ(fs::exists(dir.File(f.name)), !f.removed) << f.name;
  EXPECT_EQ(dir.Entries().size(), 5u);  // cube.cub and the four kept
}

TEST(WriteFileAtomically, KnowsTheNamesOfItsTemporaryFiles) {
  EXPECT_TRUE(IsTemporaryName(TemporaryPrefix("a.cub") + "0123abcd"));
  EXPECT_TRUE(IsTemporaryName(TemporaryPrefix(std::string(255, 'n')) + "zzzzzzzz"));
  for (const char* name : {"a.cub", ".a.cub.rotix-save-", ".a.cub.rotix-save-0123abc",
                           "a.cub.rotix-save-0123abcd", ".a.cub.rotix-save-0123abc_"}) {
    EXPECT_FALSE(IsTemporaryName(name)) << name;
  }
}

}  // namespace
