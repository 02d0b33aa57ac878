// A small INI file service: sections and keys keep their order; the file is written whole
// to a temporary name and renamed over the old one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "Unable to write to %s: <reason>"; the path and the reason (an errno value or a
// FileReason of platform/MessageText.h) stay apart for messages in other languages.
class IniWriteError : public std::runtime_error {
 public:
  IniWriteError(std::string path, int error);
  const std::string& Path() const { return path_; }
  int Error() const { return error_; }

 private:
  std::string path_;
  int error_;
};

class IniFile {
 public:
  // Reads the file if it exists; a missing or unreadable file is an empty one.
  explicit IniFile(std::string path);
  // Reads `text` as the content of the file at `path`.
  IniFile(std::string path, std::string_view text);

  // Why the file's content was not read: 0 when it was, or when there is no file; otherwise
  // an errno value, kTooLarge (over a megabyte) or kNotSettingsFile (binary data: a NUL or
  // another control character than tab, CR and LF). The content is then an empty file's.
  int ReadProblem() const { return readProblem_; }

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
  void Parse(std::string_view text);

  std::string path_;
  std::vector<Section> sections_;
  int readProblem_ = 0;
};
