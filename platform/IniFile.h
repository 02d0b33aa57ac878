// A small INI file service: sections and keys keep their order; the file is written whole
// to a temporary name and renamed over the old one.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// "Unable to write to %s".
class IniWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IniFile {
 public:
  // Reads the file if it exists; a missing or unreadable file is an empty one.
  explicit IniFile(std::string path);

  // Decimal, or hexadecimal after "0x", "0X" or "$"; anything else gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // Changes the value in memory; sections and keys are appended in first-written order.
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // Writes the whole file atomically; throws IniWriteError.
  void UpdateFile() const;

  const std::string& Path() const { return path_; }

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  std::string path_;
  std::vector<Section> sections_;
};
