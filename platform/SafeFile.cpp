#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "platform/FileDescriptor.h"
#include "platform/MessageText.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRandomLength = 8;
constexpr std::string_view kRandomAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTemporaryMark = ".rotix-save-";
// As the kernel does for path lookups, give up on a chain of links this long.
constexpr int kMaxLinks = 40;

int WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string RandomPart() {
  static thread_local std::mt19937 random{std::random_device{}()};
  std::string part(kRandomLength, ' ');
  for (char& c : part) c = kRandomAlphabet[random() % kRandomAlphabet.size()];
  return part;
}

// The file a chain of symbolic links ends at (which need not exist yet), or the errno value
// of a loop or an unreadable link.
std::optional<fs::path> FollowLinks(fs::path path, int& error) {
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code code;
    if (!fs::is_symlink(fs::symlink_status(path, code))) return path;
    fs::path next = fs::read_symlink(path, code);
    if (code) {
      error = code.value();
      return std::nullopt;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = ELOOP;
  return std::nullopt;
}

// Why an existing target may not be replaced, or 0 when it may (or does not exist yet).
int ReplaceRefusal(const fs::path& target, struct stat& info, bool& exists) {
  exists = false;
  if (::stat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
  exists = true;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return kNotRegularFile;
  if (info.st_nlink > 1) return kHardLinks;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

fs::path FolderOf(const fs::path& target) {
  return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// Removes the temporary files of saves that ended without finishing: a running save holds
// a lock on its temporary file until it is renamed, so one that can be locked is left over.
void RemoveLeftovers(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (!IsTemporaryName(path.filename().string())) continue;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {
    }, named{};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save is writing it
    // Still the file we locked, not a new save's file of the same name.
    if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      ::unlink(path.c_str());
    }
  }
}

// Makes the rename itself durable; some file systems cannot sync a folder, which changes
// nothing about the file's content.
void SyncFolder(const fs::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

// The old file's owner, group and permissions on the new one. Only root may give a file
// away, and a user only a group of theirs; what the process may not set stays as made.
void KeepOwnerAndMode(int fd, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
      (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner, because a change of owner clears the set-user-ID and set-group-ID bits.
  ::fchmod(fd, old.st_mode & 07777);
}

// A new temporary file beside `target`, locked; the descriptor, or -1 with `error` set.
int CreateTemporary(const fs::path& target, fs::path& temporary, int& error) {
  const std::string prefix = TemporaryPrefix(target.filename().string());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = FolderOf(target) / (prefix + RandomPart());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = errno;
      return -1;
    }
    struct stat info {};
    // Another save's clean-up may have taken the file between the open and the lock.
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
    ::close(fd);
  }
  error = EEXIST;
  return -1;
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
  prefix += kTemporaryMark;
  return prefix;
}

bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with('.') || name.size() < 1 + kTemporaryMark.size() + kRandomLength) {
    return false;
  }
  const std::string_view random = name.substr(name.size() - kRandomLength);
  name.remove_suffix(kRandomLength);
  return name.ends_with(kTemporaryMark) &&
         random.find_first_not_of(kRandomAlphabet) == std::string_view::npos;
}

SaveResult WriteFileAtomically(const std::string& path, std::string_view content) {
  if (path.empty()) return {ENOENT};
  int error = 0;
  const std::optional<fs::path> resolved = FollowLinks(path, error);
  if (!resolved) return {error};
  const fs::path& target = *resolved;
  struct stat old {};
  bool exists = false;
  if (const int refusal = ReplaceRefusal(target, old, exists)) return {refusal};
  RemoveLeftovers(FolderOf(target));

  fs::path temporary;
  const int fd = CreateTemporary(target, temporary, error);
  if (fd < 0) return {error};
  FileDescriptor file(fd);
  if (exists) KeepOwnerAndMode(file.get(), old);
  error = WriteAll(file.get(), content);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  // Renamed while still locked, so no clean-up can take it first.
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return {error};
  }
  SyncFolder(FolderOf(target));
  return {};
}
