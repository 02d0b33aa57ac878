#include "platform/MessageText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// What a piece of input becomes in a message: short, and nothing that steers a terminal.
TEST(QuoteInput, ShowsInputShortAndEscaped) {
  const struct {
    const char* name;
    std::string input;
    std::string quoted;
  } cases[] = {
      {"plain", "x1", "'x1'"},
      {"empty", "", "''"},
      {"forty characters fit", std::string(40, 'a'), "'" + std::string(40, 'a') + "'"},
      {"longer is cut", std::string(1000000, 'a'), "'" + std::string(40, 'a') + "'…"},
      {"terminal escape", "\x1b]0;title\x07\x1b[2J", "'\\x1b]0;title\\x07\\x1b[2J'"},
      {"line breaks and tab", "a\r\nb\tc", "'a\\r\\nb\\tc'"},
      {"NUL does not end it", std::string("a\0b", 3), "'a\\0b'"},
      {"DEL", "\x7f", "'\\x7f'"},
      {"C1 control",
       "\xc2\x9b"
       "2J",
       "'\\xc2\\x9b2J'"},
      {"UTF-8 kept", "é€😀", "'é€😀'"},
      {"stray continuation byte", "\x80x", "'\\x80x'"},
      {"cut sequence", "a\xe2\x82", "'a\\xe2\\x82'"},
      {"overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
      {"surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteInput(c.input), c.quoted) << c.name;
  // Counted in characters, so a cut never splits one.
  std::string accents;
  for (int i = 0; i < 50; ++i) accents += "é";
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "é";
  EXPECT_EQ(QuoteInput(accents), "'" + forty + "'…");
  EXPECT_EQ(EscapeText("/tmp/a\nb\x1b.cub"), "/tmp/a\\nb\\x1b.cub");
}

TEST(ReasonText, SaysTheSystemsReasonInEnglishAndOurOwn) {
  EXPECT_EQ(ReasonText(ENOENT), "No such file or directory");
  EXPECT_EQ(ReasonText(EACCES), "Permission denied");
  EXPECT_EQ(ReasonText(ENOSPC), "No space left on device");
  EXPECT_EQ(ReasonText(kNotRegularFile), "Not a regular file");
  EXPECT_EQ(ReasonText(kHardLinks), "The file has other hard links");
  EXPECT_EQ(ReasonText(kTooLarge), ReasonText(EFBIG));
}

TEST(WithoutByteOrderMark, SkipsOnlyALeadingMark) {
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF"
                                 "0\r\n"),
            "0\r\n");
  EXPECT_EQ(WithoutByteOrderMark("0\xEF\xBB\xBF"), "0\xEF\xBB\xBF");
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
