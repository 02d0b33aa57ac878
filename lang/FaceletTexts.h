// Why a facelet string or a cube's letters are refused, in the four languages.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lang/TextTable.h"

// Rows: length, letter, count, centres (a facelet string refused), centre-colours,
// facelet-colour (a cube that cannot be written as one); "{1}" and "{2}" stand for what the
// check found. The English column is the message the command line prints.
std::span<const TextRow> FaceletTexts();

// The row's text in the language of `code` with {1} and {2} filled in; empty for an unknown
// row.
std::string FaceletMessage(std::string_view row, int code, std::string_view first,
                           std::string_view second);
