// The program's settings: language, colour arrangement of the solved cube, animation speed.
#pragma once

#include <array>
#include <string>

#include "platform/IniFile.h"

struct Settings {
  int languageCode = 100;
  std::array<int, 6> colors = {0, 1, 2, 3, 4, 5};  // centre colour of positions 0..5
  int speed = 3;                                   // the main window's default
};

// The executable's path with its extension replaced by ".INI".
std::string SettingsPath(const std::string& executablePath);

// Missing or unreadable values take their defaults; six colour codes that are not six
// different codes 0..5 fall back to the factory arrangement.
Settings ReadSettings(const IniFile& ini);
// The speed dialog's slider position: "Speed" in "System", default 5 (not clamped here).
int ReadDialogSpeed(const IniFile& ini);
// Writes all keys in their order and updates the file; throws IniWriteError.
void WriteSettings(IniFile& ini, const Settings& settings);
