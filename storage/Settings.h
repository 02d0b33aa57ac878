// The program's settings: language, colour arrangement of the solved cube, animation speed.
#pragma once

#include <array>
#include <string>

#include "model/Cube.h"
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
  bool fileBesideProgram = false;  // SettingsPath(executablePath) exists
  bool programFolderWritable = false;
  std::string xdgConfigHome;  // $XDG_CONFIG_HOME, empty when unset
  std::string home;           // $HOME
};

// The folder of the program's configuration files: $XDG_CONFIG_HOME/rotix when that is an
// absolute path, otherwise $HOME/.config/rotix (a relative $XDG_CONFIG_HOME is ignored, as
// the XDG rules ask); empty when neither is known.
std::string ConfigFolder(const std::string& xdgConfigHome, const std::string& home);
// ConfigFolder with this environment's values.
std::string ConfigFolder();
// Where the window keeps its size and place (Qt's settings file): rotix.conf in
// ConfigFolder(); empty when there is no such folder.
std::string WindowSettingsPath();

// Beside the program when a settings file is there or its folder may be written (portable
// use); otherwise the same file name in $XDG_CONFIG_HOME/rotix/, by default
// ~/.config/rotix/ (a relative $XDG_CONFIG_HOME is ignored, as the XDG rules ask).
std::string ChooseSettingsPath(const SettingsPlace& place);
// ChooseSettingsPath with the facts of this file system and environment.
std::string FindSettingsPath(const std::string& executablePath);

// A settings file that could not be read at start.
struct SettingsProblem {
  int error = 0;  // an errno value or a FileReason (platform/MessageText.h); 0: none
  std::string path;
  std::string keptAs;  // where the file was put aside; empty when it could not be moved
  explicit operator bool() const { return error != 0; }
};
// Checks the settings file once at start. One that exists and cannot be read (permissions,
// over a megabyte, binary data) is renamed to `path` + ".bad" (an older one there is
// replaced), so the settings saved later cannot overwrite it unseen; the program then runs
// with the defaults. Nothing happens to a missing or readable file.
SettingsProblem PutAsideUnreadableSettings(const std::string& path);
// The sentence for the status line, in the language of `languageCode`.
std::string SettingsProblemText(const SettingsProblem& problem, int languageCode);
// An IniWriteError in the language of `languageCode`.
std::string SettingsWriteErrorText(const IniWriteError& error, int languageCode);

// The solved cube in the settings' colour arrangement, and the arrangement a cube's centres
// give.
Cube SolvedCube(const Settings& settings);
std::array<int, 6> CentreColours(const Cube& cube);

// Missing or unreadable values take their defaults; six colour codes that are not six
// different codes 0..5 fall back to the factory arrangement.
Settings ReadSettings(const IniFile& ini);
// The speed dialog's slider position: "Speed" in "System", default 5 (not clamped here).
int ReadDialogSpeed(const IniFile& ini);
// Writes all keys in their order and updates the file, creating its folder when missing;
// throws IniWriteError, also without writing when `ini` could not read its file (which
// would otherwise be lost).
void WriteSettings(IniFile& ini, const Settings& settings);
