// The four languages of the program and the codes that select them.
#pragma once

#include <array>
#include <string_view>

enum class Language { Dutch = 0, English = 1, French = 2, Italian = 3 };

inline constexpr int kEnglishCode = 100;
inline constexpr int kDutchCode = 101;
inline constexpr int kFrenchCode = 102;
inline constexpr int kItalianCode = 103;

// 101 Dutch, 102 French, 103 Italian, every other code English.
constexpr Language LanguageFromCode(int code) {
  switch (code) {
    case kDutchCode: return Language::Dutch;
    case kFrenchCode: return Language::French;
    case kItalianCode: return Language::Italian;
    default: return Language::English;
  }
}

// One text in the four languages, indexed by Language.
using Texts = std::array<std::string_view, 4>;

constexpr std::string_view Pick(const Texts& texts, int code) {
  return texts[static_cast<int>(LanguageFromCode(code))];
}
