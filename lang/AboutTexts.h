// Texts of the About box in the four languages, and its fixed addresses.
#pragma once

#include <span>
#include <string_view>

#include "lang/TextTable.h"

inline constexpr std::string_view kAboutProductName = "Rotix";
inline constexpr std::string_view kAboutWebAddress = "https://rotix.example.org/";
inline constexpr std::string_view kAboutDutchWebAddress = "https://rotix.example.org/nl/";
inline constexpr std::string_view kAboutEmail = "rotix@example.org";
inline constexpr std::string_view kAboutCopyright = "Copyright © 2026 the Rotix developers";

// Rows: Title, Version (followed by the version text), spacer (empty in every language),
// latestVersionLabel, Comments, websiteLink (the web address; the Dutch page for Dutch),
// FrenchTranslationLabel, ItalianTranslationLabel.
std::span<const TextRow> AboutTexts();
