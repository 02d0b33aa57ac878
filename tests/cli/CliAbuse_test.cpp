// rotix-cli on hostile ground: special files in the way, outputs that cannot be written, a
// full disk, huge lines, byte-order marks, terminal escapes and NUL bytes. Each case is a
// shell command line with the exit code and the message it must give.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "CliRun.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/Cube.h"
#include "notation/Facelets.h"
#include "storage/CubeFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSolved = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

using Outcome = CliResult;

class CliAbuseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::path(ROTIX_TEST_DIR) /
        ("abuse_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteFile(dir_ / "c.cub", FormatCubeText(Cube()));
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `line` with bash in the test's folder, `cli` standing for rotix-cli; standard output
  // goes to a file unless the line sends it elsewhere first.
  Outcome Run(const std::string& line) {
    const fs::path script = dir_ / "case.sh";
    WriteFile(script, "cd '" + dir_.string() + "' || exit 99\ncli() { '" + ROTIX_CLI +
                          "' \"$@\"; }\n" + line + "\n");
    return RunShell("bash '" + script.string() + "' >'" + (dir_ / "out").string() + "' 2>'" +
                        (dir_ / "err").string() + "'",
                    dir_ / "out", dir_ / "err");
  }

  fs::path dir_;
};

struct AbuseCase {
  const char* name;
  std::string setup;    // shell lines run first; their output is not looked at
  std::string command;  // one rotix-cli command line
  int code;
  std::string err;    // the whole of standard error
  std::string check;  // a shell test that must hold afterwards, or empty
};

// One facelet string with a NUL in place of its fourth letter.
std::string WithNul() {
  std::string text = kSolved;
  text[3] = '\0';
  return text;
}

