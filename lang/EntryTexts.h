// Texts of the cube entry dialog in the four languages.
#pragma once

#include <span>

#include "lang/TextTable.h"

// Rows: PrevButton, NextButton, ClearButton, CancelButton, OKButton (captions), and the
// strings ErrorCaption, ColorsText, CentresText, UnsolvableText.
std::span<const TextRow> EntryTexts();
