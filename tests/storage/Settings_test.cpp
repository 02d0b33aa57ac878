#include "storage/Settings.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../platform/TempDir.h"
#include "lang/Language.h"
#include "platform/MessageText.h"

namespace {

using Colors = std::array<int, 6>;
constexpr Colors kFactory = {0, 1, 2, 3, 4, 5};

TEST(SettingsPath, ReplacesTheExtensionOfTheFileName) {
  struct Case {
    const char* executable;
    const char* settings;
  };
  const Case cases[] = {
      {"/opt/rotix/Rotix.exe", "/opt/rotix/Rotix.INI"},
      {"/usr/bin/rotix", "/usr/bin/rotix.INI"},
      {"/home/a.b/rotix", "/home/a.b/rotix.INI"},  // a dot in a folder name is no extension
      {"/x/rotix.tar.gz", "/x/rotix.tar.INI"},
      {"/x/rotix.", "/x/rotix.INI"},
      {"/x/.rotix", "/x/.rotix.INI"},
      {"rotix.bin", "rotix.INI"},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsPath(c.executable), c.settings) << c.executable;
}

TEST(SettingsPlace, BesideTheProgramWhenPossibleElseTheConfigurationFolder) {
  struct Case {
    const char* what;
    SettingsPlace place;
    const char* settings;
  };
  const Case cases[] = {
      {"writable program folder",
       {"/opt/rotix/rotix", false, true, "/x/cfg", "/home/u"},
       "/opt/rotix/rotix.INI"},
      {"read-only folder holding a file",
       {"/opt/rotix/rotix", true, false, "/x/cfg", "/home/u"},
       "/opt/rotix/rotix.INI"},
      {"read-only folder, XDG_CONFIG_HOME set",
       {"/usr/bin/rotix", false, false, "/x/cfg", "/home/u"},
       "/x/cfg/rotix/rotix.INI"},
      {"read-only folder, XDG_CONFIG_HOME unset",
       {"/usr/bin/rotix", false, false, "", "/home/u"},
       "/home/u/.config/rotix/rotix.INI"},
      {"relative XDG_CONFIG_HOME is ignored",
       {"/usr/bin/rotix", false, false, "cfg", "/home/u"},
       "/home/u/.config/rotix/rotix.INI"},
      {"the file keeps the program's name",
       {"/usr/bin/Rotix.exe", false, false, "", "/home/u"},
       "/home/u/.config/rotix/Rotix.INI"},
      {"no home and no XDG_CONFIG_HOME",
       {"/usr/bin/rotix", false, false, "", ""},
       "/usr/bin/rotix.INI"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseSettingsPath(c.place), c.settings) << c.what;
}

// The real file system and environment: an installed program in a read-only folder saves
// under XDG_CONFIG_HOME, creating the folder privately on the first save.
TEST(SettingsPlace, ReadOnlyProgramFolderSavesInANewConfigurationFolder) {
  TempDir dir;
  namespace fs = std::filesystem;
  const std::string bin = dir.File("bin");
  fs::create_directory(bin);
  WriteBytes(bin + "/rotix", "");
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  ::setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);

  EXPECT_EQ(FindSettingsPath(bin + "/rotix"), bin + "/rotix.INI");  // writable: portable
  fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string path = FindSettingsPath(bin + "/rotix");
  EXPECT_EQ(path, dir.File("config") + "/rotix/rotix.INI");
  IniFile ini(path);
  WriteSettings(ini, Settings{});
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::status(dir.File("config") + "/rotix").permissions(), fs::perms::owner_all);

  fs::permissions(bin, fs::perms::owner_all);
  WriteBytes(bin + "/rotix.INI", "");
  fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(FindSettingsPath(bin + "/rotix"), bin + "/rotix.INI");  // its own file stays used
  fs::permissions(bin, fs::perms::owner_all);

