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

// What decides where the settings file lives.
struct SettingsPlace {
  std::string executablePath;
  bool fileBesideProgram = false;      // SettingsPath(executablePath) exists
  bool programFolderWritable = false;
  std::string xdgConfigHome;           // $XDG_CONFIG_HOME, empty when unset
  std::string home;                    // $HOME
};

// Beside the program when a settings file is there or its folder may be written (portable
// use); otherwise the same file name in $XDG_CONFIG_HOME/rotix/, by default
// ~/.config/rotix/ (a relative $XDG_CONFIG_HOME is ignored, as the XDG rules ask).
std::string ChooseSettingsPath(const SettingsPlace& place);
// ChooseSettingsPath with the facts of this file system and environment.
std::string FindSettingsPath(const std::string& executablePath);

// Missing or unreadable values take their defaults; six colour codes that are not six
// different codes 0..5 fall back to the factory arrangement.
Settings ReadSettings(const IniFile& ini);
// The speed dialog's slider position: "Speed" in "System", default 5 (not clamped here).
int ReadDialogSpeed(const IniFile& ini);
// Writes all keys in their order and updates the file, creating its folder when missing;
// throws IniWriteError.
void WriteSettings(IniFile& ini, const Settings& settings);
