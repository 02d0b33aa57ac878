// Tables kept on disk between runs, in the user's cache folder.
//
// A cache file holds a header (magic, format version, the tables' name and version, the
// payload's size), the payload as sections of arrays, and a checksum of all of it. A file
// that is missing, shorter or longer than its header says, of another name or version, or
// whose checksum does not match is never used: the caller builds the tables and saves them
// anew. Files are written to a temporary file in the same folder and renamed over the old
// one, so a reader sees the old file or the complete new one, also when two programs save
// at once.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace twophase {

// $XDG_CACHE_HOME/rotix when XDG_CACHE_HOME is an absolute path (a relative one is ignored,
// as the XDG rules ask), else ~/.cache/rotix; empty when no home folder is known.
std::string CacheFolder();

// Says once per process, through the handler, that tables cannot be saved and stay in
// memory; without a handler nothing is said.
void SetCacheMessageHandler(std::function<void(const std::string&)> handler);

// Reads a cache file section by section; every section goes through the checksum, so
// nothing read may be used before Finish() has returned true.
class CacheReader {
 public:
  CacheReader(const std::string& path, std::string_view name, std::uint32_t version);
  ~CacheReader();
  CacheReader(const CacheReader&) = delete;
  CacheReader& operator=(const CacheReader&) = delete;

  // False when the file is missing or its header does not fit.
  bool Ok() const { return ok_; }

  template <typename T, typename Allocator>
  bool Read(std::vector<T, Allocator>& out) {
    std::uint64_t count = 0;
    if (!BeginSection(sizeof(T), count)) return false;
    out.resize(count);
    return ReadBytes(out.data(), count * sizeof(T));
  }
  // A section of exactly out.size() elements.
  template <typename T>
  bool ReadExactly(std::span<T> out) {
    std::uint64_t count = 0;
    if (!BeginSection(sizeof(T), count) || count != out.size()) return false;
    return ReadBytes(out.data(), count * sizeof(T));
  }
  // Every byte read and the checksum matches.
  bool Finish();

 private:
  bool BeginSection(std::size_t elementSize, std::uint64_t& count);
  bool ReadBytes(void* data, std::uint64_t bytes);

  int fd_ = -1;
  bool ok_ = false;
  std::uint64_t left_ = 0;  // payload bytes not read yet
  std::uint64_t hash_ = 0;
};

// Collects sections (which must stay alive until Save) and writes them as a cache file.
class CacheWriter {
 public:
  CacheWriter(std::string_view name, std::uint32_t version) : name_(name), version_(version) {}

  template <typename T>
  void Add(std::span<const T> data) {
    sections_.push_back({sizeof(T), data.size(), data.data()});
  }
  template <typename T, typename Allocator>
  void Add(const std::vector<T, Allocator>& data) {
    Add(std::span<const T>(data));
  }
  // Creates the folder if needed; false (and the message handler told once) on failure.
  bool Save(const std::string& folder, const std::string& fileName) const;

 private:
  struct Section {
    std::uint64_t elementSize, count;
    const void* data;
  };
  std::string name_;
  std::uint32_t version_;
  std::vector<Section> sections_;
};

}  // namespace twophase
