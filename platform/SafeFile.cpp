#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "platform/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRandomLength = 8;
// A temporary file this old belongs to no save still running.
constexpr auto kLeftoverAge = std::chrono::minutes(1);
// As the kernel does for path lookups, give up on a chain of links this long.
constexpr int kMaxLinks = 40;

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string RandomPart() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static thread_local std::mt19937 random{std::random_device{}()};
  std::string part(kRandomLength, ' ');
  for (char& c : part) c = kAlphabet[random() % (sizeof kAlphabet - 1)];
  return part;
}

// The file a chain of symbolic links ends at (which need not exist yet); nullopt for a
// loop or an unreadable link.
std::optional<fs::path> FollowLinks(fs::path path) {
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

// A missing target may be created; an existing one only replaced when we may write it.
bool MayReplace(const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return errno == ENOENT;
  return MayWrite(target);
}

bool IsTemporaryOf(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kRandomLength && name.starts_with(prefix);
}

// Removes temporary files of this target that an interrupted save left behind.
void RemoveLeftovers(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target.filename().string());
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!IsTemporaryOf(it->path().filename().string(), prefix)) continue;
    std::error_code ignored;
    if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
    const auto written = fs::last_write_time(it->path(), ignored);
    if (!ignored && now - written > kLeftoverAge) fs::remove(it->path(), ignored);
  }
}

// Makes the rename itself durable; some file systems cannot sync a folder, which changes
// nothing about the file's content.
void SyncFolder(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

bool MayWrite(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  // Root passes every permission check, yet a user who took away every write bit meant it.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool CreateFolders(const std::string& path) {
  fs::path partial;
  for (const fs::path& part : fs::path(path)) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  std::error_code error;
  return fs::is_directory(path, error);
}

std::string TemporaryPrefix(std::string_view targetName) {
  // 100 characters of the name keep prefix and random part within the name length limit.
  std::string prefix = ".";
  prefix += targetName.substr(0, 100);
  prefix += ".rotix-save-";
  return prefix;
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
  if (path.empty()) return false;
  const std::optional<fs::path> resolved = FollowLinks(path);
  if (!resolved || !MayReplace(*resolved)) return false;
  const fs::path& target = *resolved;
  RemoveLeftovers(target);

  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666;
  const fs::path folder = target.parent_path();
  const std::string prefix = TemporaryPrefix(target.filename().string());
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = folder / (prefix + RandomPart());
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  FileDescriptor file(fd);
  bool ok = WriteAll(file.get(), content) && ::fsync(file.get()) == 0;
  ok = file.Close() && ok;
  if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  SyncFolder(target);
  return true;
}
