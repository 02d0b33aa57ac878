// Texts of the moves dialog in the four languages.
#pragma once

#include <span>

#include "lang/TextTable.h"

// Rows: Title, Prompt, OKButton, CancelButton, Empty (nothing to play). Why a text is
// refused is in lang/NotationTexts.
std::span<const TextRow> MovesTexts();
