#include "storage/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "lang/FileTexts.h"
#include "model/Cube.h"
#include "platform/MessageText.h"
#include "platform/SafeFile.h"
#include "storage/FileReason.h"

namespace {

constexpr const char* kLanguageSection = "Default Language";
constexpr const char* kCubeSection = "Cube";
constexpr const char* kSystemSection = "System";
// Keys of side positions 0..5.
constexpr std::array<const char*, 6> kColorKeys = {"TopColor",   "BottomColor", "LeftColor",
                                                   "FrontColor", "RightColor",  "BackColor"};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return std::string(value ? value : "");
}

}  // namespace

std::string SettingsPath(const std::string& executablePath) {
  const std::size_t nameStart = executablePath.find_last_of('/') + 1;  // npos + 1 == 0
  const std::size_t dot = executablePath.find_last_of('.');
  // A dot before the file name, or leading a hidden file's name, starts no extension.
  if (dot == std::string::npos || dot <= nameStart) return executablePath + ".INI";
  return executablePath.substr(0, dot) + ".INI";
}

std::string ConfigFolder(const std::string& xdgConfigHome, const std::string& home) {
  if (xdgConfigHome.starts_with('/'))
    return (std::filesystem::path(xdgConfigHome) / "rotix").string();
  if (home.empty()) return {};
  return (std::filesystem::path(home) / ".config" / "rotix").string();
}

std::string ConfigFolder() {
  return ConfigFolder(Environment("XDG_CONFIG_HOME"), Environment("HOME"));
}

std::string WindowSettingsPath() {
  const std::string folder = ConfigFolder();
  return folder.empty() ? folder : folder + "/rotix.conf";
}

std::string ChooseSettingsPath(const SettingsPlace& place) {
  const std::string beside = SettingsPath(place.executablePath);
  if (place.fileBesideProgram || place.programFolderWritable) return beside;
  const std::string folder = ConfigFolder(place.xdgConfigHome, place.home);
  if (folder.empty()) return beside;  // nowhere better to go
  return (std::filesystem::path(folder) / std::filesystem::path(beside).filename()).string();
}

std::string FindSettingsPath(const std::string& executablePath) {
  SettingsPlace place;
  place.executablePath = executablePath;
  std::error_code error;
  place.fileBesideProgram = std::filesystem::exists(SettingsPath(executablePath), error);
  const std::string folder = std::filesystem::path(executablePath).parent_path().string();
  place.programFolderWritable = MayWrite(folder.empty() ? "." : folder);
  place.xdgConfigHome = Environment("XDG_CONFIG_HOME");
  place.home = Environment("HOME");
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

SettingsProblem PutAsideUnreadableSettings(const std::string& path) {
  const IniFile ini(path);
  if (ini.ReadProblem() == 0) return {};
  SettingsProblem problem{ini.ReadProblem(), path, path + ".bad"};
  if (::rename(path.c_str(), problem.keptAs.c_str()) != 0) problem.keptAs.clear();
  return problem;
}

std::string SettingsProblemText(const SettingsProblem& problem, int languageCode) {
  return FileMessage(problem.keptAs.empty() ? "settings-not-kept" : "settings-unreadable",
                     languageCode, EscapeText(problem.path),
                     FileReasonText(problem.error, languageCode), EscapeText(problem.keptAs));
}

std::string SettingsWriteErrorText(const IniWriteError& error, int languageCode) {
  return FileMessage("settings-write", languageCode, EscapeText(error.Path()),
                     FileReasonText(error.Error(), languageCode));
}

void WriteSettings(IniFile& ini, const Settings& settings) {
  if (ini.ReadProblem() != 0) throw IniWriteError(ini.Path(), ini.ReadProblem());
  ini.WriteInteger(kLanguageSection, "Language", settings.languageCode);
  for (int p = 0; p < 6; ++p) ini.WriteInteger(kCubeSection, kColorKeys[p], settings.colors[p]);
  ini.WriteInteger(kSystemSection, "Speed", settings.speed);
  // The configuration folder is made on the first save; a failure shows in UpdateFile.
  const std::string folder = std::filesystem::path(ini.Path()).parent_path().string();
  if (!folder.empty()) CreateFolders(folder);
  ini.UpdateFile();
}

Cube SolvedCube(const Settings& settings) {
  Cube cube;
  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f) cube.GetSide(p).SetFacelet(f, settings.colors[p]);
  }
  return cube;
}

std::array<int, 6> CentreColours(const Cube& cube) {
  std::array<int, 6> colours{};
  for (int p = 0; p < 6; ++p) colours[p] = cube.GetSide(p).GetFacelet(4);
  return colours;
}
