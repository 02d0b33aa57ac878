#include "storage/FileReason.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "lang/Language.h"
#include "platform/MessageText.h"

namespace {

// Every reason the window knows reads in English as the C library says it, and in each other
// language as a text of its own; one it does not know falls back to the English text.
TEST(FileReasonText, EveryKnownReasonInEachLanguage) {
  const int known[] = {ENOENT,     EACCES,       EPERM,           ENOSPC,
                       EDQUOT,     EROFS,        EISDIR,          ENOTDIR,
                       EIO,        ELOOP,        ENAMETOOLONG,    EFBIG,
                       ETXTBSY,    ENOMEM,       kTooLarge,       kNotRegularFile,
                       kHardLinks, kOutOfMemory, kNotSettingsFile};
  for (const int error : known) {
    EXPECT_EQ(FileReasonText(error, kEnglishCode), ReasonText(error)) << error;
    for (const int code : {kDutchCode, kFrenchCode, kItalianCode}) {
      const std::string text = FileReasonText(error, code);
      EXPECT_FALSE(text.empty()) << error << " " << code;
      EXPECT_NE(text, ReasonText(error)) << error << " " << code;
    }
  }
  EXPECT_EQ(FileReasonText(EXDEV, kDutchCode), ReasonText(EXDEV));
}

}  // namespace
