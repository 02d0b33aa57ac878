#include "storage/CubeFile.h"

#include <array>
#include <cerrno>
#include <optional>

#include "lang/FaceletTexts.h"
#include "lang/FileTexts.h"
#include "lang/Language.h"
#include "platform/MessageText.h"
#include "platform/SafeFile.h"
#include "platform/TextLines.h"
#include "storage/FileReason.h"

namespace {

constexpr int kFacelets = 54;
// A cube file is 162 bytes; a megabyte is surely not one and is not read into memory.
constexpr std::size_t kMaxCubeFileBytes = 1 << 20;

std::string FileErrorMessage(const std::string& kind, const std::string& path, int error,
                             int languageCode) {
  return FileMessage(kind, languageCode, EscapeText(path), FileReasonText(error, languageCode));
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Cube-file content, right or wrong: nothing at all, or a first line that starts with a
// colour code, a sign or "$".
bool LooksLikeCubeText(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return true;
  const char first = text.front();
  return (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '$';
}

}  // namespace

CubeFileError::CubeFileError(const std::string& message)
    : std::runtime_error(message), kind_("content") {}

CubeFileError::CubeFileError(std::string kind, const std::string& path, int error)
    : std::runtime_error(FileErrorMessage(kind, path, error, kEnglishCode)),
      kind_(std::move(kind)),
      path_(path),
      error_(error) {}

CubeFileError::CubeFileError(const FaceletError& asFacelets, const CubeFileError& asCubeFile)
    : std::runtime_error(
          FileMessage("neither", kEnglishCode, asFacelets.what(), asCubeFile.what())),
      kind_("neither"),
      asFacelets_(asFacelets),
      asCubeFile_(asCubeFile.what()) {}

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
  std::string_view rest = WithoutByteOrderMark(text);
  std::array<int, kFacelets> colors{};
  for (int i = 0; i < kFacelets; ++i) {
    if (rest.empty()) {
      throw CubeFileError("List index out of bounds (" + std::to_string(i) + ")");
    }
    const std::string_view line = NextLine(rest);
    std::optional<int> value = ParseInteger(line);
    if (!value) throw CubeFileError(QuoteInput(line) + " is not a valid integer value");
    // The view and the solver know only the six colours; anything else would break them.
    if (*value < 0 || *value > 5) {
      throw CubeFileError(QuoteInput(line) + " is not a valid colour code (line " +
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
  if (const SaveResult saved = WriteFileAtomically(path, FormatCubeText(cube)); !saved) {
    throw CubeFileError("cannot-create", path, saved.error);
  }
}

void ReadCubeFile(const std::string& path, Cube& cube) {
  std::string text;
  int error = 0;
  switch (ReadWholeFile(path, kMaxCubeFileBytes, text, &error)) {
    case ReadFileStatus::Ok: break;
    case ReadFileStatus::CannotOpen: throw CubeFileError("cannot-open", path, error);
    case ReadFileStatus::TooLarge: throw CubeFileError("too-large", path, kTooLarge);
  }
  ParseCubeText(text, cube);
}

void ParseCubeOrFacelets(std::string_view text, Cube& cube) {
  text = WithoutByteOrderMark(text);
  if (LooksLikeFaceletString(text)) return ParseFaceletString(text, cube);
  if (LooksLikeCubeText(text)) return ParseCubeText(text, cube);
  try {
    ParseFaceletString(text, cube);
  } catch (const FaceletError& asFacelets) {
    try {
      ParseCubeText(text, cube);
    } catch (const CubeFileError& asCubeFile) {
      throw CubeFileError(asFacelets, asCubeFile);
    }
  }
}

std::string FaceletErrorText(const FaceletError& error, int languageCode) {
  return FaceletMessage(error.Kind(), languageCode, error.First(), error.Second());
}

std::string CubeFileErrorText(const CubeFileError& error, int languageCode) {
  if (error.Kind() == "neither") {
    return FileMessage("neither", languageCode, FaceletErrorText(*error.AsFacelets(), languageCode),
                       error.AsCubeFile());
  }
  if (error.Kind() == "content") return error.what();
  return FileErrorMessage(error.Kind(), error.Path(), error.Error(), languageCode);
}
