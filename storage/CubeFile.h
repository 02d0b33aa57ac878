// Cube files: 54 lines of colour codes, Top facelets 0..8 first, then Bottom, Left,
// Front, Right and Back, each line ended by CR LF.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/Cube.h"

// Raised for a file that cannot be read, written or accepted; what() is the message shown.
class CubeFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The 162-byte text of the cube.
std::string FormatCubeText(const Cube& cube);
// Checks the whole text before it changes anything; throws CubeFileError and leaves the
// cube as it was when the text is refused.
void ParseCubeText(std::string_view text, Cube& cube);

// Writes to a temporary file beside `path` and renames it over; "Cannot create file %s".
void WriteCubeFile(const std::string& path, const Cube& cube);
// Reads and checks the whole file; "Cannot open file %s" and the messages of ParseCubeText.
void ReadCubeFile(const std::string& path, Cube& cube);

// Cube-file text or a facelet string (one line), told apart by their content; throws
// CubeFileError or FaceletError with the message of the matching reader and leaves the cube
// as it was when the text is refused.
void ParseCubeOrFacelets(std::string_view text, Cube& cube);

class FaceletError;
// A refused facelet string, or a cube that cannot be written as one, said in the language of
// `languageCode` (English is the error's own message).
std::string FaceletErrorText(const FaceletError& error, int languageCode);
