#include "platform/TextLines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/MessageText.h"

namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

TEST(SplitLines, BreaksAtCrLfCrOrLfAndCountsAnUnendedLastLine) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\nb\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\rb\r"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\r\nb"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\n\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("a\n\rb"), (V{"a", "", "b"}));  // LF then CR are two breaks
  EXPECT_EQ(Lines("\r\n"), (V{""}));
}

TEST(ParseInteger, AcceptsDecimalAndHexadecimalWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-1", -1},
      {"+7", 7},
      {"  12\t", 12},
      {"0x0A", 10},
      {"0XA", 10},
      {"$a", 10},
      {"$1A", 26},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0x7FFFFFFF", 2147483647},
      {"2147483648", std::nullopt},
      {"0xFFFFFFFF", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"fast", std::nullopt},
      {"0xG", std::nullopt},
      {"1.5", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ReadWholeFile, ReadsRegularFilesOnlyAndRefusesLargeOnes) {
  TempDir dir;
  WriteBytes(dir.File("small"), "12345");
  std::string content = "unchanged";
  EXPECT_EQ(ReadWholeFile(dir.File("small"), 5, content), ReadFileStatus::Ok);
  EXPECT_EQ(content, "12345");

  content = "unchanged";
  EXPECT_EQ(ReadWholeFile(dir.File("small"), 4, content), ReadFileStatus::TooLarge);
  EXPECT_EQ(content, "unchanged");

  // Each refusal keeps the reason a message can give.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const struct {
    std::string path;
    int error;
  } refused[] = {{dir.File("missing"), ENOENT},
                 {dir.Path().string(), EISDIR},
                 {dir.File("pipe"), kNotRegularFile},
                 {"/dev/zero", kNotRegularFile},
                 {dir.File("small/below"), ENOTDIR}};
  for (const auto& c : refused) {
    int error = 0;
    EXPECT_EQ(ReadWholeFile(c.path, 100, content, &error), ReadFileStatus::CannotOpen) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
  }
  EXPECT_EQ(content, "unchanged");
}

TEST(NextLine, TakesOneLineAtATimeWithoutLookingFurther) {
  std::string_view rest = "a\r\nb\rc\n\nd";
  std::vector<std::string_view> lines;
  while (!rest.empty()) lines.push_back(NextLine(rest));
  EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "b", "c", "", "d"}));
}

}  // namespace
