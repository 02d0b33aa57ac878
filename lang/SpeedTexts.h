// Texts of the animation speed dialog in the four languages.
#pragma once

#include <span>

#include "lang/TextTable.h"

// Rows: Title (window title, also Label1), Label2 (slow end), Label3 (fast end).
std::span<const TextRow> SpeedTexts();
