#include "notation/Facelets.h"

#include <algorithm>
#include <array>
#include <vector>

#include "notation/ShownCharacter.h"

namespace {

using namespace Side;

constexpr int kFacelets = 54;
constexpr std::string_view kFaceLetters = "URFDLB";
// The model side position of each face of the string, in string order.
constexpr std::array<int, 6> kFacePositions = {Top, Right, Front, Bottom, Left, Back};
// The letter of each colour code, which is also the model side position where the factory
// cube has that colour.
constexpr std::string_view kColorLetters = "UDLFRB";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text split into characters, a UTF-8 sequence being one.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || !IsContinuationByte(text[i])) {
      characters.push_back(text.substr(start, i - start));
      start = i;
    }
  }
  return characters;
}

}  // namespace

std::string FormatFaceletString(const Cube& cube) {
  std::array<int, 6> centres{};
  for (int p = 0; p < 6; ++p) centres[p] = cube.GetSide(p).GetFacelet(4);
  if (!IsColorArrangement(centres)) {
    throw FaceletError("the centres of the cube are not six different colours", "centre-colours");
  }
  std::string text;
  text.reserve(kFacelets);
  for (int position : kFacePositions) {
    for (int f = 0; f < 9; ++f) {
      const int color = cube.GetSide(position).GetFacelet(f);
      if (color < 0 || color > 5) {
        const std::string facelet = std::to_string(f), side = std::to_string(position);
        throw FaceletError(
            "facelet " + facelet + " of side " + side + " has a colour that no centre has",
            "facelet-colour", facelet, side);
      }
      text += kColorLetters[color];
    }
  }
  return text;
}

void ParseFaceletString(std::string_view text, Cube& cube) {
  text = Trimmed(text);
  // Counted before anything is split, so a line of any length costs no memory.
  const std::size_t length = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
  if (length != kFacelets) {
    const std::string count = std::to_string(length);
    throw FaceletError("a facelet string has 54 letters, this one has " + count, "length", count);
  }
  const std::vector<std::string_view> characters = Characters(text);
  std::array<int, kFacelets> faces{};  // index into kFaceLetters
  std::array<int, 6> counts{};
  for (int i = 0; i < kFacelets; ++i) {
    const std::size_t face =
        characters[i].size() == 1 ? kFaceLetters.find(characters[i][0]) : std::string_view::npos;
    if (face == std::string_view::npos) {
      const std::string place = std::to_string(i + 1);
      const std::string found = ShownCharacter(characters[i]);
      throw FaceletError("a facelet string has only the letters U R F D L B, letter " + place +
                             " is '" + found + "'",
                         "letter", place, found);
    }
    faces[i] = static_cast<int>(face);
    ++counts[face];
  }
  for (int face = 0; face < 6; ++face) {
    if (counts[face] != 9) {
      const std::string count = std::to_string(counts[face]);
      const std::string letter(1, kFaceLetters[face]);
      throw FaceletError(
          "a facelet string has nine of each letter, this one has " + count + " " + letter, "count",
          count, letter);
    }
  }
  std::array<bool, 6> centreSeen{};
  for (int face = 0; face < 6; ++face) {
    const int centre = faces[9 * face + 4];
    if (centreSeen[centre]) {
      const std::string letter(1, kFaceLetters[centre]);
      throw FaceletError(
          "the centres of a facelet string are six different letters, this one has " + letter +
              " twice",
          "centres", letter);
    }
    centreSeen[centre] = true;
  }

  // A letter's colour is the position of its face in the factory cube.
  for (int face = 0; face < 6; ++face) {
    for (int f = 0; f < 9; ++f) {
      cube.GetSide(kFacePositions[face]).SetFacelet(f, kFacePositions[faces[9 * face + f]]);
    }
  }
}

bool LooksLikeFaceletString(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || text.find_first_of("\r\n") != std::string_view::npos) return false;
  const char first = text.front();
  return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}
