#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::string text;
  if (ReadWholeFile(path_, kMaxIniBytes, text) != ReadFileStatus::Ok) return;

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
  if (!WriteFileAtomically(path_, text)) throw IniWriteError("Unable to write to " + path_);
}
