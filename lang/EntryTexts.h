// Texts of the cube entry dialog in the four languages.
#pragma once

#include <span>

#include "lang/TextTable.h"

// Rows: PrevButton, NextButton, ClearButton, CancelButton, OKButton (the captions of the
// buttons with those object names); the strings ErrorCaption, ColorsText, CentresText,
// UnsolvableText; the accessible names ColorName0..ColorName5, ColorLeft and PictureName.
std::span<const TextRow> EntryTexts();
