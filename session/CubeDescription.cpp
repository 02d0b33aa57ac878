#include "session/CubeDescription.h"

#include "lang/MainTexts.h"

std::string DescribeCube(const Cube& cube, int languageCode) {
  const auto words = CubeWords();
  std::string text;
  for (int p = 0; p < 6; ++p) {
    if (p > 0) text += ' ';
    text += TextFor(words, "Side" + std::to_string(p), languageCode);
    text += ':';
    for (int f = 0; f < 9; ++f) {
      const int code = cube.GetSide(p).GetFacelet(f);
      const std::string row =
          code >= 0 && code <= 5 ? "Color" + std::to_string(code) : "ColorUnknown";
      text += f == 0 ? " " : (f % 3 == 0 ? ", " : " ");
      text += TextFor(words, row, languageCode);
    }
    text += '.';
  }
  return text;
}
