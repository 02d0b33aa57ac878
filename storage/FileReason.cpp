#include "storage/FileReason.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include "lang/FileTexts.h"
#include "platform/MessageText.h"

namespace {

// The rows of lang/FileTexts that say each reason.
constexpr std::pair<int, std::string_view> kRows[] = {
    {ENOENT, "ENOENT"},
    {EACCES, "EACCES"},
    {EPERM, "EPERM"},
    {ENOSPC, "ENOSPC"},
    {EDQUOT, "EDQUOT"},
    {EROFS, "EROFS"},
    {EISDIR, "EISDIR"},
    {ENOTDIR, "ENOTDIR"},
    {EIO, "EIO"},
    {ELOOP, "ELOOP"},
    {ENAMETOOLONG, "ENAMETOOLONG"},
    {EFBIG, "EFBIG"},
    {ETXTBSY, "ETXTBSY"},
    {kTooLarge, "EFBIG"},
    {ENOMEM, "out-of-memory"},
    {kNotRegularFile, "not-regular"},
    {kHardLinks, "hard-links"},
    {kOutOfMemory, "out-of-memory"},
    {kNotSettingsFile, "not-settings"},
};

}  // namespace

std::string FileReasonText(int error, int languageCode) {
  for (const auto& [code, row] : kRows) {
    if (code == error) return std::string(TextFor(FileReasonTexts(), row, languageCode));
  }
  return ReasonText(error);
}
