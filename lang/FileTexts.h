// File errors and their reasons in the four languages.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lang/TextTable.h"

// Messages: cannot-open, cannot-create ({1} the file, {2} the reason), too-large ({1} the
// file), neither ({1} why the text is no facelet string, {2} why it is no cube file),
// settings-unreadable ({1} the settings file, {2} the reason, {3} where it was kept),
// settings-not-kept (the same when it could not be put aside) and settings-write ({1} the
// file, {2} the reason). The English column is the command line's message.
std::span<const TextRow> FileMessageTexts();

// Reasons: one row per errno name the program meets with files (ENOENT, EACCES, ENOSPC, …)
// and rows not-regular, hard-links, out-of-memory and not-settings for its own. The English
// column is the C library's text.
std::span<const TextRow> FileReasonTexts();

// The message row in the language of `code` with {1}, {2} and {3} filled in; empty for an
// unknown row.
std::string FileMessage(std::string_view row, int code, std::string_view first,
                        std::string_view second = {}, std::string_view third = {});
