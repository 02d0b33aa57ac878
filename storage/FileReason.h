// Why a file could not be read or written, in the four languages.
#pragma once

#include <string>

// The reason (an errno value or a FileReason of platform/MessageText.h) in the language of
// `languageCode`; in English, and for reasons the table lacks, the C library's own text.
std::string FileReasonText(int error, int languageCode);
