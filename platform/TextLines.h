// Text files as lists of lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines end at CR, LF or the pair CR LF; a last line without a break counts, a final
// break does not start another line. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);
// The first line of `rest` (by the same rule), which `rest` then no longer holds; for
// readers that need only the first lines of a text of any size.
std::string_view NextLine(std::string_view& rest);

// A 32-bit integer: blanks around it allowed, an optional sign, then decimal digits or
// hexadecimal digits after "0x", "0X" or "$". Anything else, or a value out of range, is
// nullopt.
std::optional<int> ParseInteger(std::string_view text);

enum class ReadFileStatus { Ok, CannotOpen, TooLarge };

// Reads a regular file of at most maxBytes into `content`; a directory, a device or a
// file that cannot be opened is CannotOpen, and a larger file is not read at all. `error`,
// when given, gets the reason of CannotOpen: an errno value or kNotRegularFile.
ReadFileStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& content,
                             int* error = nullptr);
