#include "storage/CubeFile.h"

#include <array>
#include <optional>

#include "lang/FaceletTexts.h"
#include "notation/Facelets.h"
#include "platform/SafeFile.h"
#include "platform/TextLines.h"

namespace {

constexpr int kFacelets = 54;
// A cube file is 162 bytes; a megabyte is surely not one and is not read into memory.
constexpr std::size_t kMaxCubeFileBytes = 1 << 20;

}  // namespace

std::string FormatCubeText(const Cube& cube) {
  std::string text;
  text.reserve(3 * kFacelets);
  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f) {
      text += std::to_string(cube.GetSide(p).GetFacelet(f));
      text += "\r\n";
    }
  }
  return text;
}

void ParseCubeText(std::string_view text, Cube& cube) {
  const std::vector<std::string_view> lines = SplitLines(text);
  std::array<int, kFacelets> colors{};
  for (int i = 0; i < kFacelets; ++i) {
    if (i >= static_cast<int>(lines.size())) {
      throw CubeFileError("List index out of bounds (" + std::to_string(i) + ")");
    }
    const std::string line(lines[i]);
    std::optional<int> value = ParseInteger(line);
    if (!value) throw CubeFileError("'" + line + "' is not a valid integer value");
    // The view and the solver know only the six colours; anything else would break them.
    if (*value < 0 || *value > 5) {
      throw CubeFileError("'" + line + "' is not a valid colour code (line " +
                          std::to_string(i + 1) + ")");
    }
    colors[i] = *value;
  }
  // The twist commands and the solve run find sides by their centre colours.
  std::array<int, 6> centres{};
  for (int p = 0; p < 6; ++p) centres[p] = colors[9 * p + 4];
  if (!IsColorArrangement(centres)) {
    throw CubeFileError("The centres of the cube must carry 6 different colours");
  }

  for (int p = 0; p < 6; ++p) {
    for (int f = 0; f < 9; ++f) cube.GetSide(p).SetFacelet(f, colors[9 * p + f]);
  }
}

void WriteCubeFile(const std::string& path, const Cube& cube) {
  if (!WriteFileAtomically(path, FormatCubeText(cube))) {
    throw CubeFileError("Cannot create file " + path);
  }
}

void ReadCubeFile(const std::string& path, Cube& cube) {
  std::string text;
  switch (ReadWholeFile(path, kMaxCubeFileBytes, text)) {
    case ReadFileStatus::Ok:
      break;
    case ReadFileStatus::CannotOpen:
      throw CubeFileError("Cannot open file " + path);
    case ReadFileStatus::TooLarge:
      throw CubeFileError("File " + path + " is too large to be a cube file");
  }
  ParseCubeText(text, cube);
}

void ParseCubeOrFacelets(std::string_view text, Cube& cube) {
  if (LooksLikeFaceletString(text)) {
    ParseFaceletString(text, cube);
  } else {
    ParseCubeText(text, cube);
  }
}

std::string FaceletErrorText(const FaceletError& error, int languageCode) {
  return FaceletMessage(error.Kind(), languageCode, error.First(), error.Second());
}
