#include "twophase/TableCache.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>

namespace twophase {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'R', 'O', 'T', 'I', 'X', 'T', 'B', 'L'};
constexpr std::uint32_t kFormat = 1;
// A temporary file this old belongs to no save still running (the largest table takes
// seconds to write).
constexpr auto kLeftoverAge = std::chrono::hours(1);
constexpr std::string_view kTemporaryMark = ".rotix-cache-";

struct Header {
  char magic[8];
  std::uint32_t format;
  std::uint32_t version;
  char name[32];
  std::uint64_t payloadBytes;
};

struct SectionHeader {
  std::uint64_t elementSize, count;
};

// A 64-bit checksum over a stream of bytes, eight at a time.
class Hasher {
 public:
  void Update(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (bytes > 0 && pending_ > 0) {
      Take(*p++);
      --bytes;
    }
    for (; bytes >= 8; bytes -= 8, p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      Mix(word);
    }
    while (bytes-- > 0) Take(*p++);
  }
  std::uint64_t Value() {
    if (pending_ > 0) Mix(buffer_ ^ (std::uint64_t{pending_} << 56));
    pending_ = 0;
    buffer_ = 0;
    return hash_;
  }

 private:
  void Take(unsigned char byte) {
    buffer_ |= std::uint64_t{byte} << (8 * pending_);
    if (++pending_ == 8) {
      Mix(buffer_);
      buffer_ = 0;
      pending_ = 0;
    }
  }
  void Mix(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 29;
  }
  std::uint64_t hash_ = 0x2545F4914F6CDD1Dull;
  std::uint64_t buffer_ = 0;
  unsigned pending_ = 0;
};

Header MakeHeader(std::string_view name, std::uint32_t version, std::uint64_t payloadBytes) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormat;
  header.version = version;
  std::memcpy(header.name, name.data(), std::min(name.size(), sizeof header.name));
  header.payloadBytes = payloadBytes;
  return header;
}

bool ReadAll(int fd, void* data, std::uint64_t bytes) {
  auto* p = static_cast<char*>(data);
  while (bytes > 0) {
    const ssize_t got = ::read(fd, p, std::min<std::uint64_t>(bytes, 1 << 30));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    bytes -= static_cast<std::uint64_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const void* data, std::uint64_t bytes) {
  const auto* p = static_cast<const char*>(data);
  while (bytes > 0) {
    const ssize_t put = ::write(fd, p, std::min<std::uint64_t>(bytes, 1 << 30));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    bytes -= static_cast<std::uint64_t>(put);
  }
  return true;
}

std::mutex messageMutex;
std::function<void(const std::string&)> messageHandler;
bool messageGiven = false;

void TellOnce(const std::string& message) {
  std::lock_guard lock(messageMutex);
  if (messageGiven || !messageHandler) return;
  messageGiven = true;
  messageHandler(message);
}

// Temporary files of saves that never finished (a crash, a kill) are cleared by later saves.
void RemoveLeftovers(const fs::path& folder, const std::string& fileName) {
  const std::string prefix = "." + fileName + std::string(kTemporaryMark);
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->path().filename().string().starts_with(prefix)) continue;
    std::error_code ignored;
    const auto written = fs::last_write_time(it->path(), ignored);
    if (!ignored && now - written > kLeftoverAge) fs::remove(it->path(), ignored);
  }
}

// The folder and its missing parents, private to the user as cache folders should be.
bool CreateFolders(const fs::path& folder) {
  fs::path partial;
  for (const fs::path& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  errno = ENOTDIR;
  return false;
}

std::string RandomName() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::string part(8, ' ');
  for (char& c : part) c = kAlphabet[random() % (sizeof kAlphabet - 1)];
  return part;
}

}  // namespace

std::string CacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "rotix").string();
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  if (home == nullptr || home[0] != '/') return {};
  return (fs::path(home) / ".cache" / "rotix").string();
}

void SetCacheMessageHandler(std::function<void(const std::string&)> handler) {
  std::lock_guard lock(messageMutex);
  messageHandler = std::move(handler);
  messageGiven = false;
}

CacheReader::CacheReader(const std::string& path, std::string_view name, std::uint32_t version) {
  if (path.empty()) return;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  struct stat info {};
  Header header{};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || !ReadAll(fd_, &header, sizeof header))
    return;
  const Header expected = MakeHeader(name, version, header.payloadBytes);
  if (std::memcmp(&header, &expected, sizeof header) != 0) return;
  // A truncated or lengthened file is refused before anything large is read.
  if (static_cast<std::uint64_t>(info.st_size) !=
      sizeof header + header.payloadBytes + sizeof(std::uint64_t))
    return;
  Hasher hasher;
  hasher.Update(&header, sizeof header);
  hash_ = hasher.Value();
  left_ = header.payloadBytes;
  ok_ = true;
}

CacheReader::~CacheReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool CacheReader::BeginSection(std::size_t elementSize, std::uint64_t& count) {
  SectionHeader section{};
  if (!ReadBytes(&section, sizeof section) || section.elementSize != elementSize)
    return ok_ = false;
  if (section.count > left_ / elementSize) return ok_ = false;
  count = section.count;
  return true;
}

bool CacheReader::ReadBytes(void* data, std::uint64_t bytes) {
  if (!ok_ || bytes > left_ || !ReadAll(fd_, data, bytes)) return ok_ = false;
  left_ -= bytes;
  // The running hash goes on from where the previous piece left it.
  Hasher hasher;
  hasher.Update(&hash_, sizeof hash_);
  hasher.Update(data, bytes);
  hash_ = hasher.Value();
  return true;
}

bool CacheReader::Finish() {
  std::uint64_t stored = 0;
  if (!ok_ || left_ != 0 || !ReadAll(fd_, &stored, sizeof stored)) return ok_ = false;
  return ok_ = stored == hash_;
}

bool CacheWriter::Save(const std::string& folder, const std::string& fileName) const {
  if (folder.empty()) {
    TellOnce(
        "no cache folder (neither XDG_CACHE_HOME nor HOME is set): tables are kept in memory only");
    return false;
  }
  const auto refuse = [&](const std::string& why) {
    TellOnce("cannot save tables in " + folder + " (" + why + "): they are kept in memory only");
    return false;
  };
  if (!CreateFolders(folder)) return refuse(std::strerror(errno));
  RemoveLeftovers(folder, fileName);

  std::uint64_t payload = 0;
  for (const Section& s : sections_) payload += sizeof(SectionHeader) + s.elementSize * s.count;
  const fs::path target = fs::path(folder) / fileName;
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = fs::path(folder) / ("." + fileName + std::string(kTemporaryMark) + RandomName());
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return refuse(std::strerror(errno));
  }
  if (fd < 0) return refuse("no free temporary name");

  const Header header = MakeHeader(name_, version_, payload);
  Hasher hasher;
  hasher.Update(&header, sizeof header);
  std::uint64_t hash = hasher.Value();
  bool ok = WriteAll(fd, &header, sizeof header);
  const auto put = [&](const void* data, std::uint64_t bytes) {
    Hasher piece;
    piece.Update(&hash, sizeof hash);
    piece.Update(data, bytes);
    hash = piece.Value();
    ok = ok && WriteAll(fd, data, bytes);
  };
  for (const Section& s : sections_) {
    const SectionHeader section{s.elementSize, s.count};
    put(&section, sizeof section);
    put(s.data, s.elementSize * s.count);
  }
  ok = ok && WriteAll(fd, &hash, sizeof hash) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return refuse(std::strerror(savedErrno != 0 ? savedErrno : errno));
  }
  return true;
}

}  // namespace twophase
