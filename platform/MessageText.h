// Pieces of input and system errors as they appear in messages: short, printable, and
// with the system's reason for a file that could not be read or written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// About as much of a piece of input as a message line shows.
inline constexpr std::size_t kQuotedCharacters = 40;

// `text` in single quotes: control characters, DEL and bytes that are not UTF-8 written as
// \n, \t, \r, \0 or \xHH, and anything after the first `limit` characters cut and marked
// with "…", so a terminal shows the message as it is and a long line makes a short message.
std::string QuoteInput(std::string_view text, std::size_t limit = kQuotedCharacters);

// The same escapes without quotes or cutting, for a file name that must stay whole.
std::string EscapeText(std::string_view text);

// Reasons of our own, beside the system's errno values (which are all positive).
enum FileReason : int {
  kNotRegularFile = -1,  // a device, named pipe, socket or other non-file is in the way
  kHardLinks = -2,       // the file has other names that a rename would leave behind
  kTooLarge = -3,        // larger than any file of this kind
  kOutOfMemory = -4,
  kNotSettingsFile = -5,  // text that no settings file holds
};

// The English sentence for an errno value or one of the reasons above, e.g.
// "No such file or directory", as the system says it whatever the locale.
std::string ReasonText(int error);

// A byte-order mark some editors put at the start of UTF-8 text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// `text` without a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);
