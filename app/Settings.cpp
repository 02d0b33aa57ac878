#include "app/Settings.h"

#include "model/Kubus.h"

namespace {

constexpr const char* kLanguageSection = "Default Language";
constexpr const char* kCubeSection = "Cube";
constexpr const char* kSystemSection = "System";
// Keys of side positions 0..5.
constexpr std::array<const char*, 6> kColorKeys = {"TopColor",   "BottomColor", "LeftColor",
                                                   "FrontColor", "RightColor",  "BackColor"};

}  // namespace

std::string SettingsPath(const std::string& executablePath) {
  const std::size_t nameStart = executablePath.find_last_of('/') + 1;  // npos + 1 == 0
  const std::size_t dot = executablePath.find_last_of('.');
  // A dot before the file name, or leading a hidden file's name, starts no extension.
  if (dot == std::string::npos || dot <= nameStart) return executablePath + ".INI";
  return executablePath.substr(0, dot) + ".INI";
}

Settings ReadSettings(const IniFile& ini) {
  Settings settings;
  settings.languageCode = ini.ReadInteger(kLanguageSection, "Language", 100);
  std::array<int, 6> colors{};
  for (int p = 0; p < 6; ++p) colors[p] = ini.ReadInteger(kCubeSection, kColorKeys[p], p);
  if (IsColorArrangement(colors)) settings.colors = colors;
  settings.speed = ini.ReadInteger(kSystemSection, "Speed", 3);
  return settings;
}

int ReadDialogSpeed(const IniFile& ini) { return ini.ReadInteger(kSystemSection, "Speed", 5); }

void WriteSettings(IniFile& ini, const Settings& settings) {
  ini.WriteInteger(kLanguageSection, "Language", settings.languageCode);
  for (int p = 0; p < 6; ++p) ini.WriteInteger(kCubeSection, kColorKeys[p], settings.colors[p]);
  ini.WriteInteger(kSystemSection, "Speed", settings.speed);
  ini.UpdateFile();
}
