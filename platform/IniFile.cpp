#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "platform/MessageText.h"
#include "platform/SafeFile.h"
#include "platform/TextLines.h"

namespace {

// A settings file is a few hundred bytes; anything this large is not one of ours.
constexpr std::size_t kMaxIniBytes = 1 << 20;

std::string_view Trim(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Section and key names match regardless of ASCII case, as in the usual INI services.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

IniWriteError::IniWriteError(std::string path, int error)
    : std::runtime_error("Unable to write to " + EscapeText(path) + ": " + ReasonText(error)),
      path_(std::move(path)),
      error_(error) {}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::string text;
  int error = 0;
  switch (ReadWholeFile(path_, kMaxIniBytes, text, &error)) {
    case ReadFileStatus::Ok: Parse(text); break;
    case ReadFileStatus::CannotOpen:
      if (error != ENOENT) readProblem_ = error;
      break;
    case ReadFileStatus::TooLarge: readProblem_ = kTooLarge; break;
  }
}

IniFile::IniFile(std::string path, std::string_view text) : path_(std::move(path)) { Parse(text); }

void IniFile::Parse(std::string_view text) {
  if (text.size() > kMaxIniBytes) {
    readProblem_ = kTooLarge;
    return;
  }
  text = WithoutByteOrderMark(text);
  const bool binary = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
  });
  if (binary) {
    readProblem_ = kNotSettingsFile;
    return;
  }
  Section* current = nullptr;  // lines before the first section belong to none
  for (std::string_view raw : SplitLines(text)) {
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      std::string_view name = Trim(line.substr(1, close - 1));
      auto found = std::find_if(sections_.begin(), sections_.end(),
                                [&](const Section& s) { return SameName(s.name, name); });
      if (found == sections_.end()) {
        sections_.push_back(Section{std::string(name), {}});
        current = &sections_.back();
      } else {
        current = &*found;  // a repeated section continues the first one
      }
      continue;
    }
    std::size_t equals = line.find('=');
    if (current == nullptr || equals == std::string_view::npos) continue;
    current->entries.emplace_back(std::string(Trim(line.substr(0, equals))),
                                  std::string(Trim(line.substr(equals + 1))));
  }
}

int IniFile::ReadInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
  for (const Section& s : sections_) {
    if (!SameName(s.name, section)) continue;
    for (const auto& [name, value] : s.entries) {
      if (SameName(name, key)) return ParseInteger(value).value_or(defaultValue);
    }
    return defaultValue;
  }
  return defaultValue;
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  auto found = std::find_if(sections_.begin(), sections_.end(),
                            [&](const Section& s) { return SameName(s.name, section); });
  if (found == sections_.end()) {
    sections_.push_back(Section{section, {}});
    found = sections_.end() - 1;
  }
  for (auto& [name, text] : found->entries) {
    if (SameName(name, key)) {
      text = std::to_string(value);
      return;
    }
  }
  found->entries.emplace_back(key, std::to_string(value));
}

void IniFile::UpdateFile() const {
  std::string text;
  for (const Section& s : sections_) {
    text += "[" + s.name + "]\r\n";
    for (const auto& [name, value] : s.entries) text += name + "=" + value + "\r\n";
  }
  if (const SaveResult saved = WriteFileAtomically(path_, text); !saved) {
    throw IniWriteError(path_, saved.error);
  }
}
