#include "storage/Settings.h"

#include <cstdlib>
#include <filesystem>

#include "model/Cube.h"
#include "platform/SafeFile.h"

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

std::string ChooseSettingsPath(const SettingsPlace& place) {
  const std::string beside = SettingsPath(place.executablePath);
  if (place.fileBesideProgram || place.programFolderWritable) return beside;
  const bool xdgUsable = place.xdgConfigHome.starts_with('/');
  if (!xdgUsable && place.home.empty()) return beside;  // nowhere better to go
  const std::filesystem::path base =
      xdgUsable ? std::filesystem::path(place.xdgConfigHome)
          : std::filesystem::path(place.home) / ".config";
  return (base / "rotix" / std::filesystem::path(beside).filename()).string();
}

std::string FindSettingsPath(const std::string& executablePath) {
  auto environment = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  SettingsPlace place;
  place.executablePath = executablePath;
  std::error_code error;
  place.fileBesideProgram = std::filesystem::exists(SettingsPath(executablePath), error);
  const std::string folder = std::filesystem::path(executablePath).parent_path().string();
  place.programFolderWritable = MayWrite(folder.empty() ? "." : folder);
  place.xdgConfigHome = environment("XDG_CONFIG_HOME");
  place.home = environment("HOME");
  return ChooseSettingsPath(place);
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
  // The configuration folder is made on the first save; a failure shows in UpdateFile.
  const std::string folder = std::filesystem::path(ini.Path()).parent_path().string();
  if (!folder.empty()) CreateFolders(folder);
  ini.UpdateFile();
}
