// Tables of window texts: one row per component, one column per language.
#pragma once

#include <span>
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