  if (oldXdg) {
    ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(Settings, FirstRunReadsDefaultsAndWritesTheElevenLines) {
  TempDir dir;
  const std::string path = dir.File("Rotix.INI");
  IniFile ini(path);
  const Settings first = ReadSettings(ini);
  EXPECT_EQ(first.languageCode, 100);
  EXPECT_EQ(first.colors, kFactory);
  EXPECT_EQ(first.speed, 3);
  EXPECT_EQ(ReadDialogSpeed(ini), 5);

  Settings saved = first;
  saved.speed = ReadDialogSpeed(ini);  // the window stores the slider position
  WriteSettings(ini, saved);
  EXPECT_EQ(ReadBytes(path),
            "[Default Language]\r\nLanguage=100\r\n"
            "[Cube]\r\nTopColor=0\r\nBottomColor=1\r\nLeftColor=2\r\nFrontColor=3\r\n"
            "RightColor=4\r\nBackColor=5\r\n"
            "[System]\r\nSpeed=5\r\n");
  EXPECT_EQ(ReadSettings(IniFile(path)).speed, 5);  // the second run animates at 5
}

TEST(Settings, WrittenValuesReadBackUnchanged) {
  TempDir dir;
  const std::string path = dir.File("Rotix.INI");
  IniFile ini(path);
  WriteSettings(ini, Settings{105, {4, 5, 0, 2, 1, 3}, 99});
  const Settings read = ReadSettings(IniFile(path));
  EXPECT_EQ(read.languageCode, 105);
  EXPECT_EQ(read.colors, (Colors{4, 5, 0, 2, 1, 3}));
  EXPECT_EQ(read.speed, 99);
}

TEST(Settings, ValuesAreDecimalOrHexadecimalElseTheDefault) {
  struct Case {
    const char* speed;
    int mainWindow;
    int dialog;
  };
  const Case cases[] = {
      {"0x0A", 10, 10}, {"$A", 10, 10},       {"0XA", 10, 10}, {"99", 99, 99},
      {"0", 0, 0},      {"-4", -4, -4},       {"fast", 3, 5},  {"", 3, 5},
      {"12abc", 3, 5},  {"4294967306", 3, 5},  // 2^32 + 10 must not wrap to 10
  };
  TempDir dir;
  const std::string path = dir.File("Rotix.INI");
  for (const Case& c : cases) {
    WriteBytes(path, std::string("[System]\r\nSpeed=") + c.speed + "\r\n");
    IniFile ini(path);
    EXPECT_EQ(ReadSettings(ini).speed, c.mainWindow) << c.speed;
    EXPECT_EQ(ReadDialogSpeed(ini), c.dialog) << c.speed;
  }
}

TEST(Settings, ColourArrangementIsTakenOnlyWhenItIsSixDifferentCodes) {
  struct Case {
    const char* name;
    const char* cube;
    Colors expected;
  };
  const Case cases[] = {
      {"top and bottom swapped", "TopColor=1\nBottomColor=0\n", {1, 0, 2, 3, 4, 5}},
      {"all six",
       "TopColor=4\nBottomColor=5\nLeftColor=3\nFrontColor=0\nRightColor=2\n"
       "BackColor=1\n",
       {4, 5, 3, 0, 2, 1}},
      {"repeated code", "TopColor=1\n", kFactory},
      {"out of range", "TopColor=6\nFrontColor=0\n", kFactory},
      {"negative", "TopColor=-1\n", kFactory},
      {"unreadable value keeps its default", "TopColor=white\n", kFactory},
  };
  TempDir dir;
  const std::string path = dir.File("Rotix.INI");
  for (const Case& c : cases) {
    WriteBytes(path, std::string("[Default Language]\nLanguage=102\n[Cube]\n") + c.cube);
    const Settings read = ReadSettings(IniFile(path));
    EXPECT_EQ(read.colors, c.expected) << c.name;
    EXPECT_EQ(read.languageCode, 102) << c.name;  // the other values are read as usual
  }
}

TEST(Settings, RefusedWriteRaisesUnableToWrite) {
  TempDir dir;
  // Root may write into any folder; a regular file standing where the folder should be
  // refuses everyone.
  WriteBytes(dir.File("rotix"), "a file, not a folder");
  std::vector<std::string> targets = {dir.File("rotix") + "/Rotix.INI"};

  // A folder without write permission, when this user is really refused there.
  const std::string locked = dir.File("locked");
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(locked.c_str(), W_OK) != 0) targets.push_back(locked + "/Rotix.INI");

  for (const std::string& path : targets) {
    IniFile ini(path);
    try {
      WriteSettings(ini, Settings{});
      ADD_FAILURE() << path << ": written";
    } catch (const IniWriteError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("Unable to write to " + path + ": ", 0), 0u)
          << error.what();
    }
  }
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST(Settings, BothSettingsFilesFollowTheSameFolderRule) {
  EXPECT_EQ(ConfigFolder("/x/cfg", "/home/u"), "/x/cfg/rotix");
  EXPECT_EQ(ConfigFolder("cfg", "/home/u"), "/home/u/.config/rotix");  // relative: ignored
  EXPECT_EQ(ConfigFolder("", "/home/u"), "/home/u/.config/rotix");
  EXPECT_EQ(ConfigFolder("", ""), "");
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = xdg ? xdg : "";
  ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
  EXPECT_EQ(WindowSettingsPath(), ConfigFolder("", std::getenv("HOME")) + "/rotix.conf");
  EXPECT_EQ(std::filesystem::path(WindowSettingsPath()).parent_path(),
            std::filesystem::path(ChooseSettingsPath({"/usr/bin/rotix", false, false,
                                                      "relative/cfg", std::getenv("HOME")}))
                .parent_path());
  if (xdg) {
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

// A settings file that cannot be read is put aside once at start and said on the status
// line; the defaults are used and the next save writes a new file beside the kept one.
TEST(Settings, AnUnreadableFileIsKeptAsideAndSaid) {
  TempDir dir;
  const std::string binary = "[Default Language]\r\nLanguage=102\r\n\x01\x02";
  const std::string path = dir.File("rotix.INI");
  WriteBytes(path, binary);
  const SettingsProblem problem = PutAsideUnreadableSettings(path);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem.keptAs, path + ".bad");
  EXPECT_EQ(ReadBytes(path + ".bad"), binary);
  EXPECT_EQ(SettingsProblemText(problem, kEnglishCode),
            "The settings file " + path + " cannot be read: Not a settings file; it was kept as " +
                path + ".bad and the defaults are used");
  EXPECT_NE(SettingsProblemText(problem, kItalianCode).find("Non è un file di impostazioni"),
            std::string::npos);

  IniFile ini(path);
  EXPECT_EQ(ReadSettings(ini).languageCode, 100);
  WriteSettings(ini, Settings{});
  EXPECT_EQ(ReadBytes(path + ".bad"), binary);
  EXPECT_FALSE(PutAsideUnreadableSettings(path));  // the new file reads well
  EXPECT_FALSE(PutAsideUnreadableSettings(dir.File("missing.INI")));
}

// Where the file cannot be put aside, it is not overwritten either: the save says why.
TEST(Settings, AFileThatCouldNotBeReadIsNeverOverwritten) {
  TempDir dir;
  const std::string path = dir.File("rotix.INI");
  const std::string huge = "[System]\r\nSpeed=2\r\n" + std::string(2 << 20, ';');
  WriteBytes(path, huge);
  IniFile ini(path);
  try {
    WriteSettings(ini, Settings{});
    ADD_FAILURE() << "overwritten";
  } catch (const IniWriteError& error) {
    EXPECT_EQ(error.what(), "Unable to write to " + path + ": File too large");
    EXPECT_EQ(SettingsWriteErrorText(error, kFrenchCode),
              "Impossible d'écrire dans " + path + " : Fichier trop volumineux");
  }
  EXPECT_EQ(ReadBytes(path), huge);
  SettingsProblem notKept{kTooLarge, path, ""};
  EXPECT_EQ(SettingsProblemText(notKept, kEnglishCode),
            "The settings file " + path +
                " cannot be read: File too large; the defaults are used and the file is not "
                "overwritten");
}

}  // namespace

namespace {

TEST(SettingsCube, TheSolvedCubeCarriesTheArrangementItsCentresGiveBack) {
  Settings settings;
  settings.colors = {1, 0, 4, 5, 2, 3};
  const Cube cube = SolvedCube(settings);
  EXPECT_TRUE(cube.IsSolved());
  EXPECT_EQ(CentreColours(cube), settings.colors);
  EXPECT_EQ(CentreColours(Cube()), (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
