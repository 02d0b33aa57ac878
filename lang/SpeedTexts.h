// Texts of the animation speed dialog in the four languages.
#pragma once

#include <span>

#include "lang/TextTable.h"

// Rows: Title (window title, also the heading), slowLabel (slow end), fastLabel (fast end).
std::span<const TextRow> SpeedTexts();
