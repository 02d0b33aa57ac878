// Texts of the main window in the four languages: captions and hints.
#pragma once

#include <span>
#include <string_view>

#include "lang/TextTable.h"

// Shown after the title text of the main window and in the About box.
inline constexpr std::string_view kVersionText = "1.53";

// Captions of menus, actions (the four language items included), label and buttons, plus the rows
// WindowTitle (followed by kVersionText), ScrewdriverText, FinishedText and StepText.
std::span<const TextRow> MainCaptions();
// Status-bar hints of the actions and of the FileLanguage submenu.
std::span<const TextRow> MainHints();
// Accessible names of the controls whose caption does not name them.
std::span<const TextRow> MainAccessibleNames();
// Accessible descriptions of the labels, whose own text is their name.
std::span<const TextRow> MainAccessibleDescriptions();
// Rows Side0..Side5 (side positions), Color0..Color5 and ColorUnknown (facelet colours).
std::span<const TextRow> CubeWords();
