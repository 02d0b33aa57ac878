// Tables of window texts: one row per component, one column per language.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"

struct TextRow {
  std::string_view component;  // control, action or string name, as in the code
  Texts texts;                 // indexed by Language: Dutch, English, French, Italian
};

// The text of `component` in the language of `code`; empty when the table has no such row.
constexpr std::string_view TextFor(std::span<const TextRow> table, std::string_view component,
                                   int code) {
  for (const TextRow& row : table) {
    if (row.component == component) return Pick(row.texts, code);
  }
  return {};
}

// Puts `value` in place of the first `field` (such as "{count}") in `text`.
inline void ReplaceField(std::string& text, std::string_view field, std::string_view value) {
  const std::size_t at = text.find(field);
  if (at != std::string::npos) text.replace(at, field.size(), value);
}
