// Why and where a text of moves is refused, in the four languages.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lang/TextTable.h"

// Rows: Message ("{where}: {why}" around them), Column and LineColumn (the where, with
// {line} and {column}), then one row per reason ParseMoves gives (character, unclosed,
// unopened, mismatched, one-part, count, limit), where {1} and {2} stand for what
// was found and what was wanted. The English column is the message the command line prints.
std::span<const TextRow> NotationTexts();

// The whole message in the language of `code`: line 0 says the column alone (a text of one
// line). Empty for an unknown reason.
std::string NotationMessage(std::string_view reason, int code, int line, int column,
                            std::string_view first, std::string_view second);
