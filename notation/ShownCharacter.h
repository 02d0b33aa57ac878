// A refused character as a message shows it, so that a terminal prints the message as it is.
#pragma once

#include <string>
#include <string_view>

// A printable character (one UTF-8 sequence) as it is; a control character or bytes that are
// not UTF-8 as \xHH, at most four of them and "…" for the rest.
inline std::string ShownCharacter(std::string_view character) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  const std::size_t size = character.size();
  const bool printableAscii = size == 1 && byte(0) >= 0x20 && byte(0) != 0x7F;
  const std::size_t expected = size == 0 ? 0 : byte(0) < 0xE0 ? 2 : byte(0) < 0xF0 ? 3 : 4;
  bool wellFormed = size >= 2 && byte(0) >= 0xC2 && byte(0) < 0xF5 && size == expected &&
                    !(byte(0) == 0xC2 && byte(1) < 0xA0);  // C1 controls
  for (std::size_t i = 1; wellFormed && i < size; ++i) wellFormed = (byte(i) & 0xC0) == 0x80;
  if (printableAscii || wellFormed) return std::string(character);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t i = 0; i < size && i < 4; ++i) {
    shown += "\\x";
    shown += kHex[byte(i) >> 4];
    shown += kHex[byte(i) & 15];
  }
  if (size > 4) shown += "…";
  return shown;
}
