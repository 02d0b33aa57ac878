// Cube files: 54 lines of colour codes, Top facelets 0..8 first, then Bottom, Left,
// Front, Right and Back, each line ended by CR LF.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/Cube.h"
#include "notation/Facelets.h"

// Raised for a file that cannot be read, written or accepted; what() is the message shown
// (in English). The parts stay apart, so a window can say it in its own language.
class CubeFileError : public std::runtime_error {
 public:
  // Content refused by the cube-file reader: Kind() is "content".
  explicit CubeFileError(const std::string& message);
  // "cannot-open" or "cannot-create" with the reason (an errno value or a FileReason of
  // platform/MessageText.h), or "too-large"; rows of lang/FileTexts.
  CubeFileError(std::string kind, const std::string& path, int error);
  // "neither": the text is no facelet string and no cube file, and why for each.
  CubeFileError(const FaceletError& asFacelets, const CubeFileError& asCubeFile);

  const std::string& Kind() const { return kind_; }
  const std::string& Path() const { return path_; }  // shown escaped
  int Error() const { return error_; }
  // For "neither": the facelet reader's refusal, and the cube-file reader's message.
  const std::optional<FaceletError>& AsFacelets() const { return asFacelets_; }
  const std::string& AsCubeFile() const { return asCubeFile_; }

 private:
  std::string kind_;
  std::string path_;
  int error_ = 0;
  std::optional<FaceletError> asFacelets_;
  std::string asCubeFile_;
};

// The 162-byte text of the cube.
std::string FormatCubeText(const Cube& cube);
// Checks the whole text before it changes anything; throws CubeFileError and leaves the
// cube as it was when the text is refused. A leading byte-order mark is skipped; only the
// first 54 lines are looked at, so a text of any size costs no more than those.
void ParseCubeText(std::string_view text, Cube& cube);

// Writes to a temporary file beside `path` and renames it over (platform/SafeFile);
// "Cannot create file %s: <reason>".
void WriteCubeFile(const std::string& path, const Cube& cube);
// Reads and checks the whole file; "Cannot open file %s: <reason>", "File %s is too large
// to be a cube file" and the messages of ParseCubeText.
void ReadCubeFile(const std::string& path, Cube& cube);

// Cube-file text or a facelet string, a leading byte-order mark skipped: one line that
// starts with a letter is read as a facelet string (FaceletError when refused), a text that
// starts with a code as a cube file (CubeFileError); for any other text, when neither reader
// takes it, CubeFileError "neither" says why for each. The cube is left as it was when the
// text is refused.
void ParseCubeOrFacelets(std::string_view text, Cube& cube);

// A refused facelet string, or a cube that cannot be written as one, said in the language of
// `languageCode` (English is the error's own message).
std::string FaceletErrorText(const FaceletError& error, int languageCode);
// A refused cube file or text in the language of `languageCode`: the file messages and their
// reasons from lang/FileTexts; the cube-file reader's own messages stay as they are.
std::string CubeFileErrorText(const CubeFileError& error, int languageCode);
