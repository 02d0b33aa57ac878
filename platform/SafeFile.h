// Files written completely or not at all; the one writer of cube files, the settings file
// and rotix-cli's pictures.
#pragma once

#include <string>
#include <string_view>

// What a save did: nothing went wrong (true), or an errno value or a FileReason
// (platform/MessageText.h) saying why the target was left as it was.
struct SaveResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Writes `content` to a new file beside `path` and renames it over `path`, so readers see
// either the old file or the complete new one; the folder is synced after the rename.
// - A symbolic link is written through: the link stays, the file it points to changes.
// - The new file gets the old one's permissions (the umask does not apply), and its owner
//   and group where the process may set them.
// - Refused, leaving everything as it was: an existing target that is not a regular file
//   (folder, device, named pipe, socket); a file with several hard links, since a rename
//   would silently part it from its other names and writing in place could leave them all
//   half-written; a file that may not be written (no write permission for us, or none for
//   anybody, as after chmod a-w).
// - On every failure the temporary file is removed.
// - Temporary files in the same folder that an earlier save left behind (a crash) are
//   removed unless a running save still holds them (each save locks its temporary file).
SaveResult WriteFileAtomically(const std::string& path, std::string_view content);

// Whether we may write to this file or folder: the system allows it and somebody has write
// permission (a file or folder with none counts as read-only, also for root).
bool MayWrite(const std::string& path);

// Creates the folder and any missing parents with permissions 0700 (private, as for
// configuration folders). False when it cannot be created or is not a folder.
bool CreateFolders(const std::string& path);

// The name every temporary file of `target` (a file name without folder) starts with.
std::string TemporaryPrefix(std::string_view targetName);
// Whether a file name is one of a temporary file made by a save.
bool IsTemporaryName(std::string_view name);