TEST_F(CliAbuseTest, EachAbuseGivesItsExitCodeAndMessage) {
  WriteFile(dir_ / "bom.cub", "\xEF\xBB\xBF" + FormatCubeText(Cube()));
  WriteFile(dir_ / "bom.txt", std::string("\xEF\xBB\xBF") + kSolved + "\n");
  WriteFile(dir_ / "escape.txt", "\x1b]0;owned\x07\x1b[2J\r\n");
  WriteFile(dir_ / "nul.txt", WithNul() + "\n");
  WriteFile(dir_ / "long.txt", std::string(1000000, 'U'));
  // 53 letters, then one "character" of a million stray continuation bytes.
  WriteFile(dir_ / "stray.txt",
            std::string(kSolved).substr(0, 53) + "U" + std::string(1000000, '\x80'));
  WriteFile(dir_ / "batch.txt", std::string("\xEF\xBB\xBF") + kSolved + "\n" +
                                    std::string(5000, 'U') + "\n" + WithNul() + "\n" + kSolved +
                                    "\n");
  const AbuseCase cases[] = {
      // Special files where a picture is saved: refused, left as they were.
      {"FIFO as target", "mkfifo pipe", "cli render c.cub pipe", 2,
       "rotix-cli: Cannot create file pipe: Not a regular file\n", "test -p pipe"},
      {"device through a link", "ln -s /dev/null null.png", "cli render c.cub null.png", 2,
       "rotix-cli: Cannot create file null.png: Not a regular file\n",
       "test -c /dev/null && test -L null.png"},
      {"folder as target", "mkdir folder.png", "cli render c.cub folder.png", 2,
       "rotix-cli: Cannot create file folder.png: Is a directory\n", "test -d folder.png"},
      {"socket as target", "python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind(\"s\")'",
       "cli render c.cub s", 2, "rotix-cli: Cannot create file s: Not a regular file\n",
       "test -S s"},
      {"hard-linked target", "echo old > a.png; ln a.png b.png", "cli render c.cub a.png", 2,
       "rotix-cli: Cannot create file a.png: The file has other hard links\n",
       "test \"$(cat b.png)\" = old"},
      // Special files as input: each named with the system's reason.
      {"missing input", "", "cli solve none.cub", 2,
       "rotix-cli: Cannot open file none.cub: No such file or directory\n", ""},
      {"folder as input", "mkdir in", "cli check in", 2,
       "rotix-cli: Cannot open file in: Is a directory\n", ""},
      {"endless device", "", "cli facelets /dev/zero", 2,
       "rotix-cli: Cannot open file /dev/zero: Not a regular file\n", ""},
      {"endless device in a batch", "", "cli solve --batch /dev/zero", 2,
       "rotix-cli: Cannot open file /dev/zero: Not a regular file\n", ""},
      // Output that cannot be written.
      {"/dev/full", "", "cli scramble --seed 1 >/dev/full", 2,
       "rotix-cli: write error: No space left on device\n", ""},
      {"/dev/full for help", "", "cli --help >/dev/full", 2,
       "rotix-cli: write error: No space left on device\n", ""},
      {"/dev/full for a batch", "", "cli solve --batch batch.txt >/dev/full", 2,
       "rotix-cli: write error: No space left on device\n", ""},
      {"closed output", "", "cli scramble --facelets >&-", 2,
       "rotix-cli: write error: Bad file descriptor\n", ""},
      // Nothing to write: a closed output is no error, and takes no file's place.
      {"closed output, picture to a file", "", "cli render c.cub pic.png >&-", 0, "",
       "test -s pic.png"},
      {"closed input", "", "cli solve - <&-", 2, "rotix-cli: List index out of bounds (0)\n", ""},
      // Long lines, byte-order marks, escapes and NUL bytes.
      {"million-letter line", "", "cli solve long.txt", 2,
       "rotix-cli: a facelet string has 54 letters, this one has 1000000\n", ""},
      {"million-digit line", "head -c 1000000 /dev/zero | tr '\\0' 7 > digits.cub",
       "cli check digits.cub", 2,
       "rotix-cli: '" + std::string(40, '7') + "'… is not a valid integer value\n", ""},
      {"cube file with byte-order mark", "", "cli facelets bom.cub", 0, "", ""},
      {"facelet string with byte-order mark", "", "cli facelets bom.txt", 0, "", ""},
      {"terminal escapes", "", "cli solve escape.txt", 2,
       "rotix-cli: the text is neither a facelet string (a facelet string has 54 letters, this "
       "one has 14) nor a cube file ('\\x1b]0;owned\\x07\\x1b[2J' is not a valid integer "
       "value)\n",
       ""},
      {"a million stray bytes in one letter", "", "cli solve stray.txt", 2,
       "rotix-cli: a facelet string has only the letters U R F D L B, letter 54 is "
       "'\\x55\\x80\\x80\\x80…'\n",
       ""},
      {"NUL in a facelet string", "", "cli solve nul.txt", 2,
       "rotix-cli: a facelet string has only the letters U R F D L B, letter 4 is '\\x00'\n", ""},
      {"escapes in an argument", "", "cli solve --lang $'\\e[2J' c.cub", 2,
       "rotix-cli: unknown language '\\x1b[2J' (en, nl, fr, it or 100 to 103)\n"
       "Try 'rotix-cli --help'.\n",
       ""},
      {"escape in moves", "", "cli apply c.cub $'R \\e[2J'", 2,
       "rotix-cli: cannot read the moves at column 3: unexpected '\\x1b'\nTry 'rotix-cli "
       "--help'.\n",
       ""},
      {"long argument", "", "cli " + std::string(5000, 'x'), 2,
       "rotix-cli: unknown command '" + std::string(40, 'x') + "'…\nTry 'rotix-cli --help'.\n", ""},
      {"batch of marks, long lines and NUL", "", "cli solve --batch batch.txt >answers", 1, "",
       "test \"$(sed -n 2p answers)\" = '! the line is too long for a facelet string: 5000 "
       "bytes' && test \"$(sed -n 3p answers)\" = \"! a facelet string has only the letters U "
       "R F D L B, letter 4 is '\\x00'\" && test \"$(wc -l < answers)\" = 4 && "
       "test -z \"$(sed -n 1p answers)\""},
  };
  for (const AbuseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome setup = Run(c.setup);
    ASSERT_EQ(setup.code, 0) << setup.err;
    const Outcome outcome = Run(c.command);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.err, c.err);
    if (!c.check.empty()) {
      EXPECT_EQ(Run(c.check).code, 0) << c.check;
    }
    // No save leaves a temporary file behind, whatever happened.
    EXPECT_EQ(Run("ls -A | grep -c rotix-save").out, "0\n");
  }
}

// A full file system, through a small tmpfs: the save is refused with the system's reason,
// the old picture stays whole, and no temporary file is left to fill the disk further.
TEST_F(CliAbuseTest, AFullDiskRefusesTheSaveAndKeepsTheOldFile) {
  const fs::path disk = dir_ / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                 << "): needs root in a system that allows mounts";
  }
  struct Unmount {
    fs::path path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk};

  ASSERT_EQ(Run("cli render c.cub disk/old.png").code, 0);
  const std::string old = ReadAll(disk / "old.png");
  ASSERT_FALSE(old.empty());
  // Fill what is left.
  Run("head -c 1000000 /dev/zero > disk/filler");
  const struct {
    const char* name;
    std::string command;
    std::string err;
  } cases[] = {
      {"picture", "cli render c.cub disk/old.png --size 400",
       "rotix-cli: Cannot create file disk/old.png: No space left on device\n"},
      {"standard output", "cli scramble --seed 3 > disk/cube.cub",
       "rotix-cli: write error: No space left on device\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Run(c.command);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.err, c.err);
  }
  EXPECT_EQ(ReadAll(disk / "old.png"), old);
  EXPECT_EQ(Run("ls -A disk | grep -c rotix-save").out, "0\n");
}

}  // namespace
