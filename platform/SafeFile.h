// Files written completely or not at all; the one writer of cube files, the settings file
// and rotix-cli's pictures.
#pragma once

#include <string>
#include <string_view>

// Writes `content` to a new file beside `path` and renames it over `path`, so readers see
// either the old file or the complete new one; the folder is synced after the rename.
// - A symbolic link is written through: the link stays, the file it points to changes.
// - An existing file that may not be written (no write permission for us, or none for
//   anybody, as after chmod a-w) is refused and left untouched.
// - On every failure the temporary file is removed and the result is false.
// - Temporary files of this target left by an earlier save that never finished (a crash)
//   are removed once they are a minute old.
bool WriteFileAtomically(const std::string& path, std::string_view content);

// Whether we may write to this file or folder: the system allows it and somebody has write
// permission (a file or folder with none counts as read-only, also for root).
bool MayWrite(const std::string& path);

// Creates the folder and any missing parents with permissions 0700 (private, as for
// configuration folders). False when it cannot be created or is not a folder.
bool CreateFolders(const std::string& path);

// The name every temporary file of `target` (a file name without folder) starts with.
std::string TemporaryPrefix(std::string_view targetName);
