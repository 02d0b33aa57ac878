#include "platform/LineReader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/FileDescriptor.h"

namespace {

struct Line {
  std::string kept;
  std::uint64_t length;
  bool operator==(const Line&) const = default;
};

std::vector<Line> ReadLines(const std::string& content, std::size_t maxKept) {
  TempDir dir;
  WriteBytes(dir.File("in"), content);
  FileDescriptor file(::open(dir.File("in").c_str(), O_RDONLY));
  LineReader reader(file.get(), maxKept);
  std::vector<Line> lines;
  Line line;
  while (reader.Next(line.kept, line.length)) lines.push_back(line);
  EXPECT_EQ(reader.Error(), 0);
  return lines;
}

TEST(LineReader, GivesEachLineCutToItsBoundWithItsWholeLength) {
  const std::string longLine(200000, 'x');  // spans several reads
  EXPECT_EQ(ReadLines("ab\n\ncd", 10), (std::vector<Line>{{"ab", 2}, {"", 0}, {"cd", 2}}));
  EXPECT_EQ(ReadLines("ab\n", 10), (std::vector<Line>{{"ab", 2}}));
  EXPECT_EQ(ReadLines("", 10), std::vector<Line>{});
  EXPECT_EQ(ReadLines("\n", 10), (std::vector<Line>{{"", 0}}));
  EXPECT_EQ(ReadLines("a\r\n" + longLine + "\nb", 4),
            (std::vector<Line>{{"a\r", 2}, {"xxxx", 200000}, {"b", 1}}));
  EXPECT_EQ(ReadLines(std::string("\0\0\n", 3), 4), (std::vector<Line>{{std::string(2, '\0'), 2}}));
}

TEST(LineReader, ReportsAReadError) {
  TempDir dir;
  FileDescriptor folder(::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY));
  LineReader reader(folder.get(), 10);
  std::string line;
  std::uint64_t length = 0;
  EXPECT_FALSE(reader.Next(line, length));
  EXPECT_EQ(reader.Error(), EISDIR);
}

}  // namespace
