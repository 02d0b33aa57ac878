// Texts of the moves dialog in the four languages.
#pragma once

#include <span>

#include "lang/TextTable.h"

// Rows: Title, Prompt, OKButton, CancelButton, ReadError ("%1" the column, "%2" what stands
// there), Empty (nothing to play).
std::span<const TextRow> MovesTexts();
